#pragma once

#include <QList>
#include <QString>

// Every sync to the disk that this test process makes (fdatasync is taken
// over here and passed on), with the file it was made on and that file's
// length at that moment.
struct RecordedSync {
    QString path;
    qint64 size = 0;
    bool operator==(const RecordedSync &) const = default;
};

QList<RecordedSync> recordedSyncs();
void clearRecordedSyncs();
