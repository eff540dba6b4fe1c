#include "bidsheet/frmbidsheet.h"
#include "bidsheet/frmopensavedestimate.h"
#include "calculator/calculator.h"
#include "calculator/frmabout.h"
#include "customers/customerfinder.h"
#include "customers/frmbid.h"
#include "customers/frmfindcustomer.h"
#include "doubles/fakeservices.h"
#include "doubles/recordingnavigation.h"
#include "help/frmabouthelp.h"
#include "help/frmbidhelp.h"
#include "help/frmhelpfile.h"
#include "platform/formlook.h"
#include "worksheet/frmworksheet.h"
#include "worksheet/worksheetpricing.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace {

// One window of the program as built, with the table it was built from.
struct Built {
    std::unique_ptr<QWidget> window;
    QWidget *canvas = nullptr;
    std::span<const ControlRow> table;
    const ControlTable *controls = nullptr;
};

struct Windows {
    FakeServices fake;
    Services services = fake.services();
    RecordingNavigation navigation;
    WorksheetPricing pricing;
    CustomerFinder finder;

    template <class Window> static Built built(std::unique_ptr<Window> window)
    {
        Built made;
        made.canvas = window->canvas();
        made.table = window->controls().rows();
        made.controls = &window->controls();
        made.window = std::move(window);
        return made;
    }

    Built make(const QString &name)
    {
        const QHash<QString, std::function<Built()>> makers{
            {"frmBid", [this] { return built(std::make_unique<frmBid>(services, navigation)); }},
            {"frmWorkSheet",
             [this] {
                 return built(std::make_unique<frmWorkSheet>(services, navigation, pricing));
             }},
            {"frmBidSheet",
             [this] { return built(std::make_unique<frmBidSheet>(services, navigation)); }},
            {"Calculator", [this] { return built(std::make_unique<Calculator>(services)); }},
            {"frmAbout", [] { return built(std::make_unique<frmAbout>()); }},
            {"frmHelpFile", [this] { return built(std::make_unique<frmHelpFile>(services)); }},
            {"frmBidHelp", [this] { return built(std::make_unique<frmBidHelp>(services)); }},
            {"frmAboutHelp", [this] { return built(std::make_unique<frmAboutHelp>(services)); }},
            {"frmFindCustomer",
             [this] { return built(std::make_unique<frmFindCustomer>(finder)); }},
            {"frmOpenSavedEstimate",
             [] { return built(std::make_unique<frmOpenSavedEstimate>(QList<SavedBlock>{})); }},
        };
        return makers.value(name)();
    }
};

const QStringList AllWindows = {
    "frmBid",      "frmWorkSheet", "frmBidSheet",  "Calculator",      "frmAbout",
    "frmHelpFile", "frmBidHelp",   "frmAboutHelp", "frmFindCustomer", "frmOpenSavedEstimate"};

} // namespace

class TestWindowTables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }

    void everyRowIsAControlOfItsName_data();
    void everyRowIsAControlOfItsName();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void windowsAreTheirDesignedSize_data();
    void windowsAreTheirDesignedSize();
};

void TestWindowTables::everyRowIsAControlOfItsName_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &window : AllWindows)
        QTest::newRow(qPrintable(window)) << window;
}

// Each row names exactly one control on the window's canvas, which stands
// within half a pixel of the row's place in twips; the table's order is the
// window's own order.
void TestWindowTables::everyRowIsAControlOfItsName()
{
    QFETCH(QString, window);
    Windows windows;
    const Built built = windows.make(window);
    QVERIFY(!built.table.empty());
    QStringList tableNames;
    for (const ControlRow &row : built.table) {
        const QString name = QString::fromUtf16(row.name);
        tableNames << name;
        const QList<QWidget *> found = built.window->findChildren<QWidget *>(name);
        QCOMPARE(found.size(), 1);
        QWidget *control = found.first();
        QCOMPARE(control->parentWidget(), built.canvas);

        const QRect twips(control->x() * 15, control->y() * 15, control->width() * 15,
                          control->height() * 15);
        if (row.kind == ControlKind::Line) {
            QVERIFY2(qAbs(twips.left() - qMin(row.left, row.width)) <= 7, qPrintable(name));
            QVERIFY2(qAbs(twips.top() - qMin(row.top, row.height)) <= 7, qPrintable(name));
            const int length = qMax(qAbs(row.width - row.left), qAbs(row.height - row.top));
            QVERIFY2(qAbs(qMax(twips.width(), twips.height()) - length) <= 7, qPrintable(name));
            continue;
        }
        QVERIFY2(qAbs(twips.left() - row.left) <= 7, qPrintable(name));
        QVERIFY2(qAbs(twips.top() - row.top) <= 7, qPrintable(name));
        // A picture box takes the size of its picture.
        if (row.kind == ControlKind::Picture)
            continue;
        QVERIFY2(qAbs(twips.width() - row.width) <= 7, qPrintable(name));
        QVERIFY2(qAbs(twips.height() - row.height) <= 7, qPrintable(name));
    }
    QStringList ordered;
    for (const QWidget *control : built.controls->order())
        ordered << control->objectName();
    QCOMPARE(ordered, tableNames);
}

