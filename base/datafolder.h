#pragma once

#include <QString>

// Where the fixed files live: C:\Program Files\Tesk\ on Windows, elsewhere
// $XDG_DATA_HOME/Tesk/ (by default ~/.local/share/Tesk/).
QString defaultDataFolder();

// Creates the folder when missing; false with the reason when it cannot be made.
bool ensureDataFolder(const QString &folder, QString *error);
