#include "platform/choicedialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <algorithm>

namespace {

// The capitals with accents that the data files can hold.
constexpr char16_t AccentedCapitals[] = u"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝŠŽŸ";

// A row as tall as the face's line and, above and below, as much again as
// the accents on its capitals reach above its ascent: the text stays
// centred, so the accents show whole instead of being cut at the row's top.
class FullAscentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QFontMetrics metrics(option.font);
        const int above =
            -metrics.boundingRect(QString::fromUtf16(AccentedCapitals)).top() - metrics.ascent();
        // A pixel more, as the face's outline reaches a part of a pixel past
        // the whole pixels the metrics give.
        if (above > 0)
            size.setHeight(size.height() + 2 * (above + 1));
        return size;
    }
};

} // namespace

ChoiceDialog::ChoiceDialog(const WindowDesign &design, std::span<const ControlRow> rows,
                           const QStringList &headers, QWidget *parent)
    : TwipsDialog(design, Border::Fixed, parent), m_model(new TextTableModel(headers, this))
{
    buildControls(rows);
    for (QWidget *control : controls().order())
        if (auto *list = qobject_cast<QTreeView *>(control))
            m_list = list;
    Q_ASSERT(m_list);
    keys().enterNotTaken = [this] { takeCurrent(); };
    keys().escapeNotTaken = [this] { reject(); };
    for (QWidget *control : controls().order()) {
        auto *button = qobject_cast<QPushButton *>(control);
        if (!button)
            continue;
        if (control->objectName() == u"cmdOK")
            m_ok = button;
        else if (control->objectName() == u"cmdCancel")
            m_cancel = button;
    }
    if (m_ok) {
        connect(m_ok, &QPushButton::clicked, this, &ChoiceDialog::takeCurrent);
        setDefaultButton(m_ok);
    }
    if (m_cancel) {
        connect(m_cancel, &QPushButton::clicked, this, &ChoiceDialog::reject);
        setCancelButton(m_cancel);
    }
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new FullAscentDelegate(m_list));
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    // One line per row keeps scrolling through thousands of rows cheap.
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setAlternatingRowColors(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->header()->setSectionsMovable(false);
    m_list->header()->setStretchLastSection(true);
    // The list reports a double click on a greyed row too, and such a row
    // cannot become current: the row clicked decides, never the current one.
    connect(m_list, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        if (!index.isValid() || !m_model->isOpenable(index.row()))
            return;
        m_list->setCurrentIndex(index);
        takeCurrent();
    });
}

void ChoiceDialog::selectFirstOpenable(int row)
{
    for (; row < m_model->rowCount(); ++row) {
        if (m_model->isOpenable(row)) {
            m_list->setCurrentIndex(m_model->index(row, 0));
            return;
        }
    }
    // With nothing openable from row onwards, no row stays current and takeCurrent does nothing.
    m_list->setCurrentIndex({});
}

void ChoiceDialog::steerListFrom(QWidget *control)
{
    control->installEventFilter(this);
}

void ChoiceDialog::takeCurrent()
{
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid() || !m_model->isOpenable(current.row()))
        return;
    // Stored before accept, so that chosenRow already answers when the box closes.
    m_chosen = current.row();
    accept();
}

bool ChoiceDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched != m_list) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // The list gets a fresh event with the same key and modifiers; returning true then
            // keeps the original from the control.
            QKeyEvent moved(QEvent::KeyPress, key->key(), key->modifiers());
            QCoreApplication::sendEvent(m_list, &moved);
            return true;
        }
        default:
            break;
        }
    }
    return TwipsDialog::eventFilter(watched, event);
}
