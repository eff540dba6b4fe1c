/*
 * Checks the text block written for a saved bid, and how appending it treats the file on disk. The
 * block tests build a SavedBid, turn it into bytes through blockOf() and compare them with a
 * fixture or with the total line. The append tests write such blocks into a temporary folder and
 * read the raw bytes back, on success as well as on failure. The rule behind them is that earlier
 * contents stay unchanged, and that a failed append leaves no trace.
 */
#include "bidsheet/savedbidfile.h"

#include "bidsheetfixtures.h"
#ifdef TESK_FILE_SIZE_LIMIT
#include "support/filesizelimit.h"
#endif
#include "support/fixtures.h"
#include "support/readonlyfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The accented letter makes the byte comparison cover the encoding of the block, and the trailing
// blanks in the names are part of the expected output.
SavedBid threeRows()
{
    return {QStringLiteral("José      "), QStringLiteral("Ortiz          "),
            QStringLiteral("December,22 2026"), threeFixtureRows(), QStringLiteral("$1,287.60")};
}

SavedBid emptySheet(const QString &totalText = {})
{
    return {QStringLiteral("John"),
            QStringLiteral("Smith"),
            QStringLiteral("December,22 2026"),
            {},
            totalText};
}

// The regional settings are fixed, so amounts come out alike on any machine: 1500 becomes
// $1,500.00 whatever the system's own format is.
QByteArray blockOf(const SavedBid &bid)
{
    return SavedBidFile::block(bid, RegionalSettings::usEnglish());
}

} // namespace

Q_DECLARE_METATYPE(SavedBid)

class TestSavedBidFile : public QObject {
    Q_OBJECT
private slots:
    void block_data()
    {
        QTest::addColumn<SavedBid>("bid");
        QTest::addColumn<QString>("expected");
        // Line 6 is followed at once by the short rule.
        QTest::newRow("empty sheet, empty total") << emptySheet() << "empty_sheet.txt";
        // Commas stay inside their quotes; padded names keep their blanks.
        QTest::newRow("rows with commas") << threeRows() << "three_rows.txt";
    }
    void block()
    {
        QFETCH(SavedBid, bid);
        QFETCH(QString, expected);
        QCOMPARE(blockOf(bid), fixtureBytes(QStringLiteral("bidsheet/") + expected));
    }

    void totalLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("left by Total Estimate") << "$1,287.60" << QByteArray("$1,287.60");
        QTest::newRow("typed number") << "1500" << QByteArray("$1,500.00");
        QTest::newRow("typed negative") << "-5" << QByteArray("($5.00)");
        QTest::newRow("typed non-amount") << "call us" << QByteArray("call us");
        QTest::newRow("empty box") << "" << QByteArray();
    }
    void totalLine()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        const QList<QByteArray> lines = blockOf(emptySheet(typed)).split('\n');
        // Splitting at the line feed leaves the carriage return at the end of each line, hence the
        // \r in the expected text. Index 7 holds because the sheet has no rows: six lines, the
        // short rule, then the total. Rows would push it further down.
        QCOMPARE(lines.at(7), "\"Total of Bid\",\"" + written + "\"\r");
    }

    void appendCreatesFolderAndFile()
    {
        QTemporaryDir root;
        // Three folder levels are missing, so append has to create the whole path and not just the
        // last folder.
        const QString folder = root.filePath(QStringLiteral("not/yet/there"));
        const SavedBidFile file(folder);
        QCOMPARE(file.path(), folder + QStringLiteral("/SaveTesk.txt"));

        const FileResult result = file.append(blockOf(threeRows()));
        QVERIFY2(result.ok(), qPrintable(result.reason()));
        QCOMPARE(readFileBytes(file.path()),
                 fixtureBytes(QStringLiteral("bidsheet/three_rows.txt")));
    }

    void appendKeepsEarlierBytes()
    {
        QTemporaryDir root;
        const SavedBidFile file(root.path());
        // Earlier contents, including one without a final line end, stay byte for byte.
        const QByteArray earlier("\"older\"\r\n\r\n\xe9 unfinished");
        writeFile(file.path(), earlier);

        const QByteArray block = blockOf(threeRows());
        QVERIFY(file.append(block).ok());
        QVERIFY(file.append(block).ok());
        QCOMPARE(readFileBytes(file.path()), earlier + block + block);
    }

    void failureLeavesFileAsItWas_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("folder in the way of the file") << "folder";
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("data folder is a file") << "file as folder";
    }
    void failureLeavesFileAsItWas()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir root;
        QString folder = root.path();
        // Declared after root, so it is destroyed first, while the temporary folder still exists.
        std::optional<ReadOnlyFile> readOnly;
        const QByteArray earlier("\"older\"\r\n");
        QString watched;

        if (obstacle == QLatin1String("folder")) {
            QVERIFY(QDir(folder).mkdir(QStringLiteral("SaveTesk.txt")));
            watched = QDir(folder).filePath(QStringLiteral("SaveTesk.txt"));
        } else if (obstacle == QLatin1String("read-only")) {
            watched = QDir(folder).filePath(QStringLiteral("SaveTesk.txt"));
            writeFile(watched, earlier);
            readOnly.emplace(watched);
            // A superuser may write to a read-only file anyway; the append would then succeed, so
            // the case is skipped.
            if (!readOnly->effective())
                QSKIP("this file system cannot make a file read-only for the superuser");
        } else {
            // Here the folder path itself names a file, so neither the folder nor SaveTesk.txt
            // inside it can be created.
            watched = root.filePath(QStringLiteral("Tesk"));
            writeFile(watched, earlier);
            folder = watched;
        }

        const FileResult result = SavedBidFile(folder).append(blockOf(threeRows()));
        QVERIFY(!result.ok());
        QVERIFY(!result.reason().isEmpty());
        if (obstacle == QLatin1String("folder"))
            QVERIFY(QFileInfo(watched).isDir());
        else
            QCOMPARE(readFileBytes(watched), earlier);
    }

#ifdef TESK_FILE_SIZE_LIMIT
    // moc has to see the same macro, or this slot is not registered and does not run.
    void partialWriteIsCutBack()
    {
        QTemporaryDir root;
        const SavedBidFile file(root.path());
        const QByteArray earlier("\"older\"\r\n");
        writeFile(file.path(), earlier);

        FileResult result;
        {
            // The earlier text is 9 bytes, so the limit is 29 and the write stops after at most 20
            // bytes of the block. The file must then be cut back to 9. The inner scope confines
            // the limit object to the append.
            const FileSizeLimit limit(rlim_t(earlier.size() + 20));
            if (!limit.set())
                QSKIP("the file size limit cannot be set here");
            result = file.append(blockOf(threeRows()));
        }
        QVERIFY(!result.ok());
        QVERIFY(!result.reason().isEmpty());
        QCOMPARE(readFileBytes(file.path()), earlier);
    }
#endif

    // A write the disk takes only in part is the size-limited case above.
    void appendOfAnEmptySheetIsByteExact()
    {
        QTemporaryDir root;
        const SavedBidFile file(root.path());
        // The file does not exist yet, so it must end up holding the block and nothing before it.
        QVERIFY(file.append(blockOf(emptySheet())).ok());
        QCOMPARE(readFileBytes(file.path()),
                 fixtureBytes(QStringLiteral("bidsheet/empty_sheet.txt")));
    }
};

QTEST_GUILESS_MAIN(TestSavedBidFile)
#include "test_savedbidfile.moc"
