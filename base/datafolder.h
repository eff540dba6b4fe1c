#pragma once

#include "base/fileresult.h"

#include <QList>
#include <QString>
#include <QStringList>

// Where the fixed files live: %APPDATA%\Tesk\ on Windows (a user without
// administrator rights cannot write beside the program), elsewhere
// $XDG_DATA_HOME/Tesk/ (by default ~/.local/share/Tesk/).
QString defaultDataFolder();

// Where one earlier installation kept the same files: beside the program,
// and where Windows redirected that program's writes when it could not
// write beside itself (its VirtualStore), file by file.
struct EarlierInstallation {
    QString programFolder;
    QString virtualStore;
};

// The earlier installations, in the order they are looked at; none off
// Windows.
QList<EarlierInstallation> earlierInstallations();

struct EarlierFiles {
    struct Copied {
        QString name; // the file's name, as in the data folder
        QString from; // the folder it was copied from
    };
    QList<Copied> copied; // in the order the files are named
    QStringList failed;   // names that could not be copied
    bool foundAny() const { return !copied.isEmpty() || !failed.isEmpty(); }
};

// When dataFolder holds no customer records yet (no customer file, or an
// empty one), copies the data files of the first installation that holds a
// customer file in either of its folders: each file from the VirtualStore
// where it is there, as that copy is the one the earlier program last wrote,
// else from beside the program. Nothing is moved, deleted or overwritten.
EarlierFiles copyEarlierFiles(const QString &dataFolder,
                              const QList<EarlierInstallation> &installations);
// The one message saying which file was found where and where they are now;
// empty when nothing was found.
QString earlierFilesMessage(const EarlierFiles &found, const QString &dataFolder);

// Creates the folder when missing. When it cannot be made, the reason is the
// whole sentence to show.
FileResult ensureDataFolder(const QString &folder);
