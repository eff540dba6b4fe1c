/*
 * Checks that job titles survive the trip to and from JobTitle.bid, and that a title's position in
 * the loaded list yields its job code. Loading is compared with fixture files. Tests that append
 * work in a temporary folder of their own and mostly compare raw bytes, since a wrong quote or
 * line end could still load as the right title. The tests share no state, so their order does not
 * matter.
 */
#include "base/datafiles.h"
#include "support/fixtures.h"
#include "support/testfiles.h"
#include "worksheet/jobtitlefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestJobTitleFile : public QObject {
    Q_OBJECT
private slots:
    void pathIsInTheDataFolder()
    {
        QCOMPARE(DataFiles(QStringLiteral("/data/Tesk")).jobTitleFile(),
                 QStringLiteral("/data/Tesk/JobTitle.bid"));
    }

    void loadsFixtures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("one a line")
            << "three-titles.bid" << QStringList{"Painting", "Drywall", "Roofing"};
        QTest::newRow("comma inside a title")
            << "comma-in-title.bid" << QStringList{"Painting", "Doors, Trim"};
        // The empty title keeps its place because codes follow position: Roofing stays at position
        // 2 and so at code 1002, where dropping the blank would move it to 1001.
        QTest::newRow("blank line is an empty title")
            << "blank-line.bid" << QStringList{"Painting", "", "Roofing"};
        QTest::newRow("two items on a line are two titles")
            << "two-on-a-line.bid" << QStringList{"Painting", "Drywall", "Roofing"};
        QTest::newRow("code page") << "code-page.bid" << QStringList{"Façade Repair"};
    }
    void loadsFixtures()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, titles);
        const FileRead<QStringList> loaded =
            JobTitleFile(fixturePath(QStringLiteral("worksheet/") + name)).load();
        // The reason is printed on failure, so a fixture that cannot be read is told apart from
        // one that reads wrongly.
        QVERIFY2(loaded.ok(), qPrintable(loaded.result.reason()));
        QCOMPARE(loaded.value, titles);
    }

    // The new folder holds no JobTitle.bid. Its absence counts as a successful read of no titles,
    // unlike the unreadable file in the next test.
    void missingFileIsAnEmptyList()
    {
        QTemporaryDir folder;
        const FileRead<QStringList> loaded =
            JobTitleFile(DataFiles(folder.path()).jobTitleFile()).load();
        QVERIFY(loaded.ok());
        QVERIFY(loaded.value.isEmpty());
    }

    void unreadableFileGivesItsReason()
    {
        QTemporaryDir folder;
        const QString path = DataFiles(folder.path()).jobTitleFile();
        // A folder in the file's place cannot be read, also for the superuser.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("JobTitle.bid")));
        const FileRead<QStringList> loaded = JobTitleFile(path).load();
        QVERIFY(!loaded.ok());
        QVERIFY(loaded.value.isEmpty());
        QCOMPARE(loaded.result.path(), path);
        QVERIFY(!loaded.result.reason().isEmpty());
        // Appending must fail with the same path and a reason too, so a caller can report either
        // failure alike.
        const FileResult appended = JobTitleFile(path).append(QStringLiteral("Tile Setting"));
        QVERIFY(!appended.ok());
        QCOMPARE(appended.path(), path);
        QVERIFY(!appended.reason().isEmpty());
    }

    void appendIsByteExact()
    {
        QTemporaryDir folder;
        const QString path = DataFiles(folder.path()).jobTitleFile();
        QVERIFY(QFile::copy(fixturePath(QStringLiteral("worksheet/three-titles.bid")), path));
        // QFile::copy carries the source's permissions over, so a read-only fixture would give a
        // copy that append could not write to.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const JobTitleFile file(path);
        QVERIFY(file.append(QStringLiteral("Tile Setting")).ok());
        QCOMPARE(readFileBytes(path), readFileBytes(fixturePath(QStringLiteral(
                                          "worksheet/three-titles-and-tile-setting.bid"))));
        const FileRead<QStringList> loaded = file.load();
        QCOMPARE(loaded.value.size(), 4);
        // Codes start at 1000, so the fourth title, at position 3, gets 1003. A title that was not
        // found would give position -1 and miss this value.
        QCOMPARE(jobCode(loaded.value.indexOf(QStringLiteral("Tile Setting"))), qint16(1003));
    }

    // The fixture ends right after its last title. Append has to finish that line first, or the
    // new title would share a line with Drywall.
    void appendAfterALastLineWithoutItsEnd()
    {
        QTemporaryDir folder;
        const QString path = DataFiles(folder.path()).jobTitleFile();
        QVERIFY(QFile::copy(fixturePath(QStringLiteral("worksheet/no-final-line-end.bid")), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const JobTitleFile file(path);
        QVERIFY(file.append(QStringLiteral("Roofing")).ok());
        QCOMPARE(readFileBytes(path), QByteArray("\"Painting\"\r\n\"Drywall\"\r\n\"Roofing\"\r\n"));
        QCOMPARE(file.load().value, (QStringList{"Painting", "Drywall", "Roofing"}));
    }

    // The expected bytes show the record form: the title in double quotes, then CR LF. Outer
    // blanks are kept, and the quotes keep the comma inside the title.
    void appendCreatesTheFile()
    {
        QTemporaryDir folder;
        const JobTitleFile file(DataFiles(folder.path()).jobTitleFile());
        QVERIFY(file.append(QStringLiteral("  Doors, Trim ")).ok());
        QCOMPARE(readFileBytes(file.path()), QByteArray("\"  Doors, Trim \"\r\n"));
        QCOMPARE(file.load().value, QStringList{QStringLiteral("  Doors, Trim ")});
    }

    void appendsInTheCodePage()
    {
        QTemporaryDir folder;
        const JobTitleFile file(DataFiles(folder.path()).jobTitleFile());
        QVERIFY(file.append(QStringLiteral("Façade Repair")).ok());
        QCOMPARE(readFileBytes(file.path()),
                 readFileBytes(fixturePath(QStringLiteral("worksheet/code-page.bid"))));
    }

    // A character the code page lacks becomes a question mark, so the Greek letter and the inch
    // mark are both stored as "?".
    void titlesOutsideTheCodePageAreStoredAsShown_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Greek letter") << QStringLiteral("\u03A9mega") << "?mega"
                                      << "three-titles-and-omega.bid";
        // Were the inch mark turned into a plain double quote instead, it would close the quoted
        // title early and spoil the record.
        QTest::newRow("inch mark for a double quote") << QStringLiteral("6\u2033 Base") << "6? Base"
                                                      << "three-titles-and-inch-mark.bid";
    }
    void titlesOutsideTheCodePageAreStoredAsShown()
    {
        QFETCH(QString, title);
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        const QString path = DataFiles(folder.path()).jobTitleFile();
        QVERIFY(QFile::copy(fixturePath(QStringLiteral("worksheet/three-titles.bid")), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        const JobTitleFile file(path);
        // storedForm predicts what append writes without touching the file, so the bytes and the
        // reloaded list below must agree with it.
        QCOMPARE(JobTitleFile::storedForm(title), stored);
        QVERIFY(file.append(title).ok());
        QCOMPARE(readFileBytes(path),
                 readFileBytes(fixturePath(QStringLiteral("worksheet/") + expected)));
        QCOMPARE(file.load().value, (QStringList{"Painting", "Drywall", "Roofing", stored}));

        // The next title follows on its own line.
        QVERIFY(file.append(QStringLiteral("Tile Setting")).ok());
        QCOMPARE(file.load().value,
                 (QStringList{"Painting", "Drywall", "Roofing", stored, "Tile Setting"}));
    }

    // A title stands between double quotes on one line, so a quote or a line break inside it would
    // be read as the end of the record.
    void refusesTitlesTheRecordCannotCarry_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("double quote") << "6\" Trim";
        QTest::newRow("line feed") << "Two\nTitles";
        QTest::newRow("carriage return") << "Two\rTitles";
    }
    void refusesTitlesTheRecordCannotCarry()
    {
        QFETCH(QString, title);
        QTemporaryDir folder;
        const JobTitleFile file(DataFiles(folder.path()).jobTitleFile());
        QVERIFY(!JobTitleFile::canStore(title));
        QVERIFY(!file.append(title).ok());
        // The refusal comes before the file is created, so a rejected title leaves nothing behind.
        QVERIFY(!QFile::exists(file.path()));
    }

    void jobCodes_data()
    {
        QTest::addColumn<qsizetype>("position");
        QTest::addColumn<int>("code"); // -1: no code
        QTest::newRow("first") << qsizetype(0) << 1000;
        QTest::newRow("third") << qsizetype(2) << 1002;
        QTest::newRow("last with a code") << qsizetype(31767) << 32767;
        // Position 31768 would need code 1000 + 31768 = 32768, one more than a qint16 holds, so
        // there is no code rather than a wrapped negative one.
        QTest::newRow("past the 16-bit range") << qsizetype(31768) << -1;
    }
    void jobCodes()
    {
        QFETCH(qsizetype, position);
        QFETCH(int, code);
        const std::optional<qint16> got = jobCode(position);
        if (code < 0)
            QVERIFY(!got);
        else
            QCOMPARE(got, qint16(code));
    }
};

QTEST_GUILESS_MAIN(TestJobTitleFile)
#include "test_jobtitlefile.moc"
