/*
 * Checks how saved estimates are read back, from bytes in memory through SavedBidReader::read and
 * from disk through readFile. The bytes come from fixture files or from blockOf, altered where a
 * test needs damage, and summary boils the result down to one word per block. The line numbers
 * expected here follow from one count: a block takes twelve lines plus one for each row, its rows
 * start on its seventh line, and the rule, the total and the end line come after them.
 */
#include "bidsheet/savedbidreader.h"

#include "bidsheetfixtures.h"
#include "support/fixtures.h"
#include "support/testfiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// What three_rows.txt holds. The names keep their padding, 10 characters for the first and 15 for
// the last, because the reader returns the trailing spaces and compareBids compares texts exactly.
SavedBid threeRows()
{
    return {QStringLiteral("José      "), QStringLiteral("Ortiz          "),
            QStringLiteral("December,22 2026"), threeFixtureRows(), QStringLiteral("$1,287.60")};
}

SavedBid emptySheet()
{
    return {QStringLiteral("John"),
            QStringLiteral("Smith"),
            QStringLiteral("December,22 2026"),
            {},
            {}};
}

QByteArray blockOf(const SavedBid &bid)
{
    return SavedBidFile::block(bid, RegionalSettings::usEnglish());
}

// One word per block: "ok" with its row count, or "damaged" with its first line.
QString summary(const QList<SavedBlock> &blocks)
{
    // For three_rows.txt followed by empty_sheet.txt this gives "ok3 ok0", so one comparison
    // checks the number, the order and the state of the blocks.
    QStringList words;
    for (const SavedBlock &block : blocks)
        words << (block.damaged ? QStringLiteral("damaged@%1").arg(block.firstLine)
                                : QStringLiteral("ok%1").arg(block.rowsHeld()));
    return words.join(u' ');
}

QList<QStringList> rowTexts(const SavedBid &bid)
{
    QList<QStringList> texts;
    for (const EstimateRow &row : bid.rows)
        texts << row.texts();
    return texts;
}

// The file keeps texts only, and the reader gives back no more: the amounts
// are read from them when a block is opened.
void compareBids(const SavedBid &actual, const SavedBid &expected)
{
    // A failing QCOMPARE returns from this helper only, not from the test that called it: the
    // failure is recorded, but the caller's next lines still run.
    QCOMPARE(actual.firstName, expected.firstName);
    QCOMPARE(actual.lastName, expected.lastName);
    QCOMPARE(actual.date, expected.date);
    QCOMPARE(rowTexts(actual), rowTexts(expected));
    QCOMPARE(actual.totalText, expected.totalText);
}

// The items of a row line's inside in the one way it splits into six at
// its "," marks, found by trying every choice of five marks that share no
// quote; empty when there is no such way or more than one.
std::optional<QStringList> sixItemsOneWay(const QString &inner)
{
    // Start of each "," mark. The search moves on by one character, not three, so that marks
    // sharing a quote are both found: in ",","  they stand at 0 and 2.
    QList<qsizetype> marks;
    for (qsizetype at = inner.indexOf(u"\",\""); at >= 0; at = inner.indexOf(u"\",\"", at + 1))
        marks << at;
    QList<QStringList> ways;
    // Tries the marks from left to right, going one call deeper for each mark taken: next is the
    // first mark still open to choice, start is where the current item begins. It is a
    // std::function because a lambda held by auto cannot call itself by name.
    std::function<void(qsizetype, qsizetype, QStringList)> pick = [&](qsizetype next,
                                                                      qsizetype start,
                                                                      QStringList items) {
        // With five items split off, the rest of the line is the sixth, whatever marks it still
        // holds. 1","2","3","4","5","6","7 has six marks, of which five are chosen, so it splits
        // in six ways and the result is empty.
        if (items.size() == 5) {
            ways << (items << inner.mid(start));
            return;
        }
        for (qsizetype i = next; i < marks.size(); ++i) {
            // A mark that begins before start shares its quote with the one just taken and is
            // passed over. In Per "Foot",","$1.00 the two marks overlap: taking the first gives
            // Per "Foot and ,"$1.00, taking the second gives Per "Foot", and $1.00.
            if (marks[i] >= start)
                pick(i + 1, marks[i] + 3, QStringList(items) << inner.mid(start, marks[i] - start));
        }
    };
    pick(0, 0, {});
    if (ways.size() != 1)
        return std::nullopt;
    return ways.front();
}

} // namespace

