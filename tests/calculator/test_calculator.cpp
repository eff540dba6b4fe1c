/*
 * Drives the calculator window through real mouse clicks and direct handler calls, then reads back
 * its readout and the dialogs it asked for. A fresh window on fake services is made before each
 * test and torn down after it, so no key presses carry over. Message boxes go to the scripted
 * dialogs of the fakes, where a test can look at the window while a box is up and count the boxes
 * afterwards.
 */
#include "calculator/calculator.h"
#include "doubles/fakeservices.h"
#include "platform/formlook.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Finds a key by exact, case-sensitive caption, so "C" does not match "CE". Returns null when no
// key carries it, and callers must check.
QPushButton *keyWithCaption(Calculator &window, const QString &caption)
{
    for (QPushButton *key : window.canvas()->findChildren<QPushButton *>()) {
        if (key->text() == caption)
            return key;
    }
    return nullptr;
}

// Clicks the keys with the mouse, as the user works the keypad.
void click(Calculator &window, const QString &captions)
{
    for (const QString &caption : captions.split(u' ')) {
        QPushButton *key = keyWithCaption(window, caption);
        // A missing key fails the test but leaves only this helper, so the calling test runs on to
        // its own checks.
        QVERIFY2(key, qPrintable(caption));
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

} // namespace

class TestCalculator : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keysSitAtTheirPlaces_data();
    void keysSitAtTheirPlaces();
    void divisionByZeroShowsMessage();
    void handlersReadTheKeysCaption();
    void typedCharactersAreNotKeys();
    void formLoadStartsAfresh();
    void readoutFollowsRegionalSeparator();

private:
    FakeServices *m_fakes = nullptr;
    Services m_services;
    Calculator *m_window = nullptr;
};

void TestCalculator::init()
{
    m_fakes = new FakeServices;
    m_services = m_fakes->services();
    m_window = new Calculator(m_services);
    // Called by hand, before the window is shown, so that each test starts with the readout at
    // "0.".
    m_window->Form_Load();
    m_window->show();
    // Mouse clicks need a window that is really on screen, so the wait comes before any test body.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestCalculator::cleanup()
{
    // The window goes first because the services it was given lead back to the fakes.
    delete m_window;
    delete m_fakes;
}

void TestCalculator::keysSitAtTheirPlaces_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    // Positions and sizes are in twips, 1440 to the inch, so a key of 480 is a third of an inch.
    // The "0" key is 1080 wide to span two columns: it runs from 120 to 1200, where the "8" key
    // also ends (720 + 480).
    const int key = 480;
    const struct {
        const char *caption;
        int left;
        int top;
        int width;
    } keys[] = {
        {"7", 120, 600, key},   {"8", 720, 600, key},   {"9", 1320, 600, key},
        {"C", 2040, 600, key},  {"CE", 2640, 600, key}, {"4", 120, 1200, key},
        {"5", 720, 1200, key},  {"6", 1320, 1200, key}, {"+", 2040, 1200, key},
        {"-", 2640, 1200, key}, {"1", 120, 1800, key},  {"2", 720, 1800, key},
        {"3", 1320, 1800, key}, {"X", 2040, 1800, key}, {"/", 2640, 1800, key},
        {"0", 120, 2400, 1080}, {".", 1320, 2400, key}, {"=", 2040, 2400, key},
        {"%", 2640, 2400, key},
    };
    for (const auto &k : keys)
        QTest::newRow(k.caption) << QString::fromLatin1(k.caption)
                                 << QRect(k.left, k.top, k.width, key);
}

void TestCalculator::keysSitAtTheirPlaces()
{
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QPushButton *key = keyWithCaption(*m_window, caption);
    QVERIFY(key);
    // Each of the four numbers is converted by itself, so any rounding is done per value and not
    // on the right or bottom edge.
    const QRect pixels(twipsToPixels(twips.left()), twipsToPixels(twips.top()),
                       twipsToPixels(twips.width()), twipsToPixels(twips.height()));
    QCOMPARE(key->geometry(), pixels);
    // The whole key lies inside the window.
    QVERIFY(m_window->canvas()->rect().contains(key->geometry()));
}

