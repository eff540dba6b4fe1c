/*
 * Checks the daily copy of the customer file: backUpCustomerFile takes the data folder and a date,
 * and puts a copy named for that date into Backups. Each test works in a temporary folder of its
 * own and passes fixed dates, so the day it runs on has no effect. The tests cover when a copy is
 * made, how much of the file it holds, which old copies are pruned, and that a failure is reported
 * with no partial copy under the day's name.
 */
#include "customers/customerbackup.h"
#include "support/testfiles.h"
#ifndef Q_OS_WIN
#include "support/filesizelimit.h"
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestCustomerBackup : public QObject {
    Q_OBJECT
private slots:
    void copiesOnceADay()
    {
        QTemporaryDir folder;
        const QByteArray records(155 * 2, 'x');
        writeFile(folder.filePath("Customer.bid"), records);
        QVERIFY(backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22)).ok());
        const QString copy = folder.filePath("Backups/Customer 2026-12-22.bid");
        QCOMPARE(readFileBytes(copy), records);

        // A later start the same day keeps the morning's copy.
        writeFile(folder.filePath("Customer.bid"), QByteArray(155, 'y'));
        QVERIFY(backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22)).ok());
        QCOMPARE(readFileBytes(copy), records);
    }

    void noCopyOfEmptyOrMissingFile()
    {
        QTemporaryDir folder;
        // Having nothing to copy counts as success, first with no customer file at all and then
        // with one of zero bytes.
        QVERIFY(backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22)).ok());
        writeFile(folder.filePath("Customer.bid"), {});
        QVERIFY(backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22)).ok());
        QVERIFY(!QFileInfo::exists(folder.filePath("Backups/Customer 2026-12-22.bid")));
    }

    void keepsTheTenNewest()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath("Customer.bid"), QByteArray(155, 'x'));
        QDir().mkpath(folder.filePath("Backups"));
        writeFile(folder.filePath("Backups/notes.txt"), "mine");
        // Pruning goes along with the daily calls. Twelve copies less the two oldest leave 10, and
        // notes.txt makes 11. The dates are written year first, so sorting by name puts the oldest
        // copy, now that of day 03, in front.
        for (int day = 1; day <= 12; ++day)
            QVERIFY(backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, day)).ok());
        const QStringList left =
            QDir(folder.filePath("Backups")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(left.size(), 11);
        QCOMPARE(left.first(), QStringLiteral("Customer 2026-12-03.bid"));
        QVERIFY(left.contains("notes.txt")); // only the program's own copies are pruned
    }

    void copiesDatedAfterTodayNeitherCountNorGo()
    {
        // Made under a clock set a year ahead: today's copy must still stay,
        // and only the oldest of the copies up to today go.
        QTemporaryDir folder;
        writeFile(folder.filePath("Customer.bid"), QByteArray(155, 'x'));
        QDir().mkpath(folder.filePath("Backups"));
        QStringList future;
        for (int day = 1; day <= 10; ++day) {
            future << QStringLiteral("Customer 2027-12-%1.bid").arg(day, 2, 10, QChar(u'0'));
            writeFile(folder.filePath("Backups/" + future.last()), "later");
        }
        for (int day = 1; day <= 12; ++day)
            writeFile(
                folder.filePath(
                    QStringLiteral("Backups/Customer 2026-11-%1.bid").arg(day, 2, 10, QChar(u'0'))),
                "earlier");
        QVERIFY(backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22)).ok());

        const QStringList left =
            QDir(folder.filePath("Backups")).entryList(QDir::Files, QDir::Name);
        QVERIFY(left.contains("Customer 2026-12-22.bid"));
        for (const QString &name : future)
            QVERIFY2(left.contains(name), qPrintable(name));
        // Up to today there are 12 November copies and today's own, 13 in all. Keeping ten drops
        // 11-01 to 11-03, so 11-04 comes first by name. The 10 future copies stay outside that
        // count, which makes 20.
        QCOMPARE(left.size(), 10 + 10);
        QCOMPARE(left.first(), QStringLiteral("Customer 2026-11-04.bid"));
    }

    void copiesOnlyWhatTheProgramReads()
    {
        // 40 MB, most of it past the 32,767th record, where no record number
        // reaches. No two blocks of the copy's read hold the same bytes, so a
        // block dropped, doubled or out of place shows.
        QTemporaryDir folder;
        const QString customers = folder.filePath("Customer.bid");
        // 32767 * 155 is 5,078,885 bytes, the most that is copied. The 1000 bytes after that are
        // patterned like the rest, and the resize below fills up with zeros to 40 MB.
        QByteArray records(qsizetype(32767) * 155 + 1000, Qt::Uninitialized);
        // Adding i / 155 keeps the pattern from repeating every 251 bytes: byte 0 is 0, while byte
        // 251 is (1757 + 1) % 251 = 1.
        for (qsizetype i = 0; i < records.size(); ++i)
            records[i] = char((i * 7 + i / 155) % 251);
        writeFile(customers, records);
        QVERIFY(QFile::resize(customers, 40 * 1024 * 1024));
        QVERIFY(backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22)).ok());
        const QByteArray copy = readFileBytes(folder.filePath("Backups/Customer 2026-12-22.bid"));
        QCOMPARE(copy.size(), qsizetype(32767) * 155);
        QCOMPARE(copy, readFileBytes(customers).left(32767 * 155));
    }

    void aCopyCutShortNeverCarriesTheName()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath("Customer.bid"), QByteArray(155 * 2, 'x'));
        QVERIFY(QDir().mkpath(folder.filePath("Backups")));
        const QString target = folder.filePath("Backups/Customer 2026-12-22.bid");

        // What a copy killed half way leaves: only the copy beside the name,
        // which the next start writes again from the top.
        writeFile(target + ".part", QByteArray(100, 'z'));
        QVERIFY(backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22)).ok());
        QCOMPARE(readFileBytes(target), QByteArray(155 * 2, 'x'));
        QVERIFY(!QFileInfo::exists(target + ".part"));

        // A copy that cannot be written leaves no file under the name.
        QVERIFY(QFile::remove(target));
        // A folder with something in it now has the name of the .part file, so that name can
        // neither be opened for writing nor removed as a file, and the copy has to fail.
        QVERIFY(QDir().mkpath(target + ".part/in the way"));
        const FileResult failed = backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22));
        QVERIFY(!failed);
        QVERIFY2(failed.reason().contains("Customer 2026-12-22.bid"), qPrintable(failed.reason()));
        QVERIFY(!QFileInfo::exists(target));
    }

