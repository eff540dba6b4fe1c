/*
 * Tests the recovery file that keeps an unsaved bid sheet across a crash. The file is a start line
 * followed by records, one to a line, and parse replays them in order to rebuild a
 * SheetInProgress. RecoveryJournal writes the whole sheet once and then appends a record for each
 * change. For an opened estimate the rows can be left out and named by their place in the saved
 * bid file, so reading back then depends on that second file. The tests compare sheets and bytes
 * exactly, and separate a torn last record, which is forgiven, from damage, which is not.
 */
#include "bidsheet/estimaterecovery.h"

#include "base/conversions.h"
#include "base/crc32.h"
#include "base/datafiles.h"
#include "bidsheet/savedbidfile.h"
#include "bidsheet/savedbidreader.h"
#include "bidsheetfixtures.h"
#include "support/fixtures.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

// Needed for sheets and settings to be used as test data columns.
Q_DECLARE_METATYPE(SheetInProgress)
Q_DECLARE_METATYPE(RegionalSettings)

using namespace Qt::StringLiterals;

namespace {

// The padding spaces after the names are deliberate: they must come back as they were. The total
// agrees with the rows, 1250.00 + 37.50 + 0.10 = 1287.60.
SheetInProgress threeRowSheet()
{
    SheetInProgress sheet;
    sheet.firstName = QStringLiteral("Ann       ");
    sheet.lastName = QStringLiteral("Lee            ");
    sheet.company = QStringLiteral("Lee Builders");
    sheet.customerId = QStringLiteral("200       ");
    sheet.date = QStringLiteral("December 22, 2026");
    sheet.rows = threeFixtureRows();
    sheet.totalText = QStringLiteral("$1,287.60");
    sheet.total = Currency::fromTenThousandths(12876000);
    return sheet;
}

// Adds to the plain sheet what is hardest to store: separators and line ends inside entries,
// characters outside the code page, amounts that are absent, and the lowest number the amount type
// can hold.
SheetInProgress oddSheet()
{
    SheetInProgress odd = threeRowSheet();
    // What could end a field or a line, and what the code page has not:
    // the narrow no-break space of French amounts, an emoji (two halves), a
    // lone half, a control character, and the bytes Windows-1252 leaves out.
    odd.rows.append({QStringLiteral("10\t01"), QStringLiteral("Back\\slash\r\nnext line"),
                     QString::fromUtf8("Per m\u00b2 \u20ac"),
                     QString::fromUtf8("1\u202f250,00\u00a0\u20ac"), QStringLiteral("1"),
                     QString::fromUtf8("\U0001F3E0 \\u0041"), std::nullopt, Currency::fromWhole(1),
                     std::nullopt});
    // The first entry starts with half of a surrogate pair. It cannot be converted to valid
    // Unicode text, so it survives only if the writer handles single UTF-16 units.
    odd.rows.append({QString(QChar(0xD800)) + QChar(u'x'),
                     QStringLiteral("bell\a, del\x7f, ") + QChar(0x81) + QChar(0x80) + QChar(0x9D),
                     QString::fromUtf8("\u0178\u017e\u2122\u00ff\u0100 ?"), QString(),
                     QStringLiteral("-0.5"), QStringLiteral("($5.00)"),
                     Currency::fromTenThousandths(-1), Currency::fromTenThousandths(-5000),
                     Currency::fromTenThousandths(std::numeric_limits<qint64>::min())});
    // A backslash followed by the letter t, not a tab. If the writer left the backslash unescaped,
    // reading would turn the pair into a tab.
    odd.firstName = QString::fromUtf8("Zoë\\t");
    // A total that is kept as text because it was not read as an amount. The shown text is the
    // same, as it would be after typing.
    odd.unreadTotal = QString::fromUtf8("1\u202f250,00 \u20ac");
    odd.totalText = *odd.unreadTotal;
    odd.kept = true;
    return odd;
}

// Rows as the worksheet writes them under these settings, with a total that
// is no amount and a text with the separators of another form.
QList<EstimateRow> regionalRows(const RegionalSettings &regional, int count)
{
    // Gives count + 1 rows, since one typed row is added after the loop.
    QList<EstimateRow> rows;
    for (int n = 0; n < count; ++n) {
        // The steps make neighbouring rows differ. Row 0 has cost 1234.5678, units 1.5 and total
        // 1851.8517. Both factors are in ten-thousandths, so the product is divided by 10000 once.
        const Currency cost = Currency::fromTenThousandths(12345678 + 2500 * n);
        const Currency units = Currency::fromTenThousandths(15000 + n);
        rows.append(
            pricedRow({QString::number(1000 + n % 7), QStringLiteral("Siding, \"Cedar\""),
                       QString::fromUtf8("Per m\u00b2"), CurrencyText(cost, regional),
                       PlainText(units, regional),
                       CurrencyText(Currency::fromTenThousandths(cost.tenThousandths() *
                                                                 units.tenThousandths() / 10000),
                                    regional)},
                      regional));
    }
    // Entries that need not be numbers under the given settings. Their text has to come back as
    // typed, with whatever amounts pricedRow derives from it.
    rows.append(pricedRow({"1001", "Typed", "Each", "1.250,5", "two", "ask me"}, regional));
    return rows;
}

// A sheet opened from the saved bid file of the folder: the second of three
// estimates there, taken as the Open command takes it.
struct Opened {
    // The sheet as the program would hold it after Open, together with the reference that can
    // stand for its rows in the recovery file.
    SheetInProgress sheet;
    SavedRowsReference reference;
};
// Stops the run with qFatal when the saved file cannot be set up, because a test that went on from
// there would say nothing about recovery.
Opened openedFrom(const QString &folder, const RegionalSettings &regional, int count = 300)
{
    const SavedBidFile file(folder);
    const QList<EstimateRow> rows = regionalRows(regional, count);
    // Written before and after the estimate under test, so its rows start at an offset above zero
    // and end before the end of the file. A reference that took the whole file would be noticed.
    SavedBid before{"Al", "Bo", "May 1, 2026", threeFixtureRows(), "$1,287.60"};
    SavedBid opened{"Ann", "Lee", "June 05, 2026", rows, CurrencyText(Currency(), regional)};
    for (const SavedBid &bid : {before, opened, before})
        if (!file.append(SavedBidFile::block(bid, regional)))
            qFatal("cannot write the saved bid file");
    // Read back from disk, because the reference is made from the bytes of the file and from where
    // the reader found the estimate in them.
    const SavedBidReader::Result read = SavedBidReader::readFile(file.path());
    if (read.value.size() != 3 || read.damagedCount() != 0)
        qFatal("the saved bid file does not read");
    Opened result;
    // Takes the second estimate, index 1, along with the settings, since the amounts in the file
    // can only be turned back into the sheet's texts under the same settings.
    result.reference =
        OpenedEstimate::RowsTaken(read.bytes, read.value.at(1), regional).reference();
    // The amount of the total is left at its default, which is also the amount the total text was
    // made from, so text and amount agree.
    result.sheet.firstName = opened.firstName;
    result.sheet.lastName = opened.lastName;
    result.sheet.date = opened.date;
    result.sheet.rows = rows;
    result.sheet.totalText = opened.totalText;
    return result;
}

} // namespace

