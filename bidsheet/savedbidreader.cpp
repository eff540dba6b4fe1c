#include "bidsheet/savedbidreader.h"

#include "base/codepage.h"
#include "base/parallelparts.h"
#include "platform/files/datafile.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define TESK_SAVED_SSE2
#endif

namespace {

// The items of one line; no line of a block holds more than six, and no line
// costs an allocation.
struct Items {
    static constexpr int Most = 6;
    std::array<QByteArrayView, Most> item;
    int count = 0;
    std::size_t size() const { return std::size_t(count); }
    QByteArrayView operator[](int i) const { return item[std::size_t(i)]; }
};

constexpr QByteArrayView HeaderLine = "\"First Name \",\"Last Name \"";
constexpr QByteArrayView TitleLine =
    "\"Job Code\",\"Description\",\"Unit Type\",\"Cost Per Item\",\"No.Units\",\"Cost\"";
constexpr QByteArrayView EndLine = "\"End of record\"";
constexpr QByteArrayView TotalTitle = "Total of Bid";

struct Line {
    QByteArrayView text;
    // Whether the line ends with CR LF, as saving ends every line; a line
    // ended by a bare line feed, or the file's last line without an end,
    // was not written so.
    bool ended;
};

// The file's lines one after the other, split at every line feed, so a file
// whose lines end otherwise still shows where the next block begins. Lines
// are taken as they are read: the file is never split up front.
struct Lines {
    QByteArrayView bytes;
    qsizetype at = 0; // where the next line begins
    int number = 1;   // the next line's, counted from 1

    bool atEnd() const { return at >= bytes.size(); }
    // The next line, without taking it.
    Line peek(qsizetype *after = nullptr) const
    {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0) {
            if (after)
                *after = bytes.size();
            return {bytes.sliced(at), false};
        }
        if (after)
            *after = end + 1;
        const bool crlf = end > at && bytes[end - 1] == '\r';
        return {bytes.sliced(at, end - at - (crlf ? 1 : 0)), crlf};
    }
    Line next()
    {
        qsizetype after = 0;
        const Line line = peek(&after);
        at = after;
        ++number;
        return line;
    }
};

// The items of a line as saving writes it: each in double quotes, one comma
// between two. Texts are written unescaped, so a text may hold quotes and
// commas itself; the line still reads when only one choice of its "," marks
// gives it the count of items its place in the block must have. Empty for
// a line of any other shape, and for one that splits in more than one way.
std::optional<Items> quotedItems(QByteArrayView line, int count)
{
    if (line.size() < 2 || line.front() != '"' || line.back() != '"')
        return std::nullopt;
    const QByteArrayView inner = line.sliced(1, line.size() - 2);
    constexpr QByteArrayView Mark = "\",\"";

    const int needed = count - 1;
    if (needed < 0 || needed >= Items::Most)
        return std::nullopt;

    // Where the marks stand: each has its comma between two quotes, and two
    // marks may share a quote. A line with more than this many splits into
    // any count of items in many ways, so it never reads.
    constexpr int MostMarks = 64;
    std::array<qsizetype, MostMarks> marks;
    int markCount = 0;
    const char *const begin = inner.data();
    const qsizetype size = inner.size();
    for (qsizetype comma = 1; comma + 1 < size; ++comma) {
        const void *found = std::memchr(begin + comma, ',', std::size_t(size - 1 - comma));
        if (!found)
            break;
        comma = static_cast<const char *>(found) - begin;
        if (begin[comma - 1] != '"' || begin[comma + 1] != '"')
            continue;
        if (markCount == MostMarks)
            return std::nullopt;
        marks[std::size_t(markCount++)] = comma - 1;
    }

    // Fewer marks than the items need give no way; exactly as many give one
    // way when no two overlap, and none when two do. That is nearly every
    // line saving writes, so it is split here without counting the ways.
    if (markCount <= needed) {
        if (markCount < needed)
            return std::nullopt;
        Items items;
        qsizetype start = 0;
        for (int i = 0; i < markCount; ++i) {
            const qsizetype mark = marks[std::size_t(i)];
            if (mark < start)
                return std::nullopt;
            items.item[std::size_t(items.count++)] = inner.sliced(start, mark - start);
            start = mark + Mark.size();
        }
        items.item[std::size_t(items.count++)] = inner.sliced(start);
        return items;
    }

    // ways[i][k]: the ways to pick k marks, none overlapping, from mark i
    // on; counted up to 2, since only "one" and "more" matter.
    std::array<std::array<quint8, Items::Most>, MostMarks + 1> ways{};
    ways[std::size_t(markCount)][0] = 1;
    auto after = [&](int i) {
        int next = i + 1;
        while (next < markCount && marks[std::size_t(next)] < marks[std::size_t(i)] + Mark.size())
            ++next;
        return next;
    };
    for (int i = markCount - 1; i >= 0; --i) {
        for (int k = 0; k <= needed; ++k) {
            int sum = ways[std::size_t(i + 1)][std::size_t(k)];
            if (k > 0)
                sum += ways[std::size_t(after(i))][std::size_t(k - 1)];
            ways[std::size_t(i)][std::size_t(k)] = quint8(std::min(sum, 2));
        }
    }
    if (ways[0][std::size_t(needed)] != 1)
        return std::nullopt;

    Items items;
    qsizetype start = 0;
    int k = needed;
    for (int i = 0; i < markCount && k > 0;) {
        // With one way in all, the mark is taken exactly when the rest
        // can still be picked after it.
        if (ways[std::size_t(after(i))][std::size_t(k - 1)] == 1 &&
            ways[std::size_t(i + 1)][std::size_t(k)] == 0) {
            items.item[std::size_t(items.count++)] =
                inner.sliced(start, marks[std::size_t(i)] - start);
            start = marks[std::size_t(i)] + Mark.size();
            --k;
            i = after(i);
        } else {
            ++i;
        }
    }
    items.item[std::size_t(items.count++)] = inner.sliced(start);
    return items;
}

