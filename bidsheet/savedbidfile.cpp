#include "bidsheet/savedbidfile.h"

#include "base/conversions.h"
#include "base/quotedline.h"

#include <QDir>
#include <QFile>

namespace {

QString rule(int length)
{
    return QString(length, u'_');
}

} // namespace

SavedBidFile::SavedBidFile(const QString &dataFolder)
    : m_folder(dataFolder), m_path(QDir(dataFolder).filePath(FileName))
{
}

QByteArray SavedBidFile::block(const SavedBid &bid, const RegionalSettings &regional)
{
    const QString wideRule = rule(67);
    const QString shortRule = rule(33);

    QByteArray bytes;
    bytes += WriteQuotedLine({QStringLiteral("First Name "), QStringLiteral("Last Name ")});
    bytes += WriteQuotedLine({wideRule});
    bytes += WriteQuotedLine({bid.firstName, bid.lastName, bid.date});
    bytes += WriteQuotedLine({wideRule});
    bytes += WriteQuotedLine({QStringLiteral("Job Code"), QStringLiteral("Description"),
                              QStringLiteral("Unit Type"), QStringLiteral("Cost Per Item"),
                              QStringLiteral("No.Units"), QStringLiteral("Cost")});
    bytes += WriteQuotedLine({wideRule});
    for (const EstimateRow &row : bid.rows)
        bytes += WriteQuotedLine(row.texts());
    bytes += WriteQuotedLine({shortRule});
    bytes +=
        WriteQuotedLine({QStringLiteral("Total of Bid"), CurrencyText(bid.totalText, regional)});
    bytes += WriteQuotedLine({shortRule});
    bytes += WriteQuotedLine({QStringLiteral("End of record")});
    bytes += WriteQuotedLine({});
    bytes += WriteQuotedLine({});
    return bytes;
}

SavedBidFile::Result SavedBidFile::write(QIODevice &device, const QByteArray &block)
{
    const qint64 written = device.write(block);
    if (written == block.size())
        return {};
    if (written < 0)
        return {false, device.errorString()};
    return {false, QStringLiteral("only %1 of %2 bytes could be written (%3)")
                       .arg(written)
                       .arg(block.size())
                       .arg(device.errorString())};
}

SavedBidFile::Result SavedBidFile::append(const QByteArray &block) const
{
    if (!QDir().mkpath(m_folder))
        return {false, QStringLiteral("its folder %1 could not be created")
                           .arg(QDir::toNativeSeparators(m_folder))};

    QFile file(m_path);
    // Unbuffered, so the block goes to the file in one append and a failure
    // shows here rather than at some later flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return {false, file.errorString()};
    const qint64 oldSize = file.size();

    Result result = write(file, block);
    if (result.ok && !file.flush())
        result = {false, file.errorString()};
    if (!result.ok && file.size() != oldSize && !file.resize(oldSize))
        result.reason += QStringLiteral("; the part already written could not be removed (%1)")
                             .arg(file.errorString());
    return result;
}
