/*
 * Checks both directions of the CSV code: readCsv, which finds separator and coding from the bytes
 * alone, and csvRow, which writes one row. Tables of bytes and expected results cover accepted
 * forms, refused input with its exact message, and written rows. The last test joins the two by
 * writing rows with each separator and reading them back unchanged.
 */
#include "platform/csv/csvtable.h"

#include <QTest>

using Rows = QList<QStringList>;
// Lets the test tables carry this type in a column, as addColumn and QFETCH need a known metatype.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(CsvTable::Coding)

class TestCsvTable : public QObject {
    Q_OBJECT
private slots:
    void readsForms_data();
    void readsForms();
    void refusesWhatIsNoCsv_data();
    void refusesWhatIsNoCsv();
    void writesRows_data();
    void writesRows();
    void writtenRowsReadBack();
};

void TestCsvTable::readsForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<char>("separator");
    QTest::addColumn<CsvTable::Coding>("coding");
    using C = CsvTable::Coding;

    QTest::newRow("commas") << QByteArray("a,b\r\n1,2\r\n") << Rows{{"a", "b"}, {"1", "2"}} << ','
                            << C::Utf8;
    // The header decides for the semicolon, so the comma in 1,5 is part of the field and the row
    // still has two fields.
    QTest::newRow("semicolons, as under regional settings")
        << QByteArray("a;b\n1,5;2\n") << Rows{{"a", "b"}, {"1,5", "2"}} << ';' << C::Utf8;
    // The comma stands inside quotes, so it neither separates fields nor speaks for the comma as
    // separator.
    QTest::newRow("semicolons with a comma in the header")
        << QByteArray("\"Smith, Inc\";b;c\n1;2;3\n")
        << Rows{{"Smith, Inc", "b", "c"}, {"1", "2", "3"}} << ';' << C::Utf8;
    // With no separator anywhere, the comma is reported as the default.
    QTest::newRow("one column takes the comma")
        << QByteArray("a\n1\n") << Rows{{"a"}, {"1"}} << ',' << C::Utf8;
    // The mark shows only in the coding and must not stick to the first field. The literal is
    // split because the C, a and f of Caf would be read as part of the hex escape.
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                              "Caf\xC3\xA9\n")
                                << Rows{{QStringLiteral("Caf\u00E9")}} << ',' << C::Utf8WithMark;
    QTest::newRow("UTF-8 without mark")
        << QByteArray("Caf\xC3\xA9,\xE2\x82\xAC\n")
        << Rows{{QStringLiteral("Caf\u00E9"), QStringLiteral("\u20AC")}} << ',' << C::Utf8;
    // E9 followed by a comma is not valid UTF-8, so all the bytes are read as Windows-1252, where
    // 80 is the euro sign.
    QTest::newRow("Windows-1252") << QByteArray("Caf\xE9,\x80\n")
                                  << Rows{{QStringLiteral("Caf\u00E9"), QStringLiteral("\u20AC")}}
                                  << ',' << C::Windows1252;
    // Inside quotes a separator or line break is plain text, kept byte for byte, and a doubled
    // quote stands for one. The row ends at the CR LF after the closing quote.
    QTest::newRow("quoted separator, doubled quote, line break")
        << QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n")
        << Rows{{"a,b", "say \"hi\"", "two\r\nlines"}} << ',' << C::Utf8;
    // Mixes CR LF with a bare LF, and the last row counts although no line end follows it.
    QTest::newRow("blank lines hold no row")
        << QByteArray("a\r\n\r\n\nb") << Rows{{"a"}, {"b"}} << ',' << C::Utf8;
    QTest::newRow("blanks belong to the field")
        << QByteArray(" a , b\n") << Rows{{" a ", " b"}} << ',' << C::Utf8;
    // Three commas make four fields: a separator at the end of the line opens one more, empty
    // field.
    QTest::newRow("empty fields") << QByteArray("a,,c,\n") << Rows{{"a", "", "c", ""}} << ','
                                  << C::Utf8;
    // EF BB BF is a mark only at the very start of the file. The second one opens a later row and
    // stays in its field as U+FEFF.
    QTest::newRow("a no-break space starting a field is kept")
        << QByteArray("\xEF\xBB\xBF"
                      "a\n\xEF\xBB\xBF"
                      "b\n")
        << Rows{{"a"}, {QStringLiteral("\uFEFFb")}} << ',' << C::Utf8WithMark;
    // An empty file is no error: it gives no rows, with the comma and UTF-8 as defaults.
    QTest::newRow("empty file") << QByteArray() << Rows{} << ',' << C::Utf8;
}

