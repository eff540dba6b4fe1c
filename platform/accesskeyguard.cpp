#include "platform/accesskeyguard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

void AccessKeyGuard::install()
{
    static QPointer<AccessKeyGuard> installed;
    if (installed || !qApp)
        return;
    installed = new AccessKeyGuard(qApp);
    qApp->installEventFilter(installed);
}

bool AccessKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
#ifdef Q_OS_MACOS
    // There Option (Alt) with a letter types a character of the keyboard
    // layout; there is no access key to miss.
    Q_UNUSED(watched);
    Q_UNUSED(event);
    return false;
#else
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Ctrl+Alt is AltGr on Windows keyboards, which types characters.
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier))
        return false;
    if (key->text().isEmpty() || !key->text().front().isPrint())
        return false;
    return !qobject_cast<QMenuBar *>(watched) && !qobject_cast<QMenu *>(watched);
#endif
}
