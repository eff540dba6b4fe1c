#include "worksheet/jobtitlefile.h"

#include "base/codepage.h"
#include "base/conversions.h"
#include "base/quotedline.h"
#include "platform/files/datafile.h"
#include "platform/files/systemfile.h"

#include <QFile>

namespace {

constexpr qint16 FirstJobCode = 1000;

QString unstorableReason()
{
    return QStringLiteral("a job title cannot hold a double quote or a line break");
}

} // namespace

QStringList JobTitleFile::readTitles(const QByteArray &bytes)
{
    QStringList titles;
    QuotedItemReader reader(bytes);
    while (!reader.atEnd())
        titles.append(reader.ReadQuotedItem());
    return titles;
}

bool JobTitleFile::canStore(const QString &title)
{
    return !title.contains(u'"') && !title.contains(u'\r') && !title.contains(u'\n');
}

QByteArray JobTitleFile::record(const QString &title)
{
    return WriteQuotedLine({title});
}

QString JobTitleFile::storedForm(const QString &title)
{
    return fromCodePage(toCodePage(title));
}

FileRead<QStringList> JobTitleFile::load() const
{
    const DataFileRead read = readRegularFile(m_path, MaxFileBytes);
    if (read.missing)
        return {};
    if (!read.ok())
        return {{}, read.result};
    if (read.cut) {
        // Titles are read up to the last whole line within the limit.
        const qsizetype lineEnd = read.value.lastIndexOf('\n');
        return {readTitles(read.value.left(lineEnd + 1)), {}};
    }
    return {readTitles(read.value), {}};
}

QByteArray JobTitleFile::closingBefore(const QByteArray &existing, const QString &title)
{
    // A file edited by hand may end without its line end, or inside a quote
    // that was never closed; either would swallow the new record, since the
    // reader skips whatever follows a closing quote up to the line end.
    const QStringList expected = readTitles(existing) << storedForm(title);
    const QByteArray added = record(title);
    for (const QByteArray &closing : {QByteArray(), QByteArray("\r\n"), QByteArray("\"\r\n")}) {
        if (readTitles(existing + closing + added) == expected)
            return closing;
    }
    return QByteArrayLiteral("\"\r\n");
}

FileResult JobTitleFile::append(const QString &title) const
{
    if (!canStore(title))
        return failure(unstorableReason());
    const DataFileRead existing = readRegularFile(m_path, MaxFileBytes);
    if (!existing.ok())
        return existing.result;
    // A title past what the worksheet reads would never come back.
    if (existing.cut)
        return failure(QStringLiteral("the file is longer than the %1 MB the worksheet reads")
                           .arg(MaxFileBytes / (1024 * 1024)));
    QFile file;
    // Unbuffered, so a failure shows in the write itself and the file can be
    // cut back to what it held.
    if (const FileResult opened = openRegularFile(
            file, m_path, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        !opened)
        return opened;
    const QByteArray bytes = closingBefore(existing.value, title) + record(title);
    return storeBytes(file, m_path, file.size(), bytes);
}

std::optional<qint16> jobCode(qsizetype position)
{
    return ToInteger16(double(position) + double(FirstJobCode));
}
