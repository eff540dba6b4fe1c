#pragma once

#include "platform/printing/pagedevice.h"
#include "platform/printing/printerservice.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// Readable font states in failed comparisons.
char *toString(const PrintFont &font);

// A page device that measures one column per character (every font's
// average character is 1 unit wide, every line 1 unit high) and keeps what
// was drawn, line by line and page by page.
class RecordingPageDevice final : public PageDevice {
public:
    struct Item {
        int column = 0; // from 1
        QString text;
        PrintFont font;
        double x = 0; // where it was drawn, in device units
        double y = 0;
        int page = 0; // from 0
    };
    struct Line {
        QList<Item> items;
    };
    using Page = QList<Line>; // indexed by line, from the top

    // Other measures for a test that needs fonts of different widths.
    std::function<Measures(const PrintFont &)> measures;
    double height = 66;
    QString failBegin; // a reason makes begin() fail with it
    QString failEnd;   // a reason makes end() fail with it
    // Like a print server's job: end() waits this many steps, asking the
    // keep-waiting check at each (a no withdraws the document), and then
    // tells this notice (the document is not printed yet).
    int waitSteps = 0;
    QString pendingNotice;

    bool begun = false;
    bool ended = false;
    int measureCalls = 0;
    QList<Page> pages;
    QList<Item> drawn; // every text in the order drawn

    PrintOutcome begin() override;
    Measures measure(const PrintFont &font) override;
    double textWidth(const QString &text, const PrintFont &font) override;
    double pageHeight() override { return height; }
    void drawText(double x, double y, const QString &text, const PrintFont &font) override;
    void newPage() override;
    PrintOutcome end() override;
    void setKeepWaiting(KeepWaiting keepWaiting) override
    {
        m_keepWaiting = std::move(keepWaiting);
    }
    QString notice() const override { return ended ? pendingNotice : QString(); }

    // Every page as text: "page N", then per line its number, the font of
    // its first item ("16 bold italic") and the line laid out in columns.
    QString text() const;
    // All lines of all pages, laid out in columns, right-trimmed.
    QStringList plainLines() const;

private:
    Measures measured(const PrintFont &font) const;
    KeepWaiting m_keepWaiting;
};

// Hands out recording devices and keeps them for the test to read; can be
// told to fail at start or at end, or to report a PDF it "wrote". A preview
// is laid out once on a recording device of its own.
class RecordingPrinterService final : public PrinterService {
public:
    QString failStart;     // a reason: startDocument() fails with it
    QString failEnd;       // a reason: the job's finish() fails with it
    int waitSteps = 0;     // each document's end waits so many steps
    QString pendingNotice; // and then says this
    QString savedTo;       // reported by every job as where it went
    QString failPreview;   // a reason: preview() opens nothing and fails with it
    QStringList kinds;     // documentKind of each document started
    std::vector<std::shared_ptr<RecordingPageDevice>> devices;

    QStringList previewKinds;
    std::vector<std::shared_ptr<RecordingPageDevice>> previews;

    Started startDocument(const QString &documentKind) override;
    PrintOutcome preview(const QString &documentKind, const Document &document) override;

    // The last document started; null when none.
    RecordingPageDevice *last() const { return devices.empty() ? nullptr : devices.back().get(); }
};
