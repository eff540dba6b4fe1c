#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Remembers which of the program's windows was active last, so that a box
// opened while no window is active (just after another box closed, or at
// start-up before the first window shows) still has a window to sit over.
// The boxes themselves never count.
class LastActiveWindow final : public QObject {
    Q_OBJECT
public:
    explicit LastActiveWindow(QObject *parent = nullptr);

    // The active window, else the latest one still on screen, else the
    // latest one still there, else the first main window made.
    QWidget *window() const;

    static bool isBox(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void remember(QWidget *window);

    QList<QPointer<QWidget>> m_latestFirst;
};
