#pragma once

#include "platform/twipswindow.h"

#include <QDialog>

// A modal box laid out in twips, as the program's forms are: the designed
// size is the area the controls stand on, at a designed place on the screen.
// Should a control reach further, the box grows to show it whole. Esc does
// nothing unless the box has a cancel button.
class TwipsDialog : public QDialog, public TwipsWindow {
    Q_OBJECT
public:
    enum class Border { Fixed, Sizeable };

    TwipsDialog(const WindowDesign &design, Border border, QWidget *parent = nullptr);

private:
    void fitToControls();

    Border m_border;
};