class TestEstimateRecovery : public QObject {
    Q_OBJECT
private slots:
    // Each row goes through writing and parsing once and must come back equal in all that the
    // sheet's comparison looks at, the kept mark included.
    void wholeSheetReadsBackExactly_data()
    {
        QTest::addColumn<SheetInProgress>("sheet");
        QTest::newRow("empty") << SheetInProgress();
        QTest::newRow("three rows") << threeRowSheet();
        QTest::newRow("escapes and characters outside the code page") << oddSheet();
        SheetInProgress kept = threeRowSheet();
        kept.kept = true;
        QTest::newRow("kept") << kept;
        SheetInProgress negative = threeRowSheet();
        negative.total = Currency::fromTenThousandths(-50000);
        // The text uses parentheses while the amount is below zero, so both forms have to be
        // stored and neither can be taken from the other by its sign.
        negative.totalText = QStringLiteral("($5.00)");
        QTest::newRow("negative total") << negative;
    }

    void wholeSheetReadsBackExactly()
    {
        QFETCH(SheetInProgress, sheet);
        // Works on bytes in memory. The name "f" is no real file; parse takes it just to name the
        // file in a failure.
        const QByteArray bytes = EstimateRecovery::wholeSheet(sheet);
        const EstimateRecovery::Read read = EstimateRecovery::parse(bytes, QStringLiteral("f"));
        QVERIFY2(read.ok(), qPrintable(read.result.reason()));
        QVERIFY(!read.missing);
        QCOMPARE(read.sheet, sheet);
    }

