#pragma once

#include <QObject>
#include <QRect>
#include <QWidget>
#include <vector>

// Lets a sizeable window's controls follow its size: each control keeps the
// distance it has now to the window's edges that it is anchored to. Anchored
// left and right it widens with the window, anchored right only it moves.
class EdgeAnchors final : public QObject {
    Q_OBJECT
public:
    explicit EdgeAnchors(QWidget *window);

    void anchor(QWidget *control, Qt::Edges edges);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Anchored {
        QWidget *control;
        Qt::Edges edges;
        QRect designed;
    };
    void follow(const QSize &size);

    QWidget *m_window;
    QSize m_designedSize;
    std::vector<Anchored> m_controls;
};
