#pragma once

#include "base/currency.h"
#include "base/estimaterow.h"
#include "base/regionalsettings.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class Dialogs;
class LinePrinter;
class PrinterService;

// Everything the printed estimate shows: the contractor's four answers, the
// bid sheet's rows, labels and stored total, the worksheet's customer ID and
// the date of printing.
struct EstimateDocument {
    QString companyName;
    QString companyAddress;
    QString cityLine;
    QString phoneNumber;

    QList<EstimateRow> rows;
    QString lblCompany;
    QString lblFirst;
    QString lblLast;
    QString customerId;
    Currency curBidTotal;
    // Printed in place of curBidTotal: the total of an estimate opened again
    // whose text is no amount under today's regional settings, as the total
    // box shows it, so the paper never shows a total the sheet does not.
    std::optional<QString> shownTotal;

    QDate printDate;
    RegionalSettings regional = RegionalSettings::usEnglish();
};

// The estimate page, line for line, with its font changes. Ending the
// document is the caller's.
void printEstimate(LinePrinter &printer, const EstimateDocument &document);

// The contractor's heading, asked in four prompts one after the other and
// kept as typed; Cancel gives the empty text.
void askEstimateHeading(Dialogs &dialogs, EstimateDocument &document);

// Prints the estimate as one document and tells the user how it went.
bool sendEstimateToPrinter(PrinterService *printers, Dialogs &dialogs,
                           const EstimateDocument &document);

// Opens the estimate in the print preview.
void previewEstimate(PrinterService *printers, Dialogs &dialogs, const EstimateDocument &document);
