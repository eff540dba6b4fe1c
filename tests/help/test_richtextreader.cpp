/*
 * Feeds rich text to RichTextReader and checks both ways out of it: plainText() for the characters
 * alone, and read() for runs of text with their bold, italic and underline flags. Sample documents
 * cover ordinary use, and a table of short inputs covers malformed ones. The last two tests know
 * no exact answer for their input; they cut documents at each length or shuffle fragments, and
 * check that the reader returns with a text of bounded length.
 */
#include "help/richtextreader.h"
#include "support/fixtures.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// documentsCutAnywhere() goes through this list, so a new sample file is cut up only once it is
// named here.
const QStringList Fixtures{QStringLiteral("nested.rtf"), QStringLiteral("escapes.rtf"),
                           QStringLiteral("destinations.rtf")};

} // namespace

class TestRichTextReader : public QObject {
    Q_OBJECT
private slots:
    void readsTheText_data();
    void readsTheText();
    void keepsBoldItalicAndUnderline();
    void oddInput_data();
    void oddInput();
    void documentsCutAnywhere();
    void scrambledDocuments();
};

void TestRichTextReader::readsTheText_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nested groups, breaks and tabs")
        << QStringLiteral("nested.rtf")
        << QStringLiteral("Plain bold bold italic bold plain\nnot italic\nsecond line\tafter "
                          "tab\nunder line reset\n");
    QTest::newRow("escapes")
        << QStringLiteral("escapes.rtf")
        << QStringLiteral("Caf\u00e9 \u20ac \u20ac\n\u20ac two fallbacks\n\U0001F600 "
                          "surrogates\n{braces} and \\ backslash\nnon\u00a0breakinghyphen\u2011"
                          "here\n\u2014\u2013\u2018\u2019\u201c\u201d\u2022\n");
    QTest::newRow("skipped destinations")
        << QStringLiteral("destinations.rtf")
        << QStringLiteral("Before after picture\nshown\nlink text\ntext\ndata x end\n");
}

void TestRichTextReader::readsTheText()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QCOMPARE(RichTextReader::plainText(fixtureBytes(QStringLiteral("help/") + file)), expected);
}

void TestRichTextReader::keepsBoldItalicAndUnderline()
{
    const QList<RichTextRun> runs =
        RichTextReader::read(fixtureBytes(QStringLiteral("help/nested.rtf")));
    // The flags are bold, italic and underline, in that order. A new run starts where the format
    // changes, not at a group or paragraph, which is why one run below spans three line breaks.
    const QList<RichTextRun> expected{
        {QStringLiteral("Plain "), false, false, false},
        {QStringLiteral("bold "), true, false, false},
        {QStringLiteral("bold italic"), true, true, false},
        {QStringLiteral(" bold"), true, false, false},
        {QStringLiteral(" plain\nnot italic\nsecond line\tafter tab\n"), false, false, false},
        {QStringLiteral("under"), false, false, true},
        {QStringLiteral(" line reset\n"), false, false, false},
    };
    // Has to come before the loop, which uses the same index for both lists.
    QCOMPARE(runs.size(), expected.size());
    for (qsizetype i = 0; i < runs.size(); ++i) {
        // Comparing the text first makes a failure print the two strings.
        QCOMPARE(runs[i].text, expected[i].text);
        QCOMPARE(runs[i], expected[i]);
    }
}

