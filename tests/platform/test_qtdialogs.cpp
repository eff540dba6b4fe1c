/*
 * Opens real modal boxes through QtDialogs and checks their text, title, place, width and icons. A
 * call that opens a box blocks until the box closes, so a test first queues a zero timer, which
 * runs inside the box's own event loop, notes what is there and closes it by key. The checks
 * follow once the call has returned. A look must therefore be queued before its box is opened, and
 * the variables it fills must outlive the call.
 */
#include "bidsheet/printedestimate.h"
#include "platform/formlook.h"
#include "platform/programstyle.h"
#include "platform/qtdialogs.h"
#include "platform/workprogress.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// What the user sees of a box the moment it is up: taken from the box and
// then the box is put away with Esc, as the user would.
struct SeenBox {
    // Turns null if the parent is destroyed before the test compares it.
    QPointer<QWidget> parent;
    // Without the window frame, and in screen coordinates, as the box is a window of its own.
    QRect geometry;
    QString title;
    QList<QPair<QString, Qt::TextFormat>> labels;
};

// Looks at each of the next boxes as it opens; a box that stays up is
// ended after a while, so a failing test stops.
void lookAtBoxes(QList<SeenBox> &seen, int count)
{
    // Runs once an event loop turns, which is the one of the box opened next. The list is held by
    // reference.
    QTimer::singleShot(0, qApp, [&seen, count] {
        QPointer<QWidget> box = QApplication::activeModalWidget();
        // With no box up nothing is noted and no further look is queued; the tests notice by the
        // size of the list.
        if (!box)
            return;
        SeenBox look{box->parentWidget(), box->geometry(), box->windowTitle(), {}};
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                look.labels.append({label->text(), label->textFormat()});
        }
        seen.append(look);
        // The next look is queued before Esc ends this box. A count of 2 looks, queues a look with
        // 1, and that one queues no more.
        if (count > 1)
            lookAtBoxes(seen, count - 1);
        QTest::keyClick(box, Qt::Key_Escape);
        // Esc may have deleted the box, which clears the QPointer. Hiding a box that stayed up
        // ends its event loop, so the blocked call returns.
        if (box && box->isVisible())
            QTimer::singleShot(3000, box, [box] { box->hide(); });
    });
}

// An unknown kind falls through to the input box, which is how "input" gets there. Answers are
// dropped.
void openBox(QtDialogs &dialogs, const QString &kind, const QString &text, const QString &title)
{
    if (kind == u"message")
        dialogs.showMessage(text, title);
    else if (kind == u"warning")
        dialogs.showWarning(text, title);
    else if (kind == u"ok cancel")
        dialogs.askOkCancel(text, title);
    else if (kind == u"yes no")
        dialogs.askYesNo(text, title);
    else
        dialogs.askText(text, title);
}

// A platform that puts icons on the buttons of boxes, looked up through its
// icon theme; counts the look-ups.
class IconButtonsStyle final : public QProxyStyle {
public:
    // The proxy owns the Fusion style it is given. The counter is only referred to, so it must
    // outlive this style.
    explicit IconButtonsStyle(int &lookUps)
        : QProxyStyle(QStyleFactory::create(u"Fusion"_s)), m_lookUps(lookUps)
    {
    }
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        ++m_lookUps;
        return QProxyStyle::standardIcon(icon, option, widget);
    }

private:
    // A reference, so the const standardIcon() can still count.
    int &m_lookUps;
};

// Halves are rounded down: a window at 200,150 of 526 by 411 has its centre at 463,355.
QPoint centreOf(const QRect &rect)
{
    return {rect.left() + rect.width() / 2, rect.top() + rect.height() / 2};
}

} // namespace

