#pragma once

#include <QList>
#include <QString>

class PageDevice;

// One item of a printed line.
struct PrintItem {
    enum class Kind { Gap, Column, Text, NextZone };
    Kind kind = Kind::Text;
    int count = 0; // columns for Gap and Column
    QString text;

    static PrintItem gap(int columns) { return {Kind::Gap, columns, {}}; }
    static PrintItem column(int column) { return {Kind::Column, column, {}}; }
    static PrintItem textItem(const QString &text) { return {Kind::Text, 0, text}; }
    static PrintItem nextZone() { return {Kind::NextZone, 0, {}}; }
};

// The font state of the printer: size in points, bold, italic. The typeface
// is always the printer's default.
struct PrintFont {
    double pointSize = 0; // 0: the device's default size
    bool bold = false;
    bool italic = false;
    friend bool operator==(const PrintFont &, const PrintFont &) = default;
};

// The printer driven as a stream of text lines: columns from 1, a column as
// wide as the average character of the font in effect, print zones of 14
// columns, a line left open by a trailing next-zone item, a new page when a
// line does not fit. Each document starts upright, not bold, default size.
class LinePrinter {
public:
    explicit LinePrinter(PageDevice &device);

    void setFontSize(double points);
    void setBold(bool bold);
    void setItalic(bool italic);
    PrintFont font() const { return m_font; }

    // An empty list prints an empty line, or only ends a line left open.
    void printLine(const QList<PrintItem> &items);

private:
    PageDevice &m_device;
    PrintFont m_font;
    double m_x = 0;   // position on the open line, in device units from the left
    double m_y = 0;   // top of the current line
    bool m_lineOpen = false;
    bool m_started = false;
};
