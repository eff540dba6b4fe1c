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

// Makes a new regular file at path and opens it for writing, only where
// nothing stands under that name: no file, no folder and no link, dangling or
// not, so a link planted in the data folder never has a file made outside it.
FileResult createNewFile(QFile &file, const QString &path);

// Gives the file at from the name to, only where nothing stands under that
// name yet, not even a link; the file is never copied through one.
FileResult nameNewFile(const QString &from, const QString &to);

// Gives the file at from the name to in one step, in place of the file (or
// link) that had it, so a crash leaves the one or the other under the name.
FileResult nameOverFile(const QString &from, const QString &to);

// Whether anything at all stands at path: a file, a folder or a link, also
// one that leads nowhere.
bool entryExists(const QString &path);

// Removes path only when it is a regular file itself, never a link or what
// a link leads to.
bool removeRegularFile(const QString &path);

// A folder of the data folder that the program makes its own files in,
// made when missing. A link in its place is refused (the program's files
// would land wherever it leads, and its clearing up would remove files
// there), as is anything else that is not a folder; the reason is the whole
// sentence to show.
FileResult ensureOwnFolder(const QString &path);

// A file written beside its name and given the name only once it is whole on
// the disk, and only where nothing stands under the name by then; dropped
// when it is not committed.
class NewFile {
public:
    explicit NewFile(const QString &path);
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    // Opens the file beside the name (the name with ".part" added), unbuffered.
    FileResult open();
    QFile &device() { return m_file; }
    QString fileName() const { return m_path; }
    QString partName() const { return m_partial; }
    // Syncs the file to the disk, closes it and gives it its name.
    FileResult commit();
    // The same, in place of the file that has the name now, if any.
    FileResult commitOver();
    // Removes what was written so far.
    void discard();

private:
    QString m_path;
    QString m_partial;
    QFile m_file;
    bool m_made = false; // the file beside the name is this one's own
};

// A file held shut to every other holder, in this process or another, until it
// is let go or its holder ends, however it ends: the system frees it itself,
// so no hold outlives its holder and none is ever mistaken for stale. The
// file is made if missing (never through a link) and stays when let go; what
// it holds is not read.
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
    // Holds a file that is also written to by its holder, opened for
    // writing (links followed) and made empty when missing. Reading and writing
    // it through other opens stay open to the holder; a second holder is
    // refused. The lock taken on a data file itself where no lock file can be
    // made.
    Outcome holdForWriting(const QString &path);
    void letGo();
    // Why the last hold was refused, in the system's words.
    QString reason() const { return m_reason; }

private:
    qintptr m_handle = -1;
    QString m_reason;
};
