/*
 * Writes lists of texts as quoted, comma-separated lines and reads them back item by item. The
 * reader owns the bytes and moves one position forward through them, so line ends separate items
 * just as commas do and callers must know how many items belong together.
 */
#include "base/quotedline.h"

#include "base/codepage.h"

QByteArray WriteQuotedLine(const QStringList &items)
{
    QByteArray line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            line += ',';
        line += '"' + toCodePage(items.at(i)) + '"';
    }
    line += "\r\n";
    return line;
}

QuotedItemReader::QuotedItemReader(QByteArray bytes) : m_bytes(std::move(bytes))
{
}

bool QuotedItemReader::atEnd() const
{
    return m_pos >= m_bytes.size();
}

QString QuotedItemReader::ReadQuotedItem()
{
    const qsizetype size = m_bytes.size();
    while (m_pos < size && (m_bytes.at(m_pos) == ' ' || m_bytes.at(m_pos) == '\t'))
        ++m_pos;

    QByteArray item;
    const bool quoted = m_pos < size && m_bytes.at(m_pos) == '"';
    if (quoted) {
        const qsizetype start = m_pos + 1;
        qsizetype close = m_bytes.indexOf('"', start);
        if (close < 0)
            close = size; // an unbalanced quote runs to the end
        // Commas and line ends inside the quotes belong to the item.
        item = m_bytes.mid(start, close - start);
        m_pos = std::min(close + 1, size);
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && m_bytes.at(m_pos) != ',' && m_bytes.at(m_pos) != '\r' &&
               m_bytes.at(m_pos) != '\n')
            ++m_pos;
        item = m_bytes.mid(start, m_pos - start);
        while (item.endsWith(' ') || item.endsWith('\t'))
            item.chop(1);
    }

    // Resume after the next comma or line end; CR LF counts as one line end.
    while (m_pos < size) {
        // Whatever stands between a closing quote and the next separator is dropped: "a"x,"b"
        // gives a, then b.
        const char ch = m_bytes.at(m_pos++);
        if (ch == ',' || ch == '\n')
            break;
        if (ch == '\r') {
            if (m_pos < size && m_bytes.at(m_pos) == '\n')
                ++m_pos;
            break;
        }
    }
    return fromCodePage(item);
}
