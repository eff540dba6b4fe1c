/*
 * Checks the About box in three ways: its fixed texts and layout without showing it, the keys that
 * press OK while it runs modally, and a mouse click on OK while it is shown without blocking. Both
 * ways of closing must end in the Accepted result.
 */
#include "calculator/frmabout.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestFrmAbout : public QObject {
    Q_OBJECT
private slots:
    void showsFixedTexts();
    void keysPressOk_data();
    void keysPressOk();
    void clickingOkCloses();
};

void TestFrmAbout::showsFixedTexts()
{
    frmAbout box;
    QCOMPARE(box.windowTitle(), u"About Calculator"_s);
    QCOMPARE(box.lblTitle->text(), u"Calculator "_s);
    QVERIFY(!box.lblDescription->text().trimmed().isEmpty());
    QCOMPARE(box.cmdOK->text(), u"OK"_s);
    QVERIFY(box.cmdOK->isDefault());
    QVERIFY(box.lblTitle->font().italic() && box.lblTitle->font().bold());
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The button lies wholly inside the box, below the etched rule.
    QVERIFY(box.rect().contains(box.cmdOK->geometry()));
    QVERIFY(box.Line1[0]->geometry().bottom() < box.cmdOK->geometry().top());
}

void TestFrmAbout::keysPressOk_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestFrmAbout::keysPressOk()
{
    QFETCH(int, key);
    frmAbout box;
    QSignalSpy pressed(box.cmdOK, &QPushButton::clicked);
    // exec() blocks until the box closes, so the key press is queued beforehand and runs once the
    // box has its own event loop.
    QTimer::singleShot(0, &box, [key] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        QTest::keyClick(modal, Qt::Key(key));
    });
    // Should the key not close the box, this ends the wait with a result no
    // button gives.
    QTimer::singleShot(5000, &box, [&box] { box.done(-1); });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    // Esc normally rejects a dialog without touching a button. One click and Accepted show that
    // each key goes through OK.
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!box.isVisible());
}

void TestFrmAbout::clickingOkCloses()
{
    frmAbout box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::mouseClick(box.cmdOK, Qt::LeftButton);
    QVERIFY(!box.isVisible());
    // The box was opened with show(), so there is no exec() to return the result and it is read
    // from the box.
    QCOMPARE(box.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestFrmAbout)
#include "test_frmabout.moc"
