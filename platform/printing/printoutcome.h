#pragma once

#include <QString>

// What became of one document handed to the printers, for the command that
// printed it to tell the user.
struct PrintOutcome {
    enum class Kind {
        Sent,       // a printer took it
        SavedAsPdf, // there is no printer: detail is the PDF file written
        NotYetOut,  // the printer has it but has not printed it: detail is its notice
        NotPrinted, // nothing went out: detail is the reason
    };
    Kind kind = Kind::Sent;
    QString detail;

    static PrintOutcome notPrinted(const QString &reason) { return {Kind::NotPrinted, reason}; }
    // The document reached a printer or its PDF file.
    bool wentOut() const { return kind == Kind::Sent || kind == Kind::SavedAsPdf; }
};
