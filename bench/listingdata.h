/*
 * Generates customer and saved bid data in memory and opens a customer file from such bytes. All
 * contents follow from the record or estimate number, so every run measures the same data. The
 * bytes customerFile makes can go to openCustomerFile, which writes them to a folder and opens the
 * result. savedEstimates and longEstimate both take their bids from estimate and encode them with
 * US English settings. A customer file that cannot be written or opened ends the program, so
 * callers have no error to handle.
 */
#pragma once

// The files the listing benchmarks fill their windows from, at the sizes a
// user reaches: a full customer file, and saved bid files of many
// estimates or of one very long one.

#include "base/regionalsettings.h"
#include "bidsheet/savedbidfile.h"
#include "customers/customerfile.h"
#include "customers/customerrecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace listingdata {

// bytes as the customer file in folder, opened as the program opens it.
inline std::unique_ptr<CustomerFile> openCustomerFile(const QTemporaryDir &folder,
                                                      const QByteArray &bytes)
{
    // The file lives in the caller's temporary folder, which must outlast the returned object
    // because QTemporaryDir normally deletes its contents when destroyed.
    const QString path = folder.filePath(QStringLiteral("Customer.bid"));
    QFile written(path);
    // A short write counts as a failure too. Empty bytes pass, since 0 written equals a size of 0,
    // and leave an empty file.
    if (!written.open(QIODevice::WriteOnly) || written.write(bytes) != bytes.size()) {
        std::printf("cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    // Flushes what QFile still buffers, so that the open below sees the complete file.
    written.close();
    FileRead<std::unique_ptr<CustomerFile>> opened = CustomerFile::open(path);
    if (!opened.ok()) {
        std::printf("%s\n", qPrintable(opened.result.reason()));
        std::exit(1);
    }
    // A unique_ptr cannot be copied, and a member of a local is not moved implicitly on return, so
    // the move has to be written out.
    return std::move(opened.value);
}

// 32,767 records, every 13th deleted, names with and without accents.
inline QByteArray customerFile(int records = CustomerFile::MaxRecords)
{
    // The divisors used below, 10, 7 and 6, are the lengths of these three lists and must change
    // with them, or an index could run past the end.
    static const char *const LastNames[] = {"Smith",  "Jones",    "Müller",   "García", "O'Brien",
                                            "Nguyen", "Kowalski", "Smithers", "Brown",  "Lefèvre"};
    static const char *const FirstNames[] = {"Anna", "Bob", "Zoë", "José", "Li", "Marie", "Søren"};
    static const char *const Cities[] = {"Springfield", "Boston",   "Salem",
                                         "Montréal",    "Portland", "Austin"};
    QByteArray bytes;
    bytes.reserve(qsizetype(records) * CustomerRecord::Length);
    for (int n = 1; n <= records; ++n) {
        CustomerRecord record;
        // IDs stay below 32000 and repeat every 320 records: record 319 gets 31900, record 320
        // gets 0 and record 321 gets 100 again.
        record.setField(CustomerRecord::IdNumber, QString::number(n * 100 % 32000));
        record.setField(CustomerRecord::Company, QStringLiteral("Builders %1 Inc").arg(n % 977));
        record.setField(CustomerRecord::LastName, QString::fromUtf8(LastNames[n % 10]));
        record.setField(CustomerRecord::FirstName, QString::fromUtf8(FirstNames[n % 7]));
        record.setField(CustomerRecord::Address, QStringLiteral("%1 Main Street").arg(n));
        record.setField(CustomerRecord::City, QString::fromUtf8(Cities[n % 6]));
        record.setField(CustomerRecord::State, QStringLiteral("IL"));
        record.setField(CustomerRecord::Zip, QString::number(60000 + n));
        record.setField(CustomerRecord::Phone, QStringLiteral("(217) 555-%1").arg(n % 10000));
        record.setField(CustomerRecord::Fax, QStringLiteral("(217) 556-%1").arg(n % 10000));
        // 13 shares no factor with 10, 7 or 6, so the deleted records spread over all the names
        // and cities. A full file has 2,520 of them and 30,247 live ones.
        if (n % 13 == 0)
            record.markDeleted();
        bytes += record.toBytes();
    }
    return bytes;
}

// Makes one bid whose heading depends on number and whose length is rows; zero rows gives a
// heading alone. The amounts are filler texts, not worked out from one another.
inline SavedBid estimate(int number, int rows)
{
    // The day runs from 01 to 28: number 30 gives 1 + 2, so "December,03 2026", and a total of
    // "$130.00".
    SavedBid bid{QStringLiteral("Anna %1").arg(number % 100).leftJustified(20, u' '),
                 QStringLiteral("Smith").leftJustified(20, u' '),
                 QStringLiteral("December,%1 2026").arg(1 + number % 28, 2, 10, QChar(u'0')),
                 {},
                 QStringLiteral("$%1.00").arg(100 + number)};
    bid.rows.reserve(rows);
    // Codes keep four digits, 1000 to 9999, and start again at row 9000.
    for (int row = 0; row < rows; ++row)
        bid.rows.append({QString::number(1000 + row % 9000), QStringLiteral("Exterior Painting"),
                         QStringLiteral("Per Sq Foot"), QStringLiteral("$1.25"),
                         QString::number(10 + row), QStringLiteral("$12.50")});
    return bid;
}

// 10,000 estimates of 0 to 143 rows, about 51 MB.
inline QByteArray savedEstimates(int blocks = 10000)
{
    const RegionalSettings regional = RegionalSettings::usEnglish();
    QByteArray bytes;
    // Lengths cycle from 0 to 143 rows, so estimate 144 is empty again. The default 10,000 blocks
    // hold 712,440 rows in all.
    for (int i = 0; i < blocks; ++i)
        bytes += SavedBidFile::block(estimate(i, i % 144), regional);
    return bytes;
}

// One estimate of as many rows as a bid sheet holds.
inline QByteArray longEstimate(int rows)
{
    return SavedBidFile::block(estimate(1, rows), RegionalSettings::usEnglish());
}

} // namespace listingdata