Q_DECLARE_METATYPE(SavedBid)

class TestSavedBidReader : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data fills the table for the test
    // it is named after, which then runs once for each row of that table.
    void goodBlocks();
    void damage_data();
    void damage();
    void roundTrip_data();
    void roundTrip();
    void emptyAndMissingFiles();
    void rowsFromTheFileAreTheRowsRead();
    void largeFileReadsAsOnePass();
    void rowLinesSplitOneWayOnly();
    void meanwhileRunsOnceOnTheCallersThread_data();
    void meanwhileRunsOnceOnTheCallersThread();
};

void TestSavedBidReader::goodBlocks()
{
    const QList<SavedBlock> blocks = SavedBidReader::read(fixtureBytes("bidsheet/three_rows.txt") +
                                                          fixtureBytes("bidsheet/empty_sheet.txt"));
    QCOMPARE(summary(blocks), QStringLiteral("ok3 ok0"));
    compareBids(blocks[0].bid, threeRows());
    compareBids(blocks[1].bid, emptySheet());
    QCOMPARE(blocks[1].firstLine, 16);
}

void TestSavedBidReader::damage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("damage");

    // A title saved as Siding","Cedar gives the row seven items, which make
    // six in more ways than one: there is no telling which "," is its own.
    QTest::newRow("quotes and a comma inside a title")
        << fixtureBytes("bidsheet/damaged_quote.txt") << "damaged@1 ok0"
        << "line 7 is not a row of six texts";
    QTest::newRow("a line cut short")
        << fixtureBytes("bidsheet/damaged_cut.txt") << "ok0 damaged@13 ok0"
        << "line 20 is not a row of six texts";
    QTest::newRow("the file ends inside a block")
        << fixtureBytes("bidsheet/damaged_end.txt") << "ok0 damaged@13"
        << "the file ends inside the estimate";
    // Only the final CR LF is missing, and the block still counts as damaged: it is whole only
    // with its last line end.
    QTest::newRow("the last line without its line end")
        << fixtureBytes("bidsheet/empty_sheet.txt").chopped(2) << "damaged@1"
        << "the file ends inside the estimate";
    QByteArray lineFeeds = fixtureBytes("bidsheet/three_rows.txt");
    lineFeeds.replace("\r\n", "\n");
    QTest::newRow("line feeds for line ends")
        << lineFeeds + fixtureBytes("bidsheet/empty_sheet.txt") << "damaged@1 ok0"
        << "line 1 is no part of a saved estimate";
    QTest::newRow("a comma and quotes inside a name add an item")
        << blockOf({QStringLiteral("Bob\",\"Jr"),
                    QStringLiteral("Jones"),
                    QStringLiteral("June,05 1998"),
                    {},
                    {}})
        << "damaged@1"
        << "line 3 is not the name and date line";
    QTest::newRow("a comma and quotes inside the total")
        << blockOf({QStringLiteral("Bob"),
                    QStringLiteral("Jones"),
                    QStringLiteral("June,05 1998"),
                    {},
                    QStringLiteral("15\",\"of it")})
        << "damaged@1"
        << "line 8 is not the total line";
    // Per "Foot", then the cost: the "," marks overlap, and either of the
    // two gives the row six items.
    QTest::newRow("a text ending in a quote and a comma")
        << blockOf({QStringLiteral("Bob"),
                    QStringLiteral("Jones"),
                    QStringLiteral("June,05 1998"),
                    {{"1000", "Paint", "Per \"Foot\",", "$1.00", "1", "$1.00"}},
                    {}})
        << "damaged@1"
        << "line 7 is not a row of six texts";
    // As many "," marks as six items need, but two share a quote: no way.
    QTest::newRow("two marks sharing a quote")
        << blockOf({QStringLiteral("Bob"),
                    QStringLiteral("Jones"),
                    QStringLiteral("June,05 1998"),
                    {{"1000", "Paint", "Each", "$1.00", "1", "$1.00"}},
                    {}})
               .replace("\"Each\",", "\",")
        << "damaged@1"
        << "line 7 is not a row of six texts";
    QTest::newRow("too few items for a row")
        << blockOf({QStringLiteral("Bob"),
                    QStringLiteral("Jones"),
                    QStringLiteral("June,05 1998"),
                    {{"1000", "Paint", "Each", "$1.00", "1", "$1.00"}},
                    {}})
               .replace("\"Each\",", "")
        << "damaged@1"
        << "line 7 is not a row of six texts";
    QTest::newRow("a line feed inside a text")
        << blockOf({QStringLiteral("Bob"),
                    QStringLiteral("Jones"),
                    QStringLiteral("June,05 1998"),
                    {{"1000", "two\nlines", "Each", "$1.00", "1", "$1.00"}},
                    {}})
        << "damaged@1"
        << "line 7 does not end with CR LF";
    QByteArray lostEnd = fixtureBytes("bidsheet/empty_sheet.txt");
    lostEnd.replace("\"End of record\"", "\"End of rec");
    QTest::newRow("the end line cut short")
        << lostEnd + fixtureBytes("bidsheet/three_rows.txt") << "damaged@1 ok3"
        << "line 10 is not the end line";
    // Cut inside its last row, or just after it: the row is read to where
    // the file ends.
    const QByteArray three = fixtureBytes("bidsheet/three_rows.txt");
    // rowLength counts the CR LF, so the five cuts leave the opening quote alone, 20 bytes, the
    // row without its line end, the row with only its CR, and the whole row. In each case the
    // damage must name the end of the file, not a bad row.
    const qsizetype lastRow = three.indexOf("\"1005\"");
    const qsizetype rowLength = three.indexOf('\n', lastRow) + 1 - lastRow;
    for (const qsizetype kept :
         {qsizetype(1), qsizetype(20), rowLength - 2, rowLength - 1, rowLength}) {
        QTest::addRow("the file ends %lld bytes into a row", qlonglong(kept))
            << three.left(lastRow + kept) << "damaged@1"
            << "the file ends inside the estimate";
    }
    QTest::newRow("text before the first block")
        << QByteArray("notes about the job\r\n\r\n") + fixtureBytes("bidsheet/empty_sheet.txt")
        << "damaged@1 ok0"
        << "line 1 is no part of a saved estimate";
}

