#pragma once

#include "help/richtextreader.h"

// The brief bid sheet help file: rich text when it begins with "{\rtf",
// otherwise plain Windows-1252 text with any kind of line ends.
QList<RichTextRun> helpTextRuns(const QByteArray &bytes);
