/*
 * Tests where the data files belong and how files from an earlier folder are taken over. The
 * folder rules depend on the platform, so a Windows build compiles different tests for them than
 * other builds do. The copying tests work in temporary folders that are removed when each test
 * ends: writeFile lays out the files, copyEarlierFiles acts on them, and readFile fetches the
 * bytes to compare. A customer file decides the copying twice over: an earlier folder counts only
 * if it holds one, and a data folder that has one is left alone.
 */
#include "base/datafolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bytes no text conversion would keep: Windows-1252 letters, CR LF, a zero.
const QByteArray CustomerBytes("\"Caf\xe9 \x80 Co\",\"1 Main St\"\r\n\0\"x\"\r\n", 31);

// Creates missing parent folders and replaces a file that is already there. A failed check marks
// the test as failed but returns only from this helper, so the calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison can
// tell it from an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
#ifdef Q_OS_WIN
    void isTeskInTheRoamingFolder()
    {
        // The environment belongs to the whole process, so the value is kept here and put back at
        // the end.
        const QByteArray kept = qgetenv("APPDATA");
        qputenv("APPDATA", "C:\\Users\\pat\\AppData\\Roaming");
        QCOMPARE(defaultDataFolder(), QStringLiteral("C:/Users/pat/AppData/Roaming/Tesk"));
        qputenv("APPDATA", kept);
    }

    void earlierFoldersAreBesideTheProgramThenInTheVirtualStore()
    {
        const QByteArray kept = qgetenv("LOCALAPPDATA");
        qputenv("LOCALAPPDATA", "C:\\Users\\pat\\AppData\\Local");
        const QString store = QStringLiteral("C:/Users/pat/AppData/Local/VirtualStore");
        // The order matters because copyEarlierFiles takes the first folder that qualifies: the
        // program folders come before their virtual store counterparts.
        QCOMPARE(earlierDataFolders(),
                 (QStringList{"C:/Program Files/Tesk", "C:/Program Files (x86)/Tesk",
                              store + "/Program Files/Tesk", store + "/Program Files (x86)/Tesk"}));
        qputenv("LOCALAPPDATA", kept);
    }
#else
    void followsXdgDataHome()
    {
        qputenv("XDG_DATA_HOME", "/tmp/somewhere");
        QCOMPARE(defaultDataFolder(), QStringLiteral("/tmp/somewhere/Tesk"));
        // The XDG rules accept absolute paths only, so a relative value has to give the same
        // folder as an unset variable.
        qputenv("XDG_DATA_HOME", "relative/ignored");
        QCOMPARE(defaultDataFolder(), QDir::homePath() + QStringLiteral("/.local/share/Tesk"));
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(defaultDataFolder(), QDir::homePath() + QStringLiteral("/.local/share/Tesk"));
    }

    void noEarlierFoldersOffWindows()
    {
        QVERIFY(earlierDataFolders().isEmpty());
    }