void TestSavedBidReader::damage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, blocks);
    QFETCH(QString, damage);

    const QList<SavedBlock> read = SavedBidReader::read(bytes);
    QCOMPARE(summary(read), blocks);
    // The summary has already checked where the damaged blocks are; only the first one's text is
    // compared. The check against end() has to come before first is used.
    const auto first = std::find_if(read.begin(), read.end(),
                                    [](const SavedBlock &block) { return block.damaged; });
    QVERIFY(first != read.end());
    QCOMPARE(first->damage, damage);
}

void TestSavedBidReader::roundTrip_data()
{
    QTest::addColumn<SavedBid>("bid");
    QTest::newRow("rows with commas and padded names") << threeRows();
    QTest::newRow("empty sheet, empty total") << emptySheet();
    QTest::newRow("a text typed as the total")
        << SavedBid{QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("June,05 1998"),
                    threeFixtureRows(), QStringLiteral("about fifteen hundred")};
    // Saved unescaped, quotes and commas inside texts still read where the
    // line splits into its items in one way only.
    QTest::newRow("a quote inside a name") << SavedBid{QStringLiteral("Bob \"Bobby\""),
                                                       QStringLiteral("Jones"),
                                                       QStringLiteral("June,05 1998"),
                                                       {},
                                                       {}};
    // The comma ending O"Neil, follows a letter, so it forms no second mark with the closing
    // quote. In Per "Foot", of the damage table it follows a quote, and does.
    QTest::newRow("quotes and a comma inside names") << SavedBid{QStringLiteral("\"Bob\""),
                                                                 QStringLiteral("O\"Neil,"),
                                                                 QStringLiteral("June,05 1998"),
                                                                 {},
                                                                 {}};
    QTest::newRow("a quote inside the total") << SavedBid{QStringLiteral("Bob"),
                                                          QStringLiteral("Jones"),
                                                          QStringLiteral("June,05 1998"),
                                                          {},
                                                          QStringLiteral("about 15\" of it")};
    QTest::newRow("quotes and commas inside row texts") << SavedBid{
        QStringLiteral("Ann"),
        QStringLiteral("Lee"),
        QStringLiteral("June,05 1998"),
        {{"1000", "12\" Siding, \"Cedar\"", "Per \"Foot\"", "$1,250.00", "1", "$1,250.00"}},
        QStringLiteral("$1,250.00")};
    QTest::newRow("empty names and texts")
        << SavedBid{{}, {}, {}, {{{}, {}, {}, {}, {}, {}}}, QStringLiteral("$0.00")};
}

