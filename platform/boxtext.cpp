/*
 * Fills a line edit, moving the cursor only after setText, which would reset it.
 */
#include "platform/boxtext.h"

#include <QLineEdit>

void showTextFromStart(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setCursorPosition(0);
}
