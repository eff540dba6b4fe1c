#pragma once

#include <QString>

#include <cups/cups.h>

// The CUPS client library, loaded at the first print instead of at start-up:
// with the libraries it brings (TLS, Kerberos, name lookup) it is a third of
// all the program would load before its first window, and most starts print
// nothing.
struct CupsLibrary {
    decltype(&::cupsLastErrorString) lastErrorString;
    decltype(&::cupsGetOption) getOption;
    decltype(&::ippNewRequest) ippNewRequest;
    decltype(&::cupsLastError) lastError;
    decltype(&::cupsServer) server;
    decltype(&::cupsUser) user;
    decltype(&::cupsGetDefault2) getDefault2;
    decltype(&::cupsCancelJob2) cancelJob2;
    decltype(&::ippAddString) ippAddString;
    decltype(&::ippAddStrings) ippAddStrings;
    decltype(&::ippAddInteger) ippAddInteger;
    decltype(&::ippGetInteger) ippGetInteger;
    decltype(&::ippGetCount) ippGetCount;
    decltype(&::cupsDoRequest) doRequest;
    decltype(&::ippFindAttribute) ippFindAttribute;
    decltype(&::ippGetString) ippGetString;
    decltype(&::ippDelete) ippDelete;
    decltype(&::cupsGetDests2) getDests2;
    decltype(&::cupsGetDest) getDest;
    decltype(&::cupsFreeDests) freeDests;
    decltype(&::cupsPrintFile2) printFile2;
};

// The library, loaded once; null with the reason when it cannot be.
const CupsLibrary *cupsLibrary(QString *error);

// Starts loading the library on another thread, once, without waiting for
// it; cupsLibrary() waits for that load when it comes first.
void loadCupsLibraryAhead();
