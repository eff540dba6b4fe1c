// The registry calls against the system's own registry, with the cases of the
// registry export's tests. The values are written with the system's reg tool
// first; HKEY_LOCAL_MACHINE needs administrator rights for that, which a
// Wine prefix gives.
#include "doubles/fakelauncher.h"
#include "doubles/fakeregistry.h"
#include "help/sysinfo.h"
#include "platform/registry/windowsregistry.h"

#include <QProcess>
#include <QTest>

namespace {

// A key of the tests' own. The two below are the places StartSysInfo reads, so those tests have to
// write and delete there.
const QString TestKey = QStringLiteral("SOFTWARE\\Tesk Tests");
const QString MsinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString LocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// True only if the tool ran to its end within a minute and reported success. waitForFinished()
// also gives false when the tool could not be started.
bool reg(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("reg"), arguments);
    if (!tool.waitForFinished(60000))
        return false;
    // An exit code means nothing after a crash, so the exit status is checked with it.
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// The /f switch overwrites an existing value without asking; a question from the tool would leave
// it waiting for an answer that never comes.
bool setValue(const QString &key, const QString &name, const QString &type, const QString &data)
{
    return reg({QStringLiteral("add"), QStringLiteral("HKLM\\") + key, QStringLiteral("/v"), name,
                QStringLiteral("/t"), type, QStringLiteral("/d"), data, QStringLiteral("/f")});
}

// The result is ignored on purpose: the tool reports failure when the key is not there, and most
// tests create only some of the keys.
void removeKey(const QString &key)
{
    reg({QStringLiteral("delete"), QStringLiteral("HKLM\\") + key, QStringLiteral("/f")});
}

} // namespace

class TestWindowsRegistry : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void readsValues_data();
    void readsValues();
    void missingKeysAndValuesFail();
    void aValueLongerThanTheBuffer();
    void handles();
    void startSysInfoLooksInOrder_data();
    void startSysInfoLooksInOrder();
};

// Qt Test calls this after each test and after each row of a table, passed or failed, so no value
// carries over to the next.
void TestWindowsRegistry::cleanup()
{
    removeKey(TestKey);
    removeKey(MsinfoKey);
    removeKey(LocationKey);
}

void TestWindowsRegistry::readsValues_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("data");
    // The result expected from GetKeyValue, not whether the value exists; setValue() must succeed
    // for each row.
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text") << "REG_SZ"
                          << "C:\\Tools\\msinfo32.exe" << true << "C:\\Tools\\msinfo32.exe";
    QTest::newRow("empty text") << "REG_SZ"
                                << "" << true << "";
    QTest::newRow("Windows-1252 text") << "REG_SZ" << QStringLiteral("Caf\u00e9 \u20ac") << true
                                       << QStringLiteral("Caf\u00e9 \u20ac");
    // The system stores a closing zero with the text, so 1,023 letters take exactly the 1,024
    // bytes allowed. The next row needs 1,025 and fails, leaving an empty text.
    QTest::newRow("1,023 letters fill 1,024 bytes with the zero")
        << "REG_SZ" << QString(1023, u'a') << true << QString(1023, u'a');
    QTest::newRow("1,024 letters are too long") << "REG_SZ" << QString(1024, u'a') << false << "";
    QTest::newRow("expandable text, not expanded")
        << "REG_EXPAND_SZ"
        << "%ProgramFiles%\\Tools" << true << "%ProgramFiles%\\Tools";
    // The tool takes the number in hex, and GetKeyValue gives it back in decimal.
    QTest::newRow("number") << "REG_DWORD"
                            << "0x12345678" << true << "305419896";
    QTest::newRow("zero") << "REG_DWORD"
                          << "0" << true << "0";
    QTest::newRow("largest number") << "REG_DWORD"
                                    << "0xFFFFFFFF" << true << "4294967295";
    // The tool reads 0102 as two bytes. The call succeeds, and the text keeps what readsValues()
    // put there beforehand.
    QTest::newRow("other types leave the text as it was") << "REG_BINARY"
                                                          << "0102" << true << "left over";
}

void TestWindowsRegistry::readsValues()
{
    QFETCH(QString, type);
    QFETCH(QString, data);
    QFETCH(bool, read);
    QFETCH(QString, expected);

    QVERIFY(setValue(TestKey, QStringLiteral("Value"), type, data));
    WindowsRegistry registry;
    // Serves two kinds of row: a failed read must clear this text, and a binary value must leave
    // it as it is.
    QString text = QStringLiteral("left over");
    QCOMPARE(GetKeyValue(registry, Registry::LocalMachine, TestKey, QStringLiteral("Value"), text),
             read);
    QCOMPARE(text, expected);
}

void TestWindowsRegistry::missingKeysAndValuesFail()
{
    // Makes sure the key exists, so that the first failure below comes from the missing value and
    // the second from the missing key.
    QVERIFY(
        setValue(TestKey, QStringLiteral("Value"), QStringLiteral("REG_SZ"), QStringLiteral("x")));
    WindowsRegistry registry;
    QString text = QStringLiteral("left over");
    QVERIFY(!GetKeyValue(registry, Registry::LocalMachine, TestKey, QStringLiteral("Other"), text));
    QCOMPARE(text, QString());
    // Filled again because the failed call above emptied it; otherwise the second check would
    // prove nothing.
    text = QStringLiteral("left over");
    QVERIFY(!GetKeyValue(registry, Registry::LocalMachine, TestKey + QStringLiteral("\\Missing"),
                         QStringLiteral("Value"), text));
    QCOMPARE(text, QString());

    Registry::Key key = 0;
    // GetKeyValue reports only success or failure, so the registry is asked directly for the exact
    // error code.
    QCOMPARE(
        registry.openKey(Registry::LocalMachine, "SOFTWARE\\Tesk Tests\\Missing", 0, 0x2003F, key),
        Registry::FileNotFound);
}

