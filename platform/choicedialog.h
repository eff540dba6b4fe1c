#pragma once

#include "platform/texttablemodel.h"
#include "platform/twipsdialog.h"

#include <optional>

class QPushButton;
class QTreeView;

// A modal box in which the user picks one row of a list: Up and Down move,
// Enter or a double click takes the row and closes the box, Esc closes it
// with nothing taken. Rows the model marks as not openable cannot be taken.
// The box's table holds the list as its one ChoiceList control, and may
// hold the buttons cmdOK (takes the current row; the default button) and
// cmdCancel (closes the box with nothing taken).
class ChoiceDialog : public TwipsDialog {
    Q_OBJECT
public:
    ChoiceDialog(const WindowDesign &design, std::span<const ControlRow> rows,
                 const QStringList &headers, QWidget *parent = nullptr);

    TextTableModel *model() const { return m_model; }
    // The list itself; the subclass sizes its columns.
    QTreeView *listView() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    // The row taken, empty until Enter or a double click took one.
    std::optional<int> chosenRow() const { return m_chosen; }

    // Makes the current row the first openable one at or after row.
    void selectFirstOpenable(int row = 0);
    // Up, Down, Page Up and Page Down typed in this control move in the list.
    void steerListFrom(QWidget *control);
    // Takes the current row, if it can be opened, and closes the box.
    void takeCurrent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TextTableModel *m_model = nullptr;
    QTreeView *m_list = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    std::optional<int> m_chosen;
};
