#pragma once

#include "base/estimaterow.h"

#include <QString>

// What the customer form hands to the worksheet and the bid sheet: the boxes'
// texts exactly as they stand. The program object keeps it; the windows show it.
struct CustomerHandOff {
    QString id;
    QString company;
    QString lastName;
    QString firstName;
};

// How a window reaches the others. The program object implements it; every
// window exists at most once and is created on first use (its Form_Load runs
// then), also when a command only writes or reads one of its controls.
class Navigation {
public:
    virtual ~Navigation() = default;

    virtual void showWorksheet() = 0;
    virtual void showBidSheet() = 0;
    virtual void showCalculator() = 0;
    // Modal boxes: these return when the box is put away.
    virtual void showAboutCalculator() = 0;
    virtual void showHelpFile() = 0;
    virtual void showBidHelp() = 0;
    virtual void showProgramInformation() = 0;

    // Keeps the customer as the one handed over and shows it in the
    // worksheet's Label1(0..3) and the bid sheet's lblFirst, lblLast and
    // lblCompany, loading either window hidden when needed.
    virtual void handOffCustomer(const CustomerHandOff &customer) = 0;
    // One row at the end of the bid sheet's six lists (loading it hidden).
    virtual void appendEstimateRow(const EstimateRow &row) = 0;
    // The customer the worksheet shows, whose ID the printed estimate
    // carries: the one handed over last, or none when the worksheet was made
    // afresh since. Loads the worksheet hidden when needed.
    virtual CustomerHandOff handedOffCustomer() = 0;
    // The customer an estimate opened again is for: a saved estimate keeps
    // only the names, so the ID and company are those of the one live
    // customer record whose first and last names equal these exactly
    // (padding included), and empty when no record or more than one has them.
    virtual CustomerHandOff customerNamed(const QString &firstName, const QString &lastName) = 0;

    // Stop at once: files closed, every window gone, nothing saved or asked.
    virtual void endProgram() = 0;
    // The bid sheet's exit: unload the worksheet, the customer form and the
    // calculator, in that order, then end.
    virtual void endFromBidSheet() = 0;
    // Called before the customer file is changed; the day's copy of it must
    // hold the file as the program found it.
    virtual void beforeCustomerStore() {}
};
