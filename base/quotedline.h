#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Comma-separated lines of double-quoted texts, in the data files' code page.

// Items quoted (unescaped), joined by one comma, then CR LF. No items: CR LF.
QByteArray WriteQuotedLine(const QStringList &items);

// Reads items one at a time from bytes: blanks are skipped; a quoted item runs
// to the next double quote and reading resumes after the next comma or line
// end; an unquoted item runs to the next comma or line end.
class QuotedItemReader {
public:
    explicit QuotedItemReader(QByteArray bytes);
    bool atEnd() const;
    QString ReadQuotedItem();

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};
