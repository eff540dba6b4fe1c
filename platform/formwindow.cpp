#include "platform/formwindow.h"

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

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (!isVisible() || !belongsHere(watched))
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Leaving the override unaccepted lets the menu entry's shortcut run.
        return isMenuShortcut(*static_cast<QKeyEvent *>(event));
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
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
