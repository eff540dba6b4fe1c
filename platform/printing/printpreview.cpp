#include "platform/printing/printpreview.h"

#include "platform/printing/lineprinter.h"
#include "platform/printing/paper.h"
#include "platform/printing/pdfpagedevice.h"
#include "platform/printing/printerpagedevice.h"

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

bool layOut(PageDevice &device, const PrinterService::Document &document, QString *error)
{
    if (!device.begin(error))
        return false;
    {
        LinePrinter lines(device);
        document(lines);
    }
    return device.end(error);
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
    if (!layOut(pdf, document, &error))
        warnPlain(parent, QStringLiteral("Save as PDF"), error);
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
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&dialog, &document](QPrinter *target) {
                         PrinterPageDevice device(*target);
                         QString error;
                         if (!layOut(device, document, &error))
                             warnPlain(&dialog, QStringLiteral("Print"), error);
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
