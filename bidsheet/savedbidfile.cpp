#include "bidsheet/savedbidfile.h"

#include "base/conversions.h"
#include "base/datafiles.h"
#include "base/quotedline.h"
#include "platform/files/datafile.h"
#include "platform/files/systemfile.h"

#include <QDir>
#include <QFile>

namespace {

QString rule(int length)
{
    return QString(length, u'_');
}

} // namespace

SavedBidFile::SavedBidFile(const QString &dataFolder)
    : m_folder(dataFolder), m_path(DataFiles(dataFolder).savedBidFile())
{
}

QByteArray SavedBidFile::block(const SavedBid &bid, const RegionalSettings &regional)
{
    const QString wideRule = rule(67);
    const QString shortRule = rule(33);

    QByteArray bytes;
    bytes += WriteQuotedLine({QStringLiteral("First Name "), QStringLiteral("Last Name ")});
    bytes += WriteQuotedLine({wideRule});
    // Amounts and the date keep their regional form where the code page
    // holds it, and a stand-in that reads back where it does not.
    auto saved = [&](const QString &text) { return SavedFormText(text, regional); };
    bytes += WriteQuotedLine({bid.firstName, bid.lastName, saved(bid.date)});
    bytes += WriteQuotedLine({wideRule});
    bytes += WriteQuotedLine({QStringLiteral("Job Code"), QStringLiteral("Description"),
                              QStringLiteral("Unit Type"), QStringLiteral("Cost Per Item"),
                              QStringLiteral("No.Units"), QStringLiteral("Cost")});
    bytes += WriteQuotedLine({wideRule});
    for (const EstimateRow &row : bid.rows)
        bytes += WriteQuotedLine(
            {row.code, row.job, row.type, saved(row.costPer), saved(row.units), saved(row.total)});
    bytes += WriteQuotedLine({shortRule});
    bytes += WriteQuotedLine(
        {QStringLiteral("Total of Bid"), saved(CurrencyText(bid.totalText, regional))});
    bytes += WriteQuotedLine({shortRule});
    bytes += WriteQuotedLine({QStringLiteral("End of record")});
    bytes += WriteQuotedLine({});
    bytes += WriteQuotedLine({});
    return bytes;
}

FileResult SavedBidFile::append(const QByteArray &block) const
{
    // mkpath() also succeeds when the folder already exists, so it can run at every save.
    if (!QDir().mkpath(m_folder))
        return FileResult::failure(m_path, QStringLiteral("its folder %1 could not be created")
                                               .arg(QDir::toNativeSeparators(m_folder)));

    QFile file;
    // Unbuffered, so the block goes to the file in one append and a failure
    // shows here rather than at some later flush.
    const FileResult opened = openRegularFile(
        file, m_path, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    if (!opened)
        return opened;
    // The size is taken after opening and before writing, which makes it the length to cut back to
    // on failure: 0 for a new file.
    return storeBytes(file, m_path, file.size(), block);
}