void TestSavedBidReader::roundTrip()
{
    QFETCH(SavedBid, bid);
    // Saved, read back and saved again, the block comes out byte for byte.
    const QByteArray first = blockOf(bid);
    // Reading two copies and checking the second shows that the first block ended at the right
    // place.
    const QList<SavedBlock> read = SavedBidReader::read(first + first);
    QCOMPARE(summary(read), QStringLiteral("ok%1 ok%1").arg(bid.rows.size()));
    compareBids(read[1].bid, bid);
    QCOMPARE(blockOf(read[1].bid), first);
}

void TestSavedBidReader::emptyAndMissingFiles()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SaveTesk.txt"));

    // A missing file is no error: the result is ok, with the missing flag set and an empty list.
    // An empty file gives the same list without the flag, so a caller can tell the two apart.
    const SavedBidReader::Result missing = SavedBidReader::readFile(path);
    QVERIFY(missing.ok() && missing.missing);
    QVERIFY(missing.value.isEmpty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const SavedBidReader::Result empty = SavedBidReader::readFile(path);
    QVERIFY(empty.ok() && !empty.missing);
    QVERIFY(empty.value.isEmpty());

    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(fixtureBytes("bidsheet/damaged_cut.txt"));
    file.close();
    const SavedBidReader::Result read = SavedBidReader::readFile(path);
    QVERIFY(read.ok() && !read.missing);
    QCOMPARE(read.damagedCount(), 1);
    QCOMPARE(read.value.size(), 3);
    // Reading leaves the file as it was.
    QCOMPARE(readFileBytes(path), fixtureBytes("bidsheet/damaged_cut.txt"));

    // A folder is there but cannot be read as a file. That is a failure with a reason, and must
    // not be passed off as a missing file.
    const SavedBidReader::Result folderAsFile = SavedBidReader::readFile(folder.path());
    QVERIFY(!folderAsFile.ok() && !folderAsFile.missing);
    QVERIFY(!folderAsFile.result.reason().isEmpty());
}

void TestSavedBidReader::rowsFromTheFileAreTheRowsRead()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SaveTesk.txt"));
    const SavedBid odd{QStringLiteral("Ann"),
                       QStringLiteral("Lee"),
                       QStringLiteral("June,05 1998"),
                       {{{}, {}, {}, {}, {}, {}}, threeFixtureRows()[1]},
                       QStringLiteral("about fifteen hundred")};
    const QByteArray contents = fixtureBytes("bidsheet/three_rows.txt") +
                                fixtureBytes("bidsheet/damaged_end.txt") + blockOf(emptySheet()) +
                                blockOf(odd) + fixtureBytes("bidsheet/three_rows.txt");
    QVERIFY(writeFileBytes(path, contents));
    const QList<SavedBlock> whole = SavedBidReader::read(contents);
    const SavedBidReader::Result read = SavedBidReader::readFile(path);
    QVERIFY(read.ok());
    QCOMPARE(summary(read.value), summary(whole));
    QCOMPARE(summary(whole), QStringLiteral("ok3 ok0 damaged@28 ok2 ok3"));
    for (int i = 0; i < whole.size(); ++i) {
        // read() holds the rows in each bid, while readFile gives their number through rowsHeld
        // and the rows themselves through bid(i). Both must agree; for the damaged block only the
        // number is compared.
        QCOMPARE(read.value[i].rowsHeld(), int(whole[i].bid.rows.size()));
        if (!whole[i].damaged)
            compareBids(read.bid(i), whole[i].bid);
    }
    QVERIFY(read.stillWhole());
