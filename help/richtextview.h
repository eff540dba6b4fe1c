#pragma once

#include "help/richtextreader.h"

class QTextEdit;

// Shows the runs in the view from the top, bold, italic and underline kept.
void showRichText(QTextEdit *view, const QList<RichTextRun> &runs);
