#pragma once

#include <QByteArray>
#include <QString>

// One customer as it lies in the customer file: ten fixed-width text fields,
// 155 bytes in all, no separators. The record keeps its bytes, so fields that
// are not stored again go back to the file exactly as they were read.
class CustomerRecord {
public:
    enum Field { IdNumber, Company, LastName, FirstName, Address, City, State, Zip, Phone, Fax };
    static constexpr int FieldCount = 10;
    static constexpr int Length = 155;

    static int width(Field field);
    static int offset(Field field);

    // Every field blank.
    CustomerRecord();
    // Missing bytes (a short last record, a record past the end) read as blanks;
    // bytes beyond one record are ignored.
    static CustomerRecord fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const { return m_bytes; }

    // The field's full width, trailing spaces included.
    QString field(Field field) const;
    // Padded with spaces to the field's width. A longer text first loses its
    // trailing blanks, then its runs of blanks close up (a run at the start to
    // nothing, any other to one blank, the longest first) until it fits; what
    // is still too long is cut. A character Windows-1252 cannot hold becomes '?'.
    void setField(Field field, const QString &text);

    // The first character of text that Windows-1252 cannot hold (a pair of
    // surrogates counts as one), or an empty text when it can hold them all.
    static QString unstorableCharacter(const QString &text);
    // Where a click past the end of what text shows puts the cursor: right
    // after its last non-blank character, not among the field's padding.
    static int clickedCursorPosition(const QString &text, int clicked);

    // A record whose ID begins with an asterisk counts as deleted.
    bool isDeleted() const { return m_bytes.at(0) == '*'; }
    void markDeleted();

private:
    QByteArray m_bytes;
};