void TestRichTextReader::oddInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QByteArray() << QString();
    // Closing braces with no open group are passed over, and reading goes on to the document
    // behind them.
    QTest::newRow("stray closing braces first")
        << QByteArray("}}}{\\rtf1 a}") << QStringLiteral("a");
    QTest::newRow("groups never closed")
        << QByteArray("{\\rtf1 a{\\b b{\\i c") << QStringLiteral("abc");
    // Once the outermost group has closed, what follows is no longer text.
    QTest::newRow("text after the document") << QByteArray("{\\rtf1 a}} b") << QStringLiteral("a");
    QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
    QTest::newRow("hex escape cut short") << QByteArray("{\\rtf1 a\\'4") << QStringLiteral("a");
    // With no hex digits the escape yields nothing, and the two letters stay as ordinary text.
    QTest::newRow("hex escape with no digits")
        << QByteArray("{\\rtf1 a\\'zz}") << QStringLiteral("azz");
    // The space ends the control word and is not text, so a and b come out side by side.
    QTest::newRow("unicode escape without a number")
        << QByteArray("{\\rtf1 a\\u b}") << QStringLiteral("ab");
    QTest::newRow("unicode escape at the end")
        << QByteArray("{\\rtf1 a\\u65") << QStringLiteral("aA");
    // The count asks for 999 bytes of binary data where only a few are left, so the skip has to
    // stop at the end of the input.
    QTest::newRow("binary longer than the rest")
        << QByteArray("{\\rtf1 a\\bin999 bc}") << QStringLiteral("a");
    // Neither number fits in 32 bits. The huge fallback count swallows xyz but must stop at the
    // closing brace, so the b of the next group is kept.
    QTest::newRow("huge numbers")
        << QByteArray("{\\rtf1 {\\uc99999999999999 \\u65 xyz}{\\fs-99999999999999 b}}")
        << QStringLiteral("Ab");
    // Three fallback characters are due after the A, but only x is skipped: the opening brace ends
    // the skipping, and y and z are text.
    QTest::newRow("fallback stops at a group")
        << QByteArray("{\\rtf1\\uc3 \\u65 x{\\b y}z}") << QStringLiteral("Ayz");
    QTest::newRow("destination never closed")
        << QByteArray("{\\rtf1 a{\\fonttbl{\\f0 b;}") << QStringLiteral("a");
    // A reader that called itself for each group could run out of stack at 100,000 levels.
    QTest::newRow("deep nesting") << (QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "deep")
                                  << QStringLiteral("deep");
    // Raw control characters, the tab and line break among them, are dropped; in rich text those
    // come from \\tab and \\par.
    QTest::newRow("control characters and 8-bit text")
        << QByteArray("{\\rtf1 a\x01\tb\r\nc\xe9}") << QStringLiteral("abc\u00e9");
}

void TestRichTextReader::oddInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(RichTextReader::plainText(rtf), expected);
}

void TestRichTextReader::documentsCutAnywhere()
{
    for (const QString &name : Fixtures) {
        const QByteArray whole = fixtureBytes(QStringLiteral("help/") + name);
        const QString full = RichTextReader::plainText(whole);
        for (qsizetype length = 0; length <= whole.size(); ++length) {
            const QString text = RichTextReader::plainText(whole.left(length));
            // A cut can change a control word: \\pard, which gives no text, becomes \\par, which
            // gives a line break. One character more than the whole text is therefore allowed.
            QVERIFY2(text.size() <= full.size() + 1, qPrintable(name));
        }
    }
}

void TestRichTextReader::scrambledDocuments()
{
    // Pieces of rich text shuffled together: whatever comes out, nothing breaks.
    const QList<QByteArray> pieces{"{",         "}",     "\\",    "\\'",   "\\'e9",   "\\u",
                                   "\\u-1",     "\\uc0", "\\uc5", "\\bin", "\\bin3 ", "\\*",
                                   "\\fonttbl", "\\par", "\\b",   "\\b0",  "text",    " ",
                                   "\\pict",    "9",     "-",     "\\\\"};
    // The fixed seed gives the same documents on each run, so a failure can be repeated.
    QRandomGenerator random(20261222);
    for (int round = 0; round < 2000; ++round) {
        QByteArray rtf = "{\\rtf1 ";
        const int count = random.bounded(1, 40);
        for (int i = 0; i < count; ++i)
            rtf += pieces[random.bounded(int(pieces.size()))];
        const QString text = RichTextReader::plainText(rtf);
        // A character of output costs at least one byte of input, so the text can never be longer
        // than the document.
        QVERIFY(text.size() <= rtf.size());
    }
}

QTEST_GUILESS_MAIN(TestRichTextReader)
#include "test_richtextreader.moc"
