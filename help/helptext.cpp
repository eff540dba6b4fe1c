#include "help/helptext.h"

#include "base/codepage.h"

QList<RichTextRun> helpTextRuns(const QByteArray &bytes)
{
    if (bytes.startsWith("{\\rtf"))
        return RichTextReader::read(bytes);
    QString text = fromCodePage(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.isEmpty())
        return {};
    return {RichTextRun{text}};
}
