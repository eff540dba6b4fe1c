#include "platform/csv/csvtable.h"

#include "base/codepage.h"

#include <QStringDecoder>
#include <algorithm>
#include <csv.h>

// libcsv (Debian's libcsv-dev, built from its source for Windows) rather
// than a reader of our own: it is small, well kept, and handles quoted
// separators, doubled quotes and line breaks inside fields as spreadsheets
// write them.

namespace {

struct Collected {
    QList<QByteArrayList> rows;
    QByteArrayList row;
    // Set to stop after the first row (the separator is chosen on it).
    bool firstRowOnly = false;
};

void takeField(void *field, std::size_t length, void *data)
{
    auto *collected = static_cast<Collected *>(data);
    if (collected->firstRowOnly && !collected->rows.isEmpty())
        return;
    collected->row.append(QByteArray(static_cast<const char *>(field), qsizetype(length)));
}

void endRow(int, void *data)
{
    auto *collected = static_cast<Collected *>(data);
    if (collected->firstRowOnly && !collected->rows.isEmpty())
        return;
    collected->rows.append(std::move(collected->row));
    collected->row = {};
}

// Blanks around an unquoted field are part of it (RFC 4180), so nothing is
// taken for one.
int noBlank(unsigned char)
{
    return 0;
}

// The rows of bytes, or a reason when the bytes cannot be read as CSV.
QString parse(const QByteArray &bytes, char separator, Collected &collected)
{
    csv_parser parser{};
    // Strict, as RFC 4180 has it: a quote inside a field that is not quoted,
    // or a quoted field left open at the end, is an error rather than a
    // guess at where the fields run.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != CSV_SUCCESS)
        return QStringLiteral("there is not enough memory to read it");
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, noBlank);
    QString reason;
    // Fed in pieces, so that the first row alone is had without reading
    // the whole file.
    constexpr qsizetype Piece = 64 * 1024;
    qsizetype at = 0;
    for (; at < bytes.size(); at += Piece) {
        if (collected.firstRowOnly && !collected.rows.isEmpty())
            break;
        const auto length = std::size_t(std::min(Piece, bytes.size() - at));
        const std::size_t taken =
            csv_parse(&parser, bytes.constData() + at, length, takeField, endRow, &collected);
        if (taken != length) {
            at += qsizetype(taken);
            break;
        }
    }
    if (csv_error(&parser) == CSV_EPARSE) {
        const qsizetype line = bytes.left(at).count('\n') + 1;
        reason = QStringLiteral("a quote is out of place on line %1").arg(line);
    } else if (csv_error(&parser) != CSV_SUCCESS) {
        reason = QString::fromLatin1(csv_strerror(csv_error(&parser)));
    } else if (!collected.firstRowOnly &&
               csv_fini(&parser, takeField, endRow, &collected) != CSV_SUCCESS) {
        reason = csv_error(&parser) == CSV_EPARSE
                     ? QStringLiteral("a quoted field has no closing quote")
                     : QString::fromLatin1(csv_strerror(csv_error(&parser)));
    } else if (collected.firstRowOnly) {
        csv_fini(&parser, takeField, endRow, &collected);
    }
    csv_free(&parser);
    return reason;
}

bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

// A field's text as it stands: a zero-width no-break space at its start is
// part of it, not a mark to drop, as QString::fromUtf8 would.
QString fromUtf8(const QByteArray &field)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder(field);
}

bool needsQuotes(const QString &field, char separator)
{
    if (field.isEmpty())
        return false;
    const QChar first = field.front();
    const QChar last = field.back();
    return first == u' ' || first == u'\t' || last == u' ' || last == u'\t' ||
           field.contains(QLatin1Char(separator)) || field.contains(u'"') ||
           field.contains(u'\n') || field.contains(u'\r');
}

} // namespace

QByteArray utf8Mark()
{
    return QByteArrayLiteral("\xEF\xBB\xBF");
}

CsvTable readCsv(const QByteArray &bytes, const QByteArray &separators)
{
    CsvTable table;
    QByteArray body = bytes;
    if (body.startsWith(utf8Mark())) {
        body.remove(0, utf8Mark().size());
        table.coding = CsvTable::Coding::Utf8WithMark;
    } else if (body.startsWith("\xFF\xFE") || body.startsWith("\xFE\xFF")) {
        table.error = QStringLiteral("it is UTF-16 text; save it as CSV in UTF-8 instead");
        return table;
    } else {
        table.coding = isUtf8(body) ? CsvTable::Coding::Utf8 : CsvTable::Coding::Windows1252;
    }

    qsizetype widest = -1;
    for (const char candidate : separators) {
        Collected first;
        first.firstRowOnly = true;
        parse(body, candidate, first);
        const qsizetype fields = first.rows.isEmpty() ? 0 : first.rows.front().size();
        if (fields > widest) {
            widest = fields;
            table.separator = candidate;
        }
    }

    Collected collected;
    table.error = parse(body, table.separator, collected);
    if (!table.ok())
        return table;
    const bool utf8 = table.coding != CsvTable::Coding::Windows1252;
    table.rows.reserve(collected.rows.size());
    for (const QByteArrayList &row : std::as_const(collected.rows)) {
        QStringList texts;
        texts.reserve(row.size());
        for (const QByteArray &field : row)
            texts.append(utf8 ? fromUtf8(field) : fromCodePage(field));
        table.rows.append(std::move(texts));
    }
    return table;
}

QByteArray csvRow(const QStringList &fields, char separator)
{
    QByteArray row;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row.append(separator);
        const QByteArray field = fields.at(i).toUtf8();
        if (!needsQuotes(fields.at(i), separator)) {
            row.append(field);
            continue;
        }
        const std::size_t size =
            csv_write2(nullptr, 0, field.constData(), std::size_t(field.size()), CSV_QUOTE);
        const qsizetype at = row.size();
        row.resize(at + qsizetype(size));
        csv_write2(row.data() + at, size, field.constData(), std::size_t(field.size()), CSV_QUOTE);
    }
    row.append("\r\n");
    return row;
}
