#pragma once

#include "base/fileresult.h"

#include <QFile>
#include <QString>

// The things about files that each system does its own way; everything else
// goes through QFile.

// Opens path in file only when it is a regular file once links are followed.
// A pipe or a device in its place is refused without waiting on it, so a
// reader is never left blocked or reading without end.
FileResult openRegularFile(QFile &file, const QString &path, QIODevice::OpenMode mode);

// Puts what was written to an open file (named by path) on the disk, so a
// power cut right after it loses nothing.
FileResult syncToDisk(QFileDevice &file, const QString &path);

// Puts the folder entry of a file just made (or renamed) on the disk too, so
// the file can be found after a power cut.
FileResult syncFolderOf(const QString &path);

// Called once at start: a write past the system's limit on a file's size
// then fails as a full disk does, and the store that made it is cut back,
// instead of the system ending the program half way through the record.
void letWritesFailAtTheFileSizeLimit();

// A file held shut to every other holder, in this process or another, until it
// is let go or its holder ends, however it ends: the system frees it itself,
// so no hold outlives its holder and none is ever mistaken for stale. The
// file is made if missing and stays when let go; what it holds is not read.
class HeldFile {
public:
    HeldFile() = default;
    ~HeldFile();
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    enum class Outcome {
        Held,          // this holder has it until it lets go
        HeldElsewhere, // another holder has it
        CannotBeMade,  // the file cannot be made or opened there (a missing
                       // or read-only folder, or something else in its place)
    };
    Outcome hold(const QString &path);
    void letGo();

private:
    qintptr m_handle = -1;
};
