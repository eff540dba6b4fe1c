#pragma once

#include "platform/formlook.h"
#include "platform/twipswindow.h"

#include <QAction>
#include <QWidget>
#include <initializer_list>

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
    // An entry of that menu bar: the member that keeps it, its name in the
    // table and the handler it runs when chosen.
    template <class Window> struct MenuEntry {
        QAction **member;
        QStringView name;
        void (Window::*handler)();
    };
    template <class Window> void takeMenuEntries(std::initializer_list<MenuEntry<Window>> entries)
    {
        for (const MenuEntry<Window> &entry : entries) {
            controls().take(*entry.member, entry.name);
            connect(*entry.member, &QAction::triggered, static_cast<Window *>(this), entry.handler);
        }
    }
    // Enter that neither a focused button nor the default button took.
    virtual void enterNotTaken() {}
    void closeEvent(QCloseEvent *event) override;

private:
    void updateFixedSize();
    int menuBarHeight() const;

    QMenuBar *m_menuBar = nullptr;
};
