#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The CRC-32 of zip and PNG (reflected, polynomial 0xEDB88320), which the
// recovery file closes each record with. Eight bytes at a time, as it also
// checks the megabytes of an estimate opened from the saved bid file.
quint32 crc32(QByteArrayView bytes);
