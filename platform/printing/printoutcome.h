#pragma once

#include <QString>
#include <utility>

// What became of one document handed to the printers, or to the PDF file
// that stands in for one, for the command that printed it to tell the user.
// A printer is no file, so a failure carries no file name, only the reason.
struct PrintOutcome {
    enum class Kind {
        Sent,       // a printer took it
        SavedAsPdf, // there is no printer: detail is the PDF file written
        NotYetOut,  // the printer has it but has not printed it: detail is its notice
        NotPrinted, // nothing went out: detail is the reason, in words the user is shown
    };
    Kind kind = Kind::Sent;
    QString detail;

    static PrintOutcome notPrinted(QString reason) { return {Kind::NotPrinted, std::move(reason)}; }
    bool ok() const { return kind != Kind::NotPrinted; }
    explicit operator bool() const { return ok(); }
    // Why nothing went out, for a document not printed.
    const QString &reason() const { return detail; }
    // The document reached a printer or its PDF file.
    bool wentOut() const { return kind == Kind::Sent || kind == Kind::SavedAsPdf; }
};
