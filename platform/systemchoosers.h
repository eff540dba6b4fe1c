#pragma once

#include <QColor>
#include <QFont>
#include <optional>

class QWidget;

// Windows' own font and colour choosers (comdlg32), which the windows' design asks for;
// Qt's own font chooser cannot be used there, as it faults inside the font database under
// Wine. Each opens modal over its owner on a preset and is empty on Cancel.
std::optional<QFont> chooseSystemFont(const QFont &preset, QWidget *owner);
std::optional<QColor> chooseSystemColor(const QColor &preset, QWidget *owner);
