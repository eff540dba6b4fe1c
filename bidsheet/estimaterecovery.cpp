/*
 * Keeps a bid sheet in progress as a file of checked lines and rebuilds the sheet from it. A
 * record is a kind letter, its fields behind tabs, a CRC-32 in eight hex digits and a line end.
 * RecoveryJournal::rewrite puts the whole sheet on disk and opens the file for appending; a later
 * change is one appended record, which sync pushes to the disk. parse replays the lines in order,
 * so the order of records carries meaning. A record's layout stands both in its write function and
 * in apply or referenceFrom, and the two must change together.
 */
#include "bidsheet/estimaterecovery.h"

#include "base/codepage.h"
#include "base/crc32.h"
#include "base/datafiles.h"
#include "base/parallelparts.h"
#include "platform/files/datafile.h"
#include "platform/files/systemfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace {

constexpr char Separator = '\t';
constexpr QByteArrayView LineEnd = "\r\n";
constexpr QByteArrayView Version = "Tesk bid sheet 1";
// Version 2 adds the record that names rows in the saved bid file.
constexpr QByteArrayView ReferenceVersion = "Tesk bid sheet 2";

// Undoes the escapes of RecordWriter::text. An escape it does not know, or one cut short, gives no
// text at all, and fieldsOf then refuses the whole line.
std::optional<QString> unescaped(const QString &field)
{
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar ch = field.at(i);
        if (ch != u'\\') {
            out += ch;
            continue;
        }
        // Steps to the letter after the backslash; a backslash that ends the field has none.
        if (++i >= field.size())
            return std::nullopt;
        switch (field.at(i).unicode()) {
        case u'\\':
            out += u'\\';
            break;
        case u't':
            out += u'\t';
            break;
        case u'r':
            out += u'\r';
            break;
        case u'n':
            out += u'\n';
            break;
        case u'u': {
            // Near the end of the field mid returns fewer than four characters, which the size
            // test below catches.
            const QString hex = field.mid(i + 1, 4);
            bool ok = false;
            const uint code = hex.toUInt(&ok, 16);
            if (hex.size() != 4 || !ok)
                return std::nullopt;
            out += QChar(char16_t(code));
            // Leaves i on the last hex digit, and the loop's own step moves past it.
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Records are built straight into the bytes of the file, each text escaped
// and put in the code page in one pass, so a sheet of thousands of rows is
// written without a text or a list made for each of its fields. The room a
// record may take is set aside first and what it did not take given back at
// its end, so its bytes are written through one pointer.
class RecordWriter {
public:
    // The most a text can take: its separator and an escape a character.
    static qsizetype room(QStringView text) { return 1 + 6 * text.size(); }
    // A separator and a signed 64-bit number.
    static constexpr qsizetype NumberRoom = 21;

    // fieldsRoom must cover all the fields written afterwards, as the writes through m_at check no
    // bounds. The bytes in out must not be resized by others before end() has run, or m_at would
    // point into memory given up.
    RecordWriter(QByteArray &out, char kind, qsizetype fieldsRoom) : m_out(out), m_start(out.size())
    {
        // The kind, the fields, then the separator, the check and the line end.
        m_out.resize(m_start + 1 + fieldsRoom + 1 + 8 + LineEnd.size());
        m_at = m_out.data() + m_start;
        *m_at++ = kind;
    }

    // A text as one field: what could end a field or a line, the backslash
    // and every character outside the code page are written as escapes.
    RecordWriter &text(QStringView text)
    {
        char *out = m_at;
        *out++ = Separator;
        for (const QChar ch : text) {
            const char16_t unit = ch.unicode();
            // Printable ASCII stands for itself and takes this short way, without a look at the
            // code page.
            if (unit >= 0x20 && unit < 0x7F && unit != u'\\') {
                *out++ = char(unit);
                continue;
            }
            switch (unit) {
            case u'\\':
                out = escape(out, '\\');
                continue;
            case u'\t':
                out = escape(out, 't');
                continue;
            case u'\r':
                out = escape(out, 'r');
                continue;
            case u'\n':
                out = escape(out, 'n');
                continue;
            default:
                break;
            }
            const std::optional<char> byte = unit >= 0x20 ? codePageByte(unit) : std::nullopt;
            if (byte) {
                *out++ = *byte;
                continue;
            }
            out = escape(out, 'u');
            for (int shift = 12; shift >= 0; shift -= 4)
                *out++ = HexDigits[(unit >> shift) & 0xF];
        }
        m_at = out;
        return *this;
    }

    RecordWriter &number(qint64 value)
    {
        *m_at++ = Separator;
        // The longest value, -9223372036854775808, has 20 characters, just what NumberRoom leaves
        // after the separator, so to_chars cannot run out of room.
        m_at = std::to_chars(m_at, m_at + NumberRoom - 1, value).ptr;
        return *this;
    }

    RecordWriter &amount(const std::optional<Currency> &amount)
    {
        // No amount is an empty field, which amountFrom tells apart from an amount of zero,
        // written as 0.
        if (!amount) {
            *m_at++ = Separator;
            return *this;
        }
        return number(amount->tenThousandths());
    }

    // Closes the record with the CRC-32 of its bytes and the line end.
    void end()
    {
        char *const first = m_out.data() + m_start;
        // The check covers the kind and the fields but not the separator before the check itself;
        // fieldsOf computes it over the same stretch.
        const quint32 check = crc32(QByteArrayView(first, m_at - first));
        *m_at++ = Separator;
        // Leading zeros are written too, so 0x1a2b becomes 00001a2b: fieldsOf refuses a check that
        // is not eight digits long.
        for (int shift = 28; shift >= 0; shift -= 4)
            *m_at++ = HexDigits[(check >> shift) & 0xF];
        for (const char byte : LineEnd)
            *m_at++ = byte;
        // Gives back the unused room. Deleting row 7 sets aside 1 + 21 + 1 + 8 + 2 = 33 bytes and
        // uses 14, and the next record must start right behind those.
        m_out.truncate(m_at - m_out.constData());
    }

private:
    static constexpr char HexDigits[] = "0123456789abcdef";

    static char *escape(char *out, char letter)
    {
        *out++ = '\\';
        *out++ = letter;
        return out;
    }

    QByteArray &m_out;
    // Where this record begins in m_out, which may already hold earlier ones; the check is taken
    // from here on.
    qsizetype m_start;
    // The next byte to write, somewhere between m_start and the end of the room set aside.
    char *m_at;
};

// The room must name the same texts as the calls below it. With the kind these make the six fields
// apply expects of an H record.
void writeHead(QByteArray &out, const SheetInProgress &sheet)
{
    using W = RecordWriter;
    RecordWriter(out, 'H',
                 W::room(sheet.firstName) + W::room(sheet.lastName) + W::room(sheet.company) +
                     W::room(sheet.customerId) + W::room(sheet.date))
        .text(sheet.firstName)
        .text(sheet.lastName)
        .text(sheet.company)
        .text(sheet.customerId)
        .text(sheet.date)
        .end();
}

// Amounts are stored beside the texts that show them, so reading a row back needs no parsing under
// regional settings. Kind, six texts and three amounts make the ten fields apply expects.
void writeRow(QByteArray &out, const EstimateRow &row)
{
    using W = RecordWriter;
    RecordWriter(out, 'A',
                 W::room(row.code) + W::room(row.job) + W::room(row.type) + W::room(row.costPer) +
                     W::room(row.units) + W::room(row.total) + 3 * W::NumberRoom)
        .text(row.code)
        .text(row.job)
        .text(row.type)
        .text(row.costPer)
        .text(row.units)
        .text(row.total)
        .amount(row.costPerAmount)
        .amount(row.unitsAmount)
        .amount(row.totalAmount)
        .end();
}

void writeTotal(QByteArray &out, const SheetInProgress &sheet)
{
    using W = RecordWriter;
    // An unread text may itself be empty, so a field of 1 or 0 before it says whether there is one
    // at all.
    const QString unread = sheet.unreadTotal.value_or(QString());
    RecordWriter(out, 'T',
                 W::room(sheet.totalText) + W::NumberRoom + W::room(u"0") + W::room(unread))
        .text(sheet.totalText)
        .number(sheet.total.tenThousandths())
        .text(sheet.unreadTotal ? u"1" : u"0")
        .text(unread)
        .end();
}

void writeReference(QByteArray &out, const SavedRowsReference &rows)
{
    using W = RecordWriter;
    const RegionalSettings &regional = rows.regional;
    // Five numbers, two separators of one character each and four texts; the month names are added
    // below. A field added to the record must be counted here too.
    qsizetype room = 5 * W::NumberRoom + 2 * W::room(u"x") + W::room(regional.currencySymbol) +
                     W::room(regional.currencyIsoCode) + W::room(regional.positiveCurrencyPattern) +
                     W::room(regional.negativeCurrencyPattern);
    for (const QString &month : regional.monthNames)
        room += W::room(month);
    // A view needs characters that stay in place, so the two separators get an array to be viewed
    // in.
    const QChar separators[] = {regional.decimalSeparator, regional.groupSeparator};
    RecordWriter writer(out, 'R', room);
    writer.number(rows.offset)
        .number(rows.length)
        .number(rows.rowCount)
        .number(rows.crc)
        .text(QStringView(&separators[0], 1))
        .text(QStringView(&separators[1], 1))
        .text(regional.currencySymbol)
        .text(regional.currencyIsoCode)
        .number(regional.currencyDigits)
        .text(regional.positiveCurrencyPattern)
        .text(regional.negativeCurrencyPattern);
    // The names come last because their number is not stored: referenceFrom takes whatever follows
    // the first twelve fields as months.
    for (const QString &month : regional.monthNames)
        writer.text(month);
    writer.end();
}

// An empty field, other characters and a value beyond 64 bits all give none.
std::optional<qint64> numberFrom(const QString &field)
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// The reference a record holds; none where it is not as the program writes it.
std::optional<SavedRowsReference> referenceFrom(const QStringList &fields)
{
    if (fields.size() < 12)
        return std::nullopt;
    const auto offset = numberFrom(fields.at(1));
    const auto length = numberFrom(fields.at(2));
    const auto count = numberFrom(fields.at(3));
    const auto crc = numberFrom(fields.at(4));
    const auto digits = numberFrom(fields.at(9));
    // The ranges are checked on the 64-bit values, before the casts below could change a number
    // too large for its type. The separators must hold exactly one character because front() is
    // taken from them.
    if (!offset || !length || !count || !crc || !digits || *offset < 0 || *length <= 0 ||
        *count <= 0 || *count > std::numeric_limits<int>::max() || *crc < 0 ||
        *crc > std::numeric_limits<quint32>::max() || *digits < 0 || *digits > 99 ||
        fields.at(5).size() != 1 || fields.at(6).size() != 1)
        return std::nullopt;
    SavedRowsReference rows;
    rows.offset = *offset;
    rows.length = *length;
    rows.rowCount = int(*count);
    rows.crc = quint32(*crc);
    RegionalSettings &regional = rows.regional;
    regional.decimalSeparator = fields.at(5).front();
    regional.groupSeparator = fields.at(6).front();
    regional.currencySymbol = fields.at(7);
    regional.currencyIsoCode = fields.at(8);
    regional.currencyDigits = int(*digits);
    regional.positiveCurrencyPattern = fields.at(10);
    regional.negativeCurrencyPattern = fields.at(11);
    regional.monthNames = fields.mid(12);
    return rows;
}

// A null text writes no field, while an empty one that is not null writes an empty field. The
// difference matters for K, which apply takes only without fields.
void writeSimple(QByteArray &out, char kind, QStringView text = {})
{
    RecordWriter writer(out, kind, text.isNull() ? 0 : RecordWriter::room(text));
    if (!text.isNull())
        writer.text(text);
    writer.end();
}

// Takes the rows from first up to, but not including, end; two equal pointers give no bytes. It
// writes to bytes of its own, so wholeSheet can run it for several stretches at once.
QByteArray addedRows(const EstimateRow *first, const EstimateRow *end)
{
    // Room for a row as most sheets hold it, so the bytes seldom move while
    // they grow.
    qsizetype expected = 0;
    for (const EstimateRow *row = first; row != end; ++row)
        expected += row->code.size() + row->job.size() + row->type.size() + row->costPer.size() +
                    row->units.size() + row->total.size() + 64;
    QByteArray bytes;
    bytes.reserve(expected);
    for (const EstimateRow *row = first; row != end; ++row)
        writeRow(bytes, *row);
    return bytes;
}

// A whole sheet: its version, its names, the records of its rows as given,
// its total and its kept mark.
QByteArray sheetRecords(const SheetInProgress &sheet, QByteArrayView version,
                        std::span<const QByteArray> rowRecords)
{
    // The 256 bytes are a guess for the records other than rows; longer names just make the bytes
    // grow.
    qsizetype size = 256;
    for (const QByteArray &part : rowRecords)
        size += part.size();
    QByteArray bytes;
    bytes.reserve(size);
    writeSimple(bytes, 'B', QString::fromLatin1(version));
    writeHead(bytes, sheet);
    for (const QByteArray &part : rowRecords)
        bytes += part;
    writeTotal(bytes, sheet);
    // The kept mark has to be the last record, since apply clears the mark again with any H, A, D
    // or T that follows it.
    if (sheet.kept)
        writeSimple(bytes, 'K');
    return bytes;
}

// The outer optional says whether the field could be read, the inner one whether it holds an
// amount. So 125000 gives 12.50, an empty field a valid absence, and 12x nothing at all.
std::optional<std::optional<Currency>> amountFrom(const QString &field)
{
    if (field.isEmpty())
        return std::optional<Currency>();
    const std::optional<qint64> raw = numberFrom(field);
    if (!raw)
        return std::nullopt;
    return std::optional(Currency::fromTenThousandths(*raw));
}

// One line's fields once its CRC agrees; none when it does not.
std::optional<QStringList> fieldsOf(QByteArrayView line)
{
    const qsizetype last = line.lastIndexOf(Separator);
    // There must be at least one byte before the last separator and exactly eight after it.
    if (last < 1 || line.size() - last - 1 != 8)
        return std::nullopt;
    bool ok = false;
    const quint32 stored = line.sliced(last + 1).toByteArray().toUInt(&ok, 16);
    if (!ok || stored != crc32(line.first(last)))
        return std::nullopt;
    QStringList fields;
    // The split comes before the escapes are undone: a tab inside a text is still a backslash and
    // a t here, so it cannot be taken for the end of a field.
    for (const QString &field : fromCodePage(line.first(last).toByteArray()).split(u'\t')) {
        const std::optional<QString> text = unescaped(field);
        if (!text)
            return std::nullopt;
        fields.append(*text);
    }
    return fields;
}

// Applies one record; false where it is not one the program writes. The
// record naming rows in the saved bid file is read by the caller.
bool apply(SheetInProgress &sheet, const QStringList &fields, bool first)
{
    const QString kind = fields.first();
    // B has to be the first record and may not come again later, where it would wipe the sheet
    // read so far.
    if (first != (kind == u"B"))
        return false;
    if (kind == u"B") {
        if (fields.size() != 2 || (fields.at(1) != QLatin1String(Version) &&
                                   fields.at(1) != QLatin1String(ReferenceVersion)))
            return false;
        sheet = SheetInProgress();
        return true;
    }
    if (kind == u"H" && fields.size() == 6) {
        sheet.firstName = fields.at(1);
        sheet.lastName = fields.at(2);
        sheet.company = fields.at(3);
        sheet.customerId = fields.at(4);
        sheet.date = fields.at(5);
    } else if (kind == u"A" && fields.size() == 10) {
        const auto cost = amountFrom(fields.at(7));
        const auto units = amountFrom(fields.at(8));
        const auto total = amountFrom(fields.at(9));
        if (!cost || !units || !total)
            return false;
        // Rows are added at the end in file order, which is what gives the index of a later D
        // record its meaning.
        sheet.rows.append({fields.at(1), fields.at(2), fields.at(3), fields.at(4), fields.at(5),
                           fields.at(6), *cost, *units, *total});
    } else if (kind == u"D" && fields.size() == 2) {
        bool ok = false;
        const int index = fields.at(1).toInt(&ok);
        // The index counts the rows as they stand at this record, not as first written: once row 2
        // is gone, the former row 3 is deleted as 2.
        if (!ok || index < 0 || index >= sheet.rows.size())
            return false;
        sheet.rows.removeAt(index);
    } else if (kind == u"T" && fields.size() == 5) {
        const auto total = amountFrom(fields.at(2));
        // Unlike a row's amounts, the sheet's total may not be empty, so both optionals must hold
        // a value before it is unwrapped twice below.
        if (!total || !*total || (fields.at(3) != u"0" && fields.at(3) != u"1"))
            return false;
        sheet.totalText = fields.at(1);
        sheet.total = **total;
        sheet.unreadTotal =
            fields.at(3) == u"1" ? std::optional(fields.at(4)) : std::optional<QString>();
    } else if (kind == u"K" && fields.size() == 1) {
        sheet.kept = true;
        // Returns here because the line at the end of the function would clear the mark just set.
        return true;
    } else {
        return false;
    }
    // Any change after a kept mark undoes it: a file ending in K gives a kept sheet, one ending in
    // K and then D does not.
    sheet.kept = false;
    return true;
}

} // namespace

namespace EstimateRecovery {

QByteArray head(const SheetInProgress &sheet)
{
    QByteArray bytes;
    writeHead(bytes, sheet);
    return bytes;
}

QByteArray addedRow(const EstimateRow &row)
{
    QByteArray bytes;
    writeRow(bytes, row);
    return bytes;
}

// The index counts from 0 among the rows present when the record is replayed, so deletions must be
// appended in the order they were made.
QByteArray deletedRow(int index)
{
    QByteArray bytes;
    RecordWriter(bytes, 'D', RecordWriter::NumberRoom).number(index).end();
    return bytes;
}

// A later total replaces an earlier one, so appending it again after each change is enough.
QByteArray totalled(const SheetInProgress &sheet)
{
    QByteArray bytes;
    writeTotal(bytes, sheet);
    return bytes;
}

QByteArray kept()
{
    QByteArray bytes;
    writeSimple(bytes, 'K');
    return bytes;
}

// The one reference record stands in for all the rows, so sheet.rows is not written here. Reading
// it back depends on the saved bid file still holding those rows.
QByteArray wholeSheet(const SheetInProgress &sheet, const SavedRowsReference &rows)
{
    QByteArray reference;
    writeReference(reference, rows);
    return sheetRecords(sheet, ReferenceVersion, {&reference, 1});
}

QByteArray wholeSheet(const SheetInProgress &sheet)
{
    // Each record closes with its own check, so a long sheet's rows are
    // written in parts side by side and the parts then put together.
    const EstimateRow *const rows = sheet.rows.constData();
    constexpr qsizetype LeastPerPart = 2048;
    // Whole multiples of 2048 rows decide the number of parts: 6145 rows give 3, and any sheet
    // below 4096 rows, even an empty one, gives 1.
    const qsizetype partCount = std::max<qsizetype>(1, sheet.rows.size() / LeastPerPart);
    std::vector<QByteArray> parts(static_cast<std::size_t>(partCount));
    // Rounded up so that the parts cover every row: 6145 rows in 3 parts are 2049 each.
    const qsizetype each = (sheet.rows.size() + partCount - 1) / partCount;
    inParallelParts(partCount, 1, [&](qsizetype first, qsizetype end) {
        for (qsizetype part = first; part < end; ++part) {
            const qsizetype from = std::min(sheet.rows.size(), part * each);
            // The last part may be shorter: for 6145 rows it starts at 4098 and would end at 6147,
            // which is cut to 6145.
            const qsizetype to = std::min(sheet.rows.size(), from + each);
            // The vector has its full size beforehand and each part fills its own slot, so the
            // threads need no lock and the rows keep their order.
            parts[std::size_t(part)] = addedRows(rows + from, rows + to);
        }
    });
    return sheetRecords(sheet, Version, parts);
}

// Empty bytes count as a missing file, not a damaged one. savedBidPath is read just for a sheet
// whose rows are named by an R record.
Read parse(const QByteArray &bytes, const QString &path, const QString &savedBidPath)
{
    Read read;
    if (bytes.isEmpty()) {
        read.missing = true;
        return read;
    }
    auto damaged = [&](const QString &why) {
        read.result = FileResult::failure(path, why);
        // Drops what was read so far, so a failure never comes with half a sheet.
        read.sheet = SheetInProgress();
        return read;
    };
    qsizetype at = 0;
    int number = 0;
    bool namesRows = false; // the version whose sheets may name rows
    while (at < bytes.size()) {
        // A line end cannot occur inside a record, because text() writes carriage returns and line
        // feeds as escapes.
        const qsizetype end = bytes.indexOf(LineEnd, at);
        // A line with no end is the write a kill or a power cut stopped.
        if (end < 0)
            break;
        const QByteArrayView line = QByteArrayView(bytes).sliced(at, end - at);
        at = end + LineEnd.size();
        ++number;
        const std::optional<QStringList> fields = fieldsOf(line);
        // A bad line is passed over just when no complete line follows it and it is not the first.
        // In a file of nine lines a bad ninth gives the sheet of the first eight; a bad fifth
        // makes the file damaged.
        if (!fields) {
            // The last record may have reached the disk only in part.
            if (number > 1 && bytes.indexOf(LineEnd, at) < 0)
                break;
            return damaged(QStringLiteral("line %1 is not as the program writes it").arg(number));
        }
        // Needs no look at the kind, as apply refuses a first line that is not B further down.
        if (number == 1)
            namesRows = fields->size() == 2 && fields->at(1) == QLatin1String(ReferenceVersion);
        if (fields->first() == u"R") {
            // Only in place of the rows, right after the names.
            const std::optional<SavedRowsReference> rows = referenceFrom(*fields);
            if (!namesRows || !rows || number != 3 || !read.sheet.rows.isEmpty())
                return damaged(
                    QStringLiteral("line %1 is not as the program writes it").arg(number));
            FileRead<QList<EstimateRow>> taken = OpenedEstimate::rowsAt(savedBidPath, *rows);
            // Rows that cannot be fetched make the whole sheet damaged, with the reason the saved
            // bid file gave, rather than a sheet without rows.
            if (!taken.ok())
                return damaged(taken.result.reason());
            read.sheet.rows = std::move(taken.value);
            read.sheet.kept = false;
            // apply knows no R record and would refuse it.
            continue;
        }
        if (!apply(read.sheet, *fields, number == 1))
            return damaged(QStringLiteral("line %1 is not as the program writes it").arg(number));
    }
    // There were bytes but not one finished line, so no record was ever completed and there is
    // nothing to recover.
    if (number == 0)
        read.missing = true;
    return read;
}

Read readFile(const QString &path)
{
    const DataFileRead file = readRegularFile(path, MaxBytes);
    if (file.missing) {
        Read read;
        read.missing = true;
        return read;
    }
    if (!file.ok()) {
        Read read;
        read.result = file.result;
        return read;
    }
    // A cut file must not reach parse, which would take the cut for an unfinished last write and
    // return an older sheet as if it were the latest.
    if (file.cut) {
        Read read;
        read.result = FileResult::failure(
            path, QStringLiteral("it is longer than the %1 MB the program reads of it")
                      .arg(MaxBytes / (1024 * 1024)));
        return read;
    }
    // The saved bid file is looked for in the folder of the recovery file itself.
    return parse(file.value, path, DataFiles(QFileInfo(path).path()).savedBidFile());
}

// Tries .damaged, then .damaged.2 up to .damaged.100 behind the path, and takes the first name not
// in use. The value holds the new name on success.
FileRead<QString> setAside(const QString &path)
{
    FileRead<QString> moved;
    for (int number = 1; number <= 100; ++number) {
        const QString name = path + QStringLiteral(".damaged") +
                             (number == 1 ? QString() : QStringLiteral(".%1").arg(number));
        if (entryExists(name))
            continue;
        moved.result = nameNewFile(path, name);
        if (moved.ok()) {
            syncFolderOf(name);
            moved.value = name;
        }
        // Ends the search even when the naming failed: further numbers are tried for names already
        // taken, not for other errors.
        return moved;
    }
    moved.result =
        FileResult::failure(path, QStringLiteral("every name to keep it aside is taken"));
    return moved;
}

} // namespace EstimateRecovery

// Writes the sheet afresh, with a reference in place of its rows when one is given, and leaves the
// file open for append. If any step fails the file stays closed, and append then refuses until a
// rewrite has succeeded.
FileResult RecoveryJournal::rewrite(const SheetInProgress &sheet, const SavedRowsReference *rows)
{
    // The open file is about to be replaced, and records appended through the old handle would not
    // reach the new one.
    m_file.close();
    m_unsynced = false;
    m_appended = 0;
    const QByteArray bytes =
        rows ? EstimateRecovery::wholeSheet(sheet, *rows) : EstimateRecovery::wholeSheet(sheet);
    {
        // The block ends the QSaveFile before the path is opened again; without a commit it
        // discards its temporary file and the old one stays.
        QSaveFile out(m_path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
            return FileResult::failure(m_path, out.errorString());
        // Whole on the disk before it takes the name, so the name never
        // holds a part of it.
        if (const FileResult synced = syncToDisk(out, m_path); !synced)
            return synced;
        if (!out.commit())
            return FileResult::failure(m_path, out.errorString());
    }
    // The new name is an entry in the folder, which needs its own sync to outlast a power cut.
    if (const FileResult named = syncFolderOf(m_path); !named)
        return named;
    // Unbuffered, so an appended record goes to the system at once and does not wait in the
    // program's memory, where a kill would lose it.
    return openRegularFile(m_file, m_path,
                           QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

FileResult RecoveryJournal::append(const QByteArray &records)
{
    if (!m_file.isOpen())
        return FileResult::failure(m_path, QStringLiteral("it is not open"));
    if (m_file.write(records) != records.size()) {
        // What reached the file may end in a part of a record; the next
        // change writes the whole sheet afresh rather than append after it.
        const FileResult failed = FileResult::failure(m_path, m_file.errorString());
        // Closing is what makes the next append fail instead of joining a new record to the broken
        // one.
        m_file.close();
        return failed;
    }
    m_unsynced = true;
    // Counts the appends since the last rewrite, which sets it back to zero.
    ++m_appended;
    return {};
}

FileResult RecoveryJournal::sync()
{
    // With no append since the last call there is nothing to push out, so calling again costs no
    // disk access.
    if (!m_unsynced || !m_file.isOpen())
        return {};
    m_unsynced = false;
    return syncToDisk(m_file, m_path);
}