    // The file of an earlier run opens in this one, and the bytes of every
    // record stay as they were written, whatever the sheet holds.
    void wholeSheetIsWrittenAsEver()
    {
        // Compares with bytes stored in the fixtures rather than with a second call of the writer,
        // so a change that writer and reader share would still show. A record of a deletion and
        // one of a total follow the whole sheet to cover those forms as well.
        const QByteArray bytes = EstimateRecovery::wholeSheet(oddSheet()) +
                                 EstimateRecovery::deletedRow(1) +
                                 EstimateRecovery::totalled(threeRowSheet());
        QCOMPARE(bytes, fixtureBytes(QStringLiteral("bidsheet/recovery_written.txt")));
    }

    // A long sheet is written in parts; the file holds its records one after
    // another all the same, in the sheet's order.
    void aLongSheetIsItsRecordsInOrder()
    {
        SheetInProgress sheet = oddSheet();
        // A copy, because the loop appends to sheet.rows while it reads from this list.
        const QList<EstimateRow> some = sheet.rows;
        // Goes on until there are 10001 rows. The number in each code makes the added rows
        // distinct, so rows swapped or lost where two parts meet would change the bytes.
        for (int n = 0; sheet.rows.size() < 10001; ++n) {
            EstimateRow row = some.at(n % some.size());
            row.code = QString::number(n);
            sheet.rows.append(row);
        }
        // The start line is taken from the stored fixture, up to and including its first line end,
        // so it does not come from the code under test.
        const QByteArray written = fixtureBytes(QStringLiteral("bidsheet/recovery_written.txt"));
        const QByteArray start = written.first(written.indexOf("\r\n") + 2);
        QByteArray records;
        for (const EstimateRow &row : sheet.rows)
            records += EstimateRecovery::addedRow(row);
        const QByteArray bytes = EstimateRecovery::wholeSheet(sheet);
        const QByteArray head = EstimateRecovery::head(sheet);
        // The layout checked from here on is start line, head, rows, total, and last the kept
        // record, which is there because this sheet is marked as kept.
        const qsizetype rowsAt = start.size() + head.size();
        QCOMPARE(bytes.first(rowsAt), start + head);
        QCOMPARE(bytes.sliced(rowsAt, records.size()), records);
        QCOMPARE(bytes.sliced(rowsAt + records.size()),
                 EstimateRecovery::totalled(sheet) + EstimateRecovery::kept());
        QCOMPARE(EstimateRecovery::parse(bytes, QStringLiteral("f")).sheet, sheet);
    }

    void fileIsWindows1252Text()
    {
        SheetInProgress sheet = threeRowSheet();
        // Two characters that Windows-1252 has and one that it lacks, side by side in one field.
        sheet.company = QString::fromUtf8("Caf\u00e9 \u20ac \u202f");
        const QByteArray bytes = EstimateRecovery::wholeSheet(sheet);
        // é and € as their one Windows-1252 byte; the narrow space, which
        // the code page has not, as an escape of plain ASCII.
        QVERIFY(bytes.contains("Caf\xe9 \x80 \\u202f"));
        // These are the two bytes of é in UTF-8, which must not appear in a file of the code page.
        QVERIFY(!bytes.contains("\xc3\xa9"));
        // One line a record: the three rows, the head, the start and the total.
        QCOMPARE(bytes.count("\r\n"), 6);
        // The same count for LF alone as for CR LF, so no line ends in a bare LF.
        QCOMPARE(bytes.count('\n'), 6);
    }

