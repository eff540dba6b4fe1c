#pragma once

#include <QListView>

// One column of the bid sheet's table shown as a list box. Each view keeps
// its own selection and scroll position, as the sheet's lists always did.
//
// Every row is one line of the same height, so the view places rows by
// arithmetic instead of the list's own layout, which walks every row again
// after each change: adding a row below the visible part then costs the same
// on a sheet of any length.
class EstimateColumnView : public QListView {
    Q_OBJECT
public:
    explicit EstimateColumnView(QWidget *parent = nullptr);

    int count() const;
    QString text(int row) const;
    // The selected row, or -1.
    int selectedRow() const;
    // Makes the row current and the only one selected.
    void setCurrentRow(int row);

    void setModel(QAbstractItemModel *model) override;
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags flags) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = {}) override;
    void doItemsLayout() override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;

private:
    int rowHeight() const;
    int visibleRows() const;
    int firstVisibleRow() const;
    QModelIndex indexOf(int row) const;
    void rowsRemoved();

    mutable int m_rowHeight = 0;
};
