#include "worksheet/jobtitlefile.h"

#include "base/conversions.h"
#include "base/quotedline.h"

#include <QDir>
#include <QFile>

namespace {

constexpr qint16 FirstJobCode = 1000;

QString unstorableReason()
{
    return QStringLiteral("a job title cannot hold a double quote or a line break");
}

} // namespace

QString JobTitleFile::pathIn(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("JobTitle.bid"));
}

QStringList JobTitleFile::readTitles(const QByteArray &bytes)
{
    QStringList titles;
    QuotedItemReader reader(bytes);
    while (!reader.atEnd())
        titles.append(reader.ReadQuotedItem());
    return titles;
}

JobTitleResult JobTitleFile::readTitles(QIODevice &device)
{
    const QByteArray bytes = device.readAll();
    if (auto *file = qobject_cast<QFile *>(&device); file && file->error() != QFile::NoError)
        return {{}, file->errorString()};
    return {readTitles(bytes), {}};
}

bool JobTitleFile::canStore(const QString &title)
{
    return !title.contains(u'"') && !title.contains(u'\r') && !title.contains(u'\n');
}

QByteArray JobTitleFile::record(const QString &title)
{
    return WriteQuotedLine({title});
}

JobTitleResult JobTitleFile::appendTitle(QIODevice &device, const QString &title)
{
    if (!canStore(title))
        return {{}, unstorableReason()};
    const QByteArray bytes = record(title);
    if (device.write(bytes) != bytes.size())
        return {{}, device.errorString()};
    return {};
}

JobTitleResult JobTitleFile::load() const
{
    QFile file(m_path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, file.errorString()};
    return readTitles(file);
}

QByteArray JobTitleFile::closingBefore(const QByteArray &existing, const QString &title)
{
    // A file edited by hand may end without its line end, or inside a quote
    // that was never closed; either would swallow the new record, since the
    // reader skips whatever follows a closing quote up to the line end.
    const QStringList expected = readTitles(existing) << title;
    const QByteArray added = record(title);
    for (const QByteArray &closing : {QByteArray(), QByteArray("\r\n"), QByteArray("\"\r\n")}) {
        if (readTitles(existing + closing + added) == expected)
            return closing;
    }
    return QByteArrayLiteral("\"\r\n");
}

JobTitleResult JobTitleFile::append(const QString &title) const
{
    if (!canStore(title))
        return {{}, unstorableReason()};
    QByteArray existing;
    if (QFile current(m_path); current.exists()) {
        if (!current.open(QIODevice::ReadOnly))
            return {{}, current.errorString()};
        existing = current.readAll();
    }
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return {{}, file.errorString()};
    const QByteArray closing = closingBefore(existing, title);
    if (!closing.isEmpty() && file.write(closing) != closing.size())
        return {{}, file.errorString()};
    JobTitleResult result = appendTitle(file, title);
    if (result.ok() && !file.flush())
        result.error = file.errorString();
    return result;
}

std::optional<qint16> jobCode(qsizetype position)
{
    return ToInteger16(double(position) + double(FirstJobCode));
}
