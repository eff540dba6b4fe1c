#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Every data file is 8-bit Windows-1252 text, so files from an earlier
// installation open byte for byte. A character the code page cannot hold
// is stored as '?'.
QByteArray toCodePage(const QString &text);
QString fromCodePage(const QByteArray &bytes);
// Whether every character of the text has a Windows-1252 form.
bool fitsCodePage(QStringView text);
// The one byte of a character in the code page; none where it has none (a
// half of a pair among them).
std::optional<char> codePageByte(char16_t unit);
