#include "customers/customerrecord.h"

#include "base/codepage.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, CustomerRecord::FieldCount> Widths{10, 20, 20, 20, 30, 15, 2, 10, 14, 14};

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
    while (bytes.size() > width) {
        // The longest run that can give a blank: one at the start, or one of
        // two blanks or more elsewhere.
        qsizetype bestAt = -1;
        qsizetype bestLength = 0;
        for (qsizetype at = 0; at < bytes.size();) {
            if (bytes.at(at) != ' ') {
                ++at;
                continue;
            }
            qsizetype end = at;
            while (end < bytes.size() && bytes.at(end) == ' ')
                ++end;
            const qsizetype spare = (at == 0) ? end - at : end - at - 1;
            if (spare > 0 && end - at > bestLength) {
                bestAt = at;
                bestLength = end - at;
            }
            at = end;
        }
        if (bestAt < 0)
            break;
        const qsizetype keep = (bestAt == 0) ? 0 : 1;
        bytes.remove(bestAt + keep, bestLength - keep);
    }
    return bytes;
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
    setField(IdNumber, QStringLiteral("*"));
}
