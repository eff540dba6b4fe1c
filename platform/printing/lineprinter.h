#pragma once

#include "platform/printing/pagedevice.h"
#include "platform/printing/printfont.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

// One item of a printed line.
struct PrintItem {
    enum class Kind { Gap, Column, Text, NextZone };
    Kind kind = Kind::Text;
    int count = 0; // columns for Gap, the column number for Column
    QString text;

    static PrintItem gap(int columns) { return {Kind::Gap, columns, {}}; }
    static PrintItem column(int column) { return {Kind::Column, column, {}}; }
    static PrintItem textItem(const QString &text) { return {Kind::Text, 0, text}; }
    static PrintItem nextZone() { return {Kind::NextZone, 0, {}}; }
};

// The printer driven as a stream of text lines: columns from 1, a column as
// wide as the average character of the font in effect, print zones of 14
// columns, a line left open by a trailing next-zone item, a new page when a
// line does not fit. Each document starts upright, not bold, default size.
class LinePrinter {
public:
    static constexpr int ZoneWidth = 14;

    explicit LinePrinter(PageDevice &device);

    void setFontSize(double points);
    void setBold(bool bold);
    void setItalic(bool italic);
    PrintFont font() const { return m_font; }

    // An empty list prints an empty line, or only ends a line left open.
    void printLine(const QList<PrintItem> &items);

    // Asked after each line with the page it is on (from 1) whether to go
    // on. Once it says no, the document is cancelled: every later line is
    // dropped, and the one who started the document must not end it.
    using Progress = std::function<bool(int page)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    bool cancelled() const { return m_cancelled; }

private:
    void printItems(const QList<PrintItem> &items);
    const PageDevice::Measures &measures();
    void setFont(const PrintFont &font);
    void startLine();
    void endLine();
    void moveToColumn(int column);

    PageDevice &m_device;
    PrintFont m_font;
    QHash<PrintFont, PageDevice::Measures> m_measureCache;
    PageDevice::Measures m_measures;
    bool m_measuresValid = false;
    double m_pageHeight = -1;
    double m_x = 0;             // position on the line, in device units from the left
    double m_y = 0;             // top of the current line
    bool m_lineStarted = false; // the current line has been placed on the page
    int m_page = 1;
    Progress m_progress;
    bool m_cancelled = false;
};
