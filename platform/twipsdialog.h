#pragma once

#include <QDialog>

class QFrame;
class QKeyEvent;

// A modal box laid out in twips, as the program's forms are: the designed
// size is the area the controls stand on, at a designed place on the screen,
// with controls placed by left, top, width and height. Should a control reach
// further, the box grows to show it whole.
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

protected:
    // Esc does nothing unless the box has a cancel button.
    virtual void escapePressed() {}
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reachOut(const QRect &controlArea);

    bool m_sizeable;
};
