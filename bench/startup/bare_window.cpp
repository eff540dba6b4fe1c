// The yardstick for the program's start-up: plain Qt Widgets, no program code,
// one window with as many controls of the same kinds as the customer form
// (ten field labels, nine line edits, an editable combo box of 51 entries, ten
// buttons, three lines, three credit labels, a menu bar of four menus). Like
// the program it opens the customer file of the data folder
// ($XDG_DATA_HOME/Tesk/Customer.bid, on Windows %APPDATA%\Tesk\Customer.bid)
// and shows the first record's ID.
//   bench_bare_window [--exit-when-shown] [--box-when-empty]
// With --exit-when-shown it quits right after its first paint, so a launcher
// can time it and read its peak memory from its exit. With --box-when-empty,
// a customer file that holds no record brings first one plain message box
// over the window, "File is Empty!" titled "Empty File", as the program's first
// window is then; the window is built but shown only once the box is closed,
// and --exit-when-shown quits at the box's first paint. Its OK button shows
// no icon, as the program's boxes show none: a button icon has the style
// look through the icon themes first, 29 M instructions that the program's
// box never spends.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Twips as the customer form gives them; 15 twips to a pixel.
QRect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

struct Field {
    const char *caption;
    int labelLeft, labelTop, boxLeft, boxTop, boxWidth, boxHeight;
    bool combo;
};

constexpr Field Fields[] = {
    {"Customer ID#", 0, 120, 1440, 120, 1212, 372, false},
    {"Company", 4080, 120, 5400, 120, 2172, 372, false},
    {"Last Name", 240, 720, 1440, 720, 2532, 372, false},
    {"First Name", 4080, 720, 5400, 720, 2172, 372, false},
    {"Address", 240, 1320, 1440, 1320, 2892, 372, false},
    {"City", 4560, 1320, 5400, 1320, 2172, 372, false},
    {"State", 360, 1920, 1440, 1920, 852, 288, true},
    {"Zip Code", 4080, 1920, 5400, 1920, 2172, 372, false},
    {"Phone", 360, 2520, 1440, 2520, 2172, 372, false},
    {"Fax", 4200, 2520, 5400, 2520, 2172, 372, false},
};

struct Button {
    const char *caption;
    int left, top, width, height;
};

constexpr Button Buttons[] = {
    {"&Add New Record ?", 360, 3360, 1452, 492},
    {"&Save Record", 2280, 3360, 1332, 492},
    {"&Update Info", 4200, 3360, 1332, 492},
    {"&Delete Record", 6000, 3360, 1572, 492},
    {"&Last Record", 360, 3960, 1452, 492},
    {"&First Record", 2280, 3960, 1332, 492},
    {"&Next Record", 4200, 3960, 1332, 492},
    {"&Previous Record", 6000, 3960, 1572, 492},
    {"Send This Customer Information to the Bid Sheet?", 360, 4560, 5172, 612},
    {"E&xit Program", 6000, 4560, 1572, 612},
};

const QStringList States = {"AL", "AK", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA",
                            "HI", "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME",
                            "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM",
                            "NV", "NY", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX",
                            "UT", "VA", "VT", "WA", "WI", "WV", "WY"};

void addMenu(QMenuBar *bar, const QString &title, const QStringList &entries)
{
    QMenu *menu = bar->addMenu(title);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0)
            menu->addSeparator();
        menu->addAction(entries.at(i));
    }
}

void addLine(QWidget *canvas, int x1, int y, int x2)
{
    auto *line = new QFrame(canvas);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(twips(x1, y, x2 - x1, 15));
}

// The buttons of message boxes without icons, as the program's boxes have them.
class NoButtonIcons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Quits on the window's first paint.
class ExitWhenShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_quitting) {
            m_quitting = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_quitting = false;
};

// The first record's ID, as the program's customer form shows it first, read
// from the customer file of the program's data folder.
QString firstRecordId()
{
#ifdef Q_OS_WIN
    QString home = qEnvironmentVariable("APPDATA");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/AppData/Roaming");
#else
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
#endif
    QFile file(home + QStringLiteral("/Tesk/Customer.bid"));
    if (!file.open(QIODevice::ReadWrite))
        return {};
    return QString::fromLatin1(file.read(155).left(10));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool exitWhenShown = app.arguments().contains(QStringLiteral("--exit-when-shown"));
    const QString firstId = firstRecordId();
    // The style is set before any widget is made, so none is polished twice.
    const bool boxFirst =
        app.arguments().contains(QStringLiteral("--box-when-empty")) && firstId.isEmpty();
    if (boxFirst)
        QApplication::setStyle(new NoButtonIcons);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QMenuBar(&window);
    layout->setMenuBar(bar);
    addMenu(bar, QStringLiteral("&File"),
            {QStringLiteral("&Print Customer Information"), QStringLiteral("E&xit")});
    addMenu(
        bar, QStringLiteral("&Edit"),
        {QStringLiteral("&Italic"), QStringLiteral("&Change &Fonts"), QStringLiteral("C&olor")});
    addMenu(bar, QStringLiteral("For&ms"),
            {QStringLiteral("&BidSheet"), QStringLiteral("&WorkSheet")});
    addMenu(bar, QStringLiteral("&Help"),
            {QStringLiteral("Help File"), QStringLiteral("Help Information")});

    auto *canvas = new QWidget(&window);
    layout->addWidget(canvas, 1);
    for (const Field &field : Fields) {
        auto *label = new QLabel(QString::fromLatin1(field.caption), canvas);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(twips(field.labelLeft, field.labelTop,
                                 field.boxLeft - field.labelLeft - 120, field.boxHeight));
        QWidget *box = nullptr;
        if (field.combo) {
            auto *combo = new QComboBox(canvas);
            combo->setEditable(true);
            combo->addItems(States);
            combo->setEditText(QStringLiteral("States"));
            box = combo;
        } else {
            auto *edit = new QLineEdit(canvas);
            if (&field == &Fields[0])
                edit->setText(firstId);
            box = edit;
        }
        box->setGeometry(twips(field.boxLeft, field.boxTop, field.boxWidth, field.boxHeight));
    }
    for (const Button &button : Buttons) {
        auto *push = new QPushButton(QString::fromLatin1(button.caption), canvas);
        push->setGeometry(twips(button.left, button.top, button.width, button.height));
    }
    addLine(canvas, 120, 0, 7560);
    addLine(canvas, 120, 3120, 7560);
    addLine(canvas, 120, 5280, 7680);
    (new QLabel(QStringLiteral("Credit line"), canvas))->setGeometry(twips(360, 5400, 5652, 252));
    QPixmap picture(16, 16);
    picture.fill(Qt::darkBlue);
    auto *image = new QLabel(canvas);
    image->setPixmap(picture);
    image->setGeometry(twips(6720, 5400, 240, 240));
    (new QLabel(QStringLiteral("v1.0"), canvas))->setGeometry(twips(7200, 5400, 492, 252));

    canvas->setMinimumSize(7884 / 15, 5880 / 15);
    window.setFixedSize(window.sizeHint());

    ExitWhenShown exiter;
    if (boxFirst) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Empty File"),
                        QStringLiteral("File is Empty!"), QMessageBox::Ok, &window);
        if (exitWhenShown) {
            box.installEventFilter(&exiter);
            box.open();
            return QApplication::exec();
        }
        box.exec();
    }
    if (exitWhenShown)
        window.installEventFilter(&exiter);
    window.show();
    return QApplication::exec();
}
