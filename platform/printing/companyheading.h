#pragma once

#include "base/fileresult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// The contractor's heading as last given at the print prompts, so it is
// typed once: the estimate asks for all four lines, the customer sheet for
// the name alone.
struct CompanyHeading {
    enum Line { Name, Address, CityLine, Phone };
    static constexpr int LineCount = 4;
    // The longest answer kept; a longer one is printed, not remembered.
    static constexpr qsizetype MaxLength = 4000;

    std::array<QString, LineCount> lines;

    // Takes an answer given at the line's prompt. An empty answer, which
    // Cancel gives too, leaves the line as it was, and so does one the file
    // cannot hold (a line break, a character outside Windows-1252, more than
    // MaxLength characters). True when the line changed.
    bool take(Line line, const QString &answer);

    // The file's form: the four lines in order, each ended by CR LF, in
    // Windows-1252.
    QByteArray bytes() const;
    // Nothing when the bytes are not four such lines.
    static std::optional<CompanyHeading> fromBytes(const QByteArray &bytes);
};

// One prompt of a print: its text and the heading line it answers.
struct HeadingPrompt {
    QString text;
    CompanyHeading::Line line;
};

// The heading file in the data folder.
class CompanyHeadingFile {
public:
    explicit CompanyHeadingFile(const QString &dataFolder);

    // The heading last kept; all lines empty when there is no file yet. A
    // file that cannot be read, or is not a heading, is a failure (the value
    // then empty).
    FileRead<CompanyHeading> read() const;
    // Replaces the file in one synced step.
    FileResult write(const CompanyHeading &heading) const;

private:
    QString m_path;
};
