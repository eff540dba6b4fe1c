#pragma once

#include "platform/workprogress.h"

#include <QElapsedTimer>
#include <QProgressDialog>

class QWidget;

// A modal progress box that appears only when the task runs longer than half
// a second. Until it is up, the task sees no keys or clicks: they wait in the
// queue, so nothing else can start in the middle of it.
class QtWorkProgress final : public WorkProgress {
public:
    QtWorkProgress(const QString &label, const QString &title, QWidget *parent);

    bool carryOn(int page) override;

private:
    QProgressDialog m_box;
    QString m_label;
    QElapsedTimer m_sinceLook; // when events were last looked at
    int m_page = 0;
};
