#pragma once

#include <QObject>

// On Windows an Alt+letter that no access key or shortcut takes is refused
// with a beep; Qt would type the letter into the focused box, and the letter
// would then be stored. The guard drops such keys in every window of the
// program. Menus and the menu bar still see them, since there Alt+letter
// picks an entry.
class AccessKeyGuard : public QObject {
public:
    // Installs the application's one guard; later calls do nothing. Each
    // window installs it before its own key filter: the filter installed
    // last runs first, so a window takes its access keys before the guard
    // drops what is left.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