#ifdef Q_OS_WIN
    // Windows refuses to cut a file short while it is mapped, so the rows of
    // the list stay there to be read.
    QVERIFY(!QFile::resize(path, contents.size() - 10));
    QVERIFY(read.stillWhole());
#else
    // Cut short by another program while the list is open: the rows are no
    // longer there to be read.
    QVERIFY(QFile::resize(path, contents.size() - 10));
    QVERIFY(!read.stillWhole());
#endif
}

void TestSavedBidReader::largeFileReadsAsOnePass()
{
    // Large enough to be read in parts side by side: each unit holds a
    // good block, a stray line and a damaged block, 18 lines in all, so
    // the parts begin at all kinds of header lines.
    const QByteArray unit = fixtureBytes("bidsheet/three_rows.txt") + "stray\r\n" +
                            "\"First Name \",\"Last Name \"\r\n\"x\"\r\n";
    QCOMPARE(unit.count('\n'), 18);
    // The division drops any part of a unit, so the contents end with a unit's second damaged
    // block.
    const int units = int(24 * 1024 * 1024 / unit.size());
    QByteArray contents;
    QStringList expected;
    for (int i = 0; i < units; ++i) {
        contents += unit;
        expected << QStringLiteral("ok3 damaged@%1 damaged@%2").arg(18 * i + 16).arg(18 * i + 17);
    }
    const QList<SavedBlock> blocks = SavedBidReader::read(contents);
    QCOMPARE(summary(blocks), expected.join(u' '));
    // The "x" on the very last line stands where the rule under the headings belongs, and the
    // stray line is two lines above it. Such high numbers come out right only if lines are counted
    // across the parts, not within each.
    QCOMPARE(blocks.back().damage,
             QStringLiteral("line %1 is not the rule under the headings").arg(18 * units));
    QCOMPARE(blocks[blocks.size() - 2].damage,
             QStringLiteral("line %1 is no part of a saved estimate").arg(18 * units - 2));
}

