/*
 * Tests how the program's data folder is found and created, and how it is filled from the folders
 * of an earlier installation. The path cases set environment variables and compare the computed
 * folders. The copy cases build installations in a temporary folder, pass them to
 * copyEarlierFiles, and check both the files on disk and the EarlierFiles result. That result then
 * goes to earlierFilesMessage, whose text must agree with what was copied. A customer file decides
 * twice: which installation is taken, and whether the data folder still needs anything.
 */
#include "base/datafolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bytes no text conversion would keep: Windows-1252 letters, CR LF, a zero.
const QByteArray CustomerBytes("\"Caf\xe9 \x80 Co\",\"1 Main St\"\r\n\0\"x\"\r\n", 31);

// A failed check in here marks the running test as failed but returns from this helper alone, so
// the test itself goes on to its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // Opening a file for writing does not create its folders, and most callers name a folder that
    // is not there yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison tells a
// file that was not copied from one that was copied empty.
QByteArray readFile(const QString &path)
{
    // Opened without the text flag, so CR LF stays two bytes and comparisons are byte for byte on
    // Windows too.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// "name folder" for each file copied, in order.
QStringList sources(const EarlierFiles &copied)
{
    // Keeps the order of the result, so a comparison with this list checks the order of copying as
    // well as the names.
    QStringList named;
    for (const EarlierFiles::Copied &file : copied.copied)
        named.append(file.name + ' ' + file.from);
    return named;
}

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
#ifdef Q_OS_WIN
    // The variable holds backslashes and the result is expected with forward slashes, the form Qt
    // uses for paths inside the program.
    void isTeskInTheRoamingFolder()
    {
        // The variable belongs to the whole process, so its value is put back for the tests that
        // run after this one.
        const QByteArray kept = qgetenv("APPDATA");
        qputenv("APPDATA", "C:\\Users\\pat\\AppData\\Roaming");
        QCOMPARE(defaultDataFolder(), QStringLiteral("C:/Users/pat/AppData/Roaming/Tesk"));
        qputenv("APPDATA", kept);
    }

    // The order is part of what is checked, since copyEarlierFiles takes the first installation
    // that qualifies. The VirtualStore path is the program folder without its drive, put under the
    // local folder: C:/Program Files/Tesk becomes .../VirtualStore/Program Files/Tesk.
    void eachInstallationIsItsProgramFolderAndItsVirtualStore()
    {
        const QByteArray kept = qgetenv("LOCALAPPDATA");
        qputenv("LOCALAPPDATA", "C:\\Users\\pat\\AppData\\Local");
        const QString store = QStringLiteral("C:/Users/pat/AppData/Local/VirtualStore");
        const QList<EarlierInstallation> installations = earlierInstallations();
        QCOMPARE(installations.size(), 2);
        QCOMPARE(installations[0].programFolder, QStringLiteral("C:/Program Files/Tesk"));
        QCOMPARE(installations[0].virtualStore, store + "/Program Files/Tesk");
        QCOMPARE(installations[1].programFolder, QStringLiteral("C:/Program Files (x86)/Tesk"));
        QCOMPARE(installations[1].virtualStore, store + "/Program Files (x86)/Tesk");
        qputenv("LOCALAPPDATA", kept);
    }
#else
    // A relative XDG_DATA_HOME counts as unset, as the XDG rules ask, so both the relative value
    // and no value lead to .local/share under the home folder.
    void followsXdgDataHome()
    {
        qputenv("XDG_DATA_HOME", "/tmp/somewhere");
        QCOMPARE(defaultDataFolder(), QStringLiteral("/tmp/somewhere/Tesk"));
        qputenv("XDG_DATA_HOME", "relative/ignored");
        QCOMPARE(defaultDataFolder(), QDir::homePath() + QStringLiteral("/.local/share/Tesk"));
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(defaultDataFolder(), QDir::homePath() + QStringLiteral("/.local/share/Tesk"));
    }

    void noEarlierInstallationsOffWindows()
    {
        QVERIFY(earlierInstallations().isEmpty());
    }
#endif

    // Covers three states of the path: nothing there, with two parent folders to make as well; the
    // folder already there, which is a success and not an error; and a plain file in the way.
    void createsTheFolderOrSaysWhy()
    {
        QTemporaryDir root;
        const QString folder = root.filePath("a/b/Tesk");
        QVERIFY(ensureDataFolder(folder));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(ensureDataFolder(folder));

        // An ordinary file under the wanted name. It is closed at once, so the refusal comes from
        // what it is and not from its being open.
        QFile blocker(root.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const FileResult refused = ensureDataFolder(root.filePath("file"));
        QVERIFY(!refused);
        QVERIFY(refused.reason().contains("not a folder"));
    }

    // Runs the copy on bytes that a text conversion would change, then looks at both ends: the
    // data folder must hold the same bytes, and the earlier folder must still hold its own.
    void copiesEarlierFilesByteForByteAndLeavesThem()
    {
        QTemporaryDir root;
        const QString earlier = root.filePath("Program Files (x86)/Tesk");
        const QString data = root.filePath("Roaming/Tesk");
        QDir().mkpath(data);
        writeFile(earlier + "/Customer.bid", CustomerBytes);
        writeFile(earlier + "/JobTitle.bid", "\"Roofing\"\r\n");
        // Present to show that files are picked by name and that the rest of the program folder
        // stays behind.
        writeFile(earlier + "/Tesk.exe", "MZ");

        // The first installation names two folders that do not exist, so it must be passed over
        // without a failure being reported. The second is the one that holds the files.
        const EarlierFiles copied = copyEarlierFiles(
            data, {{root.filePath("none"), root.filePath("none store")}, {earlier, QString()}});
        QCOMPARE(sources(copied),
                 (QStringList{"Customer.bid " + earlier, "JobTitle.bid " + earlier}));
        QVERIFY(copied.failed.isEmpty());
        QCOMPARE(readFile(data + "/Customer.bid"), CustomerBytes);
        QCOMPARE(readFile(data + "/JobTitle.bid"), QByteArray("\"Roofing\"\r\n"));
        QVERIFY2(!QFileInfo::exists(data + "/Tesk.exe"), "only the data files are copied");
        // Customer.bid and JobTitle.bid make two. A temporary file left by the copy would make it
        // three, even under a name this test does not know.
        QVERIFY2(QDir(data).entryList(QDir::Files).size() == 2, "no partial copy is left");
        QCOMPARE(readFile(earlier + "/Customer.bid"), CustomerBytes);
        QCOMPARE(readFile(earlier + "/JobTitle.bid"), QByteArray("\"Roofing\"\r\n"));

        // The next start finds its own customer file and copies nothing again.
        QVERIFY(!copyEarlierFiles(data, {{earlier, QString()}}).foundAny());
    }

    void takesTheFirstInstallationHoldingACustomerFile_data()
    {
        // Per installation, which of its two folders holds a customer file:
        // "p" beside the program, "s" in its VirtualStore.
        QTest::addColumn<QStringList>("holdCustomers");
        // The index of the installation whose files must arrive, or -1 when nothing may be copied.
        QTest::addColumn<int>("expected");
        // Both installations qualify here. The first wins although the second holds customers in
        // both of its folders.
        QTest::newRow("first of all") << QStringList{"p", "ps"} << 0;
        // The test gives every program folder a job title list, so an empty entry means titles
        // without customers. Installation 0 is such a case, and 1 must be taken.
        QTest::newRow("a job title list alone does not count") << QStringList{"", "s"} << 1;
        QTest::newRow("the VirtualStore alone counts") << QStringList{"s", "p"} << 0;
        QTest::newRow("only the last") << QStringList{"", "p"} << 1;
        QTest::newRow("none") << QStringList{"", ""} << -1;
    }

    // Builds the installations a row describes, with the index written into each file's contents.
    // The bytes that arrive therefore tell both the installation and the folder they came from.
    void takesTheFirstInstallationHoldingACustomerFile()
    {
        QFETCH(QStringList, holdCustomers);
        QFETCH(int, expected);
        QTemporaryDir root;
        const QString data = root.filePath("data");
        QDir().mkpath(data);
        QList<EarlierInstallation> installations;
        for (qsizetype i = 0; i < holdCustomers.size(); ++i) {
            const QString program = root.filePath("program " + QString::number(i));
            const QString store = root.filePath("store " + QString::number(i));
            installations.append({program, store});
            // Written whatever the row says, so that titles alone are present in the cases where
            // they must not count.
            writeFile(program + "/JobTitle.bid", "titles " + QByteArray::number(i));
            if (holdCustomers[i].contains('p'))
                writeFile(program + "/Customer.bid", "program " + QByteArray::number(i));
            if (holdCustomers[i].contains('s'))
                writeFile(store + "/Customer.bid", "store " + QByteArray::number(i));
        }

        const EarlierFiles copied = copyEarlierFiles(data, installations);
        // With no customer file anywhere the title lists are left alone too. The data folder stays
        // empty, and so does the message, which leaves nothing to tell the user.
        if (expected < 0) {
            QVERIFY(!copied.foundAny());
            QVERIFY(QDir(data).isEmpty());
            QVERIFY(earlierFilesMessage(copied, data).isEmpty());
            return;
        }
        // The VirtualStore copy wins when an installation has both. Row "first of all" expects
        // "program 0" since its first entry is "p", and row "the VirtualStore alone counts"
        // expects "store 0".
        const QByteArray customers =
            (holdCustomers[expected].contains('s') ? "store " : "program ") +
            QByteArray::number(expected);
        QCOMPARE(readFile(data + "/Customer.bid"), customers);
        // Titles must come from the same installation as the customers. No store here holds
        // titles, so this also shows the fall back to the program folder.
        QCOMPARE(readFile(data + "/JobTitle.bid"), "titles " + QByteArray::number(expected));
    }

    void eachFileFromTheVirtualStoreElseBesideTheProgram_data()
    {
        // The files each folder holds, and where each of the four comes from:
        // "s" the VirtualStore, "p" beside the program, "-" nowhere.
        QTest::addColumn<QStringList>("inStore");
        QTest::addColumn<QStringList>("inProgram");
        // One letter for each file, in the order of the names beside it. The test reads the
        // letters by index against a list in that same order.
        QTest::addColumn<QString>("from"); // Customer, JobTitle, SaveTesk, Workhelp
        const QStringList all{"Customer.bid", "JobTitle.bid", "SaveTesk.txt", "Workhelp.txt"};
        QTest::newRow("VirtualStore only") << all << QStringList{} << "ssss";
        QTest::newRow("program folder only") << QStringList{} << all << "pppp";
        QTest::newRow("both: the VirtualStore's copies") << all << all << "ssss";
        // The program folder holds all four files and the store two of them, so the choice is made
        // file by file: "spsp" takes customers and SaveTesk.txt from the store, the other two from
        // beside the program.
        QTest::newRow("split by file")
            << QStringList{"Customer.bid", "SaveTesk.txt"} << all << "spsp";
        // No folder holds SaveTesk.txt, hence the "-" in third place. A file missing from both
        // folders is no failure.
        QTest::newRow("customers beside the program, titles in the VirtualStore")
            << QStringList{"JobTitle.bid"} << QStringList{"Customer.bid", "Workhelp.txt"} << "ps-p";
    }

    void eachFileFromTheVirtualStoreElseBesideTheProgram()
    {
        QFETCH(QStringList, inStore);
        QFETCH(QStringList, inProgram);
        QFETCH(QString, from);
        QTemporaryDir root;
        const QString program = root.filePath("Program Files (x86)/Tesk");
        const QString store = root.filePath("VirtualStore/Program Files (x86)/Tesk");
        const QString data = root.filePath("Roaming/Tesk");
        QDir().mkpath(data);
        // Made even when the row puts no file in it. The store folder, by contrast, exists just
        // when the row lists a file for it.
        QDir().mkpath(program);
        for (const QString &name : inStore)
            writeFile(store + '/' + name, "store " + name.toLatin1());
        for (const QString &name : inProgram)
            writeFile(program + '/' + name, "program " + name.toLatin1());

        const EarlierFiles copied = copyEarlierFiles(data, {{program, store}});
        QVERIFY(copied.failed.isEmpty());
        const QString message = earlierFilesMessage(copied, data);
        const QStringList names{"Customer.bid", "JobTitle.bid", "SaveTesk.txt", "Workhelp.txt"};
        // Gathered in the order of names, which is the order the message must list them in within
        // one folder.
        QStringList fromStore;
        QStringList fromProgram;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString path = data + '/' + names[i];
            // A file held nowhere must not appear in the data folder, not even as an empty one.
            if (from[i] == '-') {
                QVERIFY2(!QFileInfo::exists(path), qPrintable(names[i]));
                continue;
            }
            const QByteArray expected =
                (from[i] == 's' ? "store " : "program ") + names[i].toLatin1();
            QCOMPARE(readFile(path), expected);
            (from[i] == 's' ? fromStore : fromProgram).append(names[i]);
        }
        // The one message names which file came from where.
        if (!fromStore.isEmpty())
            QVERIFY2(
                message.contains(fromStore.join(", ") + " from " + QDir::toNativeSeparators(store)),
                qPrintable(message));
        if (!fromProgram.isEmpty())
            QVERIFY2(message.contains(fromProgram.join(", ") + " from " +
                                      QDir::toNativeSeparators(program)),
                     qPrintable(message));
        // One " from " for each folder that supplied something. The row "split by file" gives two,
        // and "VirtualStore only" gives one although four files were copied.
        QCOMPARE(message.count(" from "), int(!fromStore.isEmpty()) + int(!fromProgram.isEmpty()));
    }

    // Two separate rules: a file already in the data folder is kept while the missing ones are
    // still fetched, and a customer file with contents there stops the copying altogether.
    void neverOverwritesWhatTheDataFolderHolds()
    {
        QTemporaryDir root;
        const QString earlier = root.filePath("earlier");
        const QString data = root.filePath("data");
        writeFile(earlier + "/Customer.bid", CustomerBytes);
        writeFile(earlier + "/JobTitle.bid", "old titles");
        writeFile(data + "/JobTitle.bid", "own titles");

        // JobTitle.bid is absent from the result as well, so the message would not claim a file
        // that was left as it was.
        QCOMPARE(sources(copyEarlierFiles(data, {{earlier, QString()}})),
                 QStringList{"Customer.bid " + earlier});
        QCOMPARE(readFile(data + "/Customer.bid"), CustomerBytes);
        QCOMPARE(readFile(data + "/JobTitle.bid"), QByteArray("own titles"));

        // Now the data folder has customers of its own, and the earlier ones must neither replace
        // them nor be reported.
        writeFile(data + "/Customer.bid", "own customers");
        QVERIFY(!copyEarlierFiles(data, {{earlier, QString()}}).foundAny());
        QCOMPARE(readFile(data + "/Customer.bid"), QByteArray("own customers"));
    }

    void anEmptyCustomerFileIsFilledInPlace()
    {
        // Where no lock file could be made, the lock made the customer file
        // empty and holds it open: the earlier records go into that file.
        QTemporaryDir root;
        const QString earlier = root.filePath("earlier");
        const QString data = root.filePath("data");
        writeFile(earlier + "/Customer.bid", CustomerBytes);
        writeFile(data + "/Customer.bid", QByteArray());
        // Open before the copy and read after it through the same handle. Had the copy put a new
        // file under the name, this handle would not see the records.
        QFile held(data + "/Customer.bid");
        QVERIFY(held.open(QIODevice::ReadWrite));

        QCOMPARE(sources(copyEarlierFiles(data, {{earlier, QString()}})),
                 QStringList{"Customer.bid " + earlier});
        QCOMPARE(held.readAll(), CustomerBytes);
    }

    // Fills the result by hand, so the wording is checked without copying. The folders are given
    // with forward slashes and must be shown in the platform's own form.
    void messageSaysWhereFromAndWhereTo()
    {
        EarlierFiles copied;
        const QString program = QStringLiteral("C:/Program Files (x86)/Tesk");
        copied.copied.append({"Customer.bid", program});
        const QString data = QStringLiteral("C:/Users/pat/AppData/Roaming/Tesk");
        QString message = earlierFilesMessage(copied, data);
        QVERIFY2(message.contains("Customer.bid from " + QDir::toNativeSeparators(program)),
                 qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(data)), qPrintable(message));
        QVERIFY(!message.contains("could not"));

        // A failure is added to the same result, so the message has to report the copied file and
        // the failed one together.
        copied.failed = QStringList{"JobTitle.bid"};
        message = earlierFilesMessage(copied, data);
        QVERIFY2(message.contains("could not be copied: JobTitle.bid"), qPrintable(message));
    }
};

// Runs the tests without a GUI application, so no display is needed.
QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_datafolder.moc"
