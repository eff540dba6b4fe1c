#include "doubles/fakeservices.h"
#include "help/frmhelpfile.h"
#include "modalrun.h"
#include "platform/formlook.h"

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
    void escDoesNotPutItAway();
};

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
    QVERIFY(window.minimumSize() != window.maximumSize());

    const QString text = window.rtbHelp->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("A more detailed help file is being prepared.")));
    const QStringList lines = text.split(u'\n');
    qsizetype previous = -1;
    for (const QString heading : {QStringLiteral("Enter Customer:"), QStringLiteral("Worksheet:"),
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
    window.resize(window.width(), 150);
    const QString text = window.rtbHelp->toPlainText();

    bool modal = false;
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

void TestFrmHelpFile::escDoesNotPutItAway()
{
    FakeServices fake;
    Services services = fake.services();
    frmHelpFile window(services);
    bool openAfterEsc = false;
    runModal(window, [&] {
        QTest::keyClick(&window, Qt::Key_Escape);
        openAfterEsc = window.isVisible();
        window.cmdBack_Click();
    });
    QVERIFY(openAfterEsc);
}

QTEST_MAIN(TestFrmHelpFile)
#include "test_frmhelpfile.moc"
