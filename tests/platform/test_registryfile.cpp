/*
 * Feeds registry exports to RegistryFile and checks what comes back through its open, query and
 * close calls. Value reads mostly go through readValue, which opens a key, queries one value and
 * closes the key again, while the handle and size tests call the registry directly. The fixtures
 * are a version 5 and a REGEDIT4 export that must give the same bytes, and a malformed one whose
 * bad lines must be skipped without harm to the good ones. Texts come back in Windows-1252 with
 * their terminating zero counted in the length.
 */
#include "platform/registry/registryfile.h"
#include "support/fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The outcome of one readValue call. If the query fails, data holds the size it reported, as
// decimal digits; if the key cannot be opened, data stays empty.
struct Read {
    qint32 result = -1;
    quint32 type = 0;
    QByteArray data;
};

Read readValue(Registry &registry, const QByteArray &key, const QByteArray &name,
               quint32 capacity = 1024)
{
    Read read;
    Registry::Key handle = 0;
    read.result = registry.openKey(Registry::LocalMachine, key, 0, 0x2003F, handle);
    if (read.result != Registry::Success)
        return read;
    QByteArray buffer(capacity, '\0');
    // On input size is the room in the buffer, and on a successful return it is the length of the
    // value, so the buffer is cut to it.
    quint32 size = capacity;
    read.result = registry.queryValue(handle, name, read.type, buffer.data(), size);
    if (read.result == Registry::Success)
        read.data = buffer.left(size);
    else
        read.data = QByteArray::number(size);
    registry.closeKey(handle);
    return read;
}

const QByteArray Msinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray Location = "SOFTWARE\\Microsoft\\Shared Tools Location";

} // namespace

class TestRegistryFile : public QObject {
    Q_OBJECT
private slots:
    void readsAnExport_data();
    void readsAnExport();
    void namesIgnoreCase();
    void keysThatAreNotThere();
    void aValueLongerThanTheBuffer();
    void handles();
    void skipsBadLines();
    void aFileCutAnywhereNeverCrashes_data();
    void aFileCutAnywhereNeverCrashes();
    void withoutAHeadingIsEmpty_data();
    void withoutAHeadingIsEmpty();
    void readsTheFileOrNothing();
};

void TestRegistryFile::readsAnExport_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");

    // The length is given because the value ends in a zero byte that belongs to it: 44 characters
    // and the zero make 45.
    const QByteArray expand("%CommonProgramFiles%\\Microsoft Shared\\MSInfo\0", 45);
    for (const QString &file : {QStringLiteral("version5.reg"), QStringLiteral("regedit4.reg")}) {
        const QByteArray tag = file.toLatin1() + ": ";
        // The path has 66 characters, and the terminating zero makes 67; aValueLongerThanTheBuffer
        // relies on the same length.
        QTest::newRow(tag + "text")
            << file << Msinfo << QByteArray("PATH") << Registry::TypeText
            << QByteArray("C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe",
                          67);
        QTest::newRow(tag + "default value") << file << Location << QByteArray()
                                             << Registry::TypeText << QByteArray("the default", 12);
        QTest::newRow(tag + "escapes")
            << file << Location << QByteArray("Quote") << Registry::TypeText
            << QByteArray("say \"hi\" \\ there", 17);
        // A number is stored lowest byte first, so 0x2a comes back as 2a 00 00 00.
        QTest::newRow(tag + "dword") << file << Location << QByteArray("Number")
                                     << Registry::TypeNumber << QByteArray("\x2a\0\0\0", 4);
        QTest::newRow(tag + "expandable text over three lines")
            << file << Location << QByteArray("Expand") << Registry::TypeExpandableText << expand;
        QTest::newRow(tag + "binary over two lines")
            << file << Location << QByteArray("Binary") << Registry::TypeBinary
            << QByteArray("\x01\x02\x03\xff");
        // In Windows-1252 byte e9 is é, e8 is è and 80 is the euro sign. The version 5 export is
        // UTF-16 yet must give these same single bytes.
        QTest::newRow(tag + "Windows-1252 name and text")
            << file << Location << QByteArray("Caf\xe9") << Registry::TypeText
            << QByteArray("Cr\xe8me \x80\0", 8);
        QTest::newRow(tag + "empty text")
            << file << Location << QByteArray("Empty") << Registry::TypeText << QByteArray(1, '\0');
    }
}