void TestCalculator::divisionByZeroShowsMessage()
{
    QString readoutWhileShown;
    // Runs while the box is up, which is the one moment that tells whether the readout was
    // restored before or after the message.
    m_fakes->dialogs.whileShown = [this, &readoutWhileShown](const ScriptedDialogs::Shown &) {
        readoutWhileShown = m_window->Readout->text();
    };
    click(*m_window, u"8 / 0 ="_s);
    // The hook refers to a local variable of this test, so it is taken off as soon as it has
    // served.
    m_fakes->dialogs.whileShown = nullptr;
    QCOMPARE(m_fakes->dialogs.shown.size(), 1);
    // The kept first operand is up already while the message is read.
    QCOMPARE(readoutWhileShown, u"8."_s);
    const ScriptedDialogs::Shown &box = m_fakes->dialogs.shown.first();
    QCOMPARE(box.kind, ScriptedDialogs::Kind::Warning);
    QCOMPARE(box.text, u"Can't divide by zero"_s);
    QCOMPARE(box.title, u"Calculator"_s);
    QCOMPARE(m_window->Readout->text(), u"8."_s);

    // The first operand is kept and the calculator goes on.
    click(*m_window, u"+ 2 ="_s);
    // 8 + 2 gives "10". Results carry no trailing point, unlike keyed entries such as "8.".
    QCOMPARE(m_window->Readout->text(), u"10"_s);
    QCOMPARE(m_fakes->dialogs.shown.size(), 1);
}

void TestCalculator::handlersReadTheKeysCaption()
{
    // The handlers go by what the key says, not by where it sits in its array.
    m_window->Number[1]->setText(u"9"_s);
    m_window->Operator[1]->setText(u"X"_s);
    // Key 1 now says 9 and operator 1 says X, so the calls work out 9 X 2 = 18.
    m_window->Number_Click(1);
    m_window->Operator_Click(1);
    m_window->Number_Click(2);
    m_window->Operator_Click(4);
    QCOMPARE(m_window->Readout->text(), u"18"_s);
}

void TestCalculator::typedCharactersAreNotKeys()
{
    // The focus is put on a key first, so the characters do reach the keypad. Had they counted as
    // keys, the readout would show 15.
    m_window->Number[5]->setFocus();
    QTest::keyClicks(m_window->Number[5], u"12+3="_s);
    QCOMPARE(m_window->Readout->text(), u"0."_s);
}

void TestCalculator::formLoadStartsAfresh()
{
    click(*m_window, u"4 + 5 ="_s);
    QCOMPARE(m_window->Readout->text(), u"9"_s);
    m_window->Form_Load();
    QCOMPARE(m_window->Readout->text(), u"0."_s);
    click(*m_window, u"2 ="_s);
    // The "=" finds nothing pending and leaves the entry as keyed, with its point. A leftover from
    // 4 + 5 would show here.
    QCOMPARE(m_window->Readout->text(), u"2."_s);
}

void TestCalculator::readoutFollowsRegionalSeparator()
{
    m_services.regional.decimalSeparator = u',';
    m_services.regional.groupSeparator = u'.';
    // A second window is needed because the one from init was built before the separators changed.
    // As a local it is gone before cleanup deletes the fakes.
    Calculator window(m_services);
    window.Form_Load();
    QCOMPARE(window.Readout->text(), u"0,"_s);
    QTest::mouseClick(window.Number[1], Qt::LeftButton);
    QTest::mouseClick(window.Decimal, Qt::LeftButton);
    QTest::mouseClick(window.Number[5], Qt::LeftButton);
    QCOMPARE(window.Readout->text(), u"1,5"_s);
}

QTEST_MAIN(TestCalculator)
#include "test_calculator.moc"
