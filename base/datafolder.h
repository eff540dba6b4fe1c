#pragma once

#include "base/fileresult.h"

#include <QString>
#include <QStringList>

// Where the fixed files live: %APPDATA%\Tesk\ on Windows (a user without
// administrator rights cannot write beside the program), elsewhere
// $XDG_DATA_HOME/Tesk/ (by default ~/.local/share/Tesk/).
QString defaultDataFolder();

// Where an earlier installation kept the same files, in the order they are
// looked at; none off Windows.
QStringList earlierDataFolders();

struct EarlierFiles {
    QString from;       // the folder copied from; empty when nothing was copied
    QStringList failed; // names that could not be copied
};

// When dataFolder holds no customer file, copies the data files of the first
// of earlierFolders that holds one. Nothing is moved, deleted or overwritten.
EarlierFiles copyEarlierFiles(const QString &dataFolder, const QStringList &earlierFolders);
// The one message saying where the files were found and where they are now;
// empty when nothing was copied.
QString earlierFilesMessage(const EarlierFiles &copied, const QString &dataFolder);

// Creates the folder when missing. When it cannot be made, the reason is the
// whole sentence to show.
FileResult ensureDataFolder(const QString &folder);
