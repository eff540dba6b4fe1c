/*
 * Box calls go through record(), which appends an entry to asked and hands it back for the caller
 * to fill in with the outcome. The coins, texts, fonts and colours are drawn from the one
 * generator m_random, so adding, dropping or reordering a draw changes the later answers of a
 * seed. Messages, file boxes and progress draw nothing, and progress is not recorded either.
 */
#include "doubles/randomdialogs.h"

#include "platform/workprogress.h"

namespace {
class GoingOn final : public WorkProgress {
public:
    bool carryOn(int) override { return true; }
};
} // namespace

namespace {

// What a user might type into an input box: nothing, words, blanks, numbers,
// a comma, a double quote, a character outside plain ASCII.
const QStringList TypedTexts = {QString(),
                                QStringLiteral("Tile Setting"),
                                QStringLiteral("  "),
                                QStringLiteral("42"),
                                QStringLiteral("Doors, Trim"),
                                QStringLiteral("6\" Pipe"),
                                QStringLiteral("Caf\u00e9"),
                                QStringLiteral("Acme Builders & Sons Roofing")};

} // namespace

// The reference points into asked and holds only until the next append, so a caller must finish
// with it before another box is recorded.
RandomDialogs::Asked &RandomDialogs::record(Kind kind, const QString &text, const QString &title)
{
    asked.append({kind, text, dialogTitle(title), false, {}});
    return asked.last();
}

void RandomDialogs::showMessage(const QString &text, const QString &title)
{
    record(Kind::Message, text, title).accepted = true;
}

void RandomDialogs::showWarning(const QString &text, const QString &title)
{
    record(Kind::Warning, text, title).accepted = true;
}

bool RandomDialogs::askOkCancel(const QString &text, const QString &title)
{
    // The assignment's own value is returned, so the record and the caller get the same answer.
    return record(Kind::OkCancel, text, title).accepted = coin();
}

bool RandomDialogs::askYesNo(const QString &text, const QString &title)
{
    return record(Kind::YesNo, text, title).accepted = coin();
}

bool RandomDialogs::askYesNoDefaultYes(const QString &text, const QString &title)
{
    // The default button has no weight here: Yes and No stay equally likely.
    return askYesNo(text, title);
}

QString RandomDialogs::askText(const QString &prompt, const QString &title, const QString &)
{
    Asked &box = record(Kind::Text, prompt, title);
    box.answer = TypedTexts.at(m_random.bounded(int(TypedTexts.size())));
    // An empty text counts as a cancelled box, while the entry of two blanks counts as accepted.
    box.accepted = !box.answer.isEmpty();
    return box.answer;
}

std::optional<QFont> RandomDialogs::chooseFont(const QFont &preset)
{
    Asked &box = record(Kind::Font, {}, {});
    // A refusal uses one draw and a chosen font four, so the outcome also shifts what later boxes
    // get.
    if (!(box.accepted = coin()))
        return std::nullopt;
    QFont font = preset;
    // bounded(20) gives 0 to 19, so sizes run from 6 to 25 points.
    font.setPointSizeF(6 + m_random.bounded(20));
    font.setBold(coin());
    font.setItalic(coin());
    return font;
}

std::optional<QColor> RandomDialogs::chooseColor(const QColor &)
{
    Asked &box = record(Kind::Colour, {}, {});
    if (!(box.accepted = coin()))
        return std::nullopt;
    // The bound is exclusive, so the value runs from 0 to 0xFFFFFF, and fromRgb makes the colour
    // opaque.
    return QColor::fromRgb(m_random.bounded(0x1000000));
}

// A random road never reads or writes a file of its own choosing.
QString RandomDialogs::chooseSaveFile(const QString &title, const QString &suggested,
                                      const QString &)
{
    record(Kind::File, suggested, title).accepted = false;
    return {};
}

QString RandomDialogs::chooseOpenFile(const QString &title, const QString &folder, const QString &)
{
    record(Kind::File, folder, title).accepted = false;
    return {};
}

std::unique_ptr<WorkProgress> RandomDialogs::showProgress(const QString &, const QString &)
{
    return std::make_unique<GoingOn>();
}
