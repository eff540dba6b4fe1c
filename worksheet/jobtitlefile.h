#pragma once

#include "base/fileresult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The job title file: one double-quoted title a line, in the data files' code
// page, never rewritten, only appended to. A title's place gives its job code.
class JobTitleFile {
public:
    // At most this much of the file is read: some three million titles, far
    // more than have a job code, and still read in a moment.
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

    explicit JobTitleFile(QString path) : m_path(std::move(path)) {}
    const QString &path() const { return m_path; }

    // A missing file is an empty list; it is made by the first append. Only a
    // regular file is read or appended to. The titles come in file order.
    FileRead<QStringList> load() const;
    // Appends the title whole or not at all, synced to the disk.
    FileResult append(const QString &title) const;

    // Every item is one title: two quoted texts on a line are two titles, a
    // blank line is an empty title.
    static QStringList readTitles(const QByteArray &bytes);

    // The record form has no escape, so a double quote or a line break would
    // come back as a different title (or several).
    static bool canStore(const QString &title);
    static QByteArray record(const QString &title);
    // The title as the file holds it and as the next load reads it: a
    // character the code page has no place for becomes "?".
    static QString storedForm(const QString &title);

private:
    FileResult failure(QString reason) const
    {
        return FileResult::failure(m_path, std::move(reason));
    }
    // What goes between the file's last bytes and a new record so that the
    // titles before it read as they did and the record reads as one title.
    static QByteArray closingBefore(const QByteArray &existing, const QString &title);

    QString m_path;
};

// The job code of the title at a list position (from 0): position + 1000, a
// 16-bit value, so empty past 32,767.
std::optional<qint16> jobCode(qsizetype position);
