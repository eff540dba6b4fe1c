#include "platform/formlook.h"
#include "platform/formwindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// A form as the program's are: a menu bar whose letters F and C are also
// buttons' access keys, a box with the focus, a disabled button, default and
// cancel buttons.
struct Form {
    FormWindow window{3000, 1500};
    QMenu *file = nullptr;
    QAction *calculator = nullptr;
    QLineEdit *box = nullptr;
    QStringList pressed;
    QWidget *focusAtCalculator = nullptr;

    Form()
    {
        file = window.menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("E&xit"));
        calculator = window.menuBar()->addAction(QStringLiteral("&Calculator"));
        QObject::connect(calculator, &QAction::triggered, [this] {
            pressed << "Calculator";
            focusAtCalculator = QApplication::focusWidget();
        });
        box = window.place(new QLineEdit(QStringLiteral("Acme")), 0, 0, 1500, 372);
        button("&First Record", 0, 480);
        button("&Save Record", 1500, 480)->setEnabled(false);
        button("&Clear Sheet", 0, 960);
        window.setDefaultButton(button("Send", 1500, 960));
        window.setCancelButton(button("E&xit Program", 2250, 960));
    }
    QPushButton *button(const char *caption, int left, int top)
    {
        QPushButton *made = window.place(makeButton(QString::fromLatin1(caption), LightGreyFace),
                                         left, top, 750, 372);
        QObject::connect(made, &QPushButton::clicked,
                         [this, made] { pressed << made->text().remove(u'&'); });
        return made;
    }
    void showActive()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        box->end(false);
    }
    QMenuBar *menuBar() { return window.menuBar(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Alt+E opens no menu here; Alt pressed and let go alone activates the
    // menu bar, as after a menu closed with Esc.
    void activateMenuBar()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), menuBar());
    }
};

} // namespace

class TestFormWindow : public QObject {
    Q_OBJECT
private slots:
    void altLetters_data();
    void altLetters();
    void menuLetterInTheActiveMenuBar();
    void escapeLeavesTheMenuBarFirst();
    void enterOpensTheHighlightedEntry();
    void commandEntryLeavesTheMenuBarFirst_data();
    void commandEntryLeavesTheMenuBarFirst();
};

void TestFormWindow::altLetters_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("pressed");

    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    QTest::newRow("a button's letter") << Qt::Key_X << alt << QStringList{"Exit Program"};
    QTest::newRow("shared with a menu") << Qt::Key_F << alt << QStringList{"First Record"};
    QTest::newRow("shared with a top-level entry")
        << Qt::Key_C << alt << QStringList{"Clear Sheet"};
    QTest::newRow("a disabled button's letter") << Qt::Key_S << alt << QStringList{};
    QTest::newRow("no command's letter") << Qt::Key_Q << alt << QStringList{};
    QTest::newRow("with Shift") << Qt::Key_Q << (alt | Qt::ShiftModifier) << QStringList{};
    QTest::newRow("a digit") << Qt::Key_5 << alt << QStringList{};
}

// One press does one thing: a button's access key presses it at once, even
// where a menu shares the letter; any other Alt+letter types nothing.
void TestFormWindow::altLetters()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, pressed);
    Form form;
    form.showActive();
    form.key(key, modifiers);

    QCOMPARE(form.pressed, pressed);
    QCOMPARE(form.box->text(), QStringLiteral("Acme"));
    QVERIFY(!form.file->isVisible());
    QCOMPARE(QApplication::focusWidget(), form.box);
}

void TestFormWindow::menuLetterInTheActiveMenuBar()
{
    Form form;
    form.showActive();
    form.activateMenuBar();
    form.key(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(form.file->isVisible());
    QVERIFY(form.pressed.isEmpty());
    form.file->hide();
}

void TestFormWindow::escapeLeavesTheMenuBarFirst()
{
    Form form;
    form.showActive();
    form.activateMenuBar();
    form.key(Qt::Key_Escape);
    QVERIFY(form.pressed.isEmpty());
    QCOMPARE(QApplication::focusWidget(), form.box);

    form.key(Qt::Key_Escape);
    QCOMPARE(form.pressed, QStringList{"Exit Program"});
}

void TestFormWindow::enterOpensTheHighlightedEntry()
{
    Form form;
    form.showActive();
    form.activateMenuBar();
    QCOMPARE(form.menuBar()->activeAction(), form.file->menuAction());
    form.key(Qt::Key_Right);
    QCOMPARE(form.menuBar()->activeAction(), form.calculator);
    form.key(Qt::Key_Return);
    QCOMPARE(form.pressed, QStringList{"Calculator"});
    QCOMPARE(form.box->text(), QStringLiteral("Acme"));

    // Back in the box, Enter is the default button's again.
    QCOMPARE(QApplication::focusWidget(), form.box);
    form.key(Qt::Key_Return);
    QCOMPARE(form.pressed, QStringList({"Calculator", "Send"}));
}

void TestFormWindow::commandEntryLeavesTheMenuBarFirst_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter on it") << QList<Qt::Key>{Qt::Key_Right, Qt::Key_Return}
                                 << Qt::KeyboardModifiers{};
    QTest::newRow("its letter") << QList<Qt::Key>{Qt::Key_C} << Qt::KeyboardModifiers{};
    QTest::newRow("Alt and its letter")
        << QList<Qt::Key>{Qt::Key_C} << Qt::KeyboardModifiers{Qt::AltModifier};
}

// The command runs with the focus back in the box, as after a menu entry, so
// a window it opens gives the focus back there and not to the menu bar.
void TestFormWindow::commandEntryLeavesTheMenuBarFirst()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Form form;
    form.showActive();
    form.activateMenuBar();
    for (Qt::Key key : keys)
        form.key(key, key == Qt::Key_Right ? Qt::NoModifier : modifiers);
    QCOMPARE(form.pressed, QStringList{"Calculator"});
    QCOMPARE(form.focusAtCalculator, form.box);
    QCOMPARE(form.box->text(), QStringLiteral("Acme"));
}

QTEST_MAIN(TestFormWindow)
#include "test_formwindow.moc"
