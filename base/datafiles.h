#pragma once

#include <QString>
#include <utility>

// Every file and folder the program keeps in its data folder, named once.
struct DataFiles {
    explicit DataFiles(QString dataFolder) : folder(std::move(dataFolder)) {}

    QString customerFile() const { return in(QStringLiteral("Customer.bid")); }
    QString jobTitleFile() const { return in(QStringLiteral("JobTitle.bid")); }
    QString savedBidFile() const { return in(QStringLiteral("SaveTesk.txt")); }
    QString helpFile() const { return in(QStringLiteral("Workhelp.txt")); }
    // The contractor's heading as last given at the print prompts.
    QString headingFile() const { return in(QStringLiteral("Heading.bid")); }
    // The bid sheet in progress, kept until it is saved or printed.
    QString recoveryFile() const { return in(QStringLiteral("Recovery.txt")); }
    // Off Windows, the registry values the information box looks for.
    QString registryExport() const { return in(QStringLiteral("Registry.reg")); }
    QString backupsFolder() const { return in(QStringLiteral("Backups")); }
    // Where print-outs go as PDF files when the system has no printer.
    QString printoutsFolder() const { return in(QStringLiteral("Printouts")); }
    // Held by the one copy of the program that uses the folder.
    QString lockFile() const { return in(QStringLiteral("Tesk.lock")); }

    QString folder; // without a closing separator

private:
    QString in(const QString &name) const { return folder + QLatin1Char('/') + name; }
};
