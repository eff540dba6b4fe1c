#pragma once

#include "platform/formlook.h"

#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QAbstractButton;
class QAction;
class QFrame;
class QMenuBar;
class Screen;

// A window laid out as the program's forms are: the size of its control area and
// control places in twips, an optional menu bar above the controls, default and
// cancel buttons, and menu shortcuts that win over the text boxes' own keys
// (so Ctrl+C and Ctrl+X run the menu entries also while a box has the focus).
// A button's access key wins over a menu's with the same letter unless the
// focus is in the menu bar, as on Windows.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(int widthTwips, int heightTwips, QWidget *parent = nullptr);

    QMenuBar *menuBar();
    QWidget *canvas() const { return m_canvas; }

    // Places a control on the canvas, at a place and size given in twips.
    template <typename W> W *place(W *control, int left, int top, int width, int height)
    {
        control->setParent(m_canvas);
        placeWidget(control, left, top, width, height);
        return control;
    }
    void placeWidget(QWidget *control, int left, int top, int width, int height);

    // A horizontal or vertical rule between two points given in twips.
    QFrame *addLine(int x1, int y1, int x2, int y2, const QColor &colour, int widthPixels = 1);

    // The control area as designed.
    QSize designedSizeTwips() const { return {m_widthTwips, m_heightTwips}; }
    // The window with its title bar, borders and menu bar.
    QSize outerSizeTwips() const;
    // Middle of the screen from the outer size, top first then left, in twips
    // in single precision.
    void centreOn(const Screen &screen);
    // A window the user may resize keeps its designed size as its start.
    void setSizeable(bool sizeable);

    void setDefaultButton(QPushButton *button) { m_defaultButton = button; }
    void setCancelButton(QPushButton *button) { m_cancelButton = button; }

signals:
    // The user closed the window from its title bar.
    void closedByUser();

protected:
    // Enter that neither a focused button nor the default button took.
    virtual void enterNotTaken() {}
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void reachOut(const QRect &controlArea);
    void updateFixedSize();
    QSize controlAreaPixels() const;
    int menuBarHeight() const;
    bool belongsHere(QObject *object) const;
    bool isMenuShortcut(const QKeyEvent &event) const;
    // The focus is in the menu bar with an entry highlighted, after Alt or a
    // menu closed with Esc.
    bool menuBarActive() const;
    // Alt with one key, or the empty sequence.
    static QKeySequence accessKey(const QKeyEvent &event);
    // The one enabled, visible button whose access key this is.
    QAbstractButton *buttonFor(const QKeySequence &accessKey) const;
    bool menuBarHas(const QKeySequence &accessKey) const;
    bool takesAccessKey(const QKeyEvent &event) const;
    // The top-level entry without a menu that a key runs in the active menu
    // bar: Enter or Space on the highlighted one, or its letter.
    QAction *commandEntryFor(const QKeyEvent &event) const;

    int m_widthTwips;
    int m_heightTwips;
    QSize m_extent;
    bool m_sizeable = false;
    QMenuBar *m_menuBar = nullptr;
    QWidget *m_canvas = nullptr;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QPushButton> m_cancelButton;
    QPointer<QWidget> m_focusBeforeMenuBar;
};

// A rule between two points in twips on any widget.
QFrame *addLine(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &colour,
                int widthPixels = 1);

// A light grey button drawn so that its face colour shows.
QPushButton *makeButton(const QString &caption, const QColor &face);