void TestSavedBidReader::rowLinesSplitOneWayOnly()
{
    // Row lines of five to seven texts put together from pieces that hold
    // quotes and commas, so the "," marks fall at every place of lines short
    // and long; each row is its own estimate.
    const QStringList pieces = {{},
                                QStringLiteral("a"),
                                QStringLiteral("\""),
                                QStringLiteral(","),
                                QStringLiteral("\","),
                                QStringLiteral(",\""),
                                QStringLiteral("\",\""),
                                QStringLiteral("\"\""),
                                QStringLiteral("Exterior Painting"),
                                QStringLiteral("$1,250.00"),
                                QStringLiteral("12\" Siding")};
    // The row of P texts is easy to find in the saved block, so a random line can take its place
    // without going through the writer, whose rows have six texts.
    const QByteArray placeholder = "\"P\",\"P\",\"P\",\"P\",\"P\",\"P\"";
    const QByteArray block = blockOf({QStringLiteral("Ann"),
                                      QStringLiteral("Lee"),
                                      QStringLiteral("June,05 1998"),
                                      {{"P", "P", "P", "P", "P", "P"}},
                                      QStringLiteral("$1.00")});
    // The fixed seed gives the same 3000 lines on each run, so a failure can be repeated.
    QRandomGenerator random(23);
    QStringList insides;
    QByteArray contents;
    for (int i = 0; i < 3000; ++i) {
        QStringList row;
        // Five to seven texts of up to three pieces each. A piece may itself hold a mark, so a
        // line joined from five texts can still split into six.
        for (int item = 5 + int(random.bounded(3)); item > 0; --item) {
            QString text;
            for (int n = int(random.bounded(4)); n > 0; --n)
                text += pieces[random.bounded(int(pieces.size()))];
            row << text;
        }
        insides << row.join(u"\",\"");
        contents += QByteArray(block).replace(placeholder, '"' + insides.back().toLatin1() + '"');
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SaveTesk.txt"));
    QVERIFY(writeFileBytes(path, contents));
    const QList<SavedBlock> whole = SavedBidReader::read(contents);
    const SavedBidReader::Result listed = SavedBidReader::readFile(path);
    QCOMPARE(whole.size(), insides.size());
    QCOMPARE(listed.value.size(), insides.size());
    QList<QStringList> oneWay;
    int damaged = 0;
    for (int i = 0; i < insides.size(); ++i) {
        // The slow search above decides what is right, and both ways of reading must agree with it
        // on each line.
        const std::optional<QStringList> expected = sixItemsOneWay(insides[i]);
        const QString what = insides[i];
        QVERIFY2(whole[i].damaged == !expected, qPrintable(what));
        QVERIFY2(listed.value[i].damaged == !expected, qPrintable(what));
        if (!expected) {
            QCOMPARE(
                whole[i].damage,
                QStringLiteral("line %1 is not a row of six texts").arg(whole[i].firstLine + 6));
            ++damaged;
            continue;
        }
        oneWay << *expected;
        QCOMPARE(rowTexts(whole[i].bid), QList<QStringList>{*expected});
        QCOMPARE(rowTexts(listed.bid(i)), QList<QStringList>{*expected});
    }
    // Both kinds turn up often.
    QVERIFY2(damaged > 300 && damaged < 2700, qPrintable(QString::number(damaged)));

    // The rows that split one way, as one estimate, then one of seven
    // items, which make six in more ways than one: the damage names its line.
    QList<EstimateRow> rows;
    for (const QStringList &row : oneWay)
        rows.append({row[0], row[1], row[2], row[3], row[4], row[5]});
    const SavedBid many{QStringLiteral("Ann"), QStringLiteral("Lee"),
                        QStringLiteral("June,05 1998"), rows, QStringLiteral("$1.00")};
    QByteArray manyRows = blockOf(many);
    const QList<SavedBlock> read = SavedBidReader::read(manyRows + manyRows);
    QCOMPARE(summary(read), QStringLiteral("ok%1 ok%1").arg(rows.size()));
    compareBids(read[1].bid, many);
    manyRows.insert(manyRows.indexOf("\"_________________________________\"\r\n"),
                    "\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\"\r\n");
    const QList<SavedBlock> cut = SavedBidReader::read(manyRows);
    QCOMPARE(summary(cut), QStringLiteral("damaged@1"));
    QCOMPARE(cut[0].damage,
             QStringLiteral("line %1 is not a row of six texts").arg(7 + rows.size()));
}

void TestSavedBidReader::meanwhileRunsOnceOnTheCallersThread_data()
{
    QTest::addColumn<int>("blocks"); // -1: no file
    QTest::addColumn<int>("runs");
    // With no file to read, the function passed in is not run at all.
    QTest::newRow("no file") << -1 << 0;
    QTest::newRow("one block") << 1 << 1;
    // Several megabytes, read in parts on other threads too.
    QTest::newRow("a large file") << 20000 << 1;
}

void TestSavedBidReader::meanwhileRunsOnceOnTheCallersThread()
{
    QFETCH(int, blocks);
    QFETCH(int, runs);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("SaveTesk.txt"));
    if (blocks >= 0)
        QVERIFY(writeFileBytes(path, fixtureBytes("bidsheet/three_rows.txt").repeated(blocks)));
    int ran = 0;
    bool callersThread = true;
    const SavedBidReader::Result read = SavedBidReader::readFile(path, [&] {
        ++ran;
        // Once false, the flag stays false, so a single run on another thread fails the test.
        // thread() is the thread the test object lives in, which is the one calling readFile.
        callersThread = callersThread && QThread::currentThread() == thread();
    });
    QCOMPARE(ran, runs);
    QVERIFY(callersThread);
    QCOMPARE(read.value.size(), std::max(blocks, 0));
    QCOMPARE(read.damagedCount(), 0);
}

QTEST_GUILESS_MAIN(TestSavedBidReader)
#include "test_savedbidreader.moc"