#ifndef Q_OS_WIN
    void aCopyThatRunsOutOfRoomNeverCarriesTheName()
    {
        // The disk fills part-way, after the copy's first block reached it.
        QTemporaryDir folder;
        const QString customers = folder.filePath("Customer.bid");
        const QByteArray records(155 * 1000, 'x');
        writeFile(customers, records);
        QVERIFY(QDir().mkpath(folder.filePath("Backups")));
        FileResult failed;
        {
            // The limit of 102,400 bytes lies below the 155,000 bytes of the records, so the copy
            // starts well and then fails. The braces end the life of limit right after the backup
            // call.
            FileSizeLimit limit(100 * 1024);
            QVERIFY(limit.set());
            failed = backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22));
        }
        QVERIFY(!failed);
        QVERIFY2(failed.reason().contains("could not be copied to"), qPrintable(failed.reason()));
        const QString target = folder.filePath("Backups/Customer 2026-12-22.bid");
        QVERIFY(!QFileInfo::exists(target));
        // Unlike a copy that was killed, one that fails can still clear up after itself, so the
        // .part file must be gone too.
        QVERIFY(!QFileInfo::exists(target + ".part"));
        QCOMPARE(readFileBytes(customers), records);
    }

    // Left out on Windows, where QFile::link makes a shortcut file and not a symbolic link.
    void linksAreNeverWrittenThroughNorPruned_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("made"); // today's copy is made all the same
        QTest::newRow("a link leading nowhere at the day's name")
            << QStringLiteral("dangling") << false;
        QTest::newRow("a link to a file at the day's name") << QStringLiteral("to a file") << false;
        QTest::newRow("Backups a link to another folder") << QStringLiteral("folder") << false;
        QTest::newRow("links among the copies") << QStringLiteral("among") << true;
    }

    void linksAreNeverWrittenThroughNorPruned()
    {
        QFETCH(QString, planted);
        QFETCH(bool, made);
        QTemporaryDir folder;
        QTemporaryDir outside;
        writeFile(folder.filePath("Customer.bid"), QByteArray(155, 'x'));
        const QString backups = folder.filePath("Backups");
        const QString today = backups + "/Customer 2026-12-22.bid";
        // Twelve files outside, named as copies of earlier days.
        for (int day = 1; day <= 12; ++day)
            writeFile(outside.filePath(
                          QStringLiteral("Customer 2026-11-%1.bid").arg(day, 2, 10, QChar(u'0'))),
                      "not a copy");
        // Backups has to be the link itself here, so it is not made as a folder first. The files
        // behind it carry the names of copies, so pruning through the link would delete some of
        // them.
        if (planted == QLatin1String("folder")) {
            QVERIFY(QFile::link(outside.path(), backups));
        } else {
            QVERIFY(QDir().mkpath(backups));
            if (planted == QLatin1String("dangling"))
                QVERIFY(QFile::link(outside.filePath("made.bid"), today));
            else if (planted == QLatin1String("to a file"))
                QVERIFY(QFile::link(outside.filePath("Customer 2026-11-01.bid"), today));
            else
                for (const QString &name : QDir(outside.path()).entryList(QDir::Files))
                    QVERIFY(QFile::link(outside.filePath(name), backups + '/' + name));
        }

        const FileResult backup = backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22));
        QCOMPARE(backup.ok(), made);
        if (!made)
            QVERIFY2(backup.reason().contains("link"), qPrintable(backup.reason()));
        // Twelve files with their old text mean that nothing outside was pruned or overwritten,
        // and that made.bid, where the dangling link leads, was not created by writing through it.
        QStringList left = QDir(outside.path()).entryList(QDir::Files);
        QCOMPARE(left.size(), 12);
        for (const QString &name : left)
            QCOMPARE(readFileBytes(outside.filePath(name)), QByteArray("not a copy"));
        if (made) {
            QCOMPARE(readFileBytes(today), QByteArray(155, 'x'));
            // Twelve links and today's copy. More than ten names are left because the links are
            // not pruned, although their dates are older than today's.
            QCOMPARE(QDir(backups).entryList(QDir::Files | QDir::System).size(), 13);
        }
    }
