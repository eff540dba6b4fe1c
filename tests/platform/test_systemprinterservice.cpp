#include "doubles/fakeservices.h"
#include "platform/printing/lineprinter.h"
#include "platform/printing/systemprinterservice.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
const auto noPrinter = [] { return QString(); };

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

class TestSystemPrinterService : public QObject {
    Q_OBJECT

private slots:
    void withoutPrinterWritesAPdfIntoPrintouts();
    void pdfHoldsThePrintedLines();
    void documentsOfTheSameSecondKeepApart();
    void abandonedDocumentLeavesNoFile();
    void folderThatCannotBeMadeIsAReason();
    void printerThatCannotStartIsAReason();
    void previewLaysOutTheDocumentAndOffersAPdf();
};

void TestSystemPrinterService::withoutPrinterWritesAPdfIntoPrintouts()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    QVERIFY(!QFileInfo::exists(fake.folder.path() + "/Printouts"));

    QString error;
    auto job = service.startDocument("Estimate", &error);
    QVERIFY2(job, qPrintable(error));
    const QString expected = fake.folder.path() + "/Printouts/Estimate 2026-12-22 14.30.05.pdf";
    QCOMPARE(job->savedTo(), expected);
    job->lines().printLine({PrintItem::textItem("hello")});
    QVERIFY2(job->finish(&error), qPrintable(error));

    QFile pdf(expected);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    fake.clock.moment = fake.clock.moment.addSecs(60);
    auto customer = service.startDocument("Customer", &error);
    QVERIFY2(customer, qPrintable(error));
    QCOMPARE(QFileInfo(customer->savedTo()).fileName(),
             QString("Customer 2026-12-22 14.31.05.pdf"));
}

void TestSystemPrinterService::pdfHoldsThePrintedLines()
{
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        QSKIP("pdftotext is not installed");
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    QString error;
    auto job = service.startDocument("Estimate", &error);
    QVERIFY2(job, qPrintable(error));
    LinePrinter &lines = job->lines();
    lines.setFontSize(16);
    lines.setBold(true);
    lines.printLine({PrintItem::gap(5), PrintItem::column(20), PrintItem::textItem("~~~"),
                     PrintItem::textItem("Acme Builders")});
    lines.setFontSize(10);
    lines.printLine({PrintItem::gap(3), PrintItem::textItem("Job Code"), PrintItem::nextZone(),
                     PrintItem::textItem("Description")});
    // Far wider than the page: drawn as it stands, never wrapped onto a second line.
    lines.printLine({PrintItem::textItem("Start of a long line " + QString(300, u'x'))});
    lines.printLine({PrintItem::textItem("Additional Notes")});
    for (int i = 0; i < 120; ++i)
        lines.printLine({PrintItem::textItem(QString("Row %1").arg(i))});
    QVERIFY2(job->finish(&error), qPrintable(error));

    const QString text = pdfText(job->savedTo());
    QVERIFY2(text.contains("~~~Acme Builders"), qPrintable(text.left(400)));
    QVERIFY(text.contains(QRegularExpression("Job Code +Description")));
    const QStringList pageLines = text.split(u'\n');
    const auto longLine = std::find_if(pageLines.begin(), pageLines.end(), [](const QString &l) {
        return l.contains("Start of a long line");
    });
    QVERIFY(longLine != pageLines.end());
    QVERIFY(std::next(longLine)->trimmed() == "Additional Notes");
    // 120 rows do not fit one page at 10 points: the PDF has a second page.
    QVERIFY(text.contains(u'\f'));
    QVERIFY(text.contains("Row 119"));
    QVERIFY(text.contains("Row 0"));
}

void TestSystemPrinterService::documentsOfTheSameSecondKeepApart()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    QString error;
    auto first = service.startDocument("Estimate", &error);
    QVERIFY(first && first->finish(&error));
    auto second = service.startDocument("Estimate", &error);
    QVERIFY(second && second->finish(&error));
    QCOMPARE(QFileInfo(second->savedTo()).fileName(),
             QString("Estimate 2026-12-22 14.30.05 (2).pdf"));
    QVERIFY(QFileInfo::exists(first->savedTo()));
    QVERIFY(QFileInfo::exists(second->savedTo()));
}

void TestSystemPrinterService::abandonedDocumentLeavesNoFile()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    QString path;
    {
        auto job = service.startDocument("Estimate", nullptr);
        QVERIFY(job);
        path = job->savedTo();
        job->lines().printLine({PrintItem::textItem("never sent")});
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(service.printoutsFolder()).entryList(QDir::Files), QStringList());
}

void TestSystemPrinterService::folderThatCannotBeMadeIsAReason()
{
    FakeServices fake;
    // A file where the data folder should be: Printouts cannot be made in it.
    const QString blocker = fake.folder.path() + "/blocker";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SystemPrinterService service(blocker, fake.clock, noPrinter);
    QString error;
    QVERIFY(!service.startDocument("Estimate", &error));
    QCOMPARE(error, QString("The folder %1 could not be created.")
                        .arg(QDir::toNativeSeparators(blocker + "/Printouts")));
}

void TestSystemPrinterService::printerThatCannotStartIsAReason()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock,
                                 [] { return QString("No Such Printer"); });
    QString error;
    auto job = service.startDocument("Estimate", &error);
    if (job)
        QSKIP("this system's print support starts a document on any printer name");
    // The reason names the printer; its words are the print system's.
    QVERIFY2(error.startsWith("The printer \"No Such Printer\" "), qPrintable(error));
    QVERIFY(!QFileInfo::exists(fake.folder.path() + "/Printouts"));
}

void TestSystemPrinterService::previewLaysOutTheDocumentAndOffersAPdf()
{
    FakeServices fake;
    SystemPrinterService service(fake.folder.path(), fake.clock, noPrinter);
    int layouts = 0;
    QStringList actions;
    bool wasPreview = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        wasPreview = dialog != nullptr;
        if (!dialog)
            return;
        for (QAction *action : dialog->findChildren<QAction *>())
            actions << action->text();
        dialog->reject();
    });
    service.preview("Estimate", [&](LinePrinter &lines) {
        ++layouts;
        lines.printLine({PrintItem::textItem("previewed")});
    });
    QVERIFY(wasPreview);
    QVERIFY(layouts >= 1);
    QVERIFY(actions.contains("Save as PDF..."));
}

QTEST_MAIN(TestSystemPrinterService)
#include "test_systemprinterservice.moc"
