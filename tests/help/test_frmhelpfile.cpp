/*
 * Checks the built-in text of frmHelpFile, how that window closes and reopens, and how both help
 * windows lay out their controls when resized. The closing tests run the window through runModal,
 * note what they see while it is up and check it after it has ended. The layout test is driven by
 * a table of hand-worked rectangles and builds either frmHelpFile or frmBidHelp, according to the
 * row's window name.
 */
#include "doubles/fakeservices.h"
#include "help/frmbidhelp.h"
#include "help/frmhelpfile.h"
#include "platform/formlook.h"
#include "support/modalbox.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

class TestFrmHelpFile : public QObject {
    Q_OBJECT
private slots:
    void showsTheHelpDocument();
    void closeHidesAndTheNextOpeningShowsTheSame();
    void escPutsItAwayAsCloseDoes();
    void textAndCloseFollowTheWindowSize_data();
    void textAndCloseFollowTheWindowSize();
};

// Compares fixed captions and geometry first, then the text by its structure: opening sentence,
// headings in order, a few phrases and rough length. Wording between these points can change
// without breaking the test.
void TestFrmHelpFile::showsTheHelpDocument()
{
    FakeServices fake;
    Services services = fake.services();
    frmHelpFile window(services);
    QCOMPARE(window.windowTitle(), QStringLiteral("Help Text File"));
    QCOMPARE(window.Label1->text(), QStringLiteral("Help File is Being Developed!"));
    QVERIFY(window.Label1->font().italic());
    QCOMPARE(window.cmdBack->text(), QStringLiteral("&Close"));
    QVERIFY(window.rtbHelp->isReadOnly());
    QVERIFY(controlsShowWhole(window));
    QCOMPARE(window.size(), QSize(twipsToPixels(5568), twipsToPixels(5616)));
    QCOMPARE(window.pos(), QPoint(twipsToPixels(1404), twipsToPixels(1248)));
    // Equal limits would mean a window of fixed size; this one must be resizable.
    QVERIFY(window.minimumSize() != window.maximumSize());

    const QString text = window.rtbHelp->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("A more detailed help file is being prepared.")));
    const QStringList lines = text.split(u'\n');
    // Starting at -1 makes one comparison do two jobs: a missing heading gives -1, which is not
    // greater, and a heading out of order gives a smaller index than the one before.
    qsizetype previous = -1;
    for (const QString &heading : {QStringLiteral("Enter Customer:"), QStringLiteral("Worksheet:"),
                                   QStringLiteral("Bidsheet:"), QStringLiteral("Printing:")}) {
        const qsizetype at = lines.indexOf(heading);
        QVERIFY2(at > previous, qPrintable(heading));
        QVERIFY2(lines[at - 1].isEmpty(), qPrintable(heading));
        previous = at;
    }
    // The commands it tells of are the program's own: finding a customer and
    // opening a saved estimate again.
    QVERIFY(text.contains(QStringLiteral("press F3 (\"Find Customer\" in the Edit menu)")));
    QVERIFY(text.contains(QStringLiteral("\"Open Saved Estimate\" in the File menu")));
    QVERIFY(text.size() > 2500 && text.size() < 3500);
    QVERIFY(lines.size() >= 35);
    // Nothing of the rich-text markup shows, and no one is named to write to.
    QVERIFY(!text.contains(u'\\') && !text.contains(u'{') && !text.contains(u'}'));
    QVERIFY(!text.contains(u'@') && !text.contains(QStringLiteral("http")));
}

void TestFrmHelpFile::closeHidesAndTheNextOpeningShowsTheSame()
{
    FakeServices fake;
    Services services = fake.services();
    frmHelpFile window(services);
    // Makes the window low enough for the text to overflow. Without that the scroll bar would have
    // no range, its middle would be 0, and the check for a position above 0 would fail.
    window.resize(window.width(), 150);
    const QString text = window.rtbHelp->toPlainText();

    bool modal = false;
    // A value the scroll bar does not give here, so an action that never ran cannot pass for one
    // that did.
    int scrolled = -1;
    runModal(window, [&] {
        modal = QApplication::activeModalWidget() == &window;
        QScrollBar *bar = window.rtbHelp->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        scrolled = bar->value();
        QTest::mouseClick(window.cmdBack, Qt::LeftButton);
    });
    QVERIFY(modal);
    QVERIFY(scrolled > 0);
    QVERIFY(!window.isVisible());

    // The second opening must find the view where the reader left it: same text and same scroll
    // position, with nothing reset on hiding or showing.
    int again = -1;
    QString shownAgain;
    const int result = runModal(window, [&] {
        again = window.rtbHelp->verticalScrollBar()->value();
        shownAgain = window.rtbHelp->toPlainText();
        window.cmdBack_Click();
    });
    QVERIFY(result != -1);
    QCOMPARE(again, scrolled);
    QCOMPARE(shownAgain, text);
}

