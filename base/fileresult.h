#pragma once

#include <QString>
#include <utility>

// The outcome of reading or writing one of the program's files: on failure,
// which file and why, in words a message box can show after the file's name.
class FileResult {
public:
    FileResult() = default;
    static FileResult failure(QString path, QString reason)
    {
        FileResult result;
        result.m_ok = false;
        result.m_path = std::move(path);
        result.m_reason = std::move(reason);
        return result;
    }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    // The file that failed, with the separators the file system gave it.
    const QString &path() const { return m_path; }
    const QString &reason() const { return m_reason; }

private:
    bool m_ok = true;
    QString m_path;
    QString m_reason;
};

// What a read gives back: the value read, or the failure that stopped it
// (the value then holds what could be had, usually nothing).
template <typename T> struct FileRead {
    T value{};
    FileResult result;
    bool ok() const { return result.ok(); }
};
