// Any bytes as the job title file, read and added to as the worksheet does,
// in a folder of its own: loading ends and reads the titles the bytes hold,
// every title the file could store reads back as itself, and adding a title
// keeps the file's bytes and titles and adds just that one.
#include "base/datafiles.h"
#include "worksheet/jobtitlefile.h"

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

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList titles = JobTitleFile::readTitles(bytes);
    check(titles.size() <= qsizetype(size)); // every title takes at least one byte

    for (qsizetype i = 0; i < titles.size(); ++i) {
        const std::optional<qint16> code = jobCode(i);
        check(code.has_value() == (i + 1000 <= 32767));
        if (!JobTitleFile::canStore(titles[i]))
            continue;
        // What was read once reads back unchanged once written.
        const QStringList again = JobTitleFile::readTitles(JobTitleFile::record(titles[i]));
        check(again == QStringList{titles[i]});
    }

    static const QTemporaryDir folder;
    const JobTitleFile file(DataFiles(folder.path()).jobTitleFile());
    QFile stored(file.path());
    check(stored.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          stored.write(bytes) == bytes.size());
    stored.close();
    const FileRead<QStringList> loaded = file.load();
    check(loaded.ok());
    check(loaded.value == titles);

    // Whatever the file ends with, its bytes stay, at most a line end and a
    // quote close it, and the new title is one more title after the others.
    const QString title = titles.isEmpty() ? QStringLiteral("Painting") : titles.first();
    const bool appended = file.append(title).ok();
    check(appended == JobTitleFile::canStore(title));
    const QByteArray after = fileBytes(file.path());
    if (appended) {
        const QByteArray added = JobTitleFile::record(title);
        check(after.startsWith(bytes) && after.endsWith(added));
        check(after.size() - bytes.size() - added.size() <= 3);
    } else {
        check(after == bytes);
    }
    check(file.load().value == (appended ? titles + QStringList{title} : titles));
    return 0;
}
