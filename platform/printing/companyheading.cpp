/*
 * Keeps the heading between prints as a small text file. take lets in only what the file can hold,
 * so what bytes writes can be read back by fromBytes; the two must change together, along with the
 * length limit they share. CompanyHeadingFile wraps them with the disk access.
 */
#include "platform/printing/companyheading.h"

#include "base/codepage.h"
#include "base/datafiles.h"
#include "platform/files/datafile.h"

namespace {

const QByteArray LineEnd = QByteArrayLiteral("\r\n");

// Four lines at their longest; anything longer is no heading file.
constexpr qint64 MaxFileBytes = CompanyHeading::LineCount * (CompanyHeading::MaxLength + 2);

} // namespace

bool CompanyHeading::take(Line line, const QString &answer)
{
    // Windows-1252 uses one byte a character, so this limit in characters matches the limit in
    // bytes that fromBytes checks.
    const bool keepable = !answer.isEmpty() && answer.size() <= MaxLength &&
                          !answer.contains(u'\r') && !answer.contains(u'\n') &&
                          fitsCodePage(answer);
    if (!keepable || lines[line] == answer)
        return false;
    lines[line] = answer;
    return true;
}

QByteArray CompanyHeading::bytes() const
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += toCodePage(line) + LineEnd;
    return bytes;
}

std::optional<CompanyHeading> CompanyHeading::fromBytes(const QByteArray &bytes)
{
    if (!bytes.endsWith(LineEnd))
        return std::nullopt;
    // For example "A\r\nB\r\nC\r\nD\r\n" loses its last CR LF and splits into "A\r", "B\r", "C\r"
    // and "D"; a stray LF makes a fifth part and is refused below.
    const QList<QByteArray> parts = bytes.first(bytes.size() - LineEnd.size()).split('\n');
    if (parts.size() != LineCount)
        return std::nullopt;
    CompanyHeading heading;
    for (int i = 0; i < LineCount; ++i) {
        // Every line but the last still carries its CR; the last lost it above.
        QByteArray line = parts[i];
        if (i < LineCount - 1) {
            if (!line.endsWith('\r'))
                return std::nullopt;
            line.chop(1);
        }
        // The length is measured without the CR, so a line of exactly 4000 bytes passes.
        if (line.contains('\r') || line.size() > MaxLength)
            return std::nullopt;
        heading.lines[i] = fromCodePage(line);
    }
    return heading;
}

CompanyHeadingFile::CompanyHeadingFile(const QString &dataFolder)
    : m_path(DataFiles(dataFolder).headingFile())
{
}

FileRead<CompanyHeading> CompanyHeadingFile::read() const
{
    const DataFileRead file = readRegularFile(m_path, MaxFileBytes);
    // A missing file leaves the same way as a failed one, with an empty heading; the result passed
    // along tells them apart.
    if (!file.ok() || file.missing)
        return {{}, file.result};
    // The limit is 4 * (4000 + 2) = 16008 bytes; content cut there is refused unparsed, since its
    // start alone could look like a heading.
    const std::optional<CompanyHeading> heading =
        file.cut ? std::nullopt : CompanyHeading::fromBytes(file.value);
    if (!heading)
        return {{}, FileResult::failure(m_path, QStringLiteral("it is not a heading file"))};
    return {*heading, {}};
}

FileResult CompanyHeadingFile::write(const CompanyHeading &heading) const
{
    return replaceFileBytes(m_path, heading.bytes());
}
