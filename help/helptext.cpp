#include "help/helptext.h"

#include "base/codepage.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Windows-1252 text almost never forms valid UTF-8 once it holds a letter
// beyond ASCII, so such a file is taken as written in UTF-8. A sequence cut
// at the very end (a file read only in part) does not count against it.
bool isMultiByteUtf8(QByteArrayView bytes, QString &text)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return quint8(c) < 0x80; }))
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8);
    text = decoder(bytes);
    return !decoder.hasError();
}

} // namespace

QList<RichTextRun> helpTextRuns(const QByteArray &bytes)
{
    const bool marked = bytes.startsWith(Utf8Mark);
    const QByteArrayView body = QByteArrayView(bytes).sliced(marked ? Utf8Mark.size() : 0);
    const auto start = std::find_if_not(body.begin(), body.end(), isBlank);
    const QByteArrayView content = body.sliced(start - body.begin());
    if (content.startsWith("{\\rtf"))
        return RichTextReader::read(content.toByteArray());

    QString text;
    if (marked)
        text = QString::fromUtf8(body);
    else if (!isMultiByteUtf8(body, text))
        text = fromCodePage(body.toByteArray());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (text.isEmpty())
        return {};
    return {RichTextRun{text}};
}
