#pragma once

#include "customers/customerfile.h"
#include "customers/customerrecord.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Finds customers by what the user types: a live record matches when every
// typed word lies, without regard to case or accents, inside one of its ten
// fields. Deleted records are never taken in.
class CustomerFinder {
public:
    struct Customer {
        qint16 recordNumber;
        CustomerRecord record;
    };

    // Takes in every live record the browsing buttons can reach, in file
    // order. The file's next-record number is left as it was.
    FileResult load(const CustomerFile &file);
    // Loads the file only when it may have changed since the last load from
    // it (see CustomerFile::state), so the search index is built once per
    // state of the file.
    FileResult refresh(const CustomerFile &file);
    // For callers that hold the records already; deleted ones are passed over.
    void add(qint16 recordNumber, const CustomerRecord &record);

    const std::vector<Customer> &customers() const { return m_customers; }

    // Positions in customers() of the matching records, in file order; a
    // text without words matches every record.
    std::vector<int> matches(const QString &typed) const;

    // Positions in customers() of the records whose first and last names
    // are exactly these, trailing blanks of the fields included.
    std::vector<int> named(const QString &firstName, const QString &lastName) const;

    // Lower case, accents dropped, the ligatures spelt out, so "Zoë" and
    // "ZOE" compare equal.
    static QString fold(const QString &text);
    // The typed text's words, folded.
    static QStringList words(const QString &typed);

private:
    void clear();

    std::vector<Customer> m_customers;
    // Every record's ten folded fields, trailing blanks dropped, one per
    // line, the records one after the other: a word never holds a line
    // break, so it cannot match across two fields. Record i ends at
    // m_ends[i].
    QString m_folded;
    std::vector<qsizetype> m_ends;
    std::optional<CustomerFile::State> m_loaded;
};
