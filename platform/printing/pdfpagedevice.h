#pragma once

#include "platform/printing/painterpagedevice.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <memory>

// One document written as a PDF file, on US Letter paper with a printer's
// usual quarter-inch margin. The file appears only when the document ends
// well; a failed or abandoned document leaves nothing behind.
class PdfPageDevice final : public PainterPageDevice {
public:
    PdfPageDevice(const QString &filePath, const QString &title);
    ~PdfPageDevice() override;

    bool begin(QString *error) override;
    bool end(QString *error) override;

private:
    QString failure(const QString &reason) const;

    QSaveFile m_file;
    QString m_title;
    std::unique_ptr<QPdfWriter> m_writer;
};
