/*
 * Replaces a text view's contents with formatted runs, inserted one after another through a cursor
 * on its document, then returns the view to the start.
 */
#include "help/richtextview.h"

#include <QTextCursor>
#include <QTextEdit>

void showRichText(QTextEdit *view, const QList<RichTextRun> &runs)
{
    view->clear();
    QTextCursor cursor(view->document());
    for (const RichTextRun &run : runs) {
        QTextCharFormat format;
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(run.italic);
        format.setFontUnderline(run.underline);
        cursor.insertText(run.text, format);
    }
    view->moveCursor(QTextCursor::Start);
}