    // The changes after the whole sheet, applied in order; any change after
    // a save or print makes the sheet unkept again.
    void changesApplyInOrder()
    {
        const SheetInProgress start = threeRowSheet();
        QByteArray bytes = EstimateRecovery::wholeSheet(start);
        const EstimateRow added = pricedRow({"1010", "Drywall", "Each", "$2.00", "3", "$6.00"});
        bytes += EstimateRecovery::addedRow(added);
        // The number counts rows at the moment the record is replayed. The new row is already at
        // the end, so this removes the first of four.
        bytes += EstimateRecovery::deletedRow(0);
        SheetInProgress expected = start;
        expected.rows.append(added);
        expected.rows.removeAt(0);
        // What is left adds up to 37.50 + 0.10 + 6.00 = 43.60. The reader does not add up rows; it
        // takes the total from the record that follows.
        expected.totalText = QStringLiteral("$43.60");
        expected.total = Currency::fromTenThousandths(436000);
        bytes += EstimateRecovery::totalled(expected);
        SheetInProgress renamed = expected;
        renamed.firstName = QStringLiteral("Bob");
        renamed.customerId = QStringLiteral("300");
        // The head carries names, customer and date, and must leave the rows and the total as the
        // earlier records made them.
        bytes += EstimateRecovery::head(renamed);
        bytes += EstimateRecovery::kept();

        EstimateRecovery::Read read = EstimateRecovery::parse(bytes, QStringLiteral("f"));
        QVERIFY(read.ok());
        renamed.kept = true;
        QCOMPARE(read.sheet, renamed);

        // After the kept record, a lone deletion clears the mark and removes a row. The total
        // stays at $43.60, since no new total was recorded.
        bytes += EstimateRecovery::deletedRow(0);
        read = EstimateRecovery::parse(bytes, QStringLiteral("f"));
        renamed.rows.removeAt(0);
        renamed.kept = false;
        QCOMPARE(read.sheet, renamed);
    }

    // A kill or a power cut in the middle of an append leaves a part of the
    // last record: the sheet is the one before it, whatever length is left.
    void aRecordCutShortIsLeftOut()
    {
        // Ends with a change, so the expected sheet has two rows and differs from both the whole
        // sheet and the result of the full append.
        const QByteArray before =
            EstimateRecovery::wholeSheet(threeRowSheet()) + EstimateRecovery::deletedRow(1);
        const QByteArray record = EstimateRecovery::addedRow(
            pricedRow({"1010", "Drywall", "Each", "$2.00", "3", "$6.00"}));
        const SheetInProgress expected = EstimateRecovery::parse(before, QStringLiteral("f")).sheet;
        QCOMPARE(expected.rows.size(), 2);
        // Runs from nothing left to all but the last byte. A record whose final LF is missing is
        // therefore left out as well, although its contents are complete.
        for (int cut = 0; cut < record.size(); ++cut) {
            const EstimateRecovery::Read read =
                EstimateRecovery::parse(before + record.first(cut), QStringLiteral("f"));
            QVERIFY2(read.ok(), qPrintable(QString::number(cut)));
            QCOMPARE(read.sheet, expected);
        }
        // A tail the disk never wrote, read back as zeros or as other bytes.
        for (const QByteArray &tail :
             {QByteArray(40, '\0'), QByteArray(40, '\0') + "\r\n", record.first(20) + "xx\r\n"}) {
            // The first tail has no line end, while the other two end in one. A finished last line
            // whose check does not fit must therefore be dropped like an unfinished one.
            const EstimateRecovery::Read read =
                EstimateRecovery::parse(before + tail, QStringLiteral("f"));
            QVERIFY(read.ok());
            QCOMPARE(read.sheet, expected);
        }
    }