void TestRegistryFile::readsAnExport()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, name);
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);

    RegistryFile registry(fixtureBytes(QStringLiteral("help/") + file));
    const Read read = readValue(registry, key, name);
    QCOMPARE(read.result, Registry::Success);
    QCOMPARE(read.type, type);
    QCOMPARE(read.data, data);
}

void TestRegistryFile::namesIgnoreCase()
{
    RegistryFile registry(fixtureBytes(QStringLiteral("help/version5.reg")));
    QCOMPARE(readValue(registry, "software\\MICROSOFT\\shared tools\\msinfo", "path").result,
             Registry::Success);
    // Byte c9 is É, so ignoring case has to work beyond ASCII too: CAFÉ must find Café.
    QCOMPARE(readValue(registry, Location, "CAF\xc9").data, QByteArray("Cr\xe8me \x80\0", 8));
}

void TestRegistryFile::keysThatAreNotThere()
{
    RegistryFile registry(fixtureBytes(QStringLiteral("help/version5.reg")));
    Registry::Key key = 0;
    QCOMPARE(registry.openKey(Registry::LocalMachine, "SOFTWARE\\Missing", 0, 0x2003F, key),
             Registry::FileNotFound);
    // A key's parents are there although the export lists no section for them.
    QCOMPARE(registry.openKey(Registry::LocalMachine, "SOFTWARE\\Microsoft", 0, 0x2003F, key),
             Registry::Success);
    registry.closeKey(key);
    // Only HKEY_LOCAL_MACHINE is read: the other root's section is not there.
    QCOMPARE(registry.openKey(0x80000001, "Software\\Other", 0, 0x2003F, key),
             Registry::FileNotFound);
    // A value that is not in an existing key gives the same code as a key that is not there.
    QCOMPARE(readValue(registry, Msinfo, "MSINFO").result, Registry::FileNotFound);
}

void TestRegistryFile::aValueLongerThanTheBuffer()
{
    RegistryFile registry(fixtureBytes(QStringLiteral("help/version5.reg")));
    // One byte short of the 67 needed: the query fails with MoreData and reports the full size,
    // which readValue hands on as "67".
    const Read shortBuffer = readValue(registry, Msinfo, "PATH", 66);
    QCOMPARE(shortBuffer.result, Registry::MoreData);
    QCOMPARE(shortBuffer.data, QByteArray("67"));
    QCOMPARE(readValue(registry, Msinfo, "PATH", 67).result, Registry::Success);

    Registry::Key key = 0;
    QCOMPARE(registry.openKey(Registry::LocalMachine, Msinfo, 0, 0x2003F, key), Registry::Success);
    quint32 type = 0;
    quint32 size = 0;
    // Without a buffer the query still succeeds and tells type and length, so a caller can ask
    // first and allocate afterwards.
    QCOMPARE(registry.queryValue(key, "PATH", type, nullptr, size), Registry::Success);
    QCOMPARE(size, 67u);
    QCOMPARE(type, Registry::TypeText);
}

void TestRegistryFile::handles()
{
    RegistryFile registry(fixtureBytes(QStringLiteral("help/version5.reg")));
    Registry::Key first = 0;
    Registry::Key second = 0;
    QCOMPARE(registry.openKey(Registry::LocalMachine, Msinfo, 0, 0x2003F, first),
             Registry::Success);
    QCOMPARE(registry.openKey(Registry::LocalMachine, Location, 0, 0x2003F, second),
             Registry::Success);
    QVERIFY(first != second);
    // Closing one handle must leave the other usable, and the closed one is refused by both
    // closeKey and queryValue.
    QCOMPARE(registry.closeKey(first), Registry::Success);
    QCOMPARE(registry.closeKey(first), Registry::InvalidHandle);
    char buffer[16];
    quint32 type = 0;
    quint32 size = sizeof buffer;
    QCOMPARE(registry.queryValue(first, "PATH", type, buffer, size), Registry::InvalidHandle);
    QCOMPARE(registry.queryValue(second, "Number", type, buffer, size), Registry::Success);
    QCOMPARE(registry.closeKey(second), Registry::Success);
}

