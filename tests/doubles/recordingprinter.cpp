/*
 * Keeps printed output in memory as pages of lines of items, so tests can read it as text. The
 * printer service makes a fresh device per document, copies its own failure and waiting settings
 * into it and wraps it in a print job; a preview instead runs the document straight onto a device.
 * Drawing turns device units into line and column numbers, and text() and plainLines() turn those
 * back into rows of characters.
 */
#include "doubles/recordingprinter.h"

#include "platform/printing/deviceprintjob.h"
#include "platform/printing/lineprinter.h"

#include <QFile>
#include <cmath>

PrintOutcome RecordingPageDevice::begin()
{
    if (!failBegin.isEmpty())
        return PrintOutcome::notPrinted(failBegin);
    begun = true;
    // drawText writes to the last page, so one has to exist before anything is drawn.
    pages = {Page()};
    drawn.clear();
    return {};
}

PageDevice::Measures RecordingPageDevice::measured(const PrintFont &font) const
{
    return measures ? measures(font) : Measures{1, 1};
}

PageDevice::Measures RecordingPageDevice::measure(const PrintFont &font)
{
    // Counts only calls from outside: textWidth and drawText use measured() and leave the counter
    // alone.
    ++measureCalls;
    return measured(font);
}

double RecordingPageDevice::textWidth(const QString &text, const PrintFont &font)
{
    return text.size() * measured(font).averageCharWidth;
}

void RecordingPageDevice::drawText(double x, double y, const QString &text, const PrintFont &font)
{
    const Measures m = measured(font);
    // Rounds to the nearest line of this font's height: with a height of 12, y = 24 gives index 2,
    // the third line. Fonts of different heights therefore number the same y differently.
    const int line = int(std::lround(y / m.lineHeight));
    Page &page = pages.last();
    // Fills skipped lines with empty ones, so that the index stays the line's place on the page.
    while (page.size() <= line)
        page.append(Line());
    // Columns count from 1: x = 4 with a character width of 1 is column 5.
    const Item item{
        int(std::lround(x / m.averageCharWidth)) + 1, text, font, x, y, int(pages.size()) - 1};
    page[line].items.append(item);
    drawn.append(item);
}

void RecordingPageDevice::newPage()
{
    pages.append(Page());
}

PrintOutcome RecordingPageDevice::end()
{
    if (!failEnd.isEmpty())
        return PrintOutcome::notPrinted(failEnd);
    for (int step = 0; step < waitSteps; ++step) {
        // A no returns before ended is set, so notice() stays empty for a withdrawn document.
        // Without a check set, the steps simply pass.
        if (m_keepWaiting && !m_keepWaiting())
            return PrintOutcome::notPrinted(QStringLiteral("Print job canceled."));
    }
    ended = true;
    return {};
}

namespace {

QString fontText(const PrintFont &font)
{
    QString text = QString::number(font.pointSize);
    if (font.bold)
        text += QStringLiteral(" bold");
    if (font.italic)
        text += QStringLiteral(" italic");
    return text;
}

QString laidOut(const RecordingPageDevice::Line &line)
{
    QString text;
    for (const RecordingPageDevice::Item &item : line.items) {
        const int start = item.column - 1;
        // Pads with blanks up to the item's end: "abc" at column 5 starts at index 4 and needs 7
        // characters. An item drawn later overwrites what it overlaps.
        if (text.size() < start + item.text.size())
            text = text.leftJustified(start + item.text.size());
        text.replace(start, item.text.size(), item.text);
    }
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

char *toString(const PrintFont &font)
{
    // QTest frees this string with delete[], which matches qstrdup's allocation.
    return qstrdup(fontText(font).toUtf8().constData());
}

QString RecordingPageDevice::text() const
{
    QString out;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        out += QStringLiteral("page %1\n").arg(p + 1);
        const Page &page = pages[p];
        for (qsizetype l = 0; l < page.size(); ++l) {
            const Line &line = page[l];
            const QString font =
                line.items.isEmpty() ? QString() : fontText(line.items.first().font);
            // The drawn text goes in last, so a percent sign followed by a digit in it is not
            // taken for a placeholder.
            QString row =
                QStringLiteral("%1 %2|%3").arg(l + 1, 3).arg(font, -16).arg(laidOut(line));
            out += row + u'\n';
        }
    }
    return out;
}

QStringList RecordingPageDevice::plainLines() const
{
    QStringList lines;
    for (const Page &page : pages)
        for (const Line &line : page)
            lines << laidOut(line);
    return lines;
}

PrinterService::Started RecordingPrinterService::startDocument(const QString &documentKind)
{
    kinds << documentKind;
    auto device = std::make_shared<RecordingPageDevice>();
    device->failBegin = failStart;
    device->failEnd = failEnd;
    device->waitSteps = waitSteps;
    device->pendingNotice = pendingNotice;
    // Kept before begin() runs, so last() also gives the device of a document that failed to
    // start.
    devices.push_back(device);
    if (PrintOutcome begun = device->begin(); !begun)
        return {nullptr, std::move(begun)};
    return {std::make_unique<DevicePrintJob>(device, savedTo), {}};
}

PrintOutcome RecordingPrinterService::preview(const QString &documentKind, const Document &document)
{
    if (!failPreview.isEmpty())
        return PrintOutcome::notPrinted(failPreview);
    previewKinds << documentKind;
    auto device = std::make_shared<RecordingPageDevice>();
    previews.push_back(device);
    // This device gets none of the failure or waiting settings, so its begin() and end() succeed
    // and their outcomes can be ignored.
    device->begin();
    LinePrinter lines(*device);
    document(lines);
    device->end();
    return {};
}