// The slots run in the order declared and share one application, so a style set by one of them
// stays in force for those after it.
class TestQtDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }

    void textsShowAsTheyStand_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        // With Qt::AutoText a label could take these for rich text and show them without their
        // tags. Five kinds by three texts make 15 rows.
        const QString markup[] = {
            u"<b>Acme</b>"_s, u"<img src=/dev/zero>"_s,
            u"The customer file /tmp/<i>x</i>/Customer.bid cannot be opened"_s};
        for (const QString &kind :
             {u"message"_s, u"warning"_s, u"ok cancel"_s, u"yes no"_s, u"input"_s}) {
            for (const QString &text : markup)
                QTest::addRow("%s: %s", qPrintable(kind), qPrintable(text)) << kind << text;
        }
    }
    void textsShowAsTheyStand()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QtDialogs dialogs;
        QList<SeenBox> seen;
        lookAtBoxes(seen, 1);
        openBox(dialogs, kind, text, u"<b>Title</b>"_s);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, u"<b>Title</b>"_s);
        bool found = false;
        for (const auto &[shown, format] : seen[0].labels) {
            if (shown == text) {
                found = true;
                // text() returns the tags whether or not the label renders them, so only the
                // format proves that they are shown as typed.
                QCOMPARE(format, Qt::PlainText);
            }
        }
        QVERIFY2(found, qPrintable(text));
    }

    void boxesSitOverTheLastActiveWindow()
    {
        QWidget window;
        window.setWindowTitle(u"Customer Information Form"_s);
        window.setGeometry(200, 150, 526, 411);
        window.show();
        window.activateWindow();
        // The boxes are expected to take the active window as parent, so the window must really be
        // active before the first one opens.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QtDialogs dialogs;
        QList<SeenBox> seen;
        // The second box opens as the first one closes, before the window
        // has the focus back.
        lookAtBoxes(seen, 2);
        dialogs.showMessage(u"File saved to disk. You can view it in NotePad."_s, u"Saved"_s);
        dialogs.askOkCancel(u"Delete Current Record?"_s);
        QCOMPARE(seen.size(), 2);
        for (const SeenBox &box : seen) {
            QCOMPARE(box.parent.data(), &window);
            const QPoint offset = centreOf(box.geometry) - centreOf(window.geometry());
            // Leaves room for rounding: an offset of 1,-1 adds up to 2 and passes, 2,1 adds up to
            // 3 and fails.
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(u"%1,%2"_s.arg(offset.x()).arg(offset.y())));
        }
    }

    void aBoxAtStartUpSitsOverTheFirstWindow()
    {
        // The first window is placed but not yet shown while it loads.
        QWidget window;
        window.setGeometry(250, 180, 526, 411);
        QtDialogs dialogs;
        QList<SeenBox> seen;
        lookAtBoxes(seen, 1);
        dialogs.showMessage(u"File is Empty!"_s, u"Empty File"_s);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].parent.data(), &window);
        const QPoint offset = centreOf(seen[0].geometry) - centreOf(window.geometry());
        QVERIFY(offset.manhattanLength() <= 2);
    }

    void boxesShowTheirWholeTitle_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("Empty File") << "message"
                                    << "File is Empty!"
                                    << "Empty File";
        QTest::newRow("Action Cancelled") << "message"
                                          << "Bid Sheet not cleared."
                                          << "Action Cancelled";
        QTest::newRow("Calculator") << "warning"
                                    << "Can't divide by zero"
                                    << "Calculator";
        QTest::newRow("Tesk") << "ok cancel"
                              << "Delete Current Record?"
                              << "";
        QTest::newRow("input") << "input"
                               << "Enter a new name."
                               << "";
    }
    void boxesShowTheirWholeTitle()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QtDialogs dialogs;
        QList<SeenBox> seen;
        lookAtBoxes(seen, 1);
        openBox(dialogs, kind, text, title);
        QCOMPARE(seen.size(), 1);
        // The title in a bold face, beside a title bar's icon and three
        // buttons of at least 24 pixels each.
        QFont bold = QApplication::font();
        bold.setBold(true);
        // Measures the title the box really had, not the one passed in, so rows with an empty
        // title test whatever the box shows instead. A title 80 pixels wide needs 80 + 96 = 176.
        const int needed = QFontMetrics(bold).horizontalAdvance(seen[0].title) + 4 * 24;
        QVERIFY2(seen[0].geometry.width() >= needed,
                 qPrintable(u"%1 < %2"_s.arg(seen[0].geometry.width()).arg(needed)));
    }

    void boxButtonsLookUpNoIcon()
    {
        int lookUps = 0;
        auto *platform = new IconButtonsStyle(lookUps);
        QApplication::setStyle(createProgramStyle(platform));
        QtDialogs dialogs;
        // Stays -1 if no box came up, which tells that case from a box whose buttons have no
        // icons.
        int iconButtons = -1;
        QTimer::singleShot(0, qApp, [&iconButtons] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            iconButtons = 0;
            for (const QPushButton *button : box->findChildren<QPushButton *>())
                iconButtons += button->icon().isNull() ? 0 : 1;
            QTest::keyClick(box, Qt::Key_Escape);
        });
        dialogs.showMessage(u"File is Empty!"_s, u"Empty File"_s);
        // Replaces the program's style before lookUps goes out of scope, and before the checks,
        // since a failed one returns early.
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        QCOMPARE(iconButtons, 0);
        // Catches a look-up whose icon was then not put on a button, which the count of icons
        // would miss.
        QCOMPARE(lookUps, 0);
    }

    void aShortTaskShowsNoProgress()
    {
        QtDialogs dialogs;
        const std::unique_ptr<WorkProgress> progress = dialogs.showProgress(u"Printing"_s);
        for (int page = 1; page <= 50; ++page)
            QVERIFY(progress->carryOn(page));
        // progress is still held here, so a dialog that it had opened would still be found.
        // Matching by class name needs no header for it.
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!widget->isVisible() || !widget->inherits("QProgressDialog"));
    }

    // The answer last given is offered selected: Enter keeps it, typing
    // replaces it.
    void theOfferedTextIsSelected_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("Enter keeps it") << ""
                                        << "Hammer & Sons";
        QTest::newRow("typing replaces it") << "Acme"
                                            << "Acme";
    }

    void theOfferedTextIsSelected()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QtDialogs dialogs;
        QString shownText;
        QString selected;
        QTimer::singleShot(0, qApp, [&] {
            QWidget *box = QApplication::activeModalWidget();
            auto *entry = box ? box->findChild<QLineEdit *>() : nullptr;
            if (!entry)
                return;
            shownText = entry->text();
            // Read before any key is sent, as typing replaces the selection.
            selected = entry->selectedText();
            QTest::keyClicks(entry, typed);
            QTest::keyClick(entry, Qt::Key_Return);
        });
        // The timer fills shownText and selected while askText blocks, so they can be compared
        // only after this line.
        QCOMPARE(dialogs.askText(u"Type in your company name."_s, {}, u"Hammer & Sons"_s), answer);
        QCOMPARE(shownText, u"Hammer & Sons"_s);
        QCOMPARE(selected, u"Hammer & Sons"_s);
    }

    void thePrintPromptsShareOneWidth()
    {
        QtDialogs dialogs;
        QList<SeenBox> seen;
        // Must match the number of prompts: a box beyond the fourth would get no Esc and stay up,
        // and fewer prompts fail the size check.
        lookAtBoxes(seen, 4);
        for (const HeadingPrompt &prompt : estimateHeadingPrompts())
            dialogs.askText(prompt.text);
        QCOMPARE(seen.size(), 4);
        for (const SeenBox &box : seen)
            QCOMPARE(box.geometry.width(), seen[0].geometry.width());
    }
};

QTEST_MAIN(TestQtDialogs)
#include "test_qtdialogs.moc"