void TestWindowsRegistry::aValueLongerThanTheBuffer()
{
    // 66 letters and the closing zero make 67 bytes, one more than the first query below allows
    // for.
    QVERIFY(setValue(TestKey, QStringLiteral("PATH"), QStringLiteral("REG_SZ"), QString(66, u'p')));
    WindowsRegistry registry;
    Registry::Key key = 0;
    QCOMPARE(registry.openKey(Registry::LocalMachine, TestKey.toLatin1(), 0, 0x2003F, key),
             Registry::Success);
    char buffer[67];
    quint32 type = 0;
    // Works in both directions: it goes in as the room in the buffer and comes back as the size of
    // the value. With 66 the call reports MoreData and sets it to 67, the size to use for the
    // second try.
    quint32 size = 66;
    QCOMPARE(registry.queryValue(key, "PATH", type, buffer, size), Registry::MoreData);
    QCOMPARE(size, 67u);
    size = 67;
    QCOMPARE(registry.queryValue(key, "PATH", type, buffer, size), Registry::Success);
    QCOMPARE(QByteArray(buffer, 67), QByteArray(66, 'p') + '\0');
    // A null buffer asks for the size and type alone. That counts as Success, not MoreData,
    // although nothing is copied.
    size = 0;
    QCOMPARE(registry.queryValue(key, "PATH", type, nullptr, size), Registry::Success);
    QCOMPARE(size, 67u);
    QCOMPARE(type, Registry::TypeText);
    QCOMPARE(registry.closeKey(key), Registry::Success);
}

// Opening one key twice must give two independent handles: after the first is closed, the second
// still has to read the value.
void TestWindowsRegistry::handles()
{
    QVERIFY(setValue(TestKey, QStringLiteral("Number"), QStringLiteral("REG_DWORD"),
                     QStringLiteral("7")));
    WindowsRegistry registry;
    Registry::Key first = 0;
    Registry::Key second = 0;
    QCOMPARE(registry.openKey(Registry::LocalMachine, TestKey.toLatin1(), 0, 0x2003F, first),
             Registry::Success);
    QCOMPARE(registry.openKey(Registry::LocalMachine, TestKey.toLatin1(), 0, 0x2003F, second),
             Registry::Success);
    QVERIFY(first != second);
    QCOMPARE(registry.closeKey(first), Registry::Success);
    char buffer[16];
    quint32 type = 0;
    quint32 size = sizeof buffer;
    QCOMPARE(registry.queryValue(second, "Number", type, buffer, size), Registry::Success);
    QCOMPARE(type, Registry::TypeNumber);
    // A REG_DWORD takes four bytes, so size drops from the 16 offered to 4.
    QCOMPARE(size, 4u);
    QCOMPARE(registry.closeKey(second), Registry::Success);
}

// The files column lists what the fake launcher reports as existing, looked the paths that must be
// checked for, and started those that must be launched. A null path or folder means that registry
// value is not written.
void TestWindowsRegistry::startSysInfoLooksInOrder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("looked");
    QTest::addColumn<QStringList>("started");

    const QString tool = QStringLiteral("C:\\Tools\\msinfo32.exe");
    const QString folder = QStringLiteral("C:\\Shared\\MSInfo");
    const QString inFolder = folder + QStringLiteral("\\MSINFO32.EXE");
    // The PATH value wins over the folder, and its tool is started without a check that it exists:
    // files is empty and nothing is looked for.
    QTest::newRow("PATH starts the tool directly")
        << tool << folder << QStringList() << QStringList() << QStringList{tool};
    QTest::newRow("PATH absent, the folder holds MSINFO32.EXE")
        << QString() << folder << QStringList{inFolder} << QStringList{inFolder}
        << QStringList{inFolder};
    // The path is built from the folder and looked for, but as it is not among the files, nothing
    // is started.
    QTest::newRow("PATH absent, the folder lacks the file")
        << QString() << folder << QStringList() << QStringList{inFolder} << QStringList();
    // MSINFO32.EXE exists here, yet without a folder value there is no path to look for.
    QTest::newRow("neither value")
        << QString() << QString() << QStringList{inFolder} << QStringList() << QStringList();
}

void TestWindowsRegistry::startSysInfoLooksInOrder()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, looked);
    QFETCH(QStringList, started);

    // Whatever the system keeps there, only these values are looked up.
    removeKey(MsinfoKey);
    removeKey(LocationKey);
    // Tests for null rather than empty, since an empty string would still be a value to write.
    if (!path.isNull())
        QVERIFY(setValue(MsinfoKey, QStringLiteral("PATH"), QStringLiteral("REG_SZ"), path));
    if (!folder.isNull())
        QVERIFY(setValue(LocationKey, QStringLiteral("MSINFO"), QStringLiteral("REG_SZ"), folder));

    WindowsRegistry registry;
    FakeLauncher launcher;
    launcher.files = QSet<QString>(files.cbegin(), files.cend());
    // The result must be true exactly when a program was started, so the expected value follows
    // from the started column.
    QCOMPARE(StartSysInfo(registry, launcher), !started.isEmpty());
    QCOMPARE(launcher.looked, looked);
    QCOMPARE(launcher.started, started);
}

QTEST_GUILESS_MAIN(TestWindowsRegistry)
#include "test_windowsregistry.moc"
