#pragma once

#include "base/fileresult.h"
#include "bidsheet/estimatetable.h"
#include "bidsheet/savedbidfile.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QFile;

// One estimate of the saved bid file as read back.
struct SavedBlock {
    // A damaged block cannot be opened; bid then holds what its name line
    // gave, if anything.
    bool damaged = false;
    QString damage;
    // The line of the file that damage names, counted from 1; 0 when it
    // names none.
    int damageLine = 0;
    // Where the block starts in the file, counted from 1.
    int firstLine = 0;
    SavedBid bid;
    // The rows a block that can be opened holds; bid.rows may be left empty
    // until it is opened (see SavedBidReader::rowsOf).
    int rowCount = 0;
    int rowsHeld() const { return bid.rows.isEmpty() ? rowCount : int(bid.rows.size()); }
    // Where the lines of its rows lie in the file's bytes.
    qsizetype rowsFrom = 0;
    qsizetype rowsTo = 0;
};

// Reads the saved bid file back, block by block. Texts were written without
// escaping, so a block is read only when every line has the shape that
// saving gives it and splits into its items in one way only; any other
// block is damaged, and reading goes on at the next block's first line.
class SavedBidReader {
public:
    // A bid sheet holds no more rows than this.
    static constexpr int MaxRows = EstimateTable::MaxRows;
    // At most this much of the file is read: tens of thousands of estimates.
    // A longer file is refused rather than listed without its newest ones.
    static constexpr qint64 MaxFileBytes = 256 * 1024 * 1024;

    // The blocks in file order, oldest first; their rows are read from the
    // file's bytes when asked for.
    struct Result : FileRead<QList<SavedBlock>> {
        // There is no such file yet: nothing was ever saved.
        bool missing = false;
        int damagedCount() const;
        // The block at that position with its rows.
        SavedBid bid(int block) const;
        // Whether the file still holds every byte read, so the rows can be
        // taken from it (another program may cut a mapped file short).
        bool stillWhole() const;

        QByteArray bytes;
        QString path;
        std::shared_ptr<const QFile> keep; // holds bytes where the file is mapped
    };

    // Every block with its rows.
    static QList<SavedBlock> read(QByteArrayView bytes);
    // meanwhile, when given, runs on the caller's thread once the file is
    // found, while its blocks are read: a large file on other threads too.
    static Result readFile(const QString &path, const std::function<void()> &meanwhile = {});
    // The rows of a block read from bytes.
    static QList<EstimateRow> rowsOf(QByteArrayView bytes, const SavedBlock &block);
};
