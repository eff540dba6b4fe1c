#include "doubles/fakeservices.h"
#include "platform/formlook.h"
#include "platform/printing/lineprinter.h"
#include "platform/printing/moduleprinterservice.h"
#include "support/loadedplugins.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace {

void oneLine(LinePrinter &lines)
{
    lines.printLine({PrintItem::textItem("hello")});
}

} // namespace

class TestModulePrinterService : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void unusableModuleIsToldAtEachDocument_data();
    void unusableModuleIsToldAtEachDocument();
    void moduleLoadsAtFirstUseAndPrints();
    void aFaceTheModuleAddedIsNotAddedAgain();
};

void TestModulePrinterService::initTestCase()
{
    // No print server: a document goes to Printouts as a PDF.
    qputenv("CUPS_SERVER", QDir::temp().filePath("tesk-no-print-server.sock").toLocal8Bit());
}

void TestModulePrinterService::unusableModuleIsToldAtEachDocument_data()
{
    QTest::addColumn<QString>("module"); // a module of the build, or a file made here
    QTest::addColumn<bool>("aheadFirst");
    QTest::addColumn<QString>("reason"); // %1: the module's path, as the system writes it

    const QString missing = "The program's printing module is missing: it is not in %1.";
    QTest::newRow("missing") << "" << false << missing;
    QTest::newRow("missing, loaded ahead") << "" << true << missing;
    const QString notLoaded = "The program's printing module could not be loaded: ";
    QTest::newRow("not a library") << "text" << false << notLoaded;
    QTest::newRow("not a library, loaded ahead") << "text" << true << notLoaded;
    const QString notOurs = "%1 is not this program's printing module: ";
    QTest::newRow("no entry points") << TESK_BARE_MODULE << false << notOurs;
    QTest::newRow("no entry points, loaded ahead") << TESK_BARE_MODULE << true << notOurs;
    const QString otherVersion =
        "The printing module %1 belongs to another version of the program.";
    QTest::newRow("another version") << TESK_OLD_MODULE << false << otherVersion;
    QTest::newRow("another version, loaded ahead") << TESK_OLD_MODULE << true << otherVersion;
}

// A module that is missing or does not fit fails the document with a reason
// that says so, before a page is laid out, at every try, and a load begun
// ahead ends the same way.
void TestModulePrinterService::unusableModuleIsToldAtEachDocument()
{
    QFETCH(QString, module);
    QFETCH(bool, aheadFirst);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString path = module;
    if (module.isEmpty() || module == "text")
        path = folder.filePath("tesk-printing." + QFileInfo(TESK_PRINTING_MODULE).suffix());
    if (module == "text") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
    }
    const QString shown = QDir::toNativeSeparators(path);
    const QString expected = reason.contains("%1") ? reason.arg(shown) : reason;

    FixedClock clock;
    ModulePrinterService printers(folder.path(), clock, {path});
    if (aheadFirst) {
        printers.prepare();
        QThreadPool::globalInstance()->waitForDone();
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const PrinterService::Started started = printers.startDocument("Estimate");
        QVERIFY(!started.value);
        QCOMPARE(started.result.kind, PrintOutcome::Kind::NotPrinted);
        QVERIFY2(started.result.reason().startsWith(expected), qPrintable(started.result.reason()));
        if (reason.endsWith(": "))
            QVERIFY(started.result.reason().size() > expected.size());

        bool laidOut = false;
        const PrintOutcome previewed =
            printers.preview("Estimate", [&laidOut](LinePrinter &) { laidOut = true; });
        QCOMPARE(previewed.kind, PrintOutcome::Kind::NotPrinted);
        QCOMPARE(previewed.reason(), started.result.reason());
        QVERIFY(!laidOut);
    }
    QVERIFY(!QDir(folder.filePath("Printouts")).exists());
}

namespace {

// With no print server, the system's printers write the document as a PDF.
void printsToPdf(PrinterService &printers, const QString &folder)
{
    PrinterService::Started started = printers.startDocument("Customer");
    QVERIFY2(started.value, qPrintable(started.result.reason()));
    oneLine(started.value->lines());
    const PrintOutcome finished = started.value->finish();
    QVERIFY2(finished.ok(), qPrintable(finished.reason()));
    const QString expected = folder + "/Printouts/Customer 2026-12-22 14.30.05.pdf";
    QCOMPARE(started.value->savedTo(), expected);
    QFile pdf(expected);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
}

} // namespace

// The system's printing code is not loaded until the printers are asked for
// something: ahead of a print, or at the print itself.
void TestModulePrinterService::moduleLoadsAtFirstUseAndPrints()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    FixedClock clock;
    ModulePrinterService ahead(first.path(), clock, {TESK_PRINTING_MODULE});
    ModulePrinterService atThePrint(second.path(), clock, {TESK_PRINTING_MODULE});
#ifdef Q_OS_LINUX
    const auto loaded = [](const QByteArray &library) {
        return mappedFiles(library).value().size();
    };
    const QByteArray module = QFileInfo(TESK_PRINTING_MODULE).fileName().toLocal8Bit();
    QCOMPARE(loaded("libQt6PrintSupport"), 0);
    QCOMPARE(loaded(module), 0);
#endif
    ahead.prepare();
    QThreadPool::globalInstance()->waitForDone();
#ifdef Q_OS_LINUX
    QCOMPARE(loaded(module), 1);
    QVERIFY(loaded("libQt6PrintSupport") > 0);
#endif
    printsToPdf(ahead, first.path());
    printsToPdf(atThePrint, second.path());
}

// The module carries a copy of the code that adds the program's faces: a face
// it has added for a print-out must not be added once more by the program's
// own copy (it would be read again and drop every font opened so far).
void TestModulePrinterService::aFaceTheModuleAddedIsNotAddedAgain()
{
    const auto narrowFaces = [] {
        int faces = 0;
        for (int id = 0; id < 64; ++id)
            faces +=
                int(QFontDatabase::applicationFontFamilies(id).contains("Liberation Sans Narrow"));
        return faces;
    };
    // Printed by the test before: the print-outs' plain face.
    const int added = narrowFaces();
    QCOMPARE(added, 1);
    useProgramFace(QFont("Liberation Sans Narrow"));
    QCOMPARE(narrowFaces(), added);
}

QTEST_MAIN(TestModulePrinterService)
#include "test_moduleprinterservice.moc"
