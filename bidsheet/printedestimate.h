#pragma once

#include "base/currency.h"
#include "base/estimaterow.h"
#include "base/regionalsettings.h"
#include "platform/printing/companyheading.h"
#include "platform/printing/printdocument.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class LinePrinter;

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

// The prompts for the contractor's heading, asked one after the other:
// company name, address, city line and phone number.
QList<HeadingPrompt> estimateHeadingPrompts();
// Takes the answers to those prompts as typed; Cancel gave the empty text.
void setEstimateHeading(EstimateDocument &document, const QStringList &answers);

// The estimate as one print-out, with the words its outcome is told in.
Printout estimatePrintout(const EstimateDocument &document);
