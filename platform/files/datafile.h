#pragma once

#include "base/fileresult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <memory>

class QFile;

// What reading one data file gave: its bytes, or why it could not be read.
struct DataFileRead : FileRead<QByteArray> {
    bool missing = false; // there is no such file: the same as an empty one to most readers
    bool cut = false;     // the file is longer than the reader takes; value holds its start
};

// Reads at most maxBytes of a regular file (links followed); anything else in
// its place is an error, never waited on.
DataFileRead readRegularFile(const QString &path, qint64 maxBytes);

// The same, but the bytes are the file's own pages mapped into memory where
// the system can, so a file of many megabytes is there at once and only the
// parts looked at are ever brought in; value stays valid while keep lives.
// Read into memory as above where the file cannot be mapped.
struct DataFileMap : DataFileRead {
    std::shared_ptr<const QFile> keep;
};
DataFileMap mapRegularFile(const QString &path, qint64 maxBytes);

// Writes every byte at the file's position, unsynced; a write that stops
// short is told, with its cause where the system gives one.
FileResult writeBytes(QFileDevice &file, const QString &path, QByteArrayView bytes);
// Writes bytes at offset of an open file, flushes them and syncs them to the
// disk. When any of it fails, the bytes it overwrote are written back and
// synced, and a file that grew is cut back to its old length, so the file
// is left as it was; if even that fails, the reason says that the file
// (named by path) may hold the new or a partial record. An overwrite needs
// the file open for reading too.
FileResult storeBytes(QFileDevice &file, const QString &path, qint64 offset,
                      const QByteArray &bytes);

// Puts bytes in place of what the file at path holds, in one step: they are
// written and synced beside the name first, then take it, so a crash or a
// power cut at any moment leaves the old file or the new one, never a mix.
// A file (or link) under the name is replaced; a folder is not.
FileResult replaceFileBytes(const QString &path, const QByteArray &bytes);
