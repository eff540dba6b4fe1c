#include "platform/printing/printpreview.h"

#include "platform/printing/lineprinter.h"
#include "platform/printing/paper.h"
#include "platform/printing/pdfpagedevice.h"
#include "platform/printing/printerpagedevice.h"
#include "platform/qtworkprogress.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace {

// The reason names a file, which is shown as it stands.
void warnPlain(QWidget *parent, const QString &title, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, title, QString(), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(reason);
    box.exec();
}

const QString CanceledReason = QStringLiteral("Print job canceled.");

enum class LaidOut { Whole, Failed, Canceled };

// A document cancelled in its progress box is not ended: each device drops
// an unfinished document, so no file is left and nothing is printed.
LaidOut layOut(PageDevice &device, const PrinterService::Document &document, QWidget *parent,
               const QString &title, QString *error)
{
    if (const PrintOutcome begun = device.begin(); !begun) {
        *error = begun.reason();
        return LaidOut::Failed;
    }
    {
        QtWorkProgress progress(QStringLiteral("Laying out the document..."), title, parent);
        LinePrinter lines(device);
        lines.setProgress([&progress](int page) { return progress.carryOn(page); });
        document(lines);
        if (lines.cancelled())
            return LaidOut::Canceled;
    }
    const PrintOutcome ended = device.end();
    *error = ended.reason();
    return ended ? LaidOut::Whole : LaidOut::Failed;
}

void saveAsPdf(QWidget *parent, const QString &documentKind,
               const PrinterService::Document &document, const QString &pdfFolder,
               const QPageSize &paper)
{
    QDir().mkpath(pdfFolder);
    QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"),
                                     pdfFolder + u'/' + documentKind + QStringLiteral(".pdf"),
                                     QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    PdfPageDevice pdf(path, documentKind, paper);
    QString error;
    switch (layOut(pdf, document, parent, QStringLiteral("Save as PDF"), &error)) {
    case LaidOut::Whole:
        break;
    case LaidOut::Failed:
        warnPlain(parent, QStringLiteral("Save as PDF"), error);
        break;
    case LaidOut::Canceled:
        warnPlain(parent, QStringLiteral("Save as PDF"),
                  QStringLiteral("The PDF file was not saved.\n%1").arg(CanceledReason));
        break;
    }
}

// Qt's page setup only works on a system printer; on its PDF stand-in it
// does nothing but complain.
void offerPageSetupOnlyWhereItWorks(QPrintPreviewDialog &dialog, const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::NativeFormat)
        return;
    for (QAction *action : dialog.findChildren<QAction *>()) {
        if (action->text().remove(u'&').compare(QStringLiteral("Page setup"),
                                                Qt::CaseInsensitive) == 0)
            action->setVisible(false);
    }
}

} // namespace

void showPrintPreview(const QString &documentKind, const PrinterService::Document &document,
                      const QString &pdfFolder, const QPageSize &paper)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentKind);
    printer.setPageLayout(documentLayout(paper));
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(documentKind);
    // The first layout fills the preview; a later one prints from it.
    bool filled = false;
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&dialog, &document, &documentKind, &filled](QPrinter *target) {
            const bool filling = !filled;
            filled = true;
            PrinterPageDevice device(*target);
            QString error;
            switch (layOut(device, document, &dialog, documentKind, &error)) {
            case LaidOut::Whole:
                break;
            case LaidOut::Failed:
                warnPlain(&dialog, QStringLiteral("Print"), error);
                break;
            case LaidOut::Canceled:
                // A preview cancelled while it fills closes; a print from it
                // is dropped before it reaches the printer.
                // The preview's pages are ended as they stand (aborting them
                // would break the preview's printer) and never shown.
                if (filling) {
                    device.end();
                    QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
                } else {
                    warnPlain(
                        &dialog, QStringLiteral("Print"),
                        QStringLiteral("The document was not printed.\n%1").arg(CanceledReason));
                }
                break;
            }
        });
    offerPageSetupOnlyWhereItWorks(dialog, printer);
    if (auto *toolBar = dialog.findChild<QToolBar *>()) {
        toolBar->addSeparator();
        QAction *save = toolBar->addAction(QStringLiteral("Save as PDF..."));
        QObject::connect(save, &QAction::triggered, &dialog, [&] {
            saveAsPdf(&dialog, documentKind, document, pdfFolder, printer.pageLayout().pageSize());
        });
    }
    dialog.exec();
}
