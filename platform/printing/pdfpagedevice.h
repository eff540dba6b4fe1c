#pragma once

#include "platform/files/systemfile.h"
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
    enum class Placing {
        OverChosenFile, // a file the user picked may be replaced, links followed
        NewFileOnly,    // only where nothing stands, not even a link
    };
    PdfPageDevice(const QString &filePath, const QString &title, const QPageSize &paper,
                  Placing placing = Placing::OverChosenFile);
    ~PdfPageDevice() override;

    PrintOutcome begin() override;
    PrintOutcome end() override;

private:
    QString failure(const QString &reason) const;
    void discard();

    QString m_path;
    QSaveFile m_chosen;                 // renamed into place only when the document is whole
    std::unique_ptr<NewFile> m_newFile; // the same, where nothing stands
    QFileDevice *m_file = nullptr;      // the one of them written
    std::unique_ptr<CheckedWriter> m_writes;
    QString m_title;
    QPageSize m_paper;
    std::unique_ptr<QPdfWriter> m_writer;
};
