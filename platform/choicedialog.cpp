/*
 * Runs a modal list from which one row can be taken. Enter and double clicks meet in takeCurrent,
 * which records the row and accepts; Esc rejects and leaves the choice empty. Controls registered
 * through steerListFrom hand their vertical movement keys to the list, so the focus can stay in a
 * text box while the current row moves.
 */
#include "platform/choicedialog.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeView>

ChoiceDialog::ChoiceDialog(int left, int top, int widthTwips, int heightTwips,
                           const QStringList &headers, QWidget *parent)
    : TwipsDialog(left, top, widthTwips, heightTwips, false, parent),
      m_model(new TextTableModel(headers, this)), m_list(new QTreeView(this))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    m_list->setModel(m_model);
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
    // takeCurrent reads the current index, so the clicked row is made current first.
    connect(m_list, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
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

void ChoiceDialog::escapePressed()
{
    reject();
}

void ChoiceDialog::keyPressEvent(QKeyEvent *event)
{
    // Enter stops here even when the current row cannot be taken; QDialog would otherwise press
    // its default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        takeCurrent();
        event->accept();
        return;
    }
    TwipsDialog::keyPressEvent(event);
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