void TestWindowTables::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    // Worked out by hand: twips / 15, halves up.
    QTest::newRow("worksheet cmdGo") << "frmWorkSheet"
                                     << "cmdGo" << QRect(464, 352, 105, 33);
    QTest::newRow("worksheet txtInput(1)") << "frmWorkSheet"
                                           << "txtInput(1)" << QRect(416, 128, 145, 25);
    QTest::newRow("worksheet Line6") << "frmWorkSheet"
                                     << "Line6" << QRect(280, 80, 1, 264);
    QTest::newRow("worksheet Label1(4)") << "frmWorkSheet"
                                         << "Label1(4)" << QRect(152, 0, 273, 25);
    QTest::newRow("customer Text1(0)") << "frmBid"
                                       << "Text1(0)" << QRect(96, 8, 81, 25);
    QTest::newRow("customer Label1(8)") << "frmBid"
                                        << "Label1(8)" << QRect(304, 88, 48, 25);
    QTest::newRow("customer cboState") << "frmBid"
                                       << "cboState" << QRect(96, 128, 57, 19);
    QTest::newRow("bid sheet lstJob") << "frmBidSheet"
                                      << "lstJob" << QRect(88, 104, 145, 208);
    QTest::newRow("bid sheet txtTotal") << "frmBidSheet"
                                        << "txtTotal" << QRect(504, 320, 89, 31);
    QTest::newRow("calculator Readout") << "Calculator"
                                        << "Readout" << QRect(8, 7, 200, 25);
    QTest::newRow("calculator Number(0)") << "Calculator"
                                          << "Number(0)" << QRect(8, 160, 72, 32);
    QTest::newRow("calculator Operator(0)") << "Calculator"
                                            << "Operator(0)" << QRect(176, 120, 32, 32);
    QTest::newRow("about calculator cmdOK") << "frmAbout"
                                            << "cmdOK" << QRect(283, 175, 84, 23);
    QTest::newRow("about calculator Line1(0)") << "frmAbout"
                                               << "Line1(0)" << QRect(7, 164, 370, 2);
    QTest::newRow("help file rtbHelp") << "frmHelpFile"
                                       << "rtbHelp" << QRect(24, 32, 329, 305);
    QTest::newRow("bid help cmdClose") << "frmBidHelp"
                                       << "cmdClose" << QRect(288, 328, 49, 25);
    QTest::newRow("information lblDescription") << "frmAboutHelp"
                                                << "lblDescription" << QRect(70, 75, 259, 78);
    QTest::newRow("information cmdSysInfo") << "frmAboutHelp"
                                            << "cmdSysInfo" << QRect(284, 205, 83, 23);
    QTest::newRow("find txtFind") << "frmFindCustomer"
                                  << "txtFind" << QRect(56, 8, 576, 25);
    QTest::newRow("find cmdOK") << "frmFindCustomer"
                                << "cmdOK" << QRect(462, 296, 81, 25);
    QTest::newRow("find cmdCancel") << "frmFindCustomer"
                                    << "cmdCancel" << QRect(551, 296, 81, 25);
    QTest::newRow("open txtFind") << "frmOpenSavedEstimate"
                                  << "txtFind" << QRect(56, 8, 496, 25);
    QTest::newRow("open lstEstimates") << "frmOpenSavedEstimate"
                                       << "lstEstimates" << QRect(8, 40, 544, 208);
    QTest::newRow("open cmdOK") << "frmOpenSavedEstimate"
                                << "cmdOK" << QRect(382, 256, 81, 25);
    QTest::newRow("open cmdCancel") << "frmOpenSavedEstimate"
                                    << "cmdCancel" << QRect(471, 256, 81, 25);
}

void TestWindowTables::controlsStandWhereDesigned()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    Windows windows;
    const Built built = windows.make(window);
    QWidget *found = built.window->findChild<QWidget *>(control);
    QVERIFY(found);
    QCOMPARE(found->geometry(), pixels);
}

void TestWindowTables::windowsAreTheirDesignedSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("area");
    // The place of a window its load centres is not checked here.
    QTest::addColumn<QPoint>("place");
    // Worked out by hand: twips / 15, halves up.
    QTest::newRow("frmBid") << "frmBid" << QSize(526, 392) << QPoint(-1, -1);
    QTest::newRow("frmWorkSheet") << "frmWorkSheet" << QSize(585, 405) << QPoint(-1, -1);
    QTest::newRow("frmBidSheet") << "frmBidSheet" << QSize(600, 402) << QPoint(-1, -1);
    QTest::newRow("Calculator") << "Calculator" << QSize(218, 198) << QPoint(212, 126);
    QTest::newRow("frmAbout") << "frmAbout" << QSize(379, 207) << QPoint(89, 125);
    QTest::newRow("frmHelpFile") << "frmHelpFile" << QSize(371, 374) << QPoint(94, 83);
    QTest::newRow("frmBidHelp") << "frmBidHelp" << QSize(371, 361) << QPoint(99, 58);
    QTest::newRow("frmAboutHelp") << "frmAboutHelp" << QSize(382, 238) << QPoint(88, 115);
    QTest::newRow("frmFindCustomer") << "frmFindCustomer" << QSize(640, 328) << QPoint(80, 80);
    QTest::newRow("frmOpenSavedEstimate")
        << "frmOpenSavedEstimate" << QSize(560, 288) << QPoint(80, 80);
}

void TestWindowTables::windowsAreTheirDesignedSize()
{
    QFETCH(QString, window);
    QFETCH(QSize, area);
    QFETCH(QPoint, place);
    Windows windows;
    const Built built = windows.make(window);
    QCOMPARE(built.canvas->size(), area);
    if (place != QPoint(-1, -1))
        QCOMPARE(built.window->pos(), place);
}

QTEST_MAIN(TestWindowTables)
#include "test_windowtables.moc"
