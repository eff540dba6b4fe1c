#pragma once

#include <QString>

class QLineEdit;

// Puts a text the program chose into a box. Qt leaves the cursor after the
// last character, so a text longer than its box would show its end; the user
// reads a name or an amount from its start, as typed.
void showTextFromStart(QLineEdit *box, const QString &text);
