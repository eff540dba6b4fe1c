/*
 * Runs GetKeyValue against a FakeRegistry, which holds the values a test gives it and records the
 * calls made. One table covers the types and sizes that are read, with the resulting text; another
 * covers failures, which must return false and empty the text. The remaining tests look at the
 * exact arguments of the calls and the encoding of names. Since an opened key must be closed
 * whatever the outcome, both tables also check that no key is left open.
 */
#include "doubles/fakeregistry.h"
#include "help/sysinfo.h"

#include <QTest>

namespace {

const QByteArray Key = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

// Lays a number out as the registry stores it, lowest byte first: 0x12345678 becomes 78 56 34 12.
QByteArray number(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

} // namespace

class TestGetKeyValue : public QObject {
    Q_OBJECT
private slots:
    void readsValues_data();
    void readsValues();
    void failsAndEmptiesText_data();
    void failsAndEmptiesText();
    void opensWithTheAccessMaskAndClosesTheKey();
    void namesGoOutInTheCodePage();
};

void TestGetKeyValue::readsValues_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("expected");

    // The text has 21 characters; the length of 22 takes in the zero that ends the literal.
    QTest::newRow("text with its terminating zero")
        << Registry::TypeText << QByteArray("C:\\Tools\\msinfo32.exe", 22) << QString()
        << QStringLiteral("C:\\Tools\\msinfo32.exe");
    QTest::newRow("text without a terminating zero")
        << Registry::TypeText << QByteArray("C:\\Tools\\msinfo32.exe") << QString()
        << QStringLiteral("C:\\Tools\\msinfo32.exe");
    // The explicit lengths keep the embedded zeros: four bytes go in, and a text of three
    // characters, the last of them a zero, comes out.
    QTest::newRow("only the last zero goes") << Registry::TypeText << QByteArray("ab\0\0", 4)
                                             << QString() << QString::fromLatin1("ab\0", 3);
    QTest::newRow("empty text") << Registry::TypeText << QByteArray("", 1) << QStringLiteral("x")
                                << QString();
    QTest::newRow("Windows-1252 text") << Registry::TypeText << QByteArray("Caf\xe9 \x80\0", 7)
                                       << QString() << QStringLiteral("Caf\u00e9 \u20ac");
    // The limit is inclusive. The same text with one more byte is a failure in
    // failsAndEmptiesText_data().
    QTest::newRow("exactly 1,024 bytes")
        << Registry::TypeText << QByteArray(1024, 'a') << QString() << QString(1024, u'a');
    QTest::newRow("expandable text, not expanded")
        << Registry::TypeExpandableText << QByteArray("%ProgramFiles%\\Tools\0", 21) << QString()
        << QStringLiteral("%ProgramFiles%\\Tools");
    // 0x12345678 is 305419896. Taking the bytes in the opposite order would give 2018915346.
    QTest::newRow("number") << Registry::TypeNumber << number(0x12345678) << QString()
                            << QStringLiteral("305419896");
    // The bytes are 05 00 00 00. Dropping a last zero is right for text but must not happen to a
    // number.
    QTest::newRow("number with a zero top byte")
        << Registry::TypeNumber << number(5) << QString() << QStringLiteral("5");
    QTest::newRow("zero") << Registry::TypeNumber << number(0) << QString() << QStringLiteral("0");
    // The value is unsigned; read as signed it would come out as -1.
    QTest::newRow("largest number")
        << Registry::TypeNumber << number(0xFFFFFFFF) << QString() << QStringLiteral("4294967295");
    // The call still succeeds here, so a caller cannot tell from the result that the text was left
    // alone.
    QTest::newRow("other types leave the text as it was")
        << Registry::TypeBinary << QByteArray("\x01\x02") << QStringLiteral("kept")
        << QStringLiteral("kept");
}

void TestGetKeyValue::readsValues()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, before);
    QFETCH(QString, expected);

    FakeRegistry registry;
    registry.setValue(Key, "PATH", type, data);
    QString text = before;
    QVERIFY(GetKeyValue(registry, Registry::LocalMachine, QString::fromLatin1(Key),
                        QStringLiteral("PATH"), text));
    QCOMPARE(text, expected);
    // Every successful read must have closed the key it opened, including one of a type that is
    // not converted.
    QVERIFY(registry.openKeys.isEmpty());
}

void TestGetKeyValue::failsAndEmptiesText_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint32>("refusal");
    // How many keys must have been closed: 0 where the opening itself fails, 1 where the key opens
    // and the value then cannot be read.
    QTest::addColumn<int>("closes");

    // The value is stored under a different key, so the key asked for does not exist.
    QTest::newRow("missing key") << QByteArray("SOFTWARE\\Other") << QByteArray("PATH")
                                 << QByteArray("x") << 0 << 0;
    QTest::newRow("missing value") << Key << QByteArray("OTHER") << QByteArray("x") << 0 << 1;
    QTest::newRow("longer than 1,024 bytes")
        << Key << QByteArray("PATH") << QByteArray(1025, 'a') << 0 << 1;
    QTest::newRow("key refused") << Key << QByteArray("PATH") << QByteArray("x")
                                 << Registry::AccessDenied << 0;
}

void TestGetKeyValue::failsAndEmptiesText()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, data);
    QFETCH(qint32, refusal);
    QFETCH(int, closes);

    FakeRegistry registry;
    registry.setValue(key, name, Registry::TypeText, data);
    // A refusal of 0 means none is set and the fake answers from its stored values.
    if (refusal)
        registry.refusals.insert(key, refusal);
    // Starts with some text, because an empty string could not show that a failure clears it.
    QString text = QStringLiteral("left over");
    QVERIFY(!GetKeyValue(registry, Registry::LocalMachine, QString::fromLatin1(Key),
                         QStringLiteral("PATH"), text));
    QCOMPARE(text, QString());
    QCOMPARE(registry.closes.size(), closes);
    QVERIFY(registry.openKeys.isEmpty());
}

void TestGetKeyValue::opensWithTheAccessMaskAndClosesTheKey()
{
    FakeRegistry registry;
    registry.setValue(Key, "PATH", Registry::TypeText, "x");
    QString text;
    QVERIFY(GetKeyValue(registry, Registry::LocalMachine, QString::fromLatin1(Key),
                        QStringLiteral("PATH"), text));
    QCOMPARE(registry.opens.size(), 1);
    QCOMPARE(registry.opens[0].root, Registry::LocalMachine);
    QCOMPARE(registry.opens[0].subKey, Key);
    QCOMPARE(registry.opens[0].options, 0u);
    QCOMPARE(registry.opens[0].access, 0x2003Fu);
    // A single query means the value is read in one call, without first asking for its size.
    QCOMPARE(registry.queries, QList<QByteArray>{"PATH"});
    QCOMPARE(registry.closes, QList<Registry::Key>{100});
}

void TestGetKeyValue::namesGoOutInTheCodePage()
{
    FakeRegistry registry;
    registry.setValue("SOFTWARE\\Caf\xe9", "Pr\xe9", Registry::TypeText, "ok");
    QString text;
    QVERIFY(GetKeyValue(registry, Registry::LocalMachine, QStringLiteral("SOFTWARE\\Caf\u00e9"),
                        QStringLiteral("Pr\u00e9"), text));
    QCOMPARE(text, QStringLiteral("ok"));
}

// No widgets are used, so this main makes a QCoreApplication and the test runs without a display.
QTEST_GUILESS_MAIN(TestGetKeyValue)
#include "test_getkeyvalue.moc"
