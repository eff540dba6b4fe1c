#include "platform/windowkeys.h"

#include "platform/accesskeyguard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void collectShortcuts(const QList<QAction *> &actions, QList<QKeySequence> &into)
{
    for (QAction *action : actions) {
        if (!action->shortcut().isEmpty())
            into.append(action->shortcut());
        if (action->menu())
            collectShortcuts(action->menu()->actions(), into);
    }
}

} // namespace

WindowKeys::WindowKeys(QWidget *window, QWidget *buttonArea)
    : QObject(window), m_window(window), m_buttonArea(buttonArea)
{
    AccessKeyGuard::install();
    qApp->installEventFilter(this);
}

void WindowKeys::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

void WindowKeys::setCancelButton(QPushButton *button)
{
    m_cancelButton = button;
}

bool WindowKeys::belongsHere(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->window() == m_window;
}

bool WindowKeys::isMenuShortcut(const QKeyEvent &event) const
{
    if (!m_menuBar)
        return false;
    QList<QKeySequence> shortcuts;
    collectShortcuts(m_menuBar->actions(), shortcuts);
    const QKeySequence pressed(event.keyCombination());
    return shortcuts.contains(pressed);
}

bool WindowKeys::menuBarActive() const
{
    return m_menuBar && QApplication::focusWidget() == m_menuBar && m_menuBar->activeAction();
}

QKeySequence WindowKeys::accessKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier)
        return {};
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(event.key())));
}

QAbstractButton *WindowKeys::buttonFor(const QKeySequence &accessKey) const
{
    if (accessKey.isEmpty())
        return nullptr;
    QAbstractButton *found = nullptr;
    for (QAbstractButton *button : m_buttonArea->findChildren<QAbstractButton *>()) {
        if (!button->isEnabled() || !button->isVisibleTo(m_window) ||
            QKeySequence::mnemonic(button->text()) != accessKey)
            continue;
        // Buttons that share a letter are left to the toolkit, which moves
        // the focus from one to the next as Windows does.
        if (found)
            return nullptr;
        found = button;
    }
    return found;
}

bool WindowKeys::menuBarHas(const QKeySequence &accessKey) const
{
    const QList<QAction *> entries = m_menuBar->actions();
    return std::any_of(entries.begin(), entries.end(), [&accessKey](QAction *entry) {
        return entry->isEnabled() && entry->isVisible() &&
               QKeySequence::mnemonic(entry->text()) == accessKey;
    });
}

QAction *WindowKeys::commandEntryFor(const QKeyEvent &event) const
{
    QAction *entry = nullptr;
    if (isEnter(event.key()) || event.key() == Qt::Key_Space) {
        entry = m_menuBar->activeAction();
    } else if (event.text().size() == 1 && !(event.modifiers() & ~Qt::AltModifier)) {
        const QKeySequence letter = QKeySequence::mnemonic(u'&' + event.text());
        for (QAction *candidate : m_menuBar->actions()) {
            if (!candidate->isEnabled() || !candidate->isVisible() ||
                QKeySequence::mnemonic(candidate->text()) != letter)
                continue;
            // Entries that share a letter are left to the menu bar, which
            // moves from one to the next.
            if (entry)
                return nullptr;
            entry = candidate;
        }
    }
    return entry && !entry->menu() && entry->isEnabled() ? entry : nullptr;
}

bool WindowKeys::takesAccessKey(const QKeyEvent &event) const
{
    const QKeySequence key = accessKey(event);
    if (key.isEmpty())
        return false;
    // In the active menu bar the letter picks a menu, as it does without Alt.
    if (menuBarActive())
        return menuBarHas(key);
    return buttonFor(key) != nullptr;
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_window->isVisible() || !belongsHere(watched))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        // A button's access key wins over a menu's with the same letter: an
        // accepted override keeps the shortcuts out, and the key press then
        // comes here (or to the active menu bar).
        if (takesAccessKey(key)) {
            event->accept();
            return true;
        }
        // Leaving the override unaccepted lets the menu entry's shortcut run.
        return isMenuShortcut(key);
    }
    if (event->type() == QEvent::FocusIn && watched != m_menuBar)
        m_focusBeforeMenuBar = static_cast<QWidget *>(watched);
    if (event->type() != QEvent::KeyPress)
        return false;
    return keyPressed(watched, *static_cast<QKeyEvent *>(event));
}

bool WindowKeys::keyPressed(QObject *receiver, QKeyEvent &key)
{
    // While the menu bar is active, Esc leaves it and Enter opens its
    // highlighted entry; the window's default and cancel buttons wait.
    if (menuBarActive()) {
        QAction *entry = commandEntryFor(key);
        if (!entry)
            return false;
        // A top-level entry that is a command runs as a menu entry does:
        // the menu bar is left first, so the focus is back where it was.
        if (m_focusBeforeMenuBar)
            m_focusBeforeMenuBar->setFocus(Qt::MenuBarFocusReason);
        else
            m_menuBar->clearFocus();
        entry->trigger();
        return true;
    }
    // Clicked at once, not after a pressed look as Qt's own access keys do,
    // so keys typed right after reach the window as the command left it.
    if (QAbstractButton *button = buttonFor(accessKey(key))) {
        button->click();
        return true;
    }
    if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    if (key.key() == Qt::Key_Escape) {
        if (m_cancelButton) {
            if (m_cancelButton->isEnabled())
                m_cancelButton->click();
            return true;
        }
        if (!escapeNotTaken)
            return false;
        escapeNotTaken();
        return true;
    }
    if (!isEnter(key.key()))
        return false;
    // The key goes to the focused control, which a window that is not yet
    // active has not told the application of.
    auto *button = qobject_cast<QAbstractButton *>(receiver);
    if (!button)
        button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    if (button && belongsHere(button)) {
        button->click();
        return true;
    }
    if (m_defaultButton && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return true;
    }
    if (enterNotTaken)
        enterNotTaken();
    return true;
}