// A row line as saving nearly always writes it, told in one look at its
// bytes: in quotes, ended by CR LF, with just the five "," marks that six
// items need and no two of them sharing a quote, so it splits in one way
// only. Gives where the line feed ends it and where its marks' commas
// stand, counted from the line's start, in row; false for any other line,
// which the full rule then reads. A list of many estimates holds hundreds
// of thousands of rows, so this is the one pass over most of the file.
struct QuickRow {
    static constexpr int Marks = 5;
    std::array<qsizetype, Marks> commas;
    qsizetype feed;
};

bool quickRow(QByteArrayView bytes, qsizetype at, QuickRow &row)
{
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();
    // The line's own first and last quote take part in no mark; a line that
    // starts or ends with what would be a mark with them goes the full way,
    // so every comma between two quotes found here is a mark.
    if (at + 2 >= size || data[at] != '"' || (data[at + 1] == ',' && data[at + 2] == '"'))
        return false;
    int marks = 0;
    // Two marks share a quote where their commas stand two apart.
    const auto mark = [&](qsizetype comma) {
        if (marks == QuickRow::Marks ||
            (marks > 0 && comma < row.commas[std::size_t(marks - 1)] + 3))
            return false;
        row.commas[std::size_t(marks++)] = comma;
        return true;
    };
    qsizetype feed = -1;
    qsizetype p = at + 1;
#ifdef TESK_SAVED_SSE2
    // 16 bytes at a time, each chunk reading one byte either side of it, all
    // inside the file.
    const auto load = [data](qsizetype from) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + from));
    };
    const __m128i feeds = _mm_set1_epi8('\n');
    const __m128i commas = _mm_set1_epi8(',');
    const __m128i quotes = _mm_set1_epi8('"');
    for (; p + 17 <= size; p += 16) {
        const __m128i here = load(p);
        const unsigned feedBits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(here, feeds)));
        unsigned markBits = unsigned(_mm_movemask_epi8(_mm_and_si128(
            _mm_cmpeq_epi8(here, commas), _mm_and_si128(_mm_cmpeq_epi8(load(p - 1), quotes),
                                                        _mm_cmpeq_epi8(load(p + 1), quotes)))));
        if (feedBits != 0)
            markBits &= (feedBits & (0u - feedBits)) - 1;
        for (; markBits != 0; markBits &= markBits - 1) {
            if (!mark(p + std::countr_zero(markBits) - at))
                return false;
        }
        if (feedBits != 0) {
            feed = p + std::countr_zero(feedBits);
            break;
        }
    }
#endif
    for (; feed < 0 && p < size; ++p) {
        if (data[p] == '\n')
            feed = p;
        else if (data[p] == ',' && data[p - 1] == '"' && p + 1 < size && data[p + 1] == '"' &&
                 !mark(p - at))
            return false;
    }
    // Ended by CR LF, after its last quote, which is not its first.
    if (marks != QuickRow::Marks || feed - at < 3 || data[feed - 1] != '\r' ||
        data[feed - 2] != '"' || (data[feed - 3] == ',' && data[feed - 4] == '"'))
        return false;
    row.feed = feed;
    return true;
}

