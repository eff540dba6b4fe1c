#include "platform/formwindow.h"

#include "platform/accesskeyguard.h"
#include "platform/formlook.h"
#include "platform/screen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The parts of a classic window frame that the outer size in twips includes.
constexpr int FrameWidthPixels = 8;
constexpr int FrameHeightPixels = 30;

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

FormWindow::FormWindow(int widthTwips, int heightTwips, QWidget *parent)
    : QWidget(parent, Qt::Window), m_widthTwips(widthTwips), m_heightTwips(heightTwips)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_canvas = new QWidget(this);
    layout->addWidget(m_canvas, 1);
    updateFixedSize();
    AccessKeyGuard::install();
    qApp->installEventFilter(this);
}

QMenuBar *FormWindow::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setNativeMenuBar(false);
        layout()->setMenuBar(m_menuBar);
        updateFixedSize();
    }
    return m_menuBar;
}

void FormWindow::placeWidget(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
    reachOut(control->geometry());
}

void FormWindow::reachOut(const QRect &controlArea)
{
    m_extent = m_extent.expandedTo(QSize(controlArea.right() + 1, controlArea.bottom() + 1));
    updateFixedSize();
}

QSize FormWindow::controlAreaPixels() const
{
    // Should a control reach further than designed, the area grows to show
    // it whole.
    return QSize(std::max(twipsToPixels(m_widthTwips), m_extent.width()),
                 std::max(twipsToPixels(m_heightTwips), m_extent.height()));
}

int FormWindow::menuBarHeight() const
{
    if (!m_menuBar)
        return 0;
    // The bar's height follows its entries, which a window may add after its
    // controls, and it wraps to more rows on a narrow window.
    const int height = m_menuBar->heightForWidth(controlAreaPixels().width());
    return height > 0 ? height : m_menuBar->sizeHint().height();
}

QSize FormWindow::outerSizeTwips() const
{
    const QSize area = controlAreaPixels();
    return QSize(area.width() + FrameWidthPixels,
                 area.height() + menuBarHeight() + FrameHeightPixels) *
           TwipsPerPixel;
}

void FormWindow::updateFixedSize()
{
    // The designed size is the area the controls stand on, below the menu
    // bar; the layout puts the bar on top at whatever height its entries
    // need, so a fixed window stays exactly the bar and the designed area.
    const QSize area = controlAreaPixels();
    if (m_sizeable) {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        m_canvas->setMinimumSize(0, 0);
        m_canvas->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(area.width(), area.height() + menuBarHeight());
    } else {
        m_canvas->setFixedSize(area);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
}

QFrame *FormWindow::addLine(int x1, int y1, int x2, int y2, const QColor &colour, int widthPixels)
{
    QFrame *line = ::addLine(m_canvas, x1, y1, x2, y2, colour, widthPixels);
    reachOut(line->geometry());
    return line;
}

QFrame *addLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour,
                int widthPixels)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    const int left = twipsToPixels(std::min(x1, x2));
    const int top = twipsToPixels(std::min(y1, y2));
    const int width = std::max(widthPixels, twipsToPixels(std::abs(x2 - x1)));
    const int height = std::max(widthPixels, twipsToPixels(std::abs(y2 - y1)));
    line->setGeometry(left, top, width, height);
    return line;
}

void FormWindow::centreOn(const Screen &screen)
{
    layout()->activate();
    const QSize screenSize = screen.size();
    const QSize outer = outerSizeTwips();
    const float top = (float(screenSize.height() * TwipsPerPixel) - float(outer.height())) / 2.0f;
    const float left = (float(screenSize.width() * TwipsPerPixel) - float(outer.width())) / 2.0f;
    move(twipsToPixels(left), twipsToPixels(top));
}

void FormWindow::setSizeable(bool sizeable)
{
    m_sizeable = sizeable;
    updateFixedSize();
}

bool FormWindow::belongsHere(QObject *object) const
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->window() == this;
}

bool FormWindow::isMenuShortcut(const QKeyEvent &event) const
{
    if (!m_menuBar)
        return false;
    QList<QKeySequence> shortcuts;
    collectShortcuts(m_menuBar->actions(), shortcuts);
    const QKeySequence pressed(event.keyCombination());
    return shortcuts.contains(pressed);
}

bool FormWindow::menuBarActive() const
{
    return m_menuBar && QApplication::focusWidget() == m_menuBar && m_menuBar->activeAction();
}

QKeySequence FormWindow::accessKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier)
        return {};
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(event.key())));
}

QAbstractButton *FormWindow::buttonFor(const QKeySequence &accessKey) const
{
    if (accessKey.isEmpty())
        return nullptr;
    QAbstractButton *found = nullptr;
    for (QAbstractButton *button : m_canvas->findChildren<QAbstractButton *>()) {
        if (!button->isEnabled() || !button->isVisibleTo(this) ||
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

bool FormWindow::menuBarHas(const QKeySequence &accessKey) const
{
    const QList<QAction *> entries = m_menuBar->actions();
    return std::any_of(entries.begin(), entries.end(), [&accessKey](QAction *entry) {
        return entry->isEnabled() && entry->isVisible() &&
               QKeySequence::mnemonic(entry->text()) == accessKey;
    });
}

QAction *FormWindow::commandEntryFor(const QKeyEvent &event) const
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

bool FormWindow::takesAccessKey(const QKeyEvent &event) const
{
    const QKeySequence key = accessKey(event);
    if (key.isEmpty())
        return false;
    // In the active menu bar the letter picks a menu, as it does without Alt.
    if (menuBarActive())
        return menuBarHas(key);
    return buttonFor(key) != nullptr;
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!isVisible() || !belongsHere(watched))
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
    // While the menu bar is active, Esc leaves it and Enter opens its
    // highlighted entry; the form's default and cancel buttons wait.
    if (menuBarActive()) {
        QAction *entry = commandEntryFor(*static_cast<QKeyEvent *>(event));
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
    auto *key = static_cast<QKeyEvent *>(event);
    // Clicked at once, not after a pressed look as Qt's own access keys do,
    // so keys typed right after reach the window as the command left it.
    if (QAbstractButton *button = buttonFor(accessKey(*key))) {
        button->click();
        return true;
    }
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    if (key->key() == Qt::Key_Escape && m_cancelButton) {
        if (m_cancelButton->isEnabled())
            m_cancelButton->click();
        return true;
    }
    if (!isEnter(key->key()))
        return false;
    if (auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        button && belongsHere(button)) {
        button->click();
        return true;
    }
    if (m_defaultButton && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return true;
    }
    enterNotTaken();
    return true;
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The program itself only hides its windows, so every close is the user's.
    emit closedByUser();
    QWidget::closeEvent(event);
}

QPushButton *makeButton(const QString &caption, const QColor &face)
{
    auto *button = new QPushButton(caption);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    button->setPalette(palette);
    button->setAutoDefault(false);
    return button;
}
