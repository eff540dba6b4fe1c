#include "platform/printing/pdfpagedevice.h"

#include "platform/printing/paper.h"

#include <QDir>

PdfPageDevice::PdfPageDevice(const QString &filePath, const QString &title, const QPageSize &paper)
    : m_file(filePath), m_title(title), m_paper(paper)
{
}

PdfPageDevice::~PdfPageDevice()
{
    if (painting())
        endPainting();
    m_writer.reset();
    m_file.cancelWriting();
}

QString PdfPageDevice::failure(const QString &reason) const
{
    return QStringLiteral("The file %1 could not be written: %2")
        .arg(QDir::toNativeSeparators(m_file.fileName()), reason);
}

bool PdfPageDevice::begin(QString *error)
{
    if (!m_file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = failure(m_file.errorString());
        return false;
    }
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setTitle(m_title);
    m_writer->setCreator(QStringLiteral("Tesk"));
    m_writer->setPageLayout(documentLayout(m_paper));
    if (beginPainting(*m_writer))
        return true;
    if (error)
        *error = failure(QStringLiteral("the PDF writer could not start."));
    m_file.cancelWriting();
    return false;
}

bool PdfPageDevice::end(QString *error)
{
    const bool ended = endPainting();
    m_writer.reset();
    if (!ended || m_file.error() != QFileDevice::NoError) {
        const QString reason =
            ended ? m_file.errorString() : QStringLiteral("the PDF writer could not finish.");
        m_file.cancelWriting();
        if (error)
            *error = failure(reason);
        return false;
    }
    if (!m_file.commit()) {
        if (error)
            *error = failure(m_file.errorString());
        return false;
    }
    return true;
}
