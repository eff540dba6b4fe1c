#pragma once

#include "bidsheet/estimaterow.h"
#include "shell/currency.h"
#include "shell/regionalsettings.h"

#include <QDate>
#include <QList>
#include <QString>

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

    QDate printDate;
    RegionalSettings regional = RegionalSettings::usEnglish();
};

// The estimate page, line for line, with its font changes. Ending the
// document is the caller's.
void printEstimate(LinePrinter &printer, const EstimateDocument &document);