    // The damage in these rows is not a torn end. Several put a whole record after the bad one, so
    // the reader can tell that writing went on and that the fault does not come from a cut append.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = EstimateRecovery::wholeSheet(threeRowSheet());
        // A valid change by itself. It serves as the whole record that follows the damage.
        const QByteArray row = EstimateRecovery::deletedRow(0);
        QByteArray flipped = whole;
        flipped[flipped.indexOf("Lee")] = 'M';
        QTest::newRow("a byte changed in a record") << flipped + row;
        // Drops everything up to the first line end, so the file begins with a head record.
        QTest::newRow("no start") << whole.mid(whole.indexOf("\r\n") + 2);
        // The sheet has rows 0 to 2, so 3 is one past the end. The record itself is sound, and it
        // is the replay that cannot carry it out.
        QTest::newRow("a row deleted that is not there")
            << whole + EstimateRecovery::deletedRow(3) + row;
        QTest::newRow("not a recovery file") << QByteArray("\"First Name \",\"Last Name \"\r\n");
        QByteArray version = whole;
        version.replace("Tesk bid sheet 1", "Tesk bid sheet 9");
        QTest::newRow("another version") << version;
        // Five bytes of a record closed by a line end, as if appending had continued after a torn
        // write.
        QTest::newRow("a torn record followed by whole ones")
            << whole + row.first(5) + "\r\n" + row + row;
        // Filled in only so that a record naming rows gets written. The two cases made from it
        // fail by where that record stands.
        SavedRowsReference named;
        named.offset = 0;
        named.length = 10;
        named.rowCount = 1;
        const QByteArray naming = EstimateRecovery::wholeSheet(threeRowSheet(), named);
        // Cuts the file in front of the record that begins with R. This part runs from there to
        // the end, and the next one is the start line and the head.
        const QByteArray reference = naming.sliced(naming.indexOf("\r\nR\t") + 2);
        const QByteArray start = naming.first(naming.indexOf("\r\nR\t") + 2);
        // The start of the first version, then the names as before.
        const QByteArray firstStart = EstimateRecovery::wholeSheet(SheetInProgress());
        // Without a reference the writer uses the start line of the first version, so it is taken
        // from an empty sheet and put before the names. A record naming rows is not allowed under
        // that line.
        const QByteArray firstVersion = firstStart.first(firstStart.indexOf("\r\n") + 2) +
                                        start.sliced(start.indexOf("\r\n") + 2);
        QTest::newRow("rows named in a file of the first version") << firstVersion + reference;
        // Here the start line is the right one, but a row has been added before the reference. The
        // named rows come first or not at all.
        QTest::newRow("rows named after rows")
            << start + EstimateRecovery::addedRow(threeFixtureRows().first()) + reference;
    }

    // Every refusal gives the same kind of reason, names the file, and returns an empty sheet, so
    // a caller cannot show rows from a file that was only half read.
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        const EstimateRecovery::Read read = EstimateRecovery::parse(bytes, QStringLiteral("f"));
        QVERIFY(!read.ok());
        QCOMPARE(read.result.path(), QStringLiteral("f"));
        QVERIFY(read.result.reason().contains(QStringLiteral("not as the program writes it")));
        QCOMPARE(read.sheet, SheetInProgress());
    }

    void journalWritesTheFileThatReadsBack()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Recovery.txt"));
        // No file is its own state, apart from a failure: there is simply nothing to recover.
        QVERIFY(EstimateRecovery::readFile(path).missing);
        // Creating the journal opens nothing. The first rewrite does that, and appending comes
        // after it.
        RecoveryJournal journal(path);
        QVERIFY(!journal.isOpen());
        SheetInProgress sheet = threeRowSheet();
        QVERIFY(journal.rewrite(sheet));
        QVERIFY(journal.isOpen());
        // A rewrite leaves nothing waiting to be synced, whereas an append does until sync is
        // called.
        QVERIFY(!journal.hasUnsynced());
        const EstimateRow added = pricedRow({"1010", "Drywall", "Each", "$2.00", "3", "$6.00"});
        QVERIFY(journal.append(EstimateRecovery::addedRow(added)));
        QVERIFY(journal.hasUnsynced());
        QCOMPARE(journal.appendedRecords(), 1);
        // Appended records reach the file at once, before any sync.
        sheet.rows.append(added);
        // Read through a second handle while the journal still has the file open.
        QCOMPARE(EstimateRecovery::readFile(path).sheet, sheet);
        QVERIFY(journal.sync());
        QVERIFY(!journal.hasUnsynced());

        // Written afresh, the file holds the new sheet alone, and nothing is
        // left beside it.
        SheetInProgress cleared = sheet;
        cleared.rows.clear();
        QVERIFY(journal.rewrite(cleared));
        // The count is of records since the last rewrite, so it starts again at zero.
        QCOMPARE(journal.appendedRecords(), 0);
        QCOMPARE(EstimateRecovery::readFile(path).sheet, cleared);
        QCOMPARE(readFileBytes(path), EstimateRecovery::wholeSheet(cleared));
        // Hidden files are listed too, so a temporary file left by the rewrite would be found
        // under any name.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Recovery.txt")});
    }

    void unreadableFileIsAFailure()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Recovery.txt"));
        // A folder under the file's name exists but cannot be read as a file. This must be
        // reported as a failure and not as missing, or the caller would take it that there was
        // nothing to recover.
        QVERIFY(QDir().mkdir(path));
        const EstimateRecovery::Read read = EstimateRecovery::readFile(path);
        QVERIFY(!read.ok());
        QVERIFY(!read.missing);
    }

    // Two damaged files in turn under the same name. The second must not replace the first, so the
    // names go from .damaged to .damaged.2, and the original name is free again afterwards.
    void aDamagedFileIsPutAsideUnderAFreeName()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Recovery.txt"));
        writeFile(path, "first");
        FileRead<QString> aside = EstimateRecovery::setAside(path);
        QVERIFY(aside.ok());
        QCOMPARE(aside.value, path + QStringLiteral(".damaged"));
        writeFile(path, "second");
        aside = EstimateRecovery::setAside(path);
        QVERIFY(aside.ok());
        QCOMPARE(aside.value, path + QStringLiteral(".damaged.2"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(readFileBytes(path + QStringLiteral(".damaged")), QByteArray("first"));
        QCOMPARE(readFileBytes(path + QStringLiteral(".damaged.2")), QByteArray("second"));
    }

    // The check that closes every record, and the one an opened estimate's
    // rows are named by: the CRC-32 of zip, at every length past a multiple
    // of the eight bytes it takes at a time.
    void theCheckIsTheCrc32OfZip()
    {
        // The published check value of this CRC, which fixes the variant independently of the loop
        // below. Empty input gives zero.
        QCOMPARE(crc32("123456789"), 0xCBF43926u);
        QCOMPARE(crc32(""), 0u);
        const QByteArray bytes = "The quick brown fox jumps over the lazy dog \x80\xff\0\x01";
        // Goes through the lengths one by one, so a remainder of each size after the blocks of
        // eight is covered.
        for (qsizetype length = 0; length <= bytes.size(); ++length) {
            // A plain reference calculation, one bit at a time: start with all bits set, mix in a
            // byte, shift eight times, and invert the result at the end.
            quint32 bitwise = 0xFFFFFFFFu;
            for (const char byte : bytes.first(length)) {
                bitwise ^= quint8(byte);
                for (int k = 0; k < 8; ++k)
                    bitwise = (bitwise & 1) ? 0xEDB88320u ^ (bitwise >> 1) : bitwise >> 1;
            }
            QCOMPARE(crc32(bytes.first(length)), ~bitwise);
        }
    }

    // A file written before rows could be named in the saved bid file reads
    // as it did.
    void aFileOfTheFirstVersionStillReads()
    {
        const EstimateRecovery::Read read = EstimateRecovery::parse(
            fixtureBytes(QStringLiteral("bidsheet/recovery_written.txt")), QStringLiteral("f"));
        QVERIFY2(read.ok(), qPrintable(read.result.reason()));
        // Repeats by hand what the records in the fixture do: the odd sheet, its row 1 deleted,
        // then the total of the plain sheet.
        SheetInProgress expected = oddSheet();
        expected.rows.removeAt(1);
        const SheetInProgress totalled = threeRowSheet();
        expected.totalText = totalled.totalText;
        expected.total = totalled.total;
        // The later total is a readable amount, so the unread text of the odd sheet must go with
        // it, and the changes after the kept record take that mark away too.
        expected.unreadTotal.reset();
        expected.kept = false;
        QCOMPARE(read.sheet, expected);
    }

    void anOpenedEstimateComesBackFromTheSavedFile_data()
    {
        QTest::addColumn<RegionalSettings>("regional");
        QTest::addColumn<int>("count");
        // The number is passed to regionalRows, which adds one typed row, so 300 means 301 rows in
        // the sheet.
        QTest::newRow("en_US") << RegionalSettings::usEnglish() << 300;
        // Amounts saved with stand-ins for the narrow no-break space, taken
        // back under the settings the sheet was opened under, whatever
        // today's are.
        const RegionalSettings french = RegionalSettings::fromLocale(QLocale(u"fr_FR"_s));
        QTest::newRow("fr_FR") << french << 300;
        // Another set of separators for amounts, so the way back from saved text to sheet text is
        // not tied to one locale.
        QTest::newRow("de_CH") << RegionalSettings::fromLocale(QLocale(u"de_CH"_s)) << 300;
        // Read in parts side by side.
        QTest::newRow("fr_FR, a full sheet") << french << 32766;
    }

    // The whole sheet at Open is a few hundred bytes whatever its rows; the
    // rows come back from the saved bid file exactly as the sheet held them,
    // with the changes made after, also once more estimates were saved.
    void anOpenedEstimateComesBackFromTheSavedFile()
    {
        QFETCH(RegionalSettings, regional);
        QFETCH(int, count);
        QTemporaryDir folder;
        const DataFiles files(folder.path());
        Opened opened = openedFrom(folder.path(), regional, count);
        SheetInProgress &sheet = opened.sheet;
        RecoveryJournal journal(files.recoveryFile());
        // Passing the reference makes the file name the rows instead of holding them. The sheet is
        // still passed for its names and total.
        QVERIFY(journal.rewrite(sheet, &opened.reference));
        // The same limit holds for 301 rows and for 32767, which could not be met if rows were
        // written out.
        QVERIFY(readFileBytes(files.recoveryFile()).size() < 1000);
        EstimateRecovery::Read read = EstimateRecovery::readFile(files.recoveryFile());
        QVERIFY2(read.ok(), qPrintable(read.result.reason()));
        QCOMPARE(read.sheet, sheet);

        const EstimateRow added =
            pricedRow({"1010", "Drywall", "Each", CurrencyText(Currency::fromWhole(2), regional),
                       "3", CurrencyText(Currency::fromWhole(6), regional)},
                      regional);
        QVERIFY(journal.append(EstimateRecovery::addedRow(added)));
        // The saved rows and the added one share one numbering. With 301 saved rows, deleting 0
        // moves the rest up, and 299 is then the typed row that was last in the saved estimate.
        QVERIFY(journal.append(EstimateRecovery::deletedRow(0)));
        QVERIFY(journal.append(EstimateRecovery::deletedRow(299)));
        sheet.rows.append(added);
        sheet.rows.removeAt(0);
        sheet.rows.removeAt(299);
        sheet.totalText = QStringLiteral("typed");
        // The total is now text that is no amount, and both fields must come back from the one
        // record.
        sheet.unreadTotal = sheet.totalText;
        QVERIFY(journal.append(EstimateRecovery::totalled(sheet)));
        QVERIFY(journal.append(EstimateRecovery::kept()));
        sheet.kept = true;
        // Estimates are added at the end of the saved file, so the named rows keep their offset
        // and their bytes, and the reference still fits.
        QVERIFY(SavedBidFile(folder.path())
                    .append(SavedBidFile::block({"C", "D", "E", {added}, "F"}, regional)));
        read = EstimateRecovery::readFile(files.recoveryFile());
        QVERIFY2(read.ok(), qPrintable(read.result.reason()));
        QCOMPARE(read.sheet, sheet);
    }

    // The record that names the rows, as the file holds it.
    void aReferenceIsWrittenAsEver()
    {
        // Set by hand and not taken from a real saved file, since this test looks at the written
        // form and does not look the rows up. The settings are part of the record, because the
        // rows are read back under them.
        SavedRowsReference rows;
        rows.offset = 340;
        rows.length = 129;
        rows.rowCount = 3;
        rows.crc = 0x962c0bfd;
        rows.regional = RegionalSettings::fromLocale(QLocale(QStringLiteral("fr_FR")));
        SheetInProgress sheet = threeRowSheet();
        // Makes the kept record part of the compared bytes, so its place after the reference is
        // fixed as well.
        sheet.kept = true;
        QCOMPARE(EstimateRecovery::wholeSheet(sheet, rows),
                 fixtureBytes(QStringLiteral("bidsheet/recovery_reference.txt")));
    }

    // Two reasons are told apart: the saved file can be read but its named bytes differ, or it
    // cannot be read at all.
    void aChangedSavedFileMakesTheFileDamaged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        const QString changed = QStringLiteral("is no longer there as it was saved");
        QTest::newRow("cut short inside the rows") << "cut" << changed;
        QTest::newRow("cut short before the rows") << "cut before" << changed;
        QTest::newRow("a byte of a row changed") << "byte" << changed;
        QTest::newRow("a line put before it") << "insert" << changed;
        QTest::newRow("removed") << "remove" << QStringLiteral("cannot be read");
        QTest::newRow("a folder in its place") << "folder" << QStringLiteral("cannot be read");
    }

    void aChangedSavedFileMakesTheFileDamaged()
    {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const DataFiles files(folder.path());
        const Opened opened = openedFrom(folder.path(), RegionalSettings::usEnglish());
        RecoveryJournal journal(files.recoveryFile());
        QVERIFY(journal.rewrite(opened.sheet, &opened.reference));
        // A whole record after the reference. The file itself is sound, so the refusal has to come
        // from the saved file.
        QVERIFY(journal.append(EstimateRecovery::deletedRow(0)));

        const QString saved = files.savedBidFile();
        QByteArray bytes = readFileBytes(saved);
        // An estimate stands before the named one, so there are bytes in front of this offset to
        // cut into.
        const qsizetype from = opened.reference.offset;
        // The cases differ in what gives them away. "cut" takes the last three bytes of the rows,
        // "byte" keeps the length and alters the contents, and "insert" leaves the rows whole but
        // two bytes further on. The rows are looked for at the recorded offset and not searched
        // for.
        if (change == u"cut")
            bytes.truncate(from + opened.reference.length - 3);
        else if (change == u"cut before")
            bytes.truncate(from - 10);
        else if (change == u"byte")
            bytes[from + opened.reference.length / 2] = 'x';
        else if (change == u"insert")
            bytes.prepend("\r\n");
        // Removal comes first in both cases, since a folder cannot be made while the file holds
        // the name.
        if (change == u"remove" || change == u"folder") {
            QVERIFY(QFile::remove(saved));
            if (change == u"folder")
                QVERIFY(QDir().mkdir(saved));
        } else {
            QVERIFY(writeFileBytes(saved, bytes));
        }

        const EstimateRecovery::Read read = EstimateRecovery::readFile(files.recoveryFile());
        QVERIFY(!read.ok());
        // A missing saved file must not look like a missing recovery file, or the unsaved work
        // would pass for nothing to recover.
        QVERIFY(!read.missing);
        // The result's path is the recovery file, the one that could not be used, while the reason
        // names the saved bid file that caused it.
        QCOMPARE(read.result.path(), files.recoveryFile());
        QVERIFY2(read.result.reason().contains(reason), qPrintable(read.result.reason()));
        QVERIFY(read.result.reason().contains(QDir::toNativeSeparators(saved)));
        // Names and total were readable in the recovery file, yet nothing is returned without the
        // rows.
        QCOMPARE(read.sheet, SheetInProgress());
    }
};

QTEST_GUILESS_MAIN(TestEstimateRecovery)
#include "test_estimaterecovery.moc"
