/*
 * Lays out one customer as a printed sheet and wraps that layout, with a title and its outcome
 * messages, in a Printout for a print command to run. The heading and texts come in as plain
 * values, so nothing here reads the form or the customer file.
 */
#include "customers/customerprintout.h"

#include "platform/printing/lineprinter.h"
#include "platform/printing/printdocument.h"
#include "platform/printing/printerservice.h"

#include <utility>

void printCustomerSheet(LinePrinter &printer, const QString &heading,
                        const CustomerSheetTexts &texts)
{
    const auto at = [](int column, const QString &text) {
        return QList<PrintItem>{PrintItem::column(column), PrintItem::textItem(text)};
    };

    printer.setFontSize(18);
    printer.setBold(true);
    printer.setItalic(true);
    printer.printLine(at(16, heading));
    printer.printLine(at(5, QString(39, u'_')));

    // Only italic goes off: bold and the size of 18 stay in force for all that follows, and after
    // the return.
    printer.setItalic(false);
    // The pairs point into texts instead of copying it, so they may not outlive this call.
    const std::pair<const char *, const QString *> fields[] = {
        {"ID Number:", &texts.id},      {"Company:", &texts.company},
        {"LastName:", &texts.lastName}, {"FirstName:", &texts.firstName},
        {"Address:", &texts.address},   {"City:", &texts.city},
        {"State:", &texts.state},       {"Zip:", &texts.zip},
        {"Phone:", &texts.phone},       {"Fax:", &texts.fax},
    };
    for (const auto &[label, value] : fields)
        printer.printLine(at(1, QString::fromLatin1(label)) + at(25, *value));

    printer.printLine({});
    printer.printLine(at(1, QString(87, u'~')));
    printer.printLine({});
    printer.printLine(at(1, QStringLiteral("Additional Notes:")));
}

HeadingPrompt customerHeadingPrompt()
{
    return {QStringLiteral("Type the name of your company"), CompanyHeading::Name};
}

Printout customerPrintout(const QString &heading, const CustomerSheetTexts &texts)
{
    // The lambda captures copies, so the print-out does not depend on the caller's variables.
    return {QStringLiteral("Customer"),
            [heading, texts](LinePrinter &lines) { printCustomerSheet(lines, heading, texts); },
            {QStringLiteral("File sent to Printer"), QStringLiteral("File Printing.")}};
}
