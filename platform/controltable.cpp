#include "platform/controltable.h"

#include "platform/formlook.h"
#include "platform/plainlabel.h"
#include "platform/twipsplacement.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeView>
#include <QtGlobal>

QFont DesignFont::font() const
{
    return formFont(QString::fromUtf16(face), points, bold, italic);
}

QString arrayElementName(QStringView array, int index)
{
    return array.toString() + u'(' + QString::number(index) + u')';
}

QPushButton *makeButton(const QString &caption, const QColor &face)
{
    auto *button = new QPushButton(caption);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    button->setPalette(palette);
    button->setAutoDefault(false);
    return button;
}

namespace {

QWidget *makeControl(const ControlRow &row)
{
    const QString caption = row.caption ? QString::fromUtf16(row.caption) : QString();
    switch (row.kind) {
    case ControlKind::Button: {
        auto *button = new QPushButton(caption);
        // A push button inside a QDialog is auto-default unless told otherwise, and Enter would
        // then press it.
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::GreyButton:
        return makeButton(caption, LightGreyFace);
    case ControlKind::Label:
    case ControlKind::Picture:
        return plainLabel(caption);
    case ControlKind::TextBox:
        return new QLineEdit(caption);
    case ControlKind::DropDownList:
    case ControlKind::ComboBox: {
        auto *list = new QComboBox;
        list->setEditable(row.kind == ControlKind::ComboBox);
        return list;
    }
    case ControlKind::TextView: {
        auto *view = new QTextEdit;
        view->setReadOnly(true);
        return view;
    }
    case ControlKind::ChoiceList:
        return new QTreeView;
    case ControlKind::ListBox:
        return new QListView;
    // build makes lines through the placement, so there is no control to make here.
    case ControlKind::Line:
        break;
    }
    return nullptr;
}

bool sameFont(const DesignFont &one, const DesignFont &other)
{
    return QStringView(one.face) == QStringView(other.face) && one.points == other.points &&
           one.bold == other.bold && one.italic == other.italic;
}

} // namespace

void ControlTable::build(TwipsPlacement &placement, std::span<const ControlRow> rows,
                         const Maker &maker)
{
    // A window's rows mostly share one font, which is made once.
    DesignFont madeFor;
    QFont made;
    for (const ControlRow &row : rows) {
        QWidget *control = nullptr;
        if (row.kind == ControlKind::Line) {
            const QColor colour =
                row.colour == WindowColour ? QColor(Qt::black) : bgrColour(row.colour);
            control = placement.addLine(row.left, row.top, row.width, row.height, colour,
                                        row.lineWidthPixels);
        } else {
            if (maker)
                control = maker(row);
            if (!control)
                control = makeControl(row);
            placement.place(control, row.left, row.top, row.width, row.height);
            if (row.font.isSet()) {
                if (!madeFor.isSet() || !sameFont(madeFor, row.font)) {
                    made = row.font.font();
                    madeFor = row.font;
                }
                control->setFont(made);
            }
            if (row.colour != WindowColour) {
                QPalette palette = control->palette();
                palette.setColor(QPalette::WindowText, bgrColour(row.colour));
                palette.setColor(QPalette::Text, bgrColour(row.colour));
                control->setPalette(palette);
            }
            // A caption stands at the top left unless its row says otherwise.
            if (row.kind == ControlKind::Label)
                static_cast<QLabel *>(control)->setAlignment(
                    row.alignment ? row.alignment : Qt::AlignLeft | Qt::AlignTop);
            else if (auto *label = qobject_cast<QLabel *>(control); label && row.alignment)
                label->setAlignment(row.alignment);
        }
        control->setObjectName(QString::fromUtf16(row.name));
        m_order.push_back(control);
    }
}

void ControlTable::buildMenus(QMenuBar *bar, std::span<const MenuRow> rows)
{
    QMenu *menu = nullptr;
    for (const MenuRow &row : rows) {
        const QString caption = row.caption ? QString::fromUtf16(row.caption) : QString();
        QAction *action = nullptr;
        if (!menu && (row.kind == MenuKind::Entry || row.kind == MenuKind::Separator))
            qFatal("An entry or rule of the window's menu table stands in no menu");
        switch (row.kind) {
        case MenuKind::Menu:
            menu = bar->addMenu(caption);
            menu->setObjectName(QString::fromUtf16(row.name));
            action = menu->menuAction();
            break;
        case MenuKind::Separator:
            menu->addSeparator();
            continue;
        case MenuKind::Entry:
            action = menu->addAction(caption);
            break;
        case MenuKind::BarEntry:
            // What follows a bar entry stands on the bar too, so no menu is
            // open any more.
            menu = nullptr;
            action = bar->addAction(caption);
            break;
        }
        action->setObjectName(QString::fromUtf16(row.name));
        if (row.shortcut.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(row.shortcut));
        action->setCheckable(row.checkable);
        m_menuActions.push_back(action);
    }
}

QAction *ControlTable::action(QStringView name) const
{
    for (QAction *action : m_menuActions)
        if (action->objectName() == name)
            return action;
    qFatal("No menu entry %s in the window's table", qPrintable(name.toString()));
}

QMenu *ControlTable::menu(QStringView name) const
{
    QMenu *menu = action(name)->menu();
    if (!menu)
        kindMismatch(name);
    return menu;
}

std::vector<QAction *> ControlTable::menuEntries() const
{
    std::vector<QAction *> entries;
    for (QAction *action : m_menuActions)
        if (!action->menu())
            entries.push_back(action);
    return entries;
}

QWidget *ControlTable::find(QStringView name) const
{
    // If two controls share a name, the first in table order is returned.
    for (QWidget *control : m_order)
        if (control->objectName() == name)
            return control;
    qFatal("No control %s in the window's table", qPrintable(name.toString()));
}

void ControlTable::kindMismatch(QStringView name)
{
    qFatal("The control %s is of another kind than the window takes it for",
           qPrintable(name.toString()));
}

void ControlTable::setTabOrder(std::initializer_list<QStringView> names) const
{
    QWidget *previous = nullptr;
    for (QStringView name : names) {
        QWidget *control = find(name);
        // Neighbours are linked in pairs: A, B, C gives A to B, then B to C.
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}
