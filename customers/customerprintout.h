#pragma once

#include "platform/printing/companyheading.h"
#include "platform/printing/printdocument.h"

#include <QString>

class LinePrinter;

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

// The prompt for the contractor's company name, which heads the sheet; the
// estimate's first prompt asks for the same name.
HeadingPrompt customerHeadingPrompt();

// The sheet as one print-out, with the words its outcome is told in.
Printout customerPrintout(const QString &heading, const CustomerSheetTexts &texts);
