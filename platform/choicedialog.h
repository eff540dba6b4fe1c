#pragma once

#include "platform/texttablemodel.h"
#include "platform/twipsdialog.h"

#include <optional>

class QTreeView;

// A modal box in which the user picks one row of a list: Up and Down move,
// Enter or a double click takes the row and closes the box, Esc closes it
// with nothing taken. Rows the model marks as not openable cannot be taken.
class ChoiceDialog : public TwipsDialog {
    Q_OBJECT
public:
    ChoiceDialog(int left, int top, int widthTwips, int heightTwips, const QStringList &headers,
                 QWidget *parent = nullptr);

    TextTableModel *model() const { return m_model; }
    // The list itself; the subclass places it and sizes its columns.
    QTreeView *listView() const { return m_list; }
    // The row taken, empty until Enter or a double click took one.
    std::optional<int> chosenRow() const { return m_chosen; }

    // Makes the current row the first openable one at or after row.
    void selectFirstOpenable(int row = 0);
    // Up, Down, Page Up and Page Down typed in this control move in the list.
    void steerListFrom(QWidget *control);
    // Takes the current row, if it can be opened, and closes the box.
    void takeCurrent();

protected:
    void escapePressed() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TextTableModel *m_model = nullptr;
    QTreeView *m_list = nullptr;
    std::optional<int> m_chosen;
};
