#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// How the find boxes compare texts: a text matches when every typed word
// lies, without regard to case or accents, inside one of its fields.
namespace SearchFold {

// Lower case, accents dropped, the ligatures spelt out, so "Zoë" and "ZOE"
// compare equal.
QString fold(const QString &text);
// The typed text's words, folded.
QStringList words(const QString &typed);

// Appends to folded what fold gives for the Windows-1252 text, its trailing
// blanks dropped, without decoding it first: the code page has one
// character per byte, and folding takes each character on its own.
void appendCodePage(QString &folded, QByteArrayView bytes);
// The most characters one byte folds to, for sizing a buffer for folded.
constexpr int MostPerByte = 4;
// The same into out, which has room for MostPerByte characters per byte;
// returns the end of what was written.
char16_t *foldCodePage(char16_t *out, QByteArrayView bytes);

// Whether every word lies inside folded.
bool containsAll(QStringView folded, const QStringList &words);

} // namespace SearchFold
