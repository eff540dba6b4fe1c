#pragma once

#include <QList>
#include <QString>

// Every sync to the disk that this test process makes (fdatasync is taken
// over here and passed on), with the file it was made on and that file's
// length at that moment. Syncs can be made to fail, as a disk's I/O error
// would make them.
struct RecordedSync {
    QString path;
    qint64 size = 0;
    bool operator==(const RecordedSync &) const = default;
};

QList<RecordedSync> recordedSyncs();
void clearRecordedSyncs();

// The next count syncs of the file at path (its canonical path) fail with
// EIO, without reaching the disk; recorded all the same.
void failNextSyncs(const QString &path, int count);