#endif

    void createsTheFolderOrSaysWhy()
    {
        QTemporaryDir root;
        const QString folder = root.filePath("a/b/Tesk");
        QVERIFY(ensureDataFolder(folder));
        QVERIFY(QFileInfo(folder).isDir());
        // A second call finds the folder in place and has to succeed as well, so callers need not
        // check for it first.
        QVERIFY(ensureDataFolder(folder));

        // A plain file occupies the wanted path, so no folder can be created there and the result
        // has to carry a reason.
        QFile blocker(root.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const FileResult refused = ensureDataFolder(root.filePath("file"));
        QVERIFY(!refused);
        QVERIFY(refused.reason().contains("not a folder"));
    }

    void copiesEarlierFilesByteForByteAndLeavesThem()
    {
        QTemporaryDir root;
        const QString earlier = root.filePath("Program Files (x86)/Tesk");
        const QString data = root.filePath("Roaming/Tesk");
        QDir().mkpath(data);
        writeFile(earlier + "/Customer.bid", CustomerBytes);
        writeFile(earlier + "/JobTitle.bid", "\"Roofing\"\r\n");
        writeFile(earlier + "/Tesk.exe", "MZ");

        // The first folder does not exist. It is passed over without being counted as a failure.
        const EarlierFiles copied = copyEarlierFiles(data, {root.filePath("none"), earlier});
        QCOMPARE(copied.from, earlier);
        QVERIFY(copied.failed.isEmpty());
        QCOMPARE(readFile(data + "/Customer.bid"), CustomerBytes);
        QCOMPARE(readFile(data + "/JobTitle.bid"), QByteArray("\"Roofing\"\r\n"));
        QVERIFY2(!QFileInfo::exists(data + "/Tesk.exe"), "only the data files are copied");
        QCOMPARE(readFile(earlier + "/Customer.bid"), CustomerBytes);
        QCOMPARE(readFile(earlier + "/JobTitle.bid"), QByteArray("\"Roofing\"\r\n"));

        // The next start finds its own customer file and copies nothing again.
        QVERIFY(copyEarlierFiles(data, {earlier}).from.isEmpty());
    }

    void takesTheFirstFolderHoldingACustomerFile_data()
    {
        // Each entry stands for one earlier folder: its text becomes the customer file, and an
        // empty text means the folder has none. The expected number is the index of the folder
        // chosen, or -1 for no folder.
        QTest::addColumn<QStringList>("holdCustomers");
        QTest::addColumn<int>("expected");
        QTest::newRow("first of all") << QStringList{"a", "b", "c", "d"} << 0;
        QTest::newRow("a job title list alone does not count")
            << QStringList{"", "b", "c", ""} << 1;
        QTest::newRow("only the last") << QStringList{"", "", "", "d"} << 3;
        QTest::newRow("none") << QStringList{"", "", "", ""} << -1;
    }

    void takesTheFirstFolderHoldingACustomerFile()
    {
        QFETCH(QStringList, holdCustomers);
        QFETCH(int, expected);
        QTemporaryDir root;
        const QString data = root.filePath("data");
        QDir().mkpath(data);
        QStringList folders;
        for (qsizetype i = 0; i < holdCustomers.size(); ++i) {
            const QString folder = root.filePath(QString::number(i));
            folders.append(folder);
            // Each list carries the index of its folder, so the last check can prove that both
            // files came from the same place.
            writeFile(folder + "/JobTitle.bid", "titles " + QByteArray::number(i));
            if (!holdCustomers[i].isEmpty())
                writeFile(folder + "/Customer.bid", holdCustomers[i].toLatin1());
        }

        const EarlierFiles copied = copyEarlierFiles(data, folders);
        // Without a customer file nothing at all is copied, not even a job title list, and the
        // empty message leaves nothing to tell the user.
        if (expected < 0) {
            QVERIFY(copied.from.isEmpty());
            QVERIFY(QDir(data).isEmpty());
            QVERIFY(earlierFilesMessage(copied, data).isEmpty());
            return;
        }
        QCOMPARE(copied.from, folders[expected]);
        QCOMPARE(readFile(data + "/Customer.bid"), holdCustomers[expected].toLatin1());
        QCOMPARE(readFile(data + "/JobTitle.bid"), "titles " + QByteArray::number(expected));
    }

    void neverOverwritesWhatTheDataFolderHolds()
    {
        QTemporaryDir root;
        const QString earlier = root.filePath("earlier");
        const QString data = root.filePath("data");
        writeFile(earlier + "/Customer.bid", CustomerBytes);
        writeFile(earlier + "/JobTitle.bid", "old titles");
        writeFile(data + "/JobTitle.bid", "own titles");

        // A job title list already in the data folder stays, but this does not stop the customer
        // file from being copied.
        QCOMPARE(copyEarlierFiles(data, {earlier}).from, earlier);
        QCOMPARE(readFile(data + "/Customer.bid"), CustomerBytes);
        QCOMPARE(readFile(data + "/JobTitle.bid"), QByteArray("own titles"));

        // With a customer file of its own, the data folder takes nothing more, even though the
        // earlier one still qualifies.
        writeFile(data + "/Customer.bid", "own customers");
        QVERIFY(copyEarlierFiles(data, {earlier}).from.isEmpty());
        QCOMPARE(readFile(data + "/Customer.bid"), QByteArray("own customers"));
    }

    void messageSaysWhereFromAndWhereTo()
    {
        // The result is filled in by hand, so the wording is tested without any copying.
        EarlierFiles copied;
        copied.from = QStringLiteral("C:/Program Files (x86)/Tesk");
        const QString data = QStringLiteral("C:/Users/pat/AppData/Roaming/Tesk");
        QString message = earlierFilesMessage(copied, data);
        // The message shows paths with the platform's own separators, so the expected text is
        // converted the same way.
        QVERIFY2(message.contains(QDir::toNativeSeparators(copied.from)), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(data)), qPrintable(message));
        QVERIFY(!message.contains("could not"));

        copied.failed = QStringList{"JobTitle.bid"};
        message = earlierFilesMessage(copied, data);
        QVERIFY2(message.contains("could not be copied: JobTitle.bid"), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_datafolder.moc"
