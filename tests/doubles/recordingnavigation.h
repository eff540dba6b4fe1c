/*
 * Overrides each navigation call with one that appends the method's name to calls, so a test can
 * check both which calls came and in what order. Calls that carry data also store a copy, and the
 * two customer lookups answer from data held here. No window is opened and nothing is ended.
 */
#pragma once

#include "base/navigation.h"

#include <QList>
#include <QStringList>
#include <algorithm>

// Stands in for the program object in a window's own tests: records every
// call by name and keeps what was handed over.
class RecordingNavigation final : public Navigation {
public:
    QStringList calls;
    QList<CustomerHandOff> handOffs;
    QList<EstimateRow> rows;
    // What handedOffCustomer gives: the last hand-off, unless a test sets it.
    CustomerHandOff lastHandOff;

    void showWorksheet() override { calls << QStringLiteral("showWorksheet"); }
    void showBidSheet() override { calls << QStringLiteral("showBidSheet"); }
    void showCalculator() override { calls << QStringLiteral("showCalculator"); }
    void showAboutCalculator() override { calls << QStringLiteral("showAboutCalculator"); }
    void showHelpFile() override { calls << QStringLiteral("showHelpFile"); }
    void showBidHelp() override { calls << QStringLiteral("showBidHelp"); }
    void showProgramInformation() override { calls << QStringLiteral("showProgramInformation"); }
    void handOffCustomer(const CustomerHandOff &customer) override
    {
        calls << QStringLiteral("handOffCustomer");
        handOffs << customer;
        // Makes a later handedOffCustomer() return this customer, replacing a value the test had
        // set before.
        lastHandOff = customer;
    }
    void appendEstimateRow(const EstimateRow &row) override
    {
        calls << QStringLiteral("appendEstimateRow");
        rows << row;
    }
    CustomerHandOff handedOffCustomer() override
    {
        calls << QStringLiteral("handedOffCustomer");
        return lastHandOff;
    }
    // The live customer records customerNamed looks among.
    QList<CustomerHandOff> customers;
    CustomerHandOff customerNamed(const QString &firstName, const QString &lastName) override
    {
        calls << QStringLiteral("customerNamed");
        // The fallback carries just the names asked for, last name first in the initializer, with
        // the two leading values left at their defaults.
        CustomerHandOff named{{}, {}, lastName, firstName};
        // Names are compared exactly, case included. One match returns the full record; with none,
        // or with two customers of the same name, the caller gets the fallback, so an ambiguous
        // name never picks one of them.
        const auto matching = std::count_if(customers.begin(), customers.end(), [&](const auto &c) {
            return c.firstName == firstName && c.lastName == lastName;
        });
        for (const CustomerHandOff &customer : customers) {
            if (matching == 1 && customer.firstName == firstName && customer.lastName == lastName)
                named = customer;
        }
        return named;
    }
    void endProgram() override { calls << QStringLiteral("endProgram"); }
    void endFromBidSheet() override { calls << QStringLiteral("endFromBidSheet"); }
};
