/*
 * Gives tests a small customer file and a CustomerFinder already loaded from it. The records share
 * cities, states and parts of names, and include accented letters and a deleted record, whose ID
 * starts with a star.
 */
#pragma once

#include "customerbytes.h"
#include "customerfolder.h"
#include "customers/customerfinder.h"

// Five customers, record 4 deleted, names in Windows-1252.
inline QByteArray finderCustomers()
{
    // Latin-1 stores each of these letters in one byte, the same one as Windows-1252, so the field
    // widths count letters.
    auto latin = [](const char *utf8) { return QString::fromUtf8(utf8).toLatin1(); };
    return recordBytes({"100", "Acme Builders", "Smith", "Anna", "12 Main St", "Springfield", "IL",
                        "62701", "(217) 555-0100", "(217) 555-0101"}) +
           recordBytes({"200", latin("Café Ølund"), latin("Müller"), latin("Zoë"), "4 Elm Rd",
                        "Boston", "MA", "02108", "(617) 555-0200", ""}) +
           recordBytes({"300", "Brick & Co", "Jones", "Bob", "9 Oak Ave", "Springfield", "MA",
                        "01101", "(413) 555-0300", ""}) +
           recordBytes(
               {"*400", "Acme Roofing", "Deleted", "Dora", "", "Springfield", "IL", "", "", ""}) +
           recordBytes(
               {"500", latin("STRAßE GmbH"), "Smithers", "Al", "", "Salem", "OR", "", "", ""});
}

// A finder loaded from a customer file in a folder of its own.
struct LoadedFinder {
    // Has to stay above file, which is initialized from it: members are built in the order they
    // are declared.
    FolderCustomerFile folder;
    CustomerFile &file = folder.file();
    CustomerFinder finder;
    FileResult loaded;

    explicit LoadedFinder(const QByteArray &contents = finderCustomers(), int nextRecord = 1)
        : folder(contents)
    {
        file.setNextRecordNumber(nextRecord);
        loaded = finder.load(file);
    }
    QByteArray bytes() const { return folder.bytes(); }
};
