/*
 * Feeds lists of print items to a LinePrinter over a recording page device and compares the text,
 * positions, fonts and pages that were drawn. Gaps, columns and zones move the position along the
 * line; text is drawn there and moves it on. The placement table reads the result as plain text
 * lines, while some later tests install their own measures so that positions come out as round
 * numbers. Where a test makes the printer itself, the device is begun first; the test of documents
 * gets its printers from a service.
 */
#include "doubles/recordingprinter.h"
#include "platform/printing/lineprinter.h"

#include <QTest>

using Items = QList<PrintItem>;
Q_DECLARE_METATYPE(QList<Items>)

namespace {
// These point to static functions of PrintItem, so a call must give each argument, as defaults do
// not carry over a pointer. Overloading one of them would leave auto unable to choose.
constexpr auto gap = &PrintItem::gap;
constexpr auto column = &PrintItem::column;
constexpr auto text = &PrintItem::textItem;
constexpr auto zone = &PrintItem::nextZone;
} // namespace

class TestLinePrinter : public QObject {
    Q_OBJECT

private slots:
    void placesItems_data();
    void placesItems();
    void columnsFollowTheFontInEffect();
    void fontStateAppliesToLinesAfterIt();
    void eachDocumentStartsUprightAtDefaultSize();
    void measuresEachFontStateOnce();
    void newPageWhenALineDoesNotFit();
    void firstLineOfAPageNeverStartsAnother();
};

void TestLinePrinter::placesItems_data()
{
    QTest::addColumn<QList<Items>>("lines");
    QTest::addColumn<QStringList>("expected");

    // A column counts from 1 at the line start, not from the position: column 20 lies after 19
    // spaces, and the gap of 5 before it adds nothing.
    QTest::newRow("gap then column")
        << QList<Items>{{gap(5), column(20), text("~~~"), text("Acme")}}
        << QStringList{QString(19, u' ') + "~~~Acme"};
    QTest::newRow("gap moves by columns")
        << QList<Items>{{gap(3), text("ID Number:"), gap(2), text("x")}}
        << QStringList{"   ID Number:  x"};
    // Four letters leave the position at column 5, so this is no move back. Only a column already
    // behind the position, as in the next row, starts a new line.
    QTest::newRow("column standing on the position stays on the line")
        << QList<Items>{{text("abcd"), column(5), text("x")}} << QStringList{"abcdx"};
    QTest::newRow("column already passed goes to the next line")
        << QList<Items>{{text("0123456789"), column(5), text("x")}, {text("after")}}
        << QStringList{"0123456789", "    x", "after"};
    // A zone is 14 columns wide. After "a" the position is column 2, and 13 spaces reach column
    // 15.
    QTest::newRow("zones start at 1, 15, 29")
        << QList<Items>{{text("a"), zone(), text("b"), zone(), text("c")}}
        << QStringList{"a" + QString(13, u' ') + "b" + QString(13, u' ') + "c"};
    QTest::newRow("next zone from the line start")
        << QList<Items>{{zone(), text("x")}} << QStringList{QString(14, u' ') + "x"};
    // Fourteen characters leave the position on column 15, itself a zone start. The zone item
    // still has to move, so it goes to 29, 14 spaces on.
    QTest::newRow("entry ending on a zone start moves a whole zone")
        << QList<Items>{{text("12345678901234"), zone(), text("b")}}
        << QStringList{"12345678901234" + QString(14, u' ') + "b"};
    // "Job Description" fills columns 15 to 29 and covers the zone start at 29. From column 30 the
    // next start is 43, which leaves 13 spaces.
    QTest::newRow("entry overrunning a zone pushes the rest one zone on")
        << QList<Items>{{gap(3), text("Job Code"), zone(), text("Job Description"), zone(),
                         text("Unit Type")}}
        << QStringList{"   Job Code   Job Description" + QString(13, u' ') + "Unit Type"};
    // A zone as the last item keeps the line from ending, so the next print goes on at column 15
    // instead of starting at column 1.
    QTest::newRow("trailing next zone leaves the line open")
        << QList<Items>{{text("Fax:___"), zone()}, {text("Mail:___")}}
        << QStringList{"Fax:___" + QString(7, u' ') + "Mail:___"};
    QTest::newRow("empty print ends an open line and adds none")
        << QList<Items>{{text("Fax:___"), zone()}, {}, {text("~~~")}}
        << QStringList{"Fax:___", "~~~"};
    QTest::newRow("empty print on a closed line is an empty line")
        << QList<Items>{{text("a")}, {}, {text("b")}} << QStringList{"a", "", "b"};
    QTest::newRow("each line starts again at column 1")
        << QList<Items>{{gap(4), text("a")}, {text("b")}} << QStringList{"    a", "b"};
}

void TestLinePrinter::placesItems()
{
    QFETCH(QList<Items>, lines);
    QFETCH(QStringList, expected);

    RecordingPageDevice device;
    QVERIFY(device.begin());
    LinePrinter printer(device);
    for (const Items &line : lines)
        printer.printLine(line);
    QCOMPARE(device.plainLines(), expected);
}

