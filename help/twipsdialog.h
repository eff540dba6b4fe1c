#pragma once

#include <QDialog>

class QFrame;
class QKeyEvent;

// A modal box laid out in twips, as the program's forms are: an outer size
// and a place on the screen, controls placed by left, top, width and height.
class TwipsDialog : public QDialog {
    Q_OBJECT
public:
    TwipsDialog(int left, int top, int widthTwips, int heightTwips, bool sizeable,
                QWidget *parent = nullptr);

    template <typename W> W *place(W *control, int left, int top, int width, int height)
    {
        control->setParent(this);
        placeWidget(control, left, top, width, height);
        return control;
    }
    void placeWidget(QWidget *control, int left, int top, int width, int height);
    // A horizontal or vertical rule between two points given in twips.
    QFrame *addLine(int x1, int y1, int x2, int y2, const QColor &colour, int widthPixels = 1);
    // Called once the controls are placed: the designed outer sizes leave
    // too little room under the title bar for the lowest controls, so the
    // box grows downwards until every control shows whole.
    void fitControls();

protected:
    // Esc does nothing unless the box has a cancel button.
    virtual void escapePressed() {}
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_sizeable;
};
