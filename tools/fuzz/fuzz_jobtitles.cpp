// Any bytes as the job title file: loading ends, reads the same from bytes and
// from a device, every title the file could store reads back as itself, and
// adding a title to the file keeps the titles before it and adds just that one.
#include "base/datafiles.h"
#include "worksheet/jobtitlefile.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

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
    const FileRead<QStringList> loaded = JobTitleFile::readTitles(device);
    check(loaded.ok());
    check(loaded.value == titles);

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
    const FileResult appended = JobTitleFile::appendTitle(appendDevice, title);
    check(appended.ok() == JobTitleFile::canStore(title));
    check(grown == (appended.ok() ? bytes + JobTitleFile::record(title) : bytes));

    // The file by name, as the worksheet adds to it: whatever the file ends
    // with, the new title is one more title after those already there.
    static const QTemporaryDir folder;
    const JobTitleFile file(DataFiles(folder.path()).jobTitleFile());
    QFile stored(file.path());
    check(stored.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          stored.write(bytes) == bytes.size());
    stored.close();
    check(file.load().value == titles);
    check(file.append(title).ok() == JobTitleFile::canStore(title));
    check(file.load().value ==
          (JobTitleFile::canStore(title) ? titles + QStringList{title} : titles));
    return 0;
}
