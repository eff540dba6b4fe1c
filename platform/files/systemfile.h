#pragma once

#include "base/fileresult.h"

#include <QFile>
#include <QString>

// The two things about files that each system does its own way; everything
// else goes through QFile.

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