#endif

    void reportsAFolderInTheWay()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath("Customer.bid"), QByteArray(155, 'x'));
        writeFile(folder.filePath("Backups"), "a file, not a folder");
        const FileResult backup = backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22));
        QVERIFY(!backup);
        QVERIFY2(backup.reason().contains("Backups"), qPrintable(backup.reason()));
        // The path given is that of the file in the way, not of the copy that could not be made.
        QCOMPARE(backup.path(), folder.filePath("Backups"));
        QCOMPARE(readFileBytes(folder.filePath("Customer.bid")), QByteArray(155, 'x'));
    }

    void reportsAFolderInPlaceOfTodaysCopy()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath("Customer.bid"), QByteArray(155, 'x'));
        const QString target = folder.filePath("Backups/Customer 2026-12-22.bid");
        QVERIFY(QDir().mkpath(target));
        // A folder under the day's name must neither pass for a copy already made nor be replaced
        // by one.
        const FileResult backup = backUpCustomerFile(DataFiles(folder.path()), QDate(2026, 12, 22));
        QVERIFY(!backup);
        QCOMPARE(backup.path(), target);
        // path() keeps Qt's forward slashes, while the reason uses the system's own separators,
        // hence the conversion.
        QVERIFY2(backup.reason().contains(QDir::toNativeSeparators(target)),
                 qPrintable(backup.reason()));
        QVERIFY2(backup.reason().contains("folder"), qPrintable(backup.reason()));
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(readFileBytes(folder.filePath("Customer.bid")), QByteArray(155, 'x'));
    }
};

// The class declares Q_OBJECT inside a .cpp file, so moc's output for it is included here, after
// the class. This main sets up no GUI, which these tests do not need.
QTEST_GUILESS_MAIN(TestCustomerBackup)
#include "test_customerbackup.moc"
