#pragma once

#include "platform/formlook.h"
#include "platform/twipswindow.h"

#include <QWidget>

class QMenuBar;
class Screen;

// A window laid out as the program's forms are: the size of its control area and
// control places in twips, an optional menu bar above the controls, and the
// program's keys (see WindowKeys).
class FormWindow : public QWidget, public TwipsWindow {
    Q_OBJECT
public:
    explicit FormWindow(const WindowDesign &design, QWidget *parent = nullptr);

    QMenuBar *menuBar();

    // The window with its title bar, borders and menu bar.
    QSize outerSizeTwips() const;
    // Middle of the screen from the outer size, top first then left, in twips
    // in single precision.
    void centreOn(const Screen &screen);

signals:
    // The user closed the window from its title bar.
    void closedByUser();

protected:
    // The menu bar as the window's table declares it.
    void buildMenuBar(std::span<const MenuRow> rows) { buildMenuRows(menuBar(), rows); }
    // Enter that neither a focused button nor the default button took.
    virtual void enterNotTaken() {}
    void closeEvent(QCloseEvent *event) override;

private:
    void updateFixedSize();
    int menuBarHeight() const;

    QMenuBar *m_menuBar = nullptr;
};
