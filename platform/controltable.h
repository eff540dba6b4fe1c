#pragma once

#include <QFont>
#include <QKeyCombination>
#include <QString>
#include <QStringView>
#include <Qt>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QColor;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;
class TwipsPlacement;

// A face and size as the windows name them; a font without a face is the
// window's own.
struct DesignFont {
    const char16_t *face = nullptr;
    double points = 0;
    bool bold = false;
    bool italic = false;

    bool isSet() const { return face != nullptr; }
    QFont font() const;
};

// The left of a window that its load centres on the screen.
inline constexpr int CentredAtLoad = -1;

// A window as designed: its caption (none where its load sets it), its place
// on the screen and the size of the area its controls stand on, in twips,
// and its font.
struct WindowDesign {
    const char16_t *caption;
    int left, top, width, height;
    DesignFont font = {};
};

enum class ControlKind {
    Button,       // a command button in the system's look
    GreyButton,   // the graphical style, so its light grey face shows
    Label,        // shows its text as it stands, never as markup
    TextBox,      // single line
    DropDownList, // a drop-down the user cannot type into, nothing selected
    ComboBox,     // a drop-down the user may also type into
    TextView,     // rich text, read only
    Picture,      // a label that shows a picture
    Line,         // a rule from left, top to width, height read as the other end
    ChoiceList,   // rows and columns to pick one row from
    ListBox,      // a list of entries; a window may make its own kind of list
};

// A colour value outside &H00BBGGRR&: the control keeps the window's.
inline constexpr quint32 WindowColour = 0xFF000000u;

// One control as a window's table declares it: its name as the window's
// design names it (an array element as "Text1(0)"), its kind, caption, place
// and size in twips (a line gives its two ends instead), font, text or line
// colour (a line is black unless told), alignment (a label's caption stands
// at the top left unless told) and a line's width.
struct ControlRow {
    const char16_t *name;
    ControlKind kind;
    const char16_t *caption;
    int left, top, width, height;
    DesignFont font = {};
    quint32 colour = WindowColour;
    Qt::Alignment alignment = {};
    int lineWidthPixels = 1;
};

// The name of an element of a control array: "Text1(0)".
QString arrayElementName(QStringView array, int index);

// A light grey button drawn so that its face colour shows.
QPushButton *makeButton(const QString &caption, const QColor &face);

enum class MenuKind {
    Menu,      // a menu on the bar; the entries and rules below it, up to the
               // next menu or bar entry, are its own
    Entry,     // an entry of the menu above it
    Separator, // a rule between two entries of the menu above it
    BarEntry,  // an entry on the bar itself, with no menu under it
};

// One row of a window's menu bar as its table declares it: its kind, its name
// as the window's design names it (mnu and the menu path: "mnuFilePrint"), its
// caption with the access key marked by "&", its shortcut, and whether it
// carries a check mark. A rule has neither name nor caption.
struct MenuRow {
    MenuKind kind;
    const char16_t *name = nullptr;
    const char16_t *caption = nullptr;
    QKeyCombination shortcut = {};
    bool checkable = false;
};

// The controls a window built from its table, each named after its row, in
// the table's order, which is the window's own control order.
class ControlTable {
public:
    // Makes the control of a row itself, or returns null to leave it to the
    // table.
    using Maker = std::function<QWidget *(const ControlRow &row)>;

    void build(TwipsPlacement &placement, std::span<const ControlRow> rows,
               const Maker &maker = {});

    // The control of that name; a name the table does not hold stops the
    // program, since the window and its table disagree.
    QWidget *find(QStringView name) const;
    template <typename T> T *get(QStringView name) const { return checked<T>(find(name), name); }
    // Sets member to the control of that name.
    template <typename T> void take(T *&member, QStringView name) const { member = get<T>(name); }
    template <typename T> T *get(QStringView array, int index) const
    {
        const QString name = arrayElementName(array, index);
        return checked<T>(find(name), name);
    }

    const std::vector<QWidget *> &order() const { return m_order; }
    // Tab moves the focus through these controls in this order.
    void setTabOrder(std::initializer_list<QStringView> names) const;

    // Fills the bar from the rows, in their order; each menu and entry
    // carries its row's name as its objectName, as the controls do.
    void buildMenus(QMenuBar *bar, std::span<const MenuRow> rows);
    // The entry or the menu's own action of that name; a name the table does
    // not hold stops the program.
    QAction *action(QStringView name) const;
    QMenu *menu(QStringView name) const;
    void take(QAction *&member, QStringView name) const { member = action(name); }
    void take(QMenu *&member, QStringView name) const { member = menu(name); }
    // The entries (not the menus) in the table's order.
    std::vector<QAction *> menuEntries() const;

private:
    template <typename T> static T *checked(QWidget *control, QStringView name)
    {
        T *typed = qobject_cast<T *>(control);
        if (!typed)
            kindMismatch(name);
        return typed;
    }
    [[noreturn]] static void kindMismatch(QStringView name);

    std::vector<QWidget *> m_order;
    // Each menu's own action and each entry, in the table's order.
    std::vector<QAction *> m_menuActions;
};
