/*
 * Maps the ten customer fields onto fixed byte ranges of one record and converts their text to and
 * from the code page. Both tables follow the order of the Field enum.
 */
#include "customers/customerrecord.h"

#include "base/codepage.h"

#include <array>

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
    QByteArray bytes = toCodePage(text).left(width(field));
    bytes.append(QByteArray(width(field) - bytes.size(), ' '));
    m_bytes.replace(offset(field), width(field), bytes);
}

void CustomerRecord::markDeleted()
{
    // Padding makes the asterisk and nine blanks replace the whole ID; the other fields keep their
    // bytes.
    setField(IdNumber, QStringLiteral("*"));
}
