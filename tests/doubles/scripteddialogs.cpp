/*
 * Answers boxes from a queue the test fills beforehand. Every box goes through next(), which
 * records it, runs the whileShown hook and takes the front answer; the calling method then checks
 * the answer's type and treats a wrong one as No, cancelled or empty. Progress stays outside the
 * queue and is steered by a step limit instead.
 */
#include "doubles/scripteddialogs.h"

#include "platform/workprogress.h"

namespace {
class ScriptedProgress final : public WorkProgress {
public:
    explicit ScriptedProgress(ScriptedDialogs &dialogs) : m_dialogs(dialogs) {}
    bool carryOn(int) override
    {
        // The counter belongs to the dialogs object, so steps add up over several progress
        // displays.
        ++m_dialogs.progressSteps;
        // With a limit of 2, steps 1 and 2 go on and step 3 stops; 0 stops at the first step, and
        // a negative limit never does.
        return m_dialogs.cancelProgressAfter < 0 ||
               m_dialogs.progressSteps <= m_dialogs.cancelProgressAfter;
    }

private:
    // Held by reference, so the dialogs object must outlive the progress it hands out.
    ScriptedDialogs &m_dialogs;
};
} // namespace

QVariant ScriptedDialogs::next(Kind kind, const QString &text, const QString &title,
                               const QString &offered)
{
    shown.append({kind, text, dialogTitle(title), offered});
    // Runs before the answer is taken, while the box would still be open.
    if (whileShown)
        whileShown(shown.last());
    // These boxes have nothing to decide and use up no answer, so a script lists answers only for
    // the others.
    if (kind == Kind::Message || kind == Kind::Warning)
        return {};
    // An unplanned box is counted and gets an invalid value, which the callers read as a refusal,
    // so the test runs on and can check unscripted.
    if (m_answers.isEmpty()) {
        ++unscripted;
        return {};
    }
    return m_answers.takeFirst();
}

void ScriptedDialogs::showMessage(const QString &text, const QString &title)
{
    next(Kind::Message, text, title);
}

void ScriptedDialogs::showWarning(const QString &text, const QString &title)
{
    next(Kind::Warning, text, title);
}

bool ScriptedDialogs::askOkCancel(const QString &text, const QString &title)
{
    const QVariant answer = next(Kind::OkCancel, text, title);
    // The type is checked first because toBool() would also turn a text such as "yes" into true.
    return answer.typeId() == QMetaType::Bool && answer.toBool();
}

bool ScriptedDialogs::askYesNo(const QString &text, const QString &title)
{
    const QVariant answer = next(Kind::YesNo, text, title);
    return answer.typeId() == QMetaType::Bool && answer.toBool();
}

bool ScriptedDialogs::askYesNoDefaultYes(const QString &text, const QString &title)
{
    const QVariant answer = next(Kind::YesNoDefaultYes, text, title);
    return answer.typeId() == QMetaType::Bool && answer.toBool();
}

QString ScriptedDialogs::askText(const QString &prompt, const QString &title,
                                 const QString &offered)
{
    const QVariant answer = next(Kind::Text, prompt, title, offered);
    // A list, whatever it holds, stands for accepting the offered text unchanged.
    if (answer.typeId() == QMetaType::QVariantList)
        return offered;
    return answer.typeId() == QMetaType::QString ? answer.toString() : QString();
}

std::optional<QFont> ScriptedDialogs::chooseFont(const QFont &preset)
{
    // Stored before the box is shown, so the whileShown hook can already read it.
    lastFontPreset = preset;
    const QVariant answer = next(Kind::Font, {}, {});
    if (answer.typeId() != QMetaType::QFont)
        return std::nullopt;
    return answer.value<QFont>();
}

std::optional<QColor> ScriptedDialogs::chooseColor(const QColor &preset)
{
    lastColourPreset = preset;
    const QVariant answer = next(Kind::Colour, {}, {});
    // An exact type match is required: a colour name given as text counts as cancelled.
    if (answer.typeId() != QMetaType::QColor)
        return std::nullopt;
    return answer.value<QColor>();
}

QString ScriptedDialogs::chooseSaveFile(const QString &title, const QString &suggested,
                                        const QString &)
{
    const QVariant answer = next(Kind::SaveFile, suggested, title);
    return answer.typeId() == QMetaType::QString ? answer.toString() : QString();
}

QString ScriptedDialogs::chooseOpenFile(const QString &title, const QString &folder,
                                        const QString &)
{
    const QVariant answer = next(Kind::OpenFile, folder, title);
    return answer.typeId() == QMetaType::QString ? answer.toString() : QString();
}

std::unique_ptr<WorkProgress> ScriptedDialogs::showProgress(const QString &label, const QString &)
{
    progressLabels.append(label);
    return std::make_unique<ScriptedProgress>(*this);
}
