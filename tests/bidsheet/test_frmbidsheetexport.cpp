/*
 * Runs the bid sheet's CSV export from its menu entry to the bytes on disk. Each test makes its
 * own Sheet, queues the path that the scripted save dialog will give, triggers the action and then
 * reads the dialogs that were recorded. The path has to be queued before trigger(), because the
 * dialog is asked for during that call.
 */
#include "bidsheet/estimatecsv.h"
#include "bidsheet/frmbidsheet.h"
#include "support/estimaterows.h"
#include "support/testfiles.h"
#include "support/windowharness.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

namespace {

using Kind = ScriptedDialogs::Kind;

struct Sheet : WindowHarness<frmBidSheet> {
    Sheet()
    {
        // The form has to be loaded before it can take the customer and the rows. The rows add up
        // to $5.00, the total expected in the file.
        load();
        form->setCustomer(QStringLiteral("Jo"), QStringLiteral("Smith"), QStringLiteral("Acme"));
        form->appendRow(pricedRow({"1000", "Painting", "Per Foot", "$1.50", "2", "$3.00"}));
        form->appendRow(pricedRow({"1100", "Trim", "Each", "$2.00", "1", "$2.00"}));
    }
    QString out(const QString &name) const { return QDir(services.dataFolder).filePath(name); }
};

} // namespace

class TestFrmBidSheetExport : public QObject {
    Q_OBJECT
private slots:
    void writesTheSheetAndSaysSo();
    void failureGivesTheFileMessage();
};

void TestFrmBidSheetExport::writesTheSheetAndSaysSo()
{
    Sheet sheet;
    frmBidSheet &form = *sheet.form;
    const QString path = sheet.out(QStringLiteral("estimate.csv"));
    sheet.dialogs().answerFile(path);
    form.mnuFileExport->trigger();
    const QList<ScriptedDialogs::Shown> &shown = sheet.fake.dialogs.shown;
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].kind, Kind::SaveFile);
    QCOMPARE(shown[0].text, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                                QStringLiteral("/Estimate Jo Smith.csv"));
    QCOMPARE(shown[1].text, QStringLiteral("The estimate (2 rows) was written to %1.")
                                .arg(QDir::toNativeSeparators(path)));
    const QByteArray csv = readFileBytes(path);
    // The date as the sheet shows it, "January,02 2027", quoted for its comma.
    QVERIFY(form.lblDate->text().contains(u','));
    QVERIFY(csv.contains("\r\nJo,Smith,Acme,\"" + form.lblDate->text().toUtf8() + "\"\r\n"));
    // Amounts are written as bare numbers: "$1.50" becomes 1.5 and "$3.00" becomes 3. The leading
    // line break proves that the first item starts a line.
    QVERIFY(csv.contains("\r\n1000,Painting,Per Foot,1.5,2,3\r\n1100,Trim,Each,2,1,2\r\n"));
    // The total is the items' sum, also before Total Estimate was pressed.
    QVERIFY(csv.endsWith("\r\nTotal,,,,,5\r\n"));
}

void TestFrmBidSheetExport::failureGivesTheFileMessage()
{
    Sheet sheet;
    // Nothing here creates the folder "missing", so the file cannot be opened for writing.
    const QString path = sheet.out(QStringLiteral("missing/estimate.csv"));
    sheet.dialogs().answerFile(path);
    sheet.form->mnuFileExport->trigger();
    const ScriptedDialogs::Shown &box = sheet.fake.dialogs.shown.last();
    QCOMPARE(box.kind, Kind::Warning);
    QCOMPARE(box.title, QStringLiteral("File Not Saved"));
    // Only the start is compared; the reason after the colon is left open.
    QVERIFY2(box.text.startsWith(QStringLiteral("The estimate could not be exported to %1: ")
                                     .arg(QDir::toNativeSeparators(path))),
             qPrintable(box.text));
}

QTEST_MAIN(TestFrmBidSheetExport)
#include "test_frmbidsheetexport.moc"
