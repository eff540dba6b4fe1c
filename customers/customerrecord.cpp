#include "customers/customerrecord.h"

#include "base/codepage.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr std::array<int, CustomerRecord::FieldCount> Widths{10, 20, 20, 20, 30, 15, 2, 10, 14, 14};

// Running sum of the widths: the ID starts at 0, company at 10, last name at 30, and so on to the
// fax at 141, whose 14 bytes end the record at 155.
constexpr std::array<int, CustomerRecord::FieldCount> offsets()
{
    std::array<int, CustomerRecord::FieldCount> result{};
    int at = 0;
    for (int i = 0; i < CustomerRecord::FieldCount; ++i) {
        result[i] = at;
        at += Widths[i];
    }
    return result;
}

constexpr std::array<int, CustomerRecord::FieldCount> Offsets = offsets();
static_assert(Offsets.back() + Widths.back() == CustomerRecord::Length);

// A text read from the file carries its padding, so one typed after that
// padding is too long although the user's words would fit: the blanks give
// way before any of the words does.
QByteArray closeUpBlanks(QByteArray bytes, qsizetype width)
{
    while (bytes.size() > width && bytes.endsWith(' '))
        bytes.chop(1);
    if (bytes.size() <= width)
        return bytes;
    // The runs that can give blanks: the one at the start all of its own,
    // every other all but one.
    struct Run {
        qsizetype at, length, kept;
    };
    std::vector<Run> runs;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = at;
        while (end < bytes.size() && bytes.at(end) == ' ')
            ++end;
        const qsizetype kept = (at == 0) ? 0 : 1;
        if (end - at > kept)
            runs.push_back({at, end - at, kept});
        at = std::max(end, at + 1);
    }
    // The longest first (the padding, as a rule), the leftmost of equals;
    // each closes whole until the text fits.
    std::vector<std::size_t> order(runs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&runs](std::size_t a, std::size_t b) {
        return runs[a].length > runs[b].length;
    });
    std::vector<bool> closed(runs.size(), false);
    qsizetype size = bytes.size();
    for (std::size_t i : order) {
        if (size <= width)
            break;
        closed[i] = true;
        size -= runs[i].length - runs[i].kept;
    }
    QByteArray fitted;
    fitted.reserve(size);
    qsizetype from = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (!closed[i])
            continue;
        fitted.append(bytes.mid(from, runs[i].at + runs[i].kept - from));
        from = runs[i].at + runs[i].length;
    }
    fitted.append(bytes.mid(from));
    return fitted;
}

} // namespace

int CustomerRecord::width(Field field)
{
    return Widths[field];
}
int CustomerRecord::offset(Field field)
{
    return Offsets[field];
}

CustomerRecord::CustomerRecord() : m_bytes(Length, ' ')
{
}

CustomerRecord CustomerRecord::fromBytes(const QByteArray &bytes)
{
    CustomerRecord record;
    record.m_bytes.replace(0, std::min<qsizetype>(bytes.size(), Length), bytes.left(Length));
    return record;
}

QString CustomerRecord::field(Field field) const
{
    return fromCodePage(m_bytes.mid(offset(field), width(field)));
}

void CustomerRecord::setField(Field field, const QString &text)
{
    // Encoded first and then fitted, so the field holds exactly its width in
    // bytes whatever the text holds.
    QByteArray bytes = closeUpBlanks(toCodePage(text), width(field)).left(width(field));
    bytes.append(QByteArray(width(field) - bytes.size(), ' '));
    m_bytes.replace(offset(field), width(field), bytes);
}

QString CustomerRecord::unstorableCharacter(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ? 2
                : 1;
        const QString character = text.mid(i, length);
        if (character != u"?" && toCodePage(character) == "?")
            return character;
        i += length - 1;
    }
    return {};
}

int CustomerRecord::clickedCursorPosition(const QString &text, int clicked)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return int(std::min<qsizetype>(clicked, end));
}

void CustomerRecord::markDeleted()
{
    // Padding makes the asterisk and nine blanks replace the whole ID; the other fields keep their
    // bytes.
    setField(IdNumber, QStringLiteral("*"));
}