void TestRegistryFile::skipsBadLines()
{
    RegistryFile registry(fixtureBytes(QStringLiteral("help/malformed.reg")));
    const QByteArray good = "SOFTWARE\\Good";
    QCOMPARE(readValue(registry, good, "Before").data, QByteArray("kept", 5));
    QCOMPARE(readValue(registry, good, "After").data, QByteArray("\x07\0\0\0", 4));
    QCOMPARE(readValue(registry, "SOFTWARE\\Second", "Last").data, QByteArray("\x0a"));
    // The list includes the default value, whose name is empty. A line that cannot be read must
    // leave no value behind, not one with part of its data.
    for (const QByteArray name :
         {"Orphan", "Unclosed", "Trailing", "NoEquals", "BadDword", "LongDword", "EmptyDword",
          "BadHex", "WideHex", "BadType", "OpenType", "Unknown", "Deleted", "Name\\", "", "Lost"}) {
        QCOMPARE(readValue(registry, good, name).result, Registry::FileNotFound);
    }
    // Values under a broken or removing heading land in no key at all.
    Registry::Key key = 0;
    QCOMPARE(registry.openKey(Registry::LocalMachine, "SOFTWARE\\Broken", 0, 0, key),
             Registry::FileNotFound);
    QCOMPARE(registry.openKey(Registry::LocalMachine, "SOFTWARE\\Removed", 0, 0, key),
             Registry::FileNotFound);
}

void TestRegistryFile::aFileCutAnywhereNeverCrashes_data()
{
    QTest::addColumn<QString>("file");
    // Where the PATH value's closing quote ends, in the file's own encoding.
    QTest::addColumn<QByteArray>("pathEnd");
    // UTF-16 takes two bytes for each of these characters, so exe and the quote are eight bytes
    // here and four in the REGEDIT4 file.
    QTest::newRow("version 5") << QStringLiteral("version5.reg") << QByteArray("e\0x\0e\0\"\0", 8);
    QTest::newRow("REGEDIT4") << QStringLiteral("regedit4.reg") << QByteArray("exe\"");
    QTest::newRow("malformed") << QStringLiteral("malformed.reg") << QByteArray();
}

void TestRegistryFile::aFileCutAnywhereNeverCrashes()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, pathEnd);
    const QByteArray whole = fixtureBytes(QStringLiteral("help/") + file);
    const QByteArray path =
        "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
    // The shortest cut that still holds the whole PATH value; the first match of pathEnd has to be
    // that value's end. The malformed file has no such value, so its bound lies one past the file
    // size and the loop never gets there.
    const qsizetype readable =
        pathEnd.isEmpty() ? whole.size() + 1 : whole.indexOf(pathEnd) + pathEnd.size();
    for (qsizetype length = 0; length < whole.size(); ++length) {
        RegistryFile registry(whole.left(length));
        const Read read = readValue(registry, Msinfo, "PATH");
        // Cut inside the text, the line is dropped rather than read short.
        QCOMPARE(read.result == Registry::Success, length >= readable);
        if (read.result == Registry::Success)
            QCOMPARE(read.data, path + '\0');
        // The results are not checked: these reads just have to return when a value over several
        // lines is cut.
        readValue(registry, Location, "Expand");
        readValue(registry, Location, "Binary");
        readValue(registry, "SOFTWARE\\Good", "After");
    }
}

void TestRegistryFile::withoutAHeadingIsEmpty_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("no heading") << QByteArray(
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
        "\"PATH\"=\"C:\\\\x.exe\"\r\n");
    // The heading must match as a whole: REGEDIT5 is not accepted in place of REGEDIT4, and the
    // section below it is ignored.
    QTest::newRow("another heading")
        << QByteArray("REGEDIT5\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]"
                      "\r\n\"PATH\"=\"C:\\\\x.exe\"\r\n");
    QTest::newRow("binary noise") << QByteArray("\xff\xfe\x00\xd8\x01", 5);
}

void TestRegistryFile::withoutAHeadingIsEmpty()
{
    QFETCH(QByteArray, text);
    RegistryFile registry(text);
    QCOMPARE(readValue(registry, Msinfo, "PATH").result, Registry::FileNotFound);
}

void TestRegistryFile::readsTheFileOrNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Registry.reg"));
    // fromFile returns a registry even when the file is not there, an empty one, so it can be
    // dereferenced without a check.
    QCOMPARE(readValue(*RegistryFile::fromFile(path), Msinfo, "PATH").result,
             Registry::FileNotFound);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixtureBytes(QStringLiteral("help/version5.reg")));
    file.close();
    QCOMPARE(readValue(*RegistryFile::fromFile(path), Msinfo, "PATH").result, Registry::Success);
}

QTEST_GUILESS_MAIN(TestRegistryFile)
#include "test_registryfile.moc"
