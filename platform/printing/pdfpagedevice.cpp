/*
 * Writes one document to a PDF through a stack built in begin(): the painter draws on a
 * QPdfWriter, which writes through a CheckedWriter into the open file. That file is m_newFile when
 * the constructor made one, otherwise m_chosen. end() takes the stack down from the top and
 * commits the file only if both painting and writing succeeded; if not, discard() drops what was
 * written.
 */
#include "platform/printing/pdfpagedevice.h"

#include "platform/printing/paper.h"

#include <QDir>

PdfPageDevice::PdfPageDevice(const QString &filePath, const QString &title, const QPageSize &paper,
                             Placing placing)
    : m_path(filePath), m_chosen(filePath), m_title(title), m_paper(paper)
{
    if (placing == Placing::NewFileOnly)
        m_newFile = std::make_unique<NewFile>(filePath);
}

PdfPageDevice::~PdfPageDevice()
{
    if (painting())
        endPainting();
    discard();
}

// Removes the unfinished file and lets go of it at once.
void PdfPageDevice::discard()
{
    // Taken down from the top: the PDF writer holds a pointer to m_writes, which was itself built
    // on the file.
    m_writer.reset();
    m_writes.reset();
    if (m_newFile)
        m_newFile->discard();
    else if (m_chosen.isOpen()) {
        // After cancelWriting() the commit() is meant to fail: it removes the temporary file and
        // leaves a file already at the path as it was.
        m_chosen.cancelWriting();
        m_chosen.commit();
    }
    m_file = nullptr;
}

QString PdfPageDevice::failure(const QString &reason) const
{
    return QStringLiteral("The file %1 could not be written: %2")
        .arg(QDir::toNativeSeparators(m_path), reason);
}

PrintOutcome PdfPageDevice::begin()
{
    if (m_newFile) {
        if (const FileResult opened = m_newFile->open(); !opened) {
            return PrintOutcome::notPrinted(failure(opened.reason()));
        }
        m_file = &m_newFile->device();
    } else {
        if (!m_chosen.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return PrintOutcome::notPrinted(failure(m_chosen.errorString()));
        }
        m_file = &m_chosen;
    }
    m_writes = std::make_unique<CheckedWriter>(*m_file);
    m_writer = std::make_unique<QPdfWriter>(m_writes.get());
    m_writer->setTitle(m_title);
    m_writer->setCreator(QStringLiteral("Tesk"));
    m_writer->setPageLayout(documentLayout(m_paper));
    if (beginPainting(*m_writer))
        return {};
    const QString reason = failure(QStringLiteral("the PDF writer could not start."));
    discard();
    return PrintOutcome::notPrinted(reason);
}

PrintOutcome PdfPageDevice::end()
{
    // m_writes is set only from a begin() that opened the file until the next end() or discard(),
    // so a second end() is refused here too.
    if (!m_writes) {
        return PrintOutcome::notPrinted(failure(QStringLiteral("the document was never started.")));
    }
    const bool ended = endPainting();
    // Destroyed before finish() is asked, so that the PDF writer can add nothing after the check.
    m_writer.reset();
    const FileResult finished = m_writes->finish();
    const bool written = finished.ok();
    QString reason = finished.reason();
    m_writes.reset();
    if (!ended || !written) {
        if (written)
            reason = QStringLiteral("the PDF writer could not finish.");
        discard();
        return PrintOutcome::notPrinted(failure(reason));
    }
    // The commit writes the file to the disk and only then puts it in place.
    m_file = nullptr;
    if (m_newFile) {
        if (const FileResult committed = m_newFile->commit(); !committed) {
            return PrintOutcome::notPrinted(failure(committed.reason()));
        }
        return {};
    }
    if (!m_chosen.commit()) {
        return PrintOutcome::notPrinted(failure(m_chosen.errorString()));
    }
    return {};
}
