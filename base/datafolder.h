#pragma once

#include "base/fileresult.h"

#include <QString>

// Where the fixed files live: C:\Program Files\Tesk\ on Windows, elsewhere
// $XDG_DATA_HOME/Tesk/ (by default ~/.local/share/Tesk/).
QString defaultDataFolder();

// Creates the folder when missing. When it cannot be made, the reason is the
// whole sentence to show.
FileResult ensureDataFolder(const QString &folder);
