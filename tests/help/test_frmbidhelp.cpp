/*
 * Checks which text frmBidHelp shows for the bytes of Workhelp.txt in the data folder, and how the
 * window is put away. Each test takes its services from a fresh FakeServices, writes the file
 * where it needs one, and only then builds the window, because the text is taken in at
 * construction. The table-driven test covers missing, plain, encoded and rich-text files, and the
 * others cover bold type, a folder under the file's name, reuse of a window and the Esc key. Tests
 * that need the window open act on it through runModal, whose guard result of -1 means that
 * nothing closed it.
 */
#include "doubles/fakeservices.h"
#include "help/frmbidhelp.h"
#include "platform/formlook.h"
#include "support/modalbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// Replaces the whole file, so a second call leaves nothing of the first text. A failed or short
// write aborts the run through qFatal, since a test would otherwise go on with the wrong bytes.
void writeHelpFile(const QString &folder, const QByteArray &bytes)
{
    QFile file(folder + QStringLiteral("/Workhelp.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the help file");
}

} // namespace

class TestFrmBidHelp : public QObject {
    Q_OBJECT
private slots:
    void showsTheHelpFile_data();
    void showsTheHelpFile();
    void richTextKeepsBold();
    void aFolderInPlaceOfTheFileGivesAnEmptyView();
    void readsTheFileOnceAndCloseOnlyHides();
    void escPutsItAwayAsCloseDoes();
};

void TestFrmBidHelp::showsTheHelpFile_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    // With present false no file is written at all, whereas the next row writes one of zero bytes;
    // both must give an empty view.
    QTest::newRow("missing") << false << QByteArray() << QString();
    QTest::newRow("empty") << true << QByteArray() << QString();
    // In Windows-1252 the byte 80 is the euro sign and E9 is é. Each CR LF comes back from
    // toPlainText as a single \n.
    QTest::newRow("plain Windows-1252 text")
        << true << QByteArray("Pick a job title.\r\nCost \x80 5, caf\xe9.\r\n\r\nEnd")
        << QStringLiteral("Pick a job title.\nCost \u20ac 5, caf\u00e9.\n\nEnd");
    // Markup counts only at the start of the text, so a later {\rtf1 stays visible as typed.
    QTest::newRow("plain text that mentions rich text later")
        << true << QByteArray("See {\\rtf1 not rich}") << QStringLiteral("See {\\rtf1 not rich}");
    // The literal is split after the mark because C, a and f are hex digits and would be taken
    // into the \xBF escape.
    QTest::newRow("UTF-8 with a byte-order mark") << true
                                                  << QByteArray("\xEF\xBB\xBF"
                                                                "Caf\xC3\xA9 \xE2\x82\xAC 5\r\n")
                                                  << QStringLiteral("Caf\u00e9 \u20ac 5\n");
    QTest::newRow("UTF-8 without a mark")
        << true << QByteArray("Caf\xC3\xA9 \xE2\x80\x93 na\xC3\xAFve")
        << QStringLiteral("Caf\u00e9 \u2013 na\u00efve");
    // C3 A9 alone would be a valid UTF-8 é, but E9 followed by a blank is not valid UTF-8. One
    // such byte makes the whole file Windows-1252, so C3 A9 turns into two characters.
    QTest::newRow("Windows-1252 that is not UTF-8")
        << true << QByteArray("\xC3\xA9t\xE9 \x93quoted\x94")
        << QStringLiteral("\u00c3\u00a9t\u00e9 \u201cquoted\u201d");
    QTest::newRow("rich text behind a byte-order mark")
        << true << QByteArray("\xEF\xBB\xBF{\\rtf1 Marked\\par text}")
        << QStringLiteral("Marked\ntext");
    // Line ends, blanks and tabs ahead of the opening brace must neither hide the rich text nor
    // show up in the view.
    QTest::newRow("rich text behind a blank line")
        << true << QByteArray("\r\n  \t{\\rtf1 After blanks}") << QStringLiteral("After blanks");
    // The font table must not appear as text, \par becomes a line break, and \'e9 is the escaped
    // é.
    QTest::newRow("rich text")
        << true
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 First\\par {\\b Second} "
                      "line\\par caf\\'e9}")
        << QStringLiteral("First\nSecond line\ncaf\u00e9");
    // The text ends inside the font table, before any words to show, so the view is empty and
    // Arial's first letters must not leak into it.
    QTest::newRow("rich text cut short")
        << true << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Ar") << QString();
}

