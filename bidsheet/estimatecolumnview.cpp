/*
 * Draws and navigates a one-column list by arithmetic alone: every row has the same height, so
 * positions follow from the row number and no per-row layout is kept. The vertical scroll bar's
 * value is the first visible row, and painting, hit testing, selection and scrolling all start
 * from it. Whatever changes the row count, the row height or the viewport must lead to
 * updateGeometries(), which resets the bar's range. Several handlers call QAbstractItemView
 * directly to bypass QListView's layout work.
 */
#include "bidsheet/estimatecolumnview.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <algorithm>

EstimateColumnView::EstimateColumnView(QWidget *parent) : QListView(parent)
{
    setSelectionMode(SingleSelection);
    setUniformItemSizes(true);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void EstimateColumnView::setModel(QAbstractItemModel *model)
{
    // Comes before the new model is attached; otherwise a replaced model would still call
    // rowsRemoved() here.
    if (this->model())
        disconnect(this->model(), nullptr, this, nullptr);
    QListView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::rowsRemoved, this, &EstimateColumnView::rowsRemoved);
        connect(model, &QAbstractItemModel::modelReset, this, &EstimateColumnView::rowsRemoved);
    }
    updateGeometries();
}

int EstimateColumnView::count() const
{
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QString EstimateColumnView::text(int row) const
{
    return indexOf(row).data().toString();
}

int EstimateColumnView::selectedRow() const
{
    if (!selectionModel())
        return -1;
    // Only the shown column counts; -1 means nothing in it is selected.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        if (index.column() == modelColumn())
            return index.row();
    return -1;
}

void EstimateColumnView::setCurrentRow(int row)
{
    // Needs a model set first, as there is no selection model without one.
    selectionModel()->setCurrentIndex(indexOf(row), QItemSelectionModel::ClearAndSelect);
}

QModelIndex EstimateColumnView::indexOf(int row) const
{
    return model() ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

int EstimateColumnView::rowHeight() const
{
    // One line of the list's own font, as a list box draws it.
    if (m_rowHeight == 0)
        m_rowHeight = std::max(1, fontMetrics().height() + 2);
    return m_rowHeight;
}

int EstimateColumnView::visibleRows() const
{
    // Counts whole rows only: 100 pixels at 18 a row give 5. A tiny viewport still counts as one,
    // so paging moves.
    return std::max(1, viewport()->height() / rowHeight());
}

int EstimateColumnView::firstVisibleRow() const
{
    return verticalScrollBar()->value();
}

QRect EstimateColumnView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() != modelColumn() || index.parent() != rootIndex())
        return {};
    // With row 5 at the top and 18 pixels a row, row 7 starts at 36. Rows above the top get a
    // negative position.
    return {0, (index.row() - firstVisibleRow()) * rowHeight(), viewport()->width(), rowHeight()};
}

void EstimateColumnView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const int shown = visibleRows();
    QScrollBar *bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(row);
        break;
    case PositionAtBottom:
        // Row 20 with 5 rows shown puts row 16 at the top. The bar itself limits values outside
        // its range.
        bar->setValue(row - shown + 1);
        break;
    case PositionAtCenter:
        bar->setValue(row - shown / 2);
        break;
    // Moves the least needed, and not at all when the row is already in full view.
    case EnsureVisible:
        if (row < bar->value())
            bar->setValue(row);
        else if (row >= bar->value() + shown)
            bar->setValue(row - shown + 1);
        break;
    }
}

QModelIndex EstimateColumnView::indexAt(const QPoint &point) const
{
    // Negative heights are refused first, since integer division would round -1 to the top row.
    if (point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width())
        return {};
    const int row = firstVisibleRow() + point.y() / rowHeight();
    return row < count() ? indexOf(row) : QModelIndex();
}

QModelIndex EstimateColumnView::moveCursor(CursorAction action, Qt::KeyboardModifiers)
{
    const int last = count() - 1;
    if (last < 0)
        return {};
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : 0;
    // With no current row the first key press lands on row 0; otherwise Down would skip to row 1.
    if (!current.isValid() && action != MoveEnd)
        return indexOf(0);
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= visibleRows();
        break;
    case MovePageDown:
        row += visibleRows();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = last;
        break;
    default:
        break;
    }
    // Steps and pages past either end stop at the first or last row.
    return indexOf(std::clamp(row, 0, last));
}

int EstimateColumnView::horizontalOffset() const
{
    return 0;
}

int EstimateColumnView::verticalOffset() const
{
    return firstVisibleRow() * rowHeight();
}

void EstimateColumnView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags flags)
{
    const QRect area = rect.normalized();
    const int first = std::max(0, firstVisibleRow() + area.top() / rowHeight());
    const int last = std::min(count() - 1, firstVisibleRow() + area.bottom() / rowHeight());
    // A rectangle below the last row selects nothing, yet the flags still go through, so a
    // clearing click clears.
    if (first > last) {
        selectionModel()->select(QItemSelection(), flags);
        return;
    }
    selectionModel()->select(QItemSelection(indexOf(first), indexOf(last)), flags);
}

QRegion EstimateColumnView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (range.left() > modelColumn() || range.right() < modelColumn())
            continue;
        // Rows of a range are adjacent, so joining its first and last rectangles covers those
        // between.
        region += visualRect(indexOf(range.top())).united(visualRect(indexOf(range.bottom())));
    }
    return region;
}

void EstimateColumnView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The option is reused for every row; without restoring this state a selected row would mark
    // all those after it.
    const QStyle::State base = option.state;
    const QModelIndex current = currentIndex();
    const int height = rowHeight();
    const QRect area = event->rect();
    // Only rows touching the exposed area are drawn, so the cost does not grow with the list.
    const int first = firstVisibleRow() + std::max(0, area.top()) / height;
    const int last = std::min(count() - 1, firstVisibleRow() + area.bottom() / height);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = indexOf(row);
        option.rect = visualRect(index);
        option.state = base;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (index == current && hasFocus())
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void EstimateColumnView::updateGeometries()
{
    QScrollBar *bar = verticalScrollBar();
    const int shown = visibleRows();
    // 100 rows with 5 shown give a top value of 95; a list that fits gives 0.
    bar->setRange(0, std::max(0, count() - shown));
    bar->setPageStep(shown);
    bar->setSingleStep(1);
    QAbstractItemView::updateGeometries();
}

void EstimateColumnView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    updateGeometries();
    // Rows that land below what is on screen change only the scroll bar.
    if (start < firstVisibleRow() + visibleRows() + 1)
        viewport()->update();
}

// The list's own handlers below would lay out every row again; the rows
// here need no layout, so they go straight to the item view's.
void EstimateColumnView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

void EstimateColumnView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                     const QList<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void EstimateColumnView::doItemsLayout()
{
    QAbstractItemView::doItemsLayout();
}

void EstimateColumnView::resizeEvent(QResizeEvent *event)
{
    // The item view's handler calls updateGeometries(), which fits the range to the new height.
    QAbstractItemView::resizeEvent(event);
}

// The scroll bar counts rows; the viewport moves by pixels.
void EstimateColumnView::scrollContentsBy(int dx, int dy)
{
    // Scrolling down two rows gives a dy of -2, or -36 pixels at 18 a row.
    QAbstractItemView::scrollContentsBy(dx, dy * rowHeight());
}

void EstimateColumnView::rowsRemoved()
{
    updateGeometries();
    viewport()->update();
}

void EstimateColumnView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // Must be cleared before the geometry update, which would otherwise count visible rows by
        // the old height.
        m_rowHeight = 0;
        updateGeometries();
    }
    QListView::changeEvent(event);
}
