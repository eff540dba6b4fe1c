#pragma once

#include <QString>

class QLabel;

// A label that shows its text as it stands. Captions carry names and texts
// from the files and from the user; a label left to guess its format would
// take "<b>Acme</b>" for markup and load whatever an <img> tag names.
QLabel *plainLabel(const QString &text = {});
