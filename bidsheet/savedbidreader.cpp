#include "bidsheet/savedbidreader.h"

#include "base/codepage.h"
#include "platform/files/datafile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

// Split at every line feed, so a file whose lines end otherwise still
// shows where the next block begins.
std::vector<Line> splitLines(QByteArrayView bytes)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            lines.push_back({bytes.sliced(start), false});
            break;
        }
        const bool crlf = end > start && bytes[end - 1] == '\r';
        lines.push_back({bytes.sliced(start, end - start - (crlf ? 1 : 0)), crlf});
        start = end + 1;
    }
    return lines;
}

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

    // Where the marks stand. A line with more than this many splits into any
    // count of items in many ways, so it never reads.
    constexpr int MostMarks = 64;
    std::array<qsizetype, MostMarks> marks{};
    int markCount = 0;
    for (qsizetype at = inner.indexOf(Mark); at >= 0; at = inner.indexOf(Mark, at + 1)) {
        if (markCount == MostMarks)
            return std::nullopt;
        marks[std::size_t(markCount++)] = at;
    }

    // ways[i][k]: the ways to pick k marks, none overlapping, from mark i
    // on; counted up to 2, since only "one" and "more" matter.
    std::array<std::array<quint8, Items::Most>, MostMarks + 1> ways{};
    const int needed = count - 1;
    if (needed < 0 || needed >= Items::Most)
        return std::nullopt;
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

bool isRule(QByteArrayView line, int length)
{
    if (line.size() != length + 2 || line.front() != '"' || line.back() != '"')
        return false;
    for (qsizetype i = 1; i <= length; ++i) {
        if (line[i] != '_')
            return false;
    }
    return true;
}

QString text(QByteArrayView bytes)
{
    return fromCodePage(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

// Reads the block whose header is line first; sets next to the line after it.
SavedBlock readBlock(const std::vector<Line> &lines, std::size_t first, std::size_t &next)
{
    SavedBlock block;
    block.firstLine = int(first + 1);
    std::size_t at = first;
    auto damaged = [&](const QString &why) {
        block.damaged = true;
        block.damage = why;
        return block;
    };
    // The next line; empty, with the reason in failure, when the file ends
    // inside the block or the line was not ended as saving ends it.
    QString failure;
    auto take = [&]() -> std::optional<QByteArrayView> {
        if (at >= lines.size()) {
            failure = QStringLiteral("the file ends inside the estimate");
            return std::nullopt;
        }
        if (!lines[at].ended) {
            failure = at + 1 == lines.size()
                          ? QStringLiteral("the file ends inside the estimate")
                          : QStringLiteral("line %1 does not end with CR LF").arg(at + 1);
            return std::nullopt;
        }
        return lines[at++].text;
    };

    // A damaged block's successor is looked for from the line after its
    // header, since the damage may have swallowed that successor's header.
    next = first + 1;
    take(); // the header, already known
    std::optional<QByteArrayView> line = take();
    if (!line)
        return damaged(failure);
    if (!isRule(*line, 67))
        return damaged(QStringLiteral("line %1 is not the rule under the headings").arg(at));
    line = take();
    if (!line)
        return damaged(failure);
    const std::optional<Items> names = quotedItems(*line, 3);
    if (!names)
        return damaged(QStringLiteral("line %1 is not the name and date line").arg(at));
    block.bid.firstName = text((*names)[0]);
    block.bid.lastName = text((*names)[1]);
    block.bid.date = text((*names)[2]);
    for (const QByteArrayView expected : {QByteArrayView(), TitleLine, QByteArrayView()}) {
        line = take();
        if (!line)
            return damaged(failure);
        const bool fits = expected.isNull() ? isRule(*line, 67) : *line == expected;
        if (!fits)
            return damaged(QStringLiteral("line %1 is not as saving writes it").arg(at));
    }
    for (;;) {
        line = take();
        if (!line)
            return damaged(failure);
        if (isRule(*line, 33))
            break;
        const std::optional<Items> row = quotedItems(*line, 6);
        if (!row)
            return damaged(QStringLiteral("line %1 is not a row of six texts").arg(at));
        if (block.bid.rows.size() >= SavedBidReader::MaxRows)
            return damaged(QStringLiteral("it holds more rows than a bid sheet can"));
        block.bid.rows.append({text((*row)[0]), text((*row)[1]), text((*row)[2]), text((*row)[3]),
                               text((*row)[4]), text((*row)[5])});
    }
    line = take();
    if (!line)
        return damaged(failure);
    const std::optional<Items> total = quotedItems(*line, 2);
    if (!total || (*total)[0] != TotalTitle)
        return damaged(QStringLiteral("line %1 is not the total line").arg(at));
    block.bid.totalText = text((*total)[1]);
    line = take();
    if (!line)
        return damaged(failure);
    if (!isRule(*line, 33))
        return damaged(QStringLiteral("line %1 is not the rule under the total").arg(at));
    line = take();
    if (!line)
        return damaged(failure);
    if (*line != EndLine)
        return damaged(QStringLiteral("line %1 is not the end line").arg(at));
    for (int blank = 0; blank < 2; ++blank) {
        line = take();
        if (!line)
            return damaged(failure);
        if (!line->isEmpty())
            return damaged(QStringLiteral("line %1 is not empty").arg(at));
    }
    next = at;
    return block;
}

} // namespace

int SavedBidReader::Result::damagedCount() const
{
    return int(std::count_if(value.begin(), value.end(),
                             [](const SavedBlock &block) { return block.damaged; }));
}

QList<SavedBlock> SavedBidReader::read(QByteArrayView bytes)
{
    const std::vector<Line> lines = splitLines(bytes);
    auto isHeader = [&](std::size_t i) { return lines[i].ended && lines[i].text == HeaderLine; };

    QList<SavedBlock> blocks;
    std::size_t at = 0;
    while (at < lines.size()) {
        if (isHeader(at)) {
            std::size_t next = at + 1;
            SavedBlock block = readBlock(lines, at, next);
            const bool damaged = block.damaged;
            blocks.append(std::move(block));
            at = next;
            if (!damaged)
                continue;
        } else if (lines[at].text.isEmpty() && lines[at].ended) {
            // Blank lines between blocks are only spacing.
            ++at;
            continue;
        } else {
            SavedBlock stray;
            stray.damaged = true;
            stray.damage = QStringLiteral("line %1 is no part of a saved estimate").arg(at + 1);
            stray.firstLine = int(at + 1);
            blocks.append(stray);
        }
        // After damage, reading goes on at the next block's first line.
        while (at < lines.size() && !isHeader(at))
            ++at;
    }
    return blocks;
}

SavedBidReader::Result SavedBidReader::readFile(const QString &path)
{
    Result result;
    // Only a regular file is read, so a pipe in its place never holds up the window.
    const DataFileRead file = readRegularFile(path, MaxFileBytes);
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
    result.value = read(file.value);
    return result;
}
