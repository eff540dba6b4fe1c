#pragma once

#include "platform/dialogs.h"
#include "platform/lastactivewindow.h"

class QDialog;

// The real boxes: QMessageBox, QInputDialog, and for fonts and colours
// Windows' own choosers there (systemchoosers.h), QFontDialog and QColorDialog
// elsewhere; each over the program's last active window and wide enough for
// its whole title. Texts show as they stand, never as markup.
class QtDialogs final : public Dialogs {
public:
    void showMessage(const QString &text, const QString &title = {}) override;
    void showWarning(const QString &text, const QString &title = {}) override;
    bool askOkCancel(const QString &text, const QString &title = {}) override;
    bool askYesNo(const QString &text, const QString &title = {}) override;
    bool askYesNoDefaultYes(const QString &text, const QString &title = {}) override;
    QString askText(const QString &prompt, const QString &title = {},
                    const QString &offered = {}) override;
    std::optional<QFont> chooseFont(const QFont &preset) override;
    std::optional<QColor> chooseColor(const QColor &preset) override;
    QString chooseSaveFile(const QString &title, const QString &suggested,
                           const QString &filter) override;
    QString chooseOpenFile(const QString &title, const QString &folder,
                           const QString &filter) override;
    std::unique_ptr<WorkProgress> showProgress(const QString &label,
                                               const QString &title = {}) override;

    // The width a box needs for its title in the title bar, beside the
    // bar's icon and buttons.
    static int titleWidth(const QDialog &box);
    // Every input box has this width at least, so a row of questions shows
    // as boxes of one size.
    static constexpr int InputBoxWidth = 360;

private:
    int runBox(int icon, const QString &text, const QString &title, int buttons, int defaultButton);

    LastActiveWindow m_lastActive;
};