void TestFrmHelpFile::escPutsItAwayAsCloseDoes()
{
    FakeServices fake;
    Services services = fake.services();
    frmHelpFile window(services);
    // Without this, the final check that the window is hidden would also pass for a window that
    // had never been shown.
    bool openBeforeEsc = false;
    const int result = runModal(window, [&] {
        openBeforeEsc = window.isVisible();
        // Where the focus is while reading.
        window.rtbHelp->setFocus();
        QTest::keyClick(window.rtbHelp, Qt::Key_Escape);
    });
    QVERIFY(openBeforeEsc);
    QVERIFY(result != -1);
    QVERIFY(!window.isVisible());
}

void TestFrmHelpFile::textAndCloseFollowTheWindowSize_data()
{
    // Picks the class to build: "frmHelpFile" gives that window, and any other name gives
    // frmBidHelp.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QRect>("close");
    QTest::addColumn<QRect>("note"); // empty where the window has none
    // Worked out by hand, twips / 15 rounded, then moved by what the window
    // grew or shrank. frmHelpFile: window 5568 x 5616 = 371 x 374, rtbHelp
    // at 360,480 4932 x 4572 = 24,32 329 x 305, cmdBack at 4080,5160 =
    // 272,344 49 x 25, Label1 at 720,120 3852 x 252 = 48,8 257 x 17.
    QTest::newRow("frmHelpFile as designed")
        << "frmHelpFile" << QSize(371, 374) << QRect(24, 32, 329, 305) << QRect(272, 344, 49, 25)
        << QRect(48, 8, 257, 17);
    // The window grows by 120 x 90 from 371 x 374. The view grows by both, 329 + 120 = 449 and 305
    // + 90 = 395, the button keeps its size and moves to 272 + 120 = 392 and 344 + 90 = 434, and
    // the label only widens, 257 + 120 = 377.
    QTest::newRow("frmHelpFile larger")
        << "frmHelpFile" << QSize(491, 464) << QRect(24, 32, 449, 395) << QRect(392, 434, 49, 25)
        << QRect(48, 8, 377, 17);
    // The same rule downwards, by 60 x 40: the view becomes 269 x 265, the button moves to 212,304
    // and the label narrows to 197.
    QTest::newRow("frmHelpFile smaller")
        << "frmHelpFile" << QSize(311, 334) << QRect(24, 32, 269, 265) << QRect(212, 304, 49, 25)
        << QRect(48, 8, 197, 17);
    // frmBidHelp: window 5568 x 5412 = 371 x 361, rtbBidHelp at 240,240
    // 5052 x 4572 = 16,16 337 x 305, cmdClose at 4320,4920 = 288,328 49 x 25.
    QTest::newRow("frmBidHelp larger") << "frmBidHelp" << QSize(491, 451) << QRect(16, 16, 457, 395)
                                       << QRect(408, 418, 49, 25) << QRect();
    // Smaller than the design by 60 x 40, so the view is 337 - 60 = 277 by 305 - 40 = 265 and the
    // button sits at 288 - 60 = 228 and 328 - 40 = 288.
    QTest::newRow("frmBidHelp smaller")
        << "frmBidHelp" << QSize(311, 321) << QRect(16, 16, 277, 265) << QRect(228, 288, 49, 25)
        << QRect();
}

void TestFrmHelpFile::textAndCloseFollowTheWindowSize()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(QRect, view);
    QFETCH(QRect, close);
    QFETCH(QRect, note);
    FakeServices fake;
    Services services = fake.services();
    // Owns whichever window is built. The plain pointers below lead to controls of that window and
    // are good only while it lives.
    std::unique_ptr<QDialog> help;
    QWidget *shownView = nullptr;
    QWidget *closeButton = nullptr;
    // Stays null for frmBidHelp, which has no label to compare, and the last check is then
    // skipped.
    QWidget *shownNote = nullptr;
    if (window == QStringLiteral("frmHelpFile")) {
        auto *file = new frmHelpFile(services);
        help.reset(file);
        shownView = file->rtbHelp;
        closeButton = file->cmdBack;
        shownNote = file->Label1;
    } else {
        auto *bid = new frmBidHelp(services);
        help.reset(bid);
        shownView = bid->rtbBidHelp;
        closeButton = bid->cmdClose;
    }
    help->show();
    // The window must be up before it is resized: a hidden widget gets its resize event only once
    // it is shown, and the controls are compared straight after the resize.
    QVERIFY(QTest::qWaitForWindowExposed(help.get()));
    help->resize(size);
    // Checked first, so that a size the platform did not grant is reported as such and not as a
    // misplaced control.
    QCOMPARE(help->size(), size);
    QCOMPARE(shownView->geometry(), view);
    QCOMPARE(closeButton->geometry(), close);
    if (shownNote)
        QCOMPARE(shownNote->geometry(), note);
}

QTEST_MAIN(TestFrmHelpFile)
#include "test_frmhelpfile.moc"