void TestLinePrinter::columnsFollowTheFontInEffect()
{
    RecordingPageDevice device;
    // A column is as wide as the average character: one unit per ten points.
    device.measures = [](const PrintFont &font) {
        return PageDevice::Measures{font.pointSize / 10, font.pointSize / 10};
    };
    QVERIFY(device.begin());
    LinePrinter printer(device);
    printer.setFontSize(20);
    printer.printLine({gap(5), column(20), text("~~~"), text("A")});
    printer.setFontSize(10);
    printer.printLine({column(20), text("B"), zone(), text("C")});

    const auto &drawn = device.drawn;
    QCOMPARE(drawn.size(), 4);
    QCOMPARE(drawn[0].x, 19 * 2.0);
    QCOMPARE(drawn[1].x, 19 * 2.0 + 3 * 2.0);
    // The 20-point line is two units high, so the next starts two units down.
    QCOMPARE(drawn[2].y, 2.0);
    // The same column 20 now lies at 19 units instead of 38. "B" ends at column 21, so the zone
    // after it starts at column 29, 28 units in.
    QCOMPARE(drawn[2].x, 19.0);
    QCOMPARE(drawn[3].x, 28.0);
}

void TestLinePrinter::fontStateAppliesToLinesAfterIt()
{
    RecordingPageDevice device;
    QVERIFY(device.begin());
    LinePrinter printer(device);
    printer.setFontSize(16);
    // Each setter changes one part of the font and leaves the rest: bold is set once and must hold
    // through all three lines, across the later changes of size and slant.
    printer.setBold(true);
    printer.printLine({text("one")});
    printer.setItalic(true);
    printer.printLine({text("two")});
    printer.setFontSize(10);
    printer.setItalic(false);
    printer.printLine({text("three")});

    const auto &page = device.pages.first();
    QCOMPARE(page[0].items[0].font, (PrintFont{16, true, false}));
    QCOMPARE(page[1].items[0].font, (PrintFont{16, true, true}));
    QCOMPARE(page[2].items[0].font, (PrintFont{10, true, false}));
    QCOMPARE(printer.font(), (PrintFont{10, true, false}));
}

void TestLinePrinter::eachDocumentStartsUprightAtDefaultSize()
{
    RecordingPrinterService service;
    {
        // The first document ends with its font changed and nothing printed. Its scope closes
        // before the second starts, which must not inherit that font.
        auto first = service.startDocument("Estimate").value;
        first->lines().setItalic(true);
        first->lines().setBold(true);
        first->lines().setFontSize(14);
        QVERIFY(first->finish());
    }
    auto second = service.startDocument("Estimate").value;
    QCOMPARE(second->lines().font(), PrintFont{});
    second->lines().printLine({text("x")});
    QCOMPARE(service.last()->pages[0][0].items[0].font, PrintFont{});
}

void TestLinePrinter::measuresEachFontStateOnce()
{
    RecordingPageDevice device;
    QVERIFY(device.begin());
    LinePrinter printer(device);
    // The size changes on each of the 50 lines, so measuring at each change would give 50 calls.
    // Two calls mean the measures for 12 and 10 points are kept and found again.
    for (int i = 0; i < 50; ++i) {
        printer.setFontSize(i % 2 ? 10 : 12);
        printer.printLine({gap(3), text("a"), zone(), text("b"), column(40), text("c")});
    }
    QCOMPARE(device.measureCalls, 2);
}

void TestLinePrinter::newPageWhenALineDoesNotFit()
{
    RecordingPageDevice device;
    device.height = 3;
    device.measures = [](const PrintFont &font) {
        return PageDevice::Measures{1, font.pointSize >= 20 ? 2.0 : 1.0};
    };
    QVERIFY(device.begin());
    LinePrinter printer(device);
    printer.setFontSize(10);
    printer.printLine({text("1")});
    // The empty line draws nothing, which is why four texts are expected below, but it takes one
    // unit of height and fills the page to 2 of its 3 units.
    printer.printLine({});
    // Two units high, it no longer fits below the first two lines.
    printer.setFontSize(20);
    printer.printLine({text("2")});
    printer.setFontSize(10);
    printer.printLine({text("3")});
    printer.printLine({text("4")});

    // "4" would end below a page 3 high: it opens a third page.
    const auto &drawn = device.drawn;
    QCOMPARE(device.pages.size(), 3);
    QCOMPARE(drawn.size(), 4);
    QCOMPARE(drawn[0].page, 0);
    QCOMPARE(drawn[1].text, QString("2"));
    QCOMPARE(drawn[1].page, 1);
    QCOMPARE(drawn[1].y, 0.0);
    QCOMPARE(drawn[2].page, 1);
    // "2" takes the units from 0 to 2, so "3" ends exactly at the page height of 3. That still
    // fits; only a line ending beyond it opens a page.
    QCOMPARE(drawn[2].y, 2.0);
    QCOMPARE(drawn[3].page, 2);
    QCOMPARE(drawn[3].y, 0.0);
}

void TestLinePrinter::firstLineOfAPageNeverStartsAnother()
{
    RecordingPageDevice device;
    device.height = 1;
    // Each line is 5 units high on a page of 1. If a page's first line also had to fit, no new
    // page could ever take it.
    device.measures = [](const PrintFont &) { return PageDevice::Measures{1, 5}; };
    QVERIFY(device.begin());
    LinePrinter printer(device);
    printer.printLine({text("tall")});
    QCOMPARE(device.pages.size(), 1);
    // The page now holds a line, so the usual rule applies again and this one moves to a second
    // page.
    printer.printLine({text("next")});
    QCOMPARE(device.pages.size(), 2);
}

QTEST_GUILESS_MAIN(TestLinePrinter)
#include "test_lineprinter.moc"
