/*
 * Tests a writer that puts items in quotes, parts them with commas and ends the line with CR LF,
 * and a reader that hands back one item per call until the bytes run out. The reader also gets
 * looser input, such as unquoted items and lone line feeds. Text is stored in the code page, so é
 * is a single byte.
 */
#include "base/quotedline.h"

#include <QTest>

class TestQuotedLine : public QObject {
    Q_OBJECT
private slots:
    void write()
    {
        QCOMPARE(WriteQuotedLine({"First Name ", "Last Name "}),
                 QByteArray("\"First Name \",\"Last Name \"\r\n"));
        // A line without items still gets its line end.
        QCOMPARE(WriteQuotedLine({}), QByteArray("\r\n"));
        QCOMPARE(WriteQuotedLine({"Doors, Trim"}), QByteArray("\"Doors, Trim\"\r\n"));
        QCOMPARE(WriteQuotedLine({"a\"b"}), QByteArray("\"a\"b\"\r\n")); // written unescaped
        QCOMPARE(WriteQuotedLine({"Café"}), QByteArray("\"Caf\xe9\"\r\n"));
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("one a line") << QByteArray("\"Painting\"\r\n\"Drywall\"\r\n\"Roofing\"\r\n")
                                    << QStringList{"Painting", "Drywall", "Roofing"};
        QTest::newRow("comma inside quotes")
            << QByteArray("\"Doors, Trim\"\r\n") << QStringList{"Doors, Trim"};
        QTest::newRow("two on a line") << QByteArray("\"A\",\"B\"\r\n") << QStringList{"A", "B"};
        // A blank line counts as one empty item, so the items after it keep their positions.
        QTest::newRow("blank line")
            << QByteArray("\"A\"\r\n\r\n\"B\"\r\n") << QStringList{"A", "", "B"};
        QTest::newRow("no final line end") << QByteArray("\"A\"\r\n\"B\"") << QStringList{"A", "B"};
        QTest::newRow("blanks before quote") << QByteArray("   \"A\"\r\n") << QStringList{"A"};
        QTest::newRow("text after closing quote skipped")
            << QByteArray("\"A\"xyz,\"B\"\n") << QStringList{"A", "B"};
        QTest::newRow("unquoted items")
            << QByteArray("plain, next  \r\n") << QStringList{"plain", "next"};
        // With no closing quote, line ends lose their meaning and the item takes in the rest of
        // the input.
        QTest::newRow("unbalanced quote runs to end")
            << QByteArray("\"A\r\nB") << QStringList{"A\r\nB"};
        QTest::newRow("lone line feeds") << QByteArray("\"A\"\n\"B\"\n") << QStringList{"A", "B"};
        QTest::newRow("code page") << QByteArray("\"Caf\xe9\"\r\n") << QStringList{"Café"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        QuotedItemReader reader(bytes);
        QStringList read;
        // The limit of 100 ends the loop if the reader never reaches the end, so the test fails
        // instead of hanging.
        while (!reader.atEnd() && read.size() < 100)
            read << reader.ReadQuotedItem();
        QCOMPARE(read, items);
    }

    void writtenLineReadsBack()
    {
        // The last amount has a grouping comma, which the quotes keep from splitting the item.
        const QStringList items{"1002", "Roofing", "Per Sq Foot", "$1.05", "120", "$1,126.00"};
        QuotedItemReader reader(WriteQuotedLine(items));
        QStringList read;
        while (!reader.atEnd())
            read << reader.ReadQuotedItem();
        QCOMPARE(read, items);
    }
};

QTEST_GUILESS_MAIN(TestQuotedLine)
#include "test_quotedline.moc"
