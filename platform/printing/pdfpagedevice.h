#pragma once

#include "platform/printing/checkedwriter.h"
#include "platform/printing/painterpagedevice.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <memory>

// One document written as a PDF file on the paper given, laid out as on a
// printer. The file appears only when the document ends well and every byte
// of it reached the disk; a failed or abandoned document leaves nothing
// behind.
class PdfPageDevice final : public PainterPageDevice {
public:
    PdfPageDevice(const QString &filePath, const QString &title, const QPageSize &paper);
    ~PdfPageDevice() override;

    bool begin(QString *error) override;
    bool end(QString *error) override;

private:
    QString failure(const QString &reason) const;
    void discard();

    QSaveFile m_file; // renamed into place only when the document is whole
    std::unique_ptr<CheckedWriter> m_writes;
    QString m_title;
    QPageSize m_paper;
    std::unique_ptr<QPdfWriter> m_writer;
};
