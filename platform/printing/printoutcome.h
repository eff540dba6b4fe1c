#pragma once

#include <QString>
#include <utility>

// How a document went to the printer, or to the PDF file that stands in for
// one: on failure, why, in words the user is shown. A printer is no file, so
// there is no file name; a PDF file's reason names it where that helps.
class PrintOutcome {
public:
    PrintOutcome() = default;
    static PrintOutcome failure(QString reason)
    {
        PrintOutcome outcome;
        outcome.m_ok = false;
        outcome.m_reason = std::move(reason);
        return outcome;
    }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString &reason() const { return m_reason; }

private:
    bool m_ok = true;
    QString m_reason;
};
