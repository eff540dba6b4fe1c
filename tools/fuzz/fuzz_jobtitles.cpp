// Any bytes as the job title file: loading ends, reads the same from bytes and
// from a device, and every title the file could store reads back as itself.
#include "worksheet/jobtitlefile.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList titles = JobTitleFile::readTitles(bytes);
    check(titles.size() <= qsizetype(size)); // every title takes at least one byte

    QByteArray copy = bytes;
    QBuffer device(&copy);
    check(device.open(QIODevice::ReadOnly));
    const JobTitleResult loaded = JobTitleFile::readTitles(device);
    check(loaded.ok());
    check(loaded.titles == titles);

    for (qsizetype i = 0; i < titles.size(); ++i) {
        const std::optional<qint16> code = jobCode(i);
        check(code.has_value() == (i + 1000 <= 32767));
        if (!JobTitleFile::canStore(titles[i]))
            continue;
        // What was read once reads back unchanged once written.
        const QStringList again = JobTitleFile::readTitles(JobTitleFile::record(titles[i]));
        check(again == QStringList{titles[i]});
    }

    // Appending to a device adds exactly the record.
    QByteArray grown = bytes;
    QBuffer appendDevice(&grown);
    check(appendDevice.open(QIODevice::WriteOnly | QIODevice::Append));
    const QString title = titles.isEmpty() ? QStringLiteral("Painting") : titles.first();
    const JobTitleResult appended = JobTitleFile::appendTitle(appendDevice, title);
    check(appended.ok() == JobTitleFile::canStore(title));
    check(grown == (appended.ok() ? bytes + JobTitleFile::record(title) : bytes));
    return 0;
}
