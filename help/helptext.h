#pragma once

#include "help/richtextreader.h"

// The brief bid sheet help file: rich text when "{\rtf" opens it, after a
// UTF-8 byte-order mark and white space if any; otherwise plain text with any
// kind of line ends, in UTF-8 when it is marked so or reads as valid
// multi-byte UTF-8, else in Windows-1252.
QList<RichTextRun> helpTextRuns(const QByteArray &bytes);

// At most this much of the help file is read: some five hundred pages of
// text, which the window still shows without a wait.
inline constexpr qint64 MaxHelpFileBytes = 1024 * 1024;
