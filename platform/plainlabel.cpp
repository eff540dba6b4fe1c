/*
 * Fixes the label's format before the text goes in.
 */
#include "platform/plainlabel.h"

#include <QLabel>

QLabel *plainLabel(const QString &text)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}
