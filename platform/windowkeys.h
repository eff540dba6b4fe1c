#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMenuBar;
class QPushButton;
class QWidget;

// The keys every window of the program handles the same way, taken before
// the focused control sees them: default and cancel buttons (Enter and Esc),
// access keys that press a button at once, and menu shortcuts that win over
// the text boxes' own keys (so Ctrl+C and Ctrl+X run the menu entries also
// while a box has the focus). A button's access key wins over a menu's with
// the same letter unless the focus is in the menu bar, as on Windows.
class WindowKeys : public QObject {
public:
    // buttonArea holds the buttons whose access keys the window takes.
    WindowKeys(QWidget *window, QWidget *buttonArea);

    void setMenuBar(QMenuBar *menuBar) { m_menuBar = menuBar; }
    void setDefaultButton(QPushButton *button);
    void setCancelButton(QPushButton *button);

    // Enter that neither a focused button nor the default button took.
    std::function<void()> enterNotTaken;
    // Esc in a window without a cancel button; left unset, the key goes on
    // to the focused control.
    std::function<void()> escapeNotTaken;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool belongsHere(QObject *object) const;
    bool isMenuShortcut(const QKeyEvent &event) const;
    // The focus is in the menu bar with an entry highlighted, after Alt or a
    // menu closed with Esc.
    bool menuBarActive() const;
    // Alt with one key, or the empty sequence.
    static QKeySequence accessKey(const QKeyEvent &event);
    // The one enabled, visible button whose access key this is.
    QAbstractButton *buttonFor(const QKeySequence &accessKey) const;
    bool menuBarHas(const QKeySequence &accessKey) const;
    bool takesAccessKey(const QKeyEvent &event) const;
    // The top-level entry without a menu that a key runs in the active menu
    // bar: Enter or Space on the highlighted one, or its letter.
    QAction *commandEntryFor(const QKeyEvent &event) const;
    bool keyPressed(QObject *receiver, QKeyEvent &key);

    QWidget *m_window;
    QWidget *m_buttonArea;
    QMenuBar *m_menuBar = nullptr;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QPushButton> m_cancelButton;
    QPointer<QWidget> m_focusBeforeMenuBar;
};
