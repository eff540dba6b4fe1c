#pragma once

#include "platform/dialogs.h"

// The real boxes: QMessageBox, QInputDialog, QFontDialog and QColorDialog,
// parented to the program's active window.
class QtDialogs final : public Dialogs {
public:
    void showMessage(const QString &text, const QString &title = {}) override;
    void showWarning(const QString &text, const QString &title = {}) override;
    bool askOkCancel(const QString &text, const QString &title = {}) override;
    bool askYesNo(const QString &text, const QString &title = {}) override;
    QString askText(const QString &prompt, const QString &title = {}) override;
    std::optional<QFont> chooseFont(const QFont &preset) override;
    std::optional<QColor> chooseColor(const QColor &preset) override;
};
