/*
 * Gathers written bytes in m_pending and passes them on once 64 KiB are held. The remainder goes
 * out only in finish(), so that must be called last. After a failure, writes are refused and
 * finish() reports the first cause.
 */
#include "platform/printing/checkedwriter.h"

namespace {
constexpr qsizetype PieceSize = 64 * 1024;
}

CheckedWriter::CheckedWriter(QFileDevice &file) : m_file(file)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CheckedWriter::writeData(const char *data, qint64 length)
{
    if (failed())
        return -1;
    m_pending.append(data, length);
    if (m_pending.size() >= PieceSize && !writePending())
        return -1;
    return length;
}

bool CheckedWriter::writePending()
{
    qsizetype written = 0;
    while (written < m_pending.size()) {
        const qint64 count =
            m_file.write(m_pending.constData() + written, m_pending.size() - written);
        if (count <= 0) {
            m_failure = m_file.errorString();
            break;
        }
        written += count;
    }
    // Keeps what the file did not take: 65536 held and 40000 written leaves 25536.
    m_pending.remove(0, written);
    return !failed();
}

FileResult CheckedWriter::finish()
{
    if (!failed())
        writePending();
    if (failed())
        return FileResult::failure(m_file.fileName(), m_failure);
    return {};
}
