#include "platform/qtworkprogress.h"

#include "platform/dialogs.h"

#include <QCoreApplication>

namespace {
constexpr int ShowAfterMs = 500;
// Often enough that the box shows and Cancel answers at once, rarely enough
// that a long document is not slowed down by it.
constexpr int LookEveryMs = 30;
} // namespace

QtWorkProgress::QtWorkProgress(const QString &label, const QString &title, QWidget *parent)
    : m_box(label, QStringLiteral("Cancel"), 0, 0, parent), m_label(label)
{
    m_box.setWindowTitle(dialogTitle(title));
    m_box.setWindowModality(Qt::ApplicationModal);
    m_box.setAutoClose(false);
    m_box.setAutoReset(false);
    m_box.setMinimumDuration(ShowAfterMs);
    // The half second counts from here; the box's own timer shows it then.
    m_box.setValue(0);
    m_sinceLook.start();
}

bool QtWorkProgress::carryOn(int page)
{
    if (m_sinceLook.elapsed() < LookEveryMs)
        return !m_box.wasCanceled();
    m_sinceLook.restart();
    if (page != m_page) {
        m_page = page;
        m_box.setLabelText(m_label + QStringLiteral("\nPage %1").arg(page));
    }
    QCoreApplication::processEvents(m_box.isVisible() ? QEventLoop::AllEvents
                                                      : QEventLoop::ExcludeUserInputEvents);
    return !m_box.wasCanceled();
}