void TestFrmBidHelp::showsTheHelpFile()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    FakeServices fake;
    Services services = fake.services();
    if (present)
        writeHelpFile(services.dataFolder, bytes);
    // Built after the file is written; a file written later would not be seen by this window.
    frmBidHelp window(services);
    QCOMPARE(window.windowTitle(), QStringLiteral("Brief Bid Sheet Help"));
    QCOMPARE(window.rtbBidHelp->toPlainText(), expected);
    QVERIFY(window.rtbBidHelp->isReadOnly());
    QVERIFY(controlsShowWhole(window));
    QCOMPARE(window.size(), QSize(twipsToPixels(5568), twipsToPixels(5412)));
    QCOMPARE(window.pos(), QPoint(twipsToPixels(1488), twipsToPixels(876)));
    // Holds for every row: a missing or broken help file gives an empty view without any message
    // box.
    QVERIFY(fake.dialogs.shown.isEmpty());
}

void TestFrmBidHelp::richTextKeepsBold()
{
    FakeServices fake;
    Services services = fake.services();
    writeHelpFile(services.dataFolder, "{\\rtf1 plain {\\b bold}}");
    frmBidHelp window(services);
    // A cursor reports the format of the character before it. In "plain bold" position 2 follows
    // the l of plain, and position 8 follows the o of bold, which starts at 6.
    QTextCursor cursor(window.rtbBidHelp->document());
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Normal));
    cursor.setPosition(8);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
}

void TestFrmBidHelp::aFolderInPlaceOfTheFileGivesAnEmptyView()
{
    FakeServices fake;
    Services services = fake.services();
    // Something of that name exists but cannot be opened as a file, unlike the missing row of the
    // table.
    QVERIFY(QDir(services.dataFolder).mkdir(QStringLiteral("Workhelp.txt")));
    frmBidHelp window(services);
    QCOMPARE(window.rtbBidHelp->toPlainText(), QString());
}

void TestFrmBidHelp::readsTheFileOnceAndCloseOnlyHides()
{
    FakeServices fake;
    Services services = fake.services();
    writeHelpFile(services.dataFolder, "First version");
    frmBidHelp window(services);
    // Replaced before the window is first shown, so seeing the first version below proves that
    // showing does not read the file.
    writeHelpFile(services.dataFolder, "Second version");

    bool modal = false;
    QString shown;
    // The action runs inside the modal loop. It only notes values, and the checks follow
    // afterwards, because a failing check in the lambda would return from the lambda alone and
    // leave the window open until the guard ends it.
    runModal(window, [&] {
        modal = QApplication::activeModalWidget() == &window;
        shown = window.rtbBidHelp->toPlainText();
        QTest::mouseClick(window.cmdClose, Qt::LeftButton);
    });
    QVERIFY(modal);
    QVERIFY(!window.isVisible());
    QCOMPARE(shown, QStringLiteral("First version"));

    // Opens the same window again, this time closing it by calling the handler directly instead of
    // clicking the button.
    const int result = runModal(window, [&] {
        shown = window.rtbBidHelp->toPlainText();
        window.cmdClose_Click();
    });
    QVERIFY(result != -1);
    QCOMPARE(shown, QStringLiteral("First version"));

    // A window made afresh, as after a close from the title bar, reads it again.
    frmBidHelp fresh(services);
    QCOMPARE(fresh.rtbBidHelp->toPlainText(), QStringLiteral("Second version"));
}

void TestFrmBidHelp::escPutsItAwayAsCloseDoes()
{
    FakeServices fake;
    Services services = fake.services();
    frmBidHelp window(services);
    // The key goes to the text view, where the focus is while reading, so this also checks that
    // the view does not swallow Esc.
    const int result = runModal(window, [&] {
        window.rtbBidHelp->setFocus();
        QTest::keyClick(window.rtbBidHelp, Qt::Key_Escape);
    });
    QVERIFY(result != -1);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestFrmBidHelp)
#include "test_frmbidhelp.moc"
