#include "platform/formwindow.h"

#include "platform/formlook.h"
#include "platform/screen.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// The parts of a classic window frame that the outer size in twips includes.
constexpr int FrameWidthPixels = 8;
constexpr int FrameHeightPixels = 30;

} // namespace

FormWindow::FormWindow(const WindowDesign &design, QWidget *parent)
    : QWidget(parent, Qt::Window),
      TwipsWindow(this, new QWidget(this), design, [this] { updateFixedSize(); })
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(canvas(), 1);
    updateFixedSize();
    keys().enterNotTaken = [this] { enterNotTaken(); };
}

QMenuBar *FormWindow::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setNativeMenuBar(false);
        layout()->setMenuBar(m_menuBar);
        keys().setMenuBar(m_menuBar);
        updateFixedSize();
    }
    return m_menuBar;
}

int FormWindow::menuBarHeight() const
{
    if (!m_menuBar)
        return 0;
    // The bar's height follows its entries, which a window may add after its
    // controls, and it wraps to more rows on a narrow window.
    const int height = m_menuBar->heightForWidth(placement().sizePixels().width());
    return height > 0 ? height : m_menuBar->sizeHint().height();
}

QSize FormWindow::outerSizeTwips() const
{
    const QSize area = placement().sizePixels();
    return QSize(area.width() + FrameWidthPixels,
                 area.height() + menuBarHeight() + FrameHeightPixels) *
           TwipsPerPixel;
}

void FormWindow::updateFixedSize()
{
    // The designed size is the area the controls stand on, below the menu
    // bar; the layout puts the bar on top at whatever height its entries
    // need, so the window stays exactly the bar and the designed area.
    if (!layout())
        return;
    canvas()->setFixedSize(placement().sizePixels());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The program itself only hides its windows, so every close is the user's.
    emit closedByUser();
    QWidget::closeEvent(event);
}
