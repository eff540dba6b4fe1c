#pragma once

#include "platform/programinfo.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <optional>

class WorkProgress;

// The modal boxes the windows ask the user through. An empty title shows the
// program's title.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // OK button, no icon.
    virtual void showMessage(const QString &text, const QString &title = {}) = 0;
    // OK button with the exclamation icon.
    virtual void showWarning(const QString &text, const QString &title = {}) = 0;
    // OK and Cancel, no icon; true for OK.
    virtual bool askOkCancel(const QString &text, const QString &title = {}) = 0;
    // Yes and No, exclamation icon, No the default; true for Yes.
    virtual bool askYesNo(const QString &text, const QString &title = {}) = 0;
    // Yes and No, question icon, Yes the default; true for Yes.
    virtual bool askYesNoDefaultYes(const QString &text, const QString &title = {}) = 0;
    // Single-line input box opened on the text offered (empty by default),
    // selected, so Enter keeps it and typing replaces it; the empty text on
    // Cancel.
    virtual QString askText(const QString &prompt, const QString &title = {},
                            const QString &offered = {}) = 0;
    // Font and colour choosers opened on a preset; empty on Cancel.
    virtual std::optional<QFont> chooseFont(const QFont &preset) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &preset) = 0;
    // The system's file chooser: for a file to write, opened on a suggested
    // path (it asks before a file is replaced), or for one to read, opened
    // in a folder; filter as "Kind (*.ext)". The path taken, empty on Cancel.
    virtual QString chooseSaveFile(const QString &title, const QString &suggested,
                                   const QString &filter) = 0;
    virtual QString chooseOpenFile(const QString &title, const QString &folder,
                                   const QString &filter) = 0;
    // The progress of a long task, shown with a Cancel button once it runs
    // longer than half a second; it goes when the object is dropped.
    virtual std::unique_ptr<WorkProgress> showProgress(const QString &label,
                                                       const QString &title = {}) = 0;
};

inline QString dialogTitle(const QString &title)
{
    return title.isEmpty() ? applicationTitle() : title;
}
