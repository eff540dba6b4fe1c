#pragma once

#include <QString>

class Dialogs;
class LinePrinter;
class PrinterService;

// The customer form's texts as they stand, unsaved edits and trailing
// blanks included, in the order the sheet prints them.
struct CustomerSheetTexts {
    QString id;        // Text1(0)
    QString company;   // Text1(1)
    QString lastName;  // Text1(2)
    QString firstName; // Text1(3)
    QString address;   // Text1(4)
    QString city;      // Text1(5)
    QString state;     // cboState
    QString zip;       // Text1(6)
    QString phone;     // Text1(7)
    QString fax;       // Text1(8)
};

// The customer sheet under the contractor's company name. Ending the
// document is the caller's.
void printCustomerSheet(LinePrinter &printer, const QString &heading,
                        const CustomerSheetTexts &texts);

// Asks for the contractor's company name; an empty answer (or Cancel) prints
// nothing and says so. Otherwise prints the sheet and tells how it went.
void printCustomerInformation(PrinterService *printers, Dialogs &dialogs,
                              const CustomerSheetTexts &texts);
