#pragma once

#include "platform/controltable.h"
#include "platform/twipsplacement.h"
#include "platform/windowkeys.h"

#include <QSize>

class QPushButton;

// What both kinds of the program's windows (forms and modal boxes) are built
// with: one area laid out in twips, the controls its table declares, and one
// way of taking the keys.
class TwipsWindow {
public:
    // The area the controls stand on.
    QWidget *canvas() const { return m_placement.area(); }
    // The control area as designed.
    QSize designedSizeTwips() const { return m_placement.designedSizeTwips(); }

    // Places a control on the canvas, at a place and size given in twips.
    template <typename W> W *place(W *control, int left, int top, int width, int height)
    {
        m_placement.place(control, left, top, width, height);
        return control;
    }
    // A horizontal or vertical rule between two points given in twips.
    QFrame *addLine(int x1, int y1, int x2, int y2, const QColor &colour, int widthPixels = 1)
    {
        return m_placement.addLine(x1, y1, x2, y2, colour, widthPixels);
    }

    // The controls the window's table declared, in the table's order.
    const ControlTable &controls() const { return m_controls; }

    void setDefaultButton(QPushButton *button) { m_keys->setDefaultButton(button); }
    void setCancelButton(QPushButton *button) { m_keys->setCancelButton(button); }

protected:
    TwipsWindow(QWidget *window, QWidget *canvas, const WindowDesign &design,
                std::function<void()> grown);
    ~TwipsWindow() = default;

    void buildControls(std::span<const ControlRow> rows, const ControlTable::Maker &maker = {})
    {
        m_controls.build(m_placement, rows, maker);
    }
    void buildMenuRows(QMenuBar *bar, std::span<const MenuRow> rows)
    {
        m_controls.buildMenus(bar, rows);
    }
    WindowKeys &keys() { return *m_keys; }
    TwipsPlacement &placement() { return m_placement; }
    const TwipsPlacement &placement() const { return m_placement; }

private:
    TwipsPlacement m_placement;
    ControlTable m_controls;
    WindowKeys *m_keys;
};
