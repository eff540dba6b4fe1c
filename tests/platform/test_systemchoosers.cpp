/*
 * These tests open the system choosers through QtDialogs and operate their controls with window
 * messages. The chooser call does not return until the chooser closes, so each test first hands
 * its step to whenOpen, whose timer keeps firing inside the chooser's own message loop. The step
 * finds the chooser window, sets its lists or number boxes and posts Enter or Escape, which ends
 * the call. The test then compares the returned optional with what the step picked. The step
 * reports back through locals of the test, which stay valid because the test is still waiting in
 * the call.
 */
#include "platform/qtdialogs.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <windows.h>

#include <colordlg.h>
#include <dlgs.h>

#include <functional>

// Windows' own font and colour choosers behind the program's dialogs, driven as a user
// would, by keys sent to the open chooser: a colour and a size picked, and Cancel.
class TestSystemChoosers : public QObject {
    Q_OBJECT

private:
    // Shown and activated once for the whole run. It is not handed to QtDialogs.
    QWidget m_owner;

    // Looks only at top-level windows of the calling thread, so a dialog of another program cannot
    // be taken for the chooser. The result is null while no visible dialog window exists, which
    // whenOpen takes as "try again".
    static HWND openChooser()
    {
        HWND found = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM result) -> BOOL {
                // A longer class name is cut to 15 characters here and still cannot equal the one
                // sought.
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (IsWindowVisible(window) && wcscmp(name, L"#32770") == 0) {
                    *reinterpret_cast<HWND *>(result) = window;
                    // FALSE ends the enumeration, so the first match is kept.
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    }

    // The key is posted, not sent, so that it passes through the chooser's message loop, where
    // dialog handling turns Enter and Escape into the default button and Cancel. It goes to the
    // focused control when that lies inside the chooser, and otherwise to the chooser itself.
    static void pressKey(HWND chooser, WPARAM key)
    {
        HWND target = GetFocus();
        if (!target || !IsChild(chooser, target))
            target = chooser;
        PostMessageW(target, WM_KEYDOWN, key, 1);
        // The two top bits mark a key that was down and is now released, with a repeat count of
        // one.
        PostMessageW(target, WM_KEYUP, key, 0xC0000001);
    }

    // An entry of one of the chooser's lists picked, as the arrow keys pick it.
    static void pick(HWND chooser, int list, LRESULT index)
    {
        HWND box = GetDlgItem(chooser, list);
        // Setting the selection by message raises no CBN_SELCHANGE, so the notification is sent by
        // hand below. Without it the chooser would not learn of the change.
        SendMessageW(box, CB_SETCURSEL, WPARAM(index), 0);
        SendMessageW(chooser, WM_COMMAND, MAKEWPARAM(list, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(box));
    }

    static QString entry(HWND chooser, int list, LRESULT index)
    {
        // Zeroed first, so an index the list refuses, such as CB_ERR, gives an empty string.
        wchar_t text[LF_FACESIZE + 1] = {};
        SendDlgItemMessageW(chooser, list, CB_GETLBTEXT, WPARAM(index),
                            reinterpret_cast<LPARAM>(text));
        return QString::fromWCharArray(text);
    }

    // The first scalable face in the chooser's list other than the one it opened on.
    static LRESULT otherScalableFace(HWND chooser, const QString &preset)
    {
        const LRESULT count = SendDlgItemMessageW(chooser, cmb1, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            const LRESULT type = SendDlgItemMessageW(chooser, cmb1, CB_GETITEMDATA, WPARAM(i), 0);
            const QString face = entry(chooser, cmb1, i);
            // Faces starting with @ are the variants for vertical writing and are passed over.
            if ((LOWORD(type) & TRUETYPE_FONTTYPE) && face != preset && !face.startsWith(u'@'))
                return i;
        }
        return CB_ERR;
    }

    // Runs the step on the chooser once it is open, from within its own message loop;
    // a chooser that never opens is closed by the test's time-out.
    static void whenOpen(std::function<void(HWND)> step, bool *opened)
    {
        auto *timer = new QTimer;
        // With a look every 100 ms and 200 fruitless looks allowed, the timer gives up after about
        // 20 seconds.
        timer->setInterval(100);
        auto tries = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, step, opened, tries] {
            if (HWND chooser = openChooser()) {
                // Stopped before the step runs, because the step may let messages through and a
                // second tick would run it again.
                timer->stop();
                timer->deleteLater();
                *opened = true;
                step(chooser);
            } else if (++*tries > 200) {
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
    }

private slots:
    void initTestCase()
    {
        m_owner.resize(200, 100);
        m_owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_owner));
        m_owner.activateWindow();
    }

    void cancelLeavesTheFont()
    {
        QtDialogs dialogs;
        bool opened = false;
        whenOpen([](HWND chooser) { pressKey(chooser, VK_ESCAPE); }, &opened);
        const std::optional<QFont> chosen =
            dialogs.chooseFont(QFont(QStringLiteral("MS Sans Serif"), 8));
        QVERIFY(opened);
        QVERIFY(!chosen);
    }

    void faceAndSizePicked()
    {
        QtDialogs dialogs;
        bool opened = false;
        QString picked;
        bool boldShown = false;
        whenOpen(
            [&picked, &boldShown](HWND chooser) {
                const LRESULT face = otherScalableFace(chooser, QStringLiteral("MS Sans Serif"));
                picked = entry(chooser, cmb1, face);
                pick(chooser, cmb1, face);
                pick(chooser, cmb3,
                     SendDlgItemMessageW(chooser, cmb3, CB_FINDSTRINGEXACT, WPARAM(-1),
                                         reinterpret_cast<LPARAM>(L"14")));
                // The style list keeps what it offers of the style shown before.
                const LRESULT style = SendDlgItemMessageW(chooser, cmb2, CB_GETCURSEL, 0, 0);
                // The low word of the entry is compared as a weight: above 500 counts as bold, so
                // 700 does and 400 does not. It is read after the face was picked, since the
                // styles offered depend on the face.
                boldShown = LOWORD(SendDlgItemMessageW(chooser, cmb2, CB_GETITEMDATA, WPARAM(style),
                                                       0)) > FW_MEDIUM;
                pressKey(chooser, VK_RETURN);
            },
            &opened);
        QFont preset(QStringLiteral("MS Sans Serif"));
        preset.setPointSizeF(7.8);
        preset.setBold(true);
        const std::optional<QFont> chosen = dialogs.chooseFont(preset);
        QVERIFY(opened);
        // Empty if the list held no other scalable face, which would make the family comparison
        // below meaningless.
        QVERIFY(!picked.isEmpty());
        QVERIFY(chosen);
        QCOMPARE(chosen->family(), picked);
        QCOMPARE(chosen->pointSizeF(), 14.0);
        QCOMPARE(chosen->bold(), boldShown);
        QVERIFY(!chosen->italic());
    }

    void cancelLeavesTheColour()
    {
        QtDialogs dialogs;
        bool opened = false;
        whenOpen([](HWND chooser) { pressKey(chooser, VK_ESCAPE); }, &opened);
        const std::optional<QColor> chosen = dialogs.chooseColor(QColor(0xE0, 0xE0, 0xE0));
        QVERIFY(opened);
        QVERIFY(!chosen);
    }

    void colourPicked()
    {
        QtDialogs dialogs;
        bool opened = false;
        whenOpen(
            [](HWND chooser) {
                // Three different values, so that red and blue exchanged on the way back would
                // show.
                SetDlgItemInt(chooser, COLOR_RED, 12, FALSE);
                SetDlgItemInt(chooser, COLOR_GREEN, 34, FALSE);
                SetDlgItemInt(chooser, COLOR_BLUE, 200, FALSE);
                pressKey(chooser, VK_RETURN);
            },
            &opened);
        const std::optional<QColor> chosen = dialogs.chooseColor(QColor(0xE0, 0xE0, 0xE0));
        QVERIFY(opened);
        QVERIFY(chosen);
        QCOMPARE(*chosen, QColor(12, 34, 200));
    }
};

QTEST_MAIN(TestSystemChoosers)
#include "test_systemchoosers.moc"
