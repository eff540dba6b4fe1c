#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>

// Answers the boxes in the order scripted and records every box shown. A box
// asked with nothing scripted is answered as Cancel and counted, so a test
// can check that nothing unexpected was asked.
class ScriptedDialogs final : public Dialogs {
public:
    enum class Kind {
        Message,
        Warning,
        OkCancel,
        YesNo,
        YesNoDefaultYes,
        Text,
        Font,
        Colour,
        SaveFile,
        OpenFile
    };
    struct Shown {
        Kind kind;
        QString text;
        QString title;   // as shown, "Tesk" for an untitled box
        QString offered; // the text an input box opened on
    };

    ScriptedDialogs &answerOk() { return script(true); }
    ScriptedDialogs &answerCancel() { return script(QVariant()); }
    ScriptedDialogs &answerYes() { return script(true); }
    ScriptedDialogs &answerNo() { return script(false); }
    ScriptedDialogs &answerText(const QString &text) { return script(text); }
    // Enter on an input box: the text it was opened on.
    ScriptedDialogs &answerOffered() { return script(QVariantList()); }
    ScriptedDialogs &answerFont(const QFont &font) { return script(font); }
    ScriptedDialogs &answerColour(const QColor &colour) { return script(colour); }
    // A file chooser's answer; the path it was opened on is the box's text.
    ScriptedDialogs &answerFile(const QString &path) { return script(path); }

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
    // The progress is not counted among the boxes shown: it shows only
    // when a task runs long.
    std::unique_ptr<WorkProgress> showProgress(const QString &label,
                                               const QString &title = {}) override;

    QList<Shown> shown;
    // Runs while each box is up, to look at the windows behind it.
    std::function<void(const Shown &)> whileShown;
    QFont lastFontPreset;
    QColor lastColourPreset;
    int unscripted = 0;
    // Progress: how many were started, how often each was told of a step,
    // and after how many steps the user presses Cancel (never when negative).
    QStringList progressLabels;
    int progressSteps = 0;
    int cancelProgressAfter = -1;
    int pendingAnswers() const { return int(m_answers.size()); }
    // Forgets what was shown (the script stays).
    void clearShown() { shown.clear(); }

private:
    ScriptedDialogs &script(const QVariant &answer)
    {
        m_answers.append(answer);
        return *this;
    }
    QVariant next(Kind kind, const QString &text, const QString &title,
                  const QString &offered = {});

    QList<QVariant> m_answers;
};
