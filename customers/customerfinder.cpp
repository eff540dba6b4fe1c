#include "customers/customerfinder.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// Read in blocks, so a full file of 32,767 records costs a handful of reads.
constexpr int BlockRecords = 4096;

// Letters that no decomposition takes apart but a user types plainly.
QString spellOut(QChar ch)
{
    switch (ch.unicode()) {
    case 0x00DF: // sharp s
        return QStringLiteral("ss");
    case 0x00C6:
    case 0x00E6:
        return QStringLiteral("ae");
    case 0x0152:
    case 0x0153:
        return QStringLiteral("oe");
    case 0x00D8:
    case 0x00F8:
        return QStringLiteral("o");
    case 0x00D0:
    case 0x00F0:
        return QStringLiteral("d");
    default:
        return QString(ch);
    }
}

bool isMark(QChar ch)
{
    const QChar::Category category = ch.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

} // namespace

QString CustomerFinder::fold(const QString &text)
{
    const bool plain =
        std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x80; });
    if (plain)
        return text.toCaseFolded();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (!isMark(ch))
            folded += spellOut(ch);
    }
    return folded.toCaseFolded();
}

QStringList CustomerFinder::words(const QString &typed)
{
    return fold(typed).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

void CustomerFinder::add(qint16 recordNumber, const CustomerRecord &record)
{
    if (record.isDeleted())
        return;
    QString folded;
    for (int field = 0; field < CustomerRecord::FieldCount; ++field) {
        if (field > 0)
            folded += u'\n';
        QString text = record.field(CustomerRecord::Field(field));
        while (text.endsWith(u' '))
            text.chop(1);
        folded += fold(text);
    }
    m_customers.push_back({recordNumber, record});
    m_folded.push_back(folded);
}

FileResult CustomerFinder::load(const CustomerFile &file)
{
    m_customers.clear();
    m_folded.clear();
    // The records Last and the backward search reach; a partial last record
    // counts when browsing reaches it.
    const int last = file.lastRecordNumber();
    for (int first = 1; first <= last; first += BlockRecords) {
        const int count = std::min(BlockRecords, last - first + 1);
        const FileRead<QByteArray> bytes = file.readRecords(first, count);
        if (!bytes.ok())
            return bytes.result;
        for (int i = 0; i < count; ++i)
            add(qint16(first + i),
                CustomerRecord::fromBytes(bytes.value.mid(qsizetype(i) * CustomerRecord::Length,
                                                          CustomerRecord::Length)));
    }
    return {};
}

std::vector<int> CustomerFinder::matches(const QString &typed) const
{
    const QStringList wanted = words(typed);
    std::vector<int> found;
    found.reserve(m_folded.size());
    for (int i = 0; i < int(m_folded.size()); ++i) {
        const QString &fields = m_folded[std::size_t(i)];
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&fields](const QString &word) {
            return fields.contains(word);
        });
        if (all)
            found.push_back(i);
    }
    return found;
}

std::vector<int> CustomerFinder::named(const QString &firstName, const QString &lastName) const
{
    std::vector<int> found;
    for (std::size_t i = 0; i < m_customers.size(); ++i) {
        const CustomerRecord &record = m_customers[i].record;
        if (record.field(CustomerRecord::FirstName) == firstName &&
            record.field(CustomerRecord::LastName) == lastName)
            found.push_back(int(i));
    }
    return found;
}
