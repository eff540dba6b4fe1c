#pragma once

#include "base/fileresult.h"

#include <QFileDevice>
#include <QIODevice>

// Passes what is written on to a file in large pieces and keeps the first
// failure with its cause. A piece the system writes only in part (the disk
// filled) is tried again for the rest, so that the system itself names the
// cause ("No space left on device") instead of leaving the write short and
// unexplained. The file must be open, unbuffered, for writing.
class CheckedWriter final : public QIODevice {
public:
    explicit CheckedWriter(QFileDevice &file);

    // Writes what is still held; a failure carries the cause of the first one.
    FileResult finish();
    bool failed() const { return !m_failure.isEmpty(); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool writePending();

    QFileDevice &m_file;
    QByteArray m_pending;
    QString m_failure;
};