void TestCsvTable::readsForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, rows);
    QFETCH(char, separator);
    QFETCH(CsvTable::Coding, coding);
    const CsvTable table = readCsv(bytes);
    QVERIFY2(table.ok(), qPrintable(table.error));
    QCOMPARE(table.rows, rows);
    QCOMPARE(table.separator, separator);
    QCOMPARE(table.coding, coding);
}

void TestCsvTable::refusesWhatIsNoCsv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // The open quote takes in everything to the end of the file, line breaks included, so the
    // message names no line.
    QTest::newRow("quote left open")
        << QByteArray("a,\"b\n1,2\n") << QStringLiteral("a quoted field has no closing quote");
    QTest::newRow("quote inside a field not quoted")
        << QByteArray("a,b\n1,2\n5\" pipe,3\n")
        << QStringLiteral("a quote is out of place on line 3");
    // The length of 6 is needed because the bytes contain zeros; without it the array would end at
    // the first one, after 3 bytes.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE"
                                          "a\0,\0",
                                          6)
                            << QStringLiteral("it is UTF-16 text; save it as CSV in UTF-8 instead");
}

void TestCsvTable::refusesWhatIsNoCsv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QCOMPARE(readCsv(bytes).error, reason);
}

void TestCsvTable::writesRows_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QByteArray>("row");
    QTest::newRow("plain") << QStringList{"a", "", "c"} << ',' << QByteArray("a,,c\r\n");
    // Only the separator in use forces quotes: c;d stays bare here, while the next row, written
    // with semicolons, quotes it and leaves 1,5 bare.
    QTest::newRow("separator quoted")
        << QStringList{"a,b", "c;d"} << ',' << QByteArray("\"a,b\",c;d\r\n");
    QTest::newRow("semicolon separator")
        << QStringList{"1,5", "c;d"} << ';' << QByteArray("1,5;\"c;d\"\r\n");
    QTest::newRow("quote doubled")
        << QStringList{"5\" pipe"} << ',' << QByteArray("\"5\"\" pipe\"\r\n");
    // The break inside the field stays a bare LF within the quotes; only the row's own end is CR
    // LF.
    QTest::newRow("line break") << QStringList{"a\nb"} << ',' << QByteArray("\"a\nb\"\r\n");
    // readCsv keeps outer blanks even without quotes, but csvRow quotes such fields all the same.
    QTest::newRow("blanks at the ends")
        << QStringList{" a", "b "} << ',' << QByteArray("\" a\",\"b \"\r\n");
    QTest::newRow("UTF-8") << QStringList{QStringLiteral("Caf\u00E9")} << ','
                           << QByteArray("Caf\xC3\xA9\r\n");
}

void TestCsvTable::writesRows()
{
    QFETCH(QStringList, fields);
    QFETCH(char, separator);
    QFETCH(QByteArray, row);
    QCOMPARE(csvRow(fields, separator), row);
}

void TestCsvTable::writtenRowsReadBack()
{
    // Between them the fields hold a leading blank, quotes, both separators, a letter outside
    // ASCII and a CR LF, so each separator meets a field that must be quoted because of it.
    const Rows rows{{"ID", "Name", "Note"},
                    {"1", " lead", "a \"b\", c"},
                    {"2", QStringLiteral("\u00C9mile;"), "x\r\ny"}};
    for (const char separator : {',', ';'}) {
        // The mark goes in once, ahead of the first row, since csvRow adds none and a mark at a
        // later row would be read as text.
        QByteArray bytes = utf8Mark();
        for (const QStringList &row : rows)
            bytes += csvRow(row, separator);
        const CsvTable table = readCsv(bytes);
        QVERIFY2(table.ok(), qPrintable(table.error));
        QCOMPARE(table.separator, separator);
        QCOMPARE(table.rows, rows);
    }
}

QTEST_GUILESS_MAIN(TestCsvTable)
#include "test_csvtable.moc"
