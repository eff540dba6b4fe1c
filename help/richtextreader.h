#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A stretch of text in one character format.
struct RichTextRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const RichTextRun &) const = default;
};

// Turns a rich-text (RTF) document into its text: paragraphs and line breaks
// become line feeds, tabs stay tabs, 8-bit escapes are Windows-1252, and the
// font, colour and style tables, document information, pictures, headers,
// footers and ignorable destinations are left out. Unbalanced braces and a
// document cut short give what could be read, never a failure.
class RichTextReader {
public:
    static QList<RichTextRun> read(const QByteArray &rtf);
    static QString plainText(const QByteArray &rtf);
};