// A rule of length underscores in quotes; every block holds five, so they
// are compared whole.
bool isRule(QByteArrayView line, int length)
{
    static constexpr char Rule[] = "\"__________________________________________________"
                                   "_________________\"";
    static_assert(sizeof(Rule) == 67 + 3);
    if (line.size() != length + 2 || length > 67 || line.back() != '"')
        return false;
    return line.chopped(1) == QByteArrayView(Rule, length + 1);
}

QString text(QByteArrayView bytes)
{
    return fromCodePage(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

// Reads the block whose header is the next line; leaves lines at the line
// after the block. With rows false the rows are checked and counted but not
// made into texts: where they lie is kept instead, for rowsOf.
SavedBlock readBlock(Lines &lines, bool rows)
{
    SavedBlock block;
    block.firstLine = lines.number;
    // why names the line by %1, filled in once every part's lines are numbered.
    auto damaged = [&](const QString &why, int line) {
        block.damaged = true;
        block.damage = why;
        block.damageLine = line;
        return block;
    };
    // The next line; empty, with the reason in failure, when the file ends
    // inside the block or the line was not ended as saving ends it.
    QString failure;
    int failureLine = 0;
    int at = 0; // the number of the line last taken
    auto take = [&]() -> std::optional<QByteArrayView> {
        if (lines.atEnd()) {
            failure = QStringLiteral("the file ends inside the estimate");
            failureLine = 0;
            return std::nullopt;
        }
        const int number = lines.number;
        const qsizetype start = lines.at;
        const Line line = lines.next();
        if (!line.ended) {
            failure = lines.atEnd() ? QStringLiteral("the file ends inside the estimate")
                                    : QStringLiteral("line %1 does not end with CR LF");
            failureLine = lines.atEnd() ? 0 : number;
            lines.at = start;
            lines.number = number;
            return std::nullopt;
        }
        at = number;
        return line.text;
    };

    // A damaged block's successor is looked for from the line after its
    // header, since the damage may have swallowed that successor's header.
    take(); // the header, already known
    const Lines afterHeader = lines;
    auto damagedHere = [&](const QString &why, int line = 0) {
        lines = afterHeader;
        return damaged(why, line);
    };
    std::optional<QByteArrayView> line = take();
    if (!line)
        return damagedHere(failure, failureLine);
    if (!isRule(*line, 67))
        return damagedHere(QStringLiteral("line %1 is not the rule under the headings"), at);
    line = take();
    if (!line)
        return damagedHere(failure, failureLine);
    const std::optional<Items> names = quotedItems(*line, 3);
    if (!names)
        return damagedHere(QStringLiteral("line %1 is not the name and date line"), at);
    block.bid.firstName = text((*names)[0]);
    block.bid.lastName = text((*names)[1]);
    block.bid.date = text((*names)[2]);
    for (const QByteArrayView expected : {QByteArrayView(), TitleLine, QByteArrayView()}) {
        line = take();
        if (!line)
            return damagedHere(failure, failureLine);
        const bool fits = expected.isNull() ? isRule(*line, 67) : *line == expected;
        if (!fits)
            return damagedHere(QStringLiteral("line %1 is not as saving writes it"), at);
    }
    block.rowsFrom = lines.at;
    for (;;) {
        const qsizetype rowEnd = lines.at;
        // Nearly every row is told at one look; the rest, and the rule that
        // ends the rows, go by the full rule below.
        if (block.rowCount < SavedBidReader::MaxRows) {
            if (QuickRow quick; quickRow(lines.bytes, lines.at, quick)) {
                if (rows) {
                    const QByteArrayView rowLine = lines.bytes.sliced(rowEnd, quick.feed - rowEnd);
                    const auto &c = quick.commas;
                    auto item = [&](qsizetype from, qsizetype to) {
                        return text(rowLine.sliced(from, to - from));
                    };
                    block.bid.rows.append({item(1, c[0] - 1), item(c[0] + 2, c[1] - 1),
                                           item(c[1] + 2, c[2] - 1), item(c[2] + 2, c[3] - 1),
                                           item(c[3] + 2, c[4] - 1),
                                           item(c[4] + 2, rowLine.size() - 2)});
                }
                ++block.rowCount;
                lines.at = quick.feed + 1;
                ++lines.number;
                continue;
            }
        }
        line = take();
        if (!line)
            return damagedHere(failure, failureLine);
        if (isRule(*line, 33)) {
            block.rowsTo = rowEnd;
            break;
        }
        const std::optional<Items> row = quotedItems(*line, 6);
        if (!row)
            return damagedHere(QStringLiteral("line %1 is not a row of six texts"), at);
        if (block.rowCount >= SavedBidReader::MaxRows)
            return damagedHere(QStringLiteral("it holds more rows than a bid sheet can"));
        ++block.rowCount;
        if (rows)
            block.bid.rows.append({text((*row)[0]), text((*row)[1]), text((*row)[2]),
                                   text((*row)[3]), text((*row)[4]), text((*row)[5])});
    }
    line = take();
    if (!line)
        return damagedHere(failure, failureLine);
    const std::optional<Items> total = quotedItems(*line, 2);
    if (!total || (*total)[0] != TotalTitle)
        return damagedHere(QStringLiteral("line %1 is not the total line"), at);
    block.bid.totalText = text((*total)[1]);
    line = take();
    if (!line)
        return damagedHere(failure, failureLine);
    if (!isRule(*line, 33))
        return damagedHere(QStringLiteral("line %1 is not the rule under the total"), at);
    line = take();
    if (!line)
        return damagedHere(failure, failureLine);
    if (*line != EndLine)
        return damagedHere(QStringLiteral("line %1 is not the end line"), at);
    for (int blank = 0; blank < 2; ++blank) {
        line = take();
        if (!line)
            return damagedHere(failure, failureLine);
        if (!line->isEmpty())
            return damagedHere(QStringLiteral("line %1 is not empty"), at);
    }
    return block;
}

bool isHeader(const Line &line)
{
    return line.ended && line.text == HeaderLine;
}

// The blocks whose first lines lie from from to to (a header line, or the
// end), in one pass over the lines, numbered from 1 there. A block read from
// there may look past to, as the damage that ends it may lie there; reading
// still stops at to, as to starts a header line, which only ever starts a
// block. linesRead tells how many lines lie from from to to.
struct Part {
    QList<SavedBlock> blocks;
    int linesRead = 0;
};
Part readPart(QByteArrayView bytes, qsizetype from, qsizetype to, bool rows)
{
    Lines lines{bytes, from, 1};
    QList<SavedBlock> blocks;
    while (lines.at < to) {
        const Line line = lines.peek();
        if (isHeader(line)) {
            SavedBlock block = readBlock(lines, rows);
            const bool damaged = block.damaged;
            blocks.append(std::move(block));
            if (!damaged)
                continue;
        } else if (line.text.isEmpty() && line.ended) {
            // Blank lines between blocks are only spacing.
            lines.next();
            continue;
        } else {
            SavedBlock stray;
            stray.damaged = true;
            stray.damage = QStringLiteral("line %1 is no part of a saved estimate");
            stray.damageLine = lines.number;
            stray.firstLine = lines.number;
            blocks.append(stray);
        }
        // After damage, reading goes on at the next block's first line.
        while (!lines.atEnd() && !isHeader(lines.peek()))
            lines.next();
    }
    Q_ASSERT(lines.at == to);
    return {std::move(blocks), lines.number - 1};
}

// A large file is read in parts of about this size, taken one after the
// other by the caller's thread and by as many helpers as the processor has
// cores to spare, up to MostHelpers: on a busy machine a helper may wait
// long for its turn, and the caller then reads on alone, never idle.
constexpr qsizetype PartBytes = 1024 * 1024;
constexpr int MostHelpers = 7;

// Where parts of about PartBytes begin: at header lines, where reading the
// whole file in one pass starts a block too, as no block that can be opened
// holds a header line; so the parts read alone give what one pass gives.
std::vector<qsizetype> partStarts(QByteArrayView bytes)
{
    static constexpr QByteArrayView HeaderAfterLine = "\n\"First Name \",\"Last Name \"\r\n";
    std::vector<qsizetype> starts{0};
    for (qsizetype from = PartBytes; from < bytes.size(); from = starts.back() + PartBytes) {
        const qsizetype found = bytes.indexOf(HeaderAfterLine, from);
        if (found < 0)
            break;
        starts.push_back(found + 1);
    }
    return starts;
}

// Numbers the blocks of a part whose first line is first + 1 in the file,
// and names their damage's lines.
void numberLines(QList<SavedBlock> &blocks, int first)
{
    for (SavedBlock &block : blocks) {
        block.firstLine += first;
        if (block.damageLine > 0) {
            block.damageLine += first;
            block.damage = block.damage.arg(block.damageLine);
        }
    }
}

// The blocks in file order: the parts of a large file are read side by
// side, each from its own line 1, and then numbered as in one pass, so no
// pass over the bytes only counts their lines.
QList<SavedBlock> readBlocks(QByteArrayView bytes, bool rows,
                             const std::function<void()> &meanwhile = {})
{
    const std::vector<qsizetype> starts = partStarts(bytes);
    const std::size_t parts = starts.size();
    auto endOf = [&](std::size_t part) {
        return part + 1 < parts ? starts[part + 1] : bytes.size();
    };
    std::vector<Part> read(parts);
    std::atomic<std::size_t> next = 0;
    auto readParts = [&] {
        for (std::size_t part; (part = next++) < parts;)
            read[part] = readPart(bytes, starts[part], endOf(part), rows);
    };
    const int helpers = int(
        std::min<qsizetype>({qsizetype(parts) - 1, MostHelpers, QThread::idealThreadCount() - 1}));
    if (helpers <= 0) {
        if (meanwhile)
            meanwhile();
        readParts();
    } else {
        QThreadPool pool;
        pool.setMaxThreadCount(helpers);
        for (int helper = 0; helper < helpers; ++helper)
            pool.start(readParts);
        if (meanwhile)
            meanwhile();
        readParts();
        pool.waitForDone();
    }
    int first = 0;
    qsizetype count = 0;
    for (Part &part : read) {
        numberLines(part.blocks, first);
        first += part.linesRead;
        count += part.blocks.size();
    }
    if (parts == 1)
        return std::move(read.front().blocks);
    QList<SavedBlock> blocks;
    blocks.reserve(count);
    for (Part &part : read)
        blocks.append(std::move(part.blocks));
    return blocks;
}

} // namespace

int SavedBidReader::Result::damagedCount() const
{
    return int(std::count_if(value.begin(), value.end(),
                             [](const SavedBlock &block) { return block.damaged; }));
}

QList<SavedBlock> SavedBidReader::read(QByteArrayView bytes)
{
    return readBlocks(bytes, true);
}

QList<EstimateRow> SavedBidReader::rowsOf(QByteArrayView bytes, const SavedBlock &block)
{
    if (block.damaged || !block.bid.rows.isEmpty() || block.rowCount == 0)
        return block.bid.rows;
    // Where each row's line lies, then the lines made into texts side by
    // side: a full sheet is tens of thousands of rows.
    std::vector<QByteArrayView> texts;
    texts.reserve(std::size_t(block.rowCount));
    Lines lines{bytes.first(block.rowsTo), block.rowsFrom};
    while (!lines.atEnd())
        texts.push_back(lines.next().text);
    QList<EstimateRow> rows(qsizetype(texts.size()));
    EstimateRow *out = rows.data();
    std::atomic<bool> whole = true;
    inParallelParts(rows.size(), 2000, [&](qsizetype begin, qsizetype end) {
        for (qsizetype i = begin; i < end; ++i) {
            const std::optional<Items> row = quotedItems(texts[std::size_t(i)], 6);
            if (!row || row->size() != 6) {
                whole = false; // the bytes changed since they were checked
                return;
            }
            out[i] = {text((*row)[0]), text((*row)[1]), text((*row)[2]),
                      text((*row)[3]), text((*row)[4]), text((*row)[5])};
        }
    });
    return whole ? rows : QList<EstimateRow>{};
}

bool SavedBidReader::Result::stillWhole() const
{
    return !keep || QFileInfo(path).size() >= bytes.size();
}

SavedBid SavedBidReader::Result::bid(int block) const
{
    SavedBid bid = value[block].bid;
    bid.rows = rowsOf(bytes, value[block]);
    return bid;
}

SavedBidReader::Result SavedBidReader::readFile(const QString &path,
                                                const std::function<void()> &meanwhile)
{
    Result result;
    // Only a regular file is read, so a pipe in its place never holds up the window.
    // Mapped, so that a file of many megabytes costs no copy.
    const DataFileMap file = mapRegularFile(path, MaxFileBytes);
    result.missing = file.missing;
    if (file.missing)
        return result;
    result.result = file.result;
    if (!file.ok())
        return result;
    if (file.cut) {
        result.result = FileResult::failure(
            path, QStringLiteral("it is longer than the %1 MB that can be listed")
                      .arg(MaxFileBytes / (1024 * 1024)));
        return result;
    }
    result.bytes = file.value;
    result.path = path;
    result.keep = file.keep;
    // The rows are checked here and made into texts only for the estimate
    // opened.
    result.value = readBlocks(result.bytes, false, meanwhile);
    return result;
}
