/*
 * Drives the customer form as a user would and compares what it shows with the bytes left in the
 * customer file. Harness writes a file, loads the form over it, presses buttons by letter and
 * reads back boxes, button states and file bytes. Dialogs and navigation are doubles: answers are
 * scripted before the command that asks, and calls are recorded for comparison. Much of what is
 * checked hangs on state the form carries between commands: the current record, the search
 * direction and the new-record mode.
 */
#include "customerbytes.h"
#include "customers/frmbid.h"
#include "support/fixtures.h"
#include "support/testfiles.h"
#include "support/windowharness.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

using Kind = ScriptedDialogs::Kind;

// One customer whose fields all leave room after their text, as the file
// pads them: Text1(1)..Text1(8) are company, last and first name, address,
// city, zip, phone and fax.
const QList<QByteArray> RoomyCustomer = {"100",   "Acme Roofing", "Smith", "Anna",     "12 Main St",
                                         "Paris", "TX",           "75460", "555-0100", ""};

// A customer form over a customer file in a fresh data folder; a null
// contents leaves the file missing.
struct Harness : WindowHarness<frmBid> {
    // Null and empty contents differ: Harness() leaves no file, while QByteArray("") writes one of
    // zero bytes. The file has to be written before load(), because the form opens it and shows a
    // record while loading. A subfolder moves the data folder to a place that is not created here,
    // so without contents the open fails.
    explicit Harness(const QByteArray &contents = QByteArray(), const QString &subfolder = {})
    {
        if (!subfolder.isEmpty())
            services.dataFolder += QLatin1Char('/') + subfolder;
        if (!contents.isNull() && !writeFileBytes(path(), contents))
            qFatal("cannot write the customer file");
        load();
    }

    QString path() const { return services.dataFolder + QStringLiteral("/Customer.bid"); }
    QByteArray fileBytes() const { return readFileBytes(path()); }
    // Ten texts in record order, with the state at index 6. Fields read from the file come with
    // their padding, typed ones without.
    QStringList texts() const { return form->customerTexts(); }
    QString id() const { return form->Text1[0]->text(); }
    // Clearing first also takes away the padding of a field read from the file, which the typed
    // text would otherwise join. The keys pass through the widget's event handling, which
    // setText() would skip.
    void type(int box, const QString &text)
    {
        form->Text1[box]->clear();
        QTest::keyClicks(form->Text1[box], text);
    }
    // Focus and menu shortcuts work in the active window, so tests that look at the focus or send
    // keys meant for the form call this first.
    void showActive()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Enabled state of Save, Delete, Last, First, Next, Previous, Update.
    QString recordButtons() const
    {
        // Save is the first digit: 0111111 is the browsing state, 1000000 a new record after Add,
        // and 1111111 the state after Save.
        QString states;
        for (QPushButton *button : {form->cmdSave, form->cmdDelete, form->cmdLast, form->cmdFirst,
                                    form->cmdNext, form->cmdPrevious, form->cmdUpdate})
            states += button->isEnabled() ? u'1' : u'0';
        return states;
    }
    // click() does nothing on a disabled button, as with a user's click, so a command the form has
    // disabled leaves no trace. A test that has to reach the handler anyway calls it directly, as
    // fullFileRefusesNewRecord() does for Update.
    void press(QChar command)
    {
        switch (command.toLatin1()) {
        case 'F':
            form->cmdFirst->click();
            break;
        case 'L':
            form->cmdLast->click();
            break;
        case 'N':
            form->cmdNext->click();
            break;
        case 'P':
            form->cmdPrevious->click();
            break;
        case 'A':
            form->cmdAdd->click();
            break;
        case 'S':
            form->cmdSave->click();
            break;
        case 'U':
            form->cmdUpdate->click();
            break;
        case 'D':
            form->cmdDelete->click();
            break;
        default:
            qFatal("unknown command");
        }
    }
};

} // namespace

// Each test builds its own form and customer file, so none depends on what another has stored.
class TestFrmBid : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void captionsFontsAndStates();
    void menus();
    void tabOrder();

    void opensOnFirstLiveRecord_data();
    void opensOnFirstLiveRecord();
    void browsing_data();
    void browsing();
    void openFailureEndsTheProgram();
    void partialRecordIsKept();

    void emptyFileStart();
    void emptyFileBrowsingChangesNothing();
    void emptyFileAddThenSave();
    void emptyFileUpdateStoresStatesCut();

    void addDerivesNewId_data();
    void addDerivesNewId();
    void addOutsideIdRangeChangesNothing();
    void saveAppendsAndKeepsNewRecordMode();
    void newRecordSequences_data();
    void newRecordSequences();
    void updateOverwritesCurrentRecord();
    void fullFileRefusesNewRecord();
    void clickPastTheTextTypesAfterIt_data();
    void clickPastTheTextTypesAfterIt();
    void unstorableCharacterStoresNothing_data();
    void unstorableCharacterStoresNothing();

    void deleteAnswered_data();
    void deleteAnswered();
    void deleteDropsEditsFirst();
    void deletingEveryRecord();
    void stateStoredAsTyped_data();
    void stateStoredAsTyped();

    void enterPressesSend();
    void enterOnFocusedButtonPressesIt();
    void enterNotTakenMovesFocus();
    void escapeEndsProgram();
    void exitButtonEndsProgram_data();
    void exitButtonEndsProgram();
    void menuShortcutsWinOverTextBoxes();
    void menuCommands_data();
    void menuCommands();
    void customerTextsInRecordOrder();

    void italicTwice();
    void changeFonts();
    void changeFontsCancel();
    void changeColour();
    void changeColourCancel();
    void creditLineReadableOnAnyColour_data();
    void creditLineReadableOnAnyColour();
};

void TestFrmBid::layout_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");

    // Left, top, width and height in pixels, relative to the canvas. A new row needs an entry of
    // the same name in the map of layout(): an unknown name gives a null widget there, which is
    // then dereferenced.
    QTest::newRow("Text1(0)") << "Text1(0)" << QRect(96, 8, 81, 25);
    QTest::newRow("Text1(4)") << "Text1(4)" << QRect(96, 88, 193, 25);
    QTest::newRow("Text1(8)") << "Text1(8)" << QRect(360, 168, 145, 25);
    QTest::newRow("cboState") << "cboState" << QRect(96, 128, 57, 19);
    QTest::newRow("cmdAdd") << "cmdAdd" << QRect(24, 224, 97, 33);
    QTest::newRow("cmdPrevious") << "cmdPrevious" << QRect(400, 264, 105, 33);
    QTest::newRow("cmdSend") << "cmdSend" << QRect(24, 304, 345, 41);
    QTest::newRow("cmdExit") << "cmdExit" << QRect(400, 304, 105, 41);
    QTest::newRow("Label2") << "Label2" << QRect(24, 360, 377, 17);
    QTest::newRow("imgC") << "imgC" << QRect(448, 360, 16, 16);
    QTest::newRow("Label3") << "Label3" << QRect(480, 360, 33, 17);
    QTest::newRow("Line1") << "Line1" << QRect(8, 208, 496, 1);
    QTest::newRow("Line2") << "Line2" << QRect(8, 352, 504, 1);
}

void TestFrmBid::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    Harness h(fixtureBytes("customers/five.bid"));
    frmBid &f = *h.form;
    const QMap<QString, QWidget *> controls = {
        {"Text1(0)", f.Text1[0]}, {"Text1(4)", f.Text1[4]}, {"Text1(8)", f.Text1[8]},
        {"cboState", f.cboState}, {"cmdAdd", f.cmdAdd},     {"cmdPrevious", f.cmdPrevious},
        {"cmdSend", f.cmdSend},   {"cmdExit", f.cmdExit},   {"Label2", f.Label2},
        {"imgC", f.imgC},         {"Label3", f.Label3},     {"Line1", f.Line1},
        {"Line2", f.Line2}};
    QCOMPARE(controls[control]->geometry(), pixels);
    QCOMPARE(controls[control]->parentWidget(), f.canvas());
}

void TestFrmBid::captionsFontsAndStates()
{
    Harness h(fixtureBytes("customers/five.bid"));
    frmBid &f = *h.form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Customer Information Form"));
    // Every control, the credit line included, shows whole.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Just the direct children are compared, since a widget's geometry is given relative to its
    // parent. Deeper ones, such as the line edit inside the combo, would be in other coordinates.
    for (QWidget *child : f.canvas()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY(f.canvas()->rect().contains(child->geometry()));

    const QStringList captions = {"Customer ID#", "Company", "Last Name", "First Name", "Address",
                                  "Zip Code",     "Phone",   "State",     "City",       "Fax"};
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(f.Label1[i]->text(), captions[i]);
        QVERIFY(f.Label1[i]->alignment() & Qt::AlignRight);
        // Each caption stands left of its own box, on the same row.
        QVERIFY(f.Label1[i]->geometry().right() < 96 || f.Label1[i]->geometry().left() >= 240);
    }
    // Label1 and Text1 do not count alike: City is label 8 beside box 5, and Zip Code is label 5
    // beside box 6. The rows are therefore compared crosswise.
    QCOMPARE(f.Label1[8]->y(), f.Text1[5]->y());
    QCOMPARE(f.Label1[5]->y(), f.Text1[6]->y());

    const QStringList buttonCaptions = {
        "&Add New Record ?", "&Save Record",     "&Update Info",
        "&Delete Record",    "&Last Record",     "&First Record",
        "&Next Record",      "&Previous Record", "Send This Customer Information to the Bid Sheet?",
        "E&xit Program"};
    const QList<QPushButton *> buttons = {f.cmdAdd,  f.cmdSave,  f.cmdUpdate, f.cmdDelete,
                                          f.cmdLast, f.cmdFirst, f.cmdNext,   f.cmdPrevious,
                                          f.cmdSend, f.cmdExit};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->text(), buttonCaptions[i]);
        QCOMPARE(buttons[i]->palette().color(QPalette::Button), QColor(0xE0, 0xE0, 0xE0));
        QCOMPARE(buttons[i]->font().family(), QStringLiteral("MS Sans Serif"));
    }
    QVERIFY(f.cmdSend->isDefault());

    for (QWidget *w : {static_cast<QWidget *>(f.Label1[0]), static_cast<QWidget *>(f.Text1[3]),
                       static_cast<QWidget *>(f.cboState)}) {
        QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(w->font().pointSizeF(), 7.8);
        QVERIFY(w->font().bold());
    }
    QCOMPARE(f.Label2->font().family(), QStringLiteral("Arial Narrow"));
    QCOMPARE(f.Label2->font().pointSizeF(), 9.0);
    QVERIFY(f.Label2->font().bold() && f.Label2->font().italic());
    QCOMPARE(f.Label3->font().pointSizeF(), 7.8);
    QVERIFY(f.Label3->font().bold() && f.Label3->font().italic());
    QCOMPARE(f.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
    QCOMPARE(f.Label3->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
    QVERIFY(!f.Label2->text().isEmpty());

    QVERIFY(f.cboState->isEditable());
    QCOMPARE(f.cboState->count(), 51);
    QCOMPARE(f.cboState->itemText(0), QStringLiteral("AL"));
    QCOMPARE(f.cboState->itemText(1), QStringLiteral("AK"));
    QCOMPARE(f.cboState->itemText(7), QStringLiteral("DC"));
    QCOMPARE(f.cboState->itemText(50), QStringLiteral("WY"));
    QStringList states;
    for (int i = 0; i < f.cboState->count(); ++i)
        states << f.cboState->itemText(i);
    // The order is the list's own and not strictly by letter: AL stands before AK. Joined into one
    // string, a missing, doubled or swapped entry shows up as a difference.
    QCOMPARE(states.join(QString()),
             QStringLiteral("ALAKARAZCACOCTDCDEFLGAHIIAIDILINKSKYLAMAMDMEMIMNMOMSMTNCNDNENHNJNM"
                            "NVNYOHOKORPARISCSDTNTXUTVAVTWAWIWVWY"));
}

void TestFrmBid::menus()
{
    Harness h(fixtureBytes("customers/five.bid"));
    frmBid &f = *h.form;
    // Turns a menu into one line: its title, then text, a blank and the shortcut of each entry,
    // with - for a separator. An entry without a shortcut therefore ends in a blank before the
    // next bar, and that blank belongs in the expected text.
    auto describe = [](QMenu *menu) {
        QStringList entries{menu->title()};
        for (QAction *action : menu->actions())
            entries << (action->isSeparator()
                            ? QStringLiteral("-")
                            : action->text() + u' ' + action->shortcut().toString());
        return entries.join(u'|');
    };
    QCOMPARE(describe(f.mnuFile),
             QStringLiteral("&File|&Print Customer Information Ctrl+P|-|Export C&ustomers... |"
                            "&Import Customers... |-|E&xit Ctrl+X"));
    QCOMPARE(describe(f.mnuEdit),
             QStringLiteral("&Edit|&Italic Ctrl+I|-|&Change &Fonts Ctrl+F|-|C&olor Ctrl+C|-|"
                            "Fi&nd Customer... F3"));
    QCOMPARE(describe(f.mnuForms), QStringLiteral("For&ms|&BidSheet Ctrl+B|-|&WorkSheet Ctrl+W"));
    QCOMPARE(describe(f.mnuHelp),
             QStringLiteral("&Help|Help File Ctrl+H|-|Help Information Ctrl+N"));
    QVERIFY(f.mnuEditItalic->isCheckable());
    QVERIFY(!f.mnuEditItalic->isChecked());
}

void TestFrmBid::tabOrder()
{
    Harness h(fixtureBytes("customers/five.bid"));
    h.showActive();
    frmBid &f = *h.form;
    QCOMPARE(QApplication::focusWidget(), f.Text1[1]);

    // The round has 20 stops and ends where it began, at the company box, so a widget that joins
    // or leaves the chain shifts those after it and fails. The ID box comes late, after Delete.
    const QList<QWidget *> expected = {
        f.Text1[2],  f.Text1[3], f.Text1[4], f.Text1[5],  f.cboState,    f.Text1[6], f.Text1[7],
        f.Text1[8],  f.cmdAdd,   f.cmdFirst, f.cmdNext,   f.cmdPrevious, f.cmdLast,  f.cmdSave,
        f.cmdDelete, f.Text1[0], f.cmdExit,  f.cmdUpdate, f.cmdSend,     f.Text1[1]};
    // Save is disabled at load; enable it so it takes its place in the round.
    f.cmdSave->setEnabled(true);
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // An editable combo has a line edit inside. If that one holds the focus, it counts as the
        // combo here.
        if (focus && focus->parentWidget() == f.cboState)
            focus = f.cboState;
        QCOMPARE(focus, next);
    }
}

void TestFrmBid::opensOnFirstLiveRecord_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("state");

    QTest::newRow("record 1 live") << fixtureBytes("customers/five.bid") << "100       "
                                   << "IL";
    // First runs before any Next, so it searches backward from the end.
    QTest::newRow("record 1 deleted") << fiveDeleted({1}) << "500       "
                                      << "WI";
    // The search steps back from the deleted record 1 to the end of the file, finds 5 deleted too
    // and stops at 4.
    QTest::newRow("1 and 5 deleted") << fiveDeleted({1, 5}) << "400       "
                                     << "CO";
}

void TestFrmBid::opensOnFirstLiveRecord()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, id);
    QFETCH(QString, state);

    Harness h(contents);
    QCOMPARE(h.id(), id);
    QCOMPARE(h.form->cboState->currentText(), state);
    QCOMPARE(h.recordButtons(), QStringLiteral("0111111"));
    QVERIFY(h.fake.dialogs.shown.isEmpty());
    QVERIFY(!h.form->records().newRecordMode());
    QVERIFY(!h.form->records().searchForward());
    QCOMPARE(h.fileBytes(), contents);
    // Centred on the 1024 x 768 screen.
    const QSize outer = h.form->outerSizeTwips() / 15;
    QVERIFY(std::abs(2 * h.form->x() + outer.width() - 1024) <= 1);
    QVERIFY(std::abs(2 * h.form->y() + outer.height() - 768) <= 1);
}

void TestFrmBid::browsing_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("id");

    const QByteArray five = fixtureBytes("customers/five.bid");
    QTest::newRow("next") << five << "N"
                          << "200";
    QTest::newRow("next to the last") << five << "NNNN"
                                      << "500";
    QTest::newRow("next wraps to the first") << five << "NNNNN"
                                             << "100";
    QTest::newRow("previous wraps to the last") << five << "P"
                                                << "500";
    QTest::newRow("previous twice") << five << "PP"
                                    << "400";
    QTest::newRow("last then next") << five << "LN"
                                    << "100";
    QTest::newRow("last then previous") << five << "LP"
                                        << "400";
    QTest::newRow("first after browsing") << five << "NNF"
                                          << "100";
    // The first Next shows 200, the second meets the deleted record 3 and goes on to 400.
    // Backward, in the next row, the same gap leads from 400 to 200.
    QTest::newRow("next skips deleted") << fiveDeleted({3}) << "NN"
                                        << "400";
    QTest::newRow("previous skips deleted") << fiveDeleted({3}) << "LPP"
                                            << "200";
    // The forward search of a Next carries over to Last and wraps to record 1.
    QTest::newRow("last deleted, next then last") << fiveDeleted({5}) << "NL"
                                                  << "100";
    // At the start the search direction is backward, so the deleted record 5 leads to 400. In the
    // row above, the same Last after a Next leads to 100: the direction outlives the command that
    // set it.
    QTest::newRow("last deleted, last at start") << fiveDeleted({5}) << "L"
                                                 << "400";
}

void TestFrmBid::browsing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, commands);
    QFETCH(QString, id);

    Harness h(contents);
    for (QChar command : commands)
        h.press(command);
    QCOMPARE(h.id(), padded(id, 10));
    QCOMPARE(h.fileBytes(), contents);
    QVERIFY(h.fake.dialogs.shown.isEmpty());
}

void TestFrmBid::openFailureEndsTheProgram()
{
    Harness h(QByteArray(), QStringLiteral("missing"));
    // The navigation double records the call and lets the form live on without a file. The buttons
    // pressed below then have to do nothing: no further box, and no file created.
    QCOMPARE(h.navigation.calls, QStringList{QStringLiteral("endProgram")});
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    const QString text = h.fake.dialogs.shown.first().text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(h.path())), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("No such file or directory")), qPrintable(text));
    QVERIFY(!h.form->records().file());
    // Whatever is pressed before the program is gone does nothing.
    for (QChar command : QStringLiteral("FLNPADSU"))
        h.press(command);
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QVERIFY(!QFile::exists(h.path()));
}

void TestFrmBid::partialRecordIsKept()
{
    const QByteArray original = fixtureBytes("customers/partial.bid");
    Harness h(original);
    QCOMPARE(h.id(), padded("100", 10));

    h.press('A'); // the last record is 2: ID 200
    QCOMPARE(h.id(), QStringLiteral("300"));
    h.type(1, QStringLiteral("New Co"));
    h.press('S');

    const QByteArray bytes = h.fileBytes();
    // The 372 bytes are 2.4 records, so the last one counted is 2 and Add builds on its ID, 200.
    // The new record still goes to place 4, at byte 465, and not over the 62 bytes that stand at
    // place 3.
    QCOMPARE(bytes.size(), 4 * 155);
    QCOMPARE(bytes.left(372), original);
    QCOMPARE(recordOf(bytes, 4),
             recordBytes(QList<QByteArray>{"300", "New Co", "", "", "", "", "OR"}));
}

void TestFrmBid::emptyFileStart()
{
    // A missing file is created with zero bytes, and the form starts in new-record mode. Save is
    // disabled all the same; the first customer gets in through Add and Save or through Update.
    Harness h;
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QCOMPARE(int(h.fake.dialogs.shown[0].kind), int(Kind::Message));
    QCOMPARE(h.fake.dialogs.shown[0].text, QStringLiteral("File is Empty!"));
    QCOMPARE(h.fake.dialogs.shown[0].title, QStringLiteral("Empty File"));
    QCOMPARE(h.texts(), QStringList({"", "", "", "", "", "", "States", "", "", ""}));
    QCOMPARE(h.recordButtons(), QStringLiteral("0111111"));
    QVERIFY(h.form->records().newRecordMode());
    QVERIFY(QFile::exists(h.path()));
    QCOMPARE(h.fileBytes().size(), 0);
}

void TestFrmBid::emptyFileBrowsingChangesNothing()
{
    Harness h(QByteArray(""));
    h.type(1, QStringLiteral("Typed"));
    const QStringList before = h.texts();
    // Delete asks as always; even OK finds no record to mark.
    h.fake.dialogs.answerOk();
    for (QChar command : QStringLiteral("FNLPD"))
        h.press(command);
    QCOMPARE(h.texts(), before);
    QCOMPARE(h.fileBytes().size(), 0);
    // Two boxes in all: the notice at the start and the question asked by Delete. The browsing
    // buttons stay silent on a file without records.
    QCOMPARE(h.fake.dialogs.shown.size(), 2);
    QCOMPARE(h.fake.dialogs.shown[0].text, QStringLiteral("File is Empty!"));
    QCOMPARE(h.fake.dialogs.shown[1].text, QStringLiteral("Delete Current Record?"));
    QVERIFY(h.form->records().newRecordMode());
}

void TestFrmBid::emptyFileAddThenSave()
{
    Harness h;
    h.press('A');
    QCOMPARE(h.id(), QStringLiteral("100"));
    h.type(1, QStringLiteral("First Co"));
    h.press('S');
    // The state field holds two bytes, so the prompt States, still in the combo, is stored as St.
    QCOMPARE(h.fileBytes(),
             recordBytes(QList<QByteArray>{"100", "First Co", "", "", "", "", "St"}));
}

void TestFrmBid::emptyFileUpdateStoresStatesCut()
{
    Harness h;
    h.type(0, QStringLiteral("1"));
    h.type(1, QStringLiteral("First Co"));
    // In new-record mode Update appends the record, shows it again from the file and ends the
    // mode.
    h.press('U');
    const QByteArray first = recordBytes(QList<QByteArray>{"1", "First Co", "", "", "", "", "St"});
    QCOMPARE(h.fileBytes(), first);
    // The boxes show the record as stored, now the current one.
    QCOMPARE(h.id(), padded("1", 10));
    QCOMPARE(h.form->cboState->currentText(), QStringLiteral("St"));
    QVERIFY(!h.form->records().newRecordMode());
    QVERIFY(!h.form->cmdSave->isEnabled());

    // With the mode ended, this Update overwrites the same record: the file stays at 155 bytes
    // instead of growing to 310.
    h.type(1, QStringLiteral("Renamed Co"));
    h.press('U');
    QCOMPARE(h.fileBytes(),
             recordBytes(QList<QByteArray>{"1", "Renamed Co", "", "", "", "", "St"}));
}

void TestFrmBid::addDerivesNewId_data()
{
    QTest::addColumn<QByteArray>("lastId");
    QTest::addColumn<QString>("newId");

    // The other derivations are the record rules' (test_recordcommands).
    QTest::newRow("300 and seven spaces") << QByteArray("300       ") << "400";
    // Text without a number counts as 0, so the new ID is 0 + 100.
    QTest::newRow("no number") << QByteArray("abc") << "100";
}

void TestFrmBid::addDerivesNewId()
{
    QFETCH(QByteArray, lastId);
    QFETCH(QString, newId);

    Harness h(fiveWithIds({{5, lastId}}));
    h.showActive();
    h.press('A');
    // The form opened on record 1, whose state is IL, yet WI stands here. Add takes the last
    // record for its ID and clears the other boxes, but leaves that record's state in the combo,
    // from where Save stores it.
    QCOMPARE(h.texts(), QStringList({newId, "", "", "", "", "", "WI", "", "", ""}));
    QCOMPARE(QApplication::focusWidget(), h.form->Text1[1]);
    QCOMPARE(h.recordButtons(), QStringLiteral("1000000"));
    QVERIFY(h.form->cmdAdd->isEnabled() && h.form->cmdSend->isEnabled() &&
            h.form->cmdExit->isEnabled());
    QVERIFY(h.form->records().newRecordMode());
}

void TestFrmBid::addOutsideIdRangeChangesNothing()
{
    // 32700 + 100 = 32800 is above 32767, so Add refuses. It has to do so before it changes
    // anything: the typed edit, the buttons, the mode and the next record number stay as they
    // were, and Next goes on from record 1 to 2.
    const QByteArray contents = fiveWithIds({{5, "32700"}});
    Harness h(contents);
    h.type(2, QStringLiteral("Edited"));
    const QStringList before = h.texts();

    h.press('A');
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QCOMPARE(int(h.fake.dialogs.shown[0].kind), int(Kind::Warning));
    QCOMPARE(h.texts(), before);
    QCOMPARE(h.recordButtons(), QStringLiteral("0111111"));
    QVERIFY(!h.form->records().newRecordMode());
    QCOMPARE(h.form->records().file()->nextRecordNumber(), 2);
    QCOMPARE(h.fileBytes(), contents);
    h.press('N');
    QCOMPARE(h.id(), padded("200", 10));
}

void TestFrmBid::saveAppendsAndKeepsNewRecordMode()
{
    const QByteArray five = fixtureBytes("customers/five.bid");
    Harness h(five);
    h.showActive();
    h.press('A');
    h.type(1, QStringLiteral("Frost Glass"));
    h.type(2, QStringLiteral("Young"));
    h.form->cboState->setEditText(QStringLiteral("MN"));
    h.press('S');

    QCOMPARE(h.fileBytes(), five + recordBytes(QList<QByteArray>{"600", "Frost Glass", "Young", "",
                                                                 "", "", "MN"}));
    // Save clears the boxes but keeps the state and the new-record mode, so another customer can
    // follow at once. The browsing buttons come back, and the next record number is 7, one past
    // the record just stored.
    QCOMPARE(h.texts(), QStringList({"", "", "", "", "", "", "MN", "", "", ""}));
    QCOMPARE(QApplication::focusWidget(), h.form->Text1[0]);
    QCOMPARE(h.recordButtons(), QStringLiteral("1111111"));
    QVERIFY(h.form->records().newRecordMode());
    QCOMPARE(h.form->records().file()->nextRecordNumber(), 7);
}

void TestFrmBid::newRecordSequences_data()
{
    // After Add and a Save of customer A (record 6), the commands run with
    // the boxes as given; records 1 to 6 must survive.
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("typed"); // company typed before the last command, if any
    QTest::addColumn<int>("records");
    QTest::addColumn<QByteArray>("record7");
    QTest::addColumn<QString>("shownId");
    QTest::addColumn<bool>("modeAfter");

    // A second Save appends again and does not rewrite record 6. No Add came between, so the ID is
    // stored as the emptied box gives it: blank.
    QTest::newRow("save again, another customer")
        << "S"
        << "Customer B" << 7 << recordBytes("", "Customer B") << "" << true;
    QTest::newRow("update with empty boxes")
        << "U"
        << "" << 7 << recordBytes("") << padded("", 10) << false;
    QTest::newRow("update another customer")
        << "U"
        << "Customer B" << 7 << recordBytes("", "Customer B") << padded("", 10) << false;
    // The first Update appends record 7 and ends the mode. The second overwrites that record, so
    // the count stays at 7.
    QTest::newRow("update twice") << "UU"
                                  << "Customer B" << 7 << recordBytes("", "Customer B")
                                  << padded("", 10) << false;
    // Next, coming from the end of the file, wraps to record 1 and ends the mode. Update then
    // writes record 1 back with the bytes it had, and no record is added.
    QTest::newRow("next ends the mode") << "NU"
                                        << "" << 6 << QByteArray() << padded("100", 10) << false;
    QTest::newRow("delete asks for the saved one")
        << "D"
        << "" << 6 << QByteArray() << padded("100", 10) << false;
}

void TestFrmBid::newRecordSequences()
{
    QFETCH(QString, then);
    QFETCH(QString, typed);
    QFETCH(int, records);
    QFETCH(QByteArray, record7);
    QFETCH(QString, shownId);
    QFETCH(bool, modeAfter);

    const QByteArray five = fixtureBytes("customers/five.bid");
    const QByteArray customerA =
        recordBytes(QList<QByteArray>{"600", "Customer A", "", "", "", "", "WI"});
    Harness h(five);
    // Needed by the row that presses Delete. Cancel marks no record, but the form still moves on,
    // here from the saved record 6 round to record 1.
    h.fake.dialogs.answerCancel();
    h.press('A');
    h.type(1, QStringLiteral("Customer A"));
    h.press('S');
    if (!typed.isEmpty())
        h.type(1, typed);
    for (QChar command : then)
        h.press(command);

    const QByteArray bytes = h.fileBytes();
    QCOMPARE(bytes.size(), records * 155);
    QCOMPARE(bytes.left(5 * 155), five);
    QCOMPARE(recordOf(bytes, 6), customerA);
    if (records == 7) {
        QByteArray expected = record7;
        // The rows leave the state out, but WI, taken over from the last record by Add, is still
        // in the combo and gets stored. It lies at byte 115, after the 10 + 20 + 20 + 20 + 30 + 15
        // bytes of the fields before it.
        expected.replace(115, 2, "WI");
        QCOMPARE(recordOf(bytes, 7), expected);
    }
    QCOMPARE(h.id(), shownId);
    QCOMPARE(h.form->records().newRecordMode(), modeAfter);
}

void TestFrmBid::updateOverwritesCurrentRecord()
{
    const QByteArray five = fixtureBytes("customers/five.bid");
    Harness h(five);
    h.press('N');
    h.type(1, QStringLiteral("Baker Homes And Gardens"));
    h.press('U');

    QByteArray expected = five;
    // 155 skips record 1, and 10 skips the ID of record 2. The 23 characters typed are cut to the
    // 20 bytes of the company field, while the box keeps the longer text.
    expected.replace(155 + 10, 20, "Baker Homes And Gard");
    QCOMPARE(h.fileBytes(), expected);
    QCOMPARE(h.form->Text1[1]->text(), QStringLiteral("Baker Homes And Gardens"));
    QVERIFY(!h.form->cmdSave->isEnabled());
    QCOMPARE(h.form->records().file()->nextRecordNumber(), 3);
}

void TestFrmBid::clickPastTheTextTypesAfterIt_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("Text1(1)") << 1 << " Inc" << QByteArray("Acme Roofing Inc");
    QTest::newRow("Text1(2)") << 2 << " Jones" << QByteArray("Smith Jones");
    QTest::newRow("Text1(3)") << 3 << "-Lee" << QByteArray("Anna-Lee");
    QTest::newRow("Text1(4)") << 4 << " Apt 2" << QByteArray("12 Main St Apt 2");
    QTest::newRow("Text1(5)") << 5 << " Hills" << QByteArray("Paris Hills");
    QTest::newRow("Text1(6)") << 6 << "-1234" << QByteArray("75460-1234");
    QTest::newRow("Text1(7)") << 7 << " x12" << QByteArray("555-0100 x12");
    QTest::newRow("Text1(8)") << 8 << "555-1234" << QByteArray("555-1234");
}

// A field read from the file is padded to its width; a click to the right of
// its text must not leave the cursor among (or after) the padding.
void TestFrmBid::clickPastTheTextTypesAfterIt()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);

    Harness h(recordBytes(RoomyCustomer));
    h.showActive();
    QLineEdit *edit = h.form->Text1[box];
    // The click lands 4 pixels from the right edge, past the text, where a plain line edit would
    // put the cursor after the padding. A company typed there would begin at character 20, beyond
    // the field's width, and be lost when stored.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
    QTest::keyClicks(edit, typed);
    // Typed right after the text, before the padding.
    QVERIFY2(edit->text().startsWith(QString::fromLatin1(stored)), qPrintable(edit->text()));
    // Old padding may still follow the typed text: 12 characters, 4 typed and 8 blanks make 24.
    // Cutting them to 20 for the file then costs nothing but blanks.
    h.press('U');

    QList<QByteArray> expected = RoomyCustomer;
    expected[box < 6 ? box : box + 1] = stored; // the state lies between city and zip
    QCOMPARE(h.fileBytes(), recordBytes(expected));
    QVERIFY(h.fake.dialogs.shown.isEmpty());
}

void TestFrmBid::unstorableCharacterStoresNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("box"); // -1: the state combo
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("without"); // the same text the file can hold
    QTest::addColumn<QString>("message");
    QTest::newRow("first name, Update")
        << "U" << 3 << "Łukasz"
        << "Lukasz"
        << "The First Name holds \"Ł\" (U+0141), which the customer file cannot store (it keeps "
           "Western European characters only), so nothing was stored.";
    // The é before it can be stored, so the message has to name Ō and not simply the first
    // character beyond ASCII. Add runs first, which makes this the case of a new record instead of
    // a change.
    QTest::newRow("company, Save after Add")
        << "AS" << 1 << "Café Ōta"
        << "Café Ota"
        << "The Company holds \"Ō\" (U+014C), which the customer file cannot store (it keeps "
           "Western European characters only), so nothing was stored.";
    // This character takes two QChars in a QString. The message has to show it as one character
    // with its full number, not as one half of the pair.
    QTest::newRow("fax, a character outside the basic plane")
        << "U" << 8 << "555 \U0001F4E0"
        << "555 "
        << "The Fax holds \"\U0001F4E0\" (U+1F4E0), which the customer file cannot store (it keeps "
           "Western European characters only), so nothing was stored.";
    QTest::newRow("state")
        << "U" << -1 << "Ł"
        << "L"
        << "The State holds \"Ł\" (U+0141), which the customer file cannot store (it keeps "
           "Western European characters only), so nothing was stored.";
}

void TestFrmBid::unstorableCharacterStoresNothing()
{
    QFETCH(QString, command);
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(QString, without);
    QFETCH(QString, message);

    const QByteArray five = fixtureBytes("customers/five.bid");
    Harness h(five);
    h.showActive();
    // The commands before the last run first, because Add clears the boxes and would wipe a text
    // entered earlier. The last one is the store under test.
    for (QChar c : command.chopped(1))
        h.press(c);
    QWidget *edited = box < 0 ? static_cast<QWidget *>(h.form->cboState) : h.form->Text1[box];
    const auto enter = [&](const QString &typed) {
        if (box < 0)
            h.form->cboState->setEditText(typed);
        else
            h.form->Text1[box]->setText(typed);
    };
    enter(text);
    const QStringList before = h.texts();
    // The focus is moved away first, so finding it in the edited field afterwards shows that the
    // refusal put it there.
    h.form->cmdAdd->setFocus();
    h.press(command.back());

    QCOMPARE(h.fileBytes(), five);
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QCOMPARE(int(h.fake.dialogs.shown[0].kind), int(Kind::Warning));
    QCOMPARE(h.fake.dialogs.shown[0].text, message);
    // Nothing typed is lost: the boxes keep their texts, the focus is where
    // the character stands.
    QCOMPARE(h.texts(), before);
    QCOMPARE(QApplication::focusWidget()->objectName(), edited->objectName());

    // Typed without that character, the same customer is stored.
    enter(without);
    h.press(command.back());
    // Still one box, the earlier refusal. The same command now goes through, so refusing must not
    // have ended the new-record mode or disabled Save.
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QVERIFY(h.fileBytes() != five);
}

void TestFrmBid::fullFileRefusesNewRecord()
{
    QByteArray full;
    full.reserve(32767 * 155);
    // Each record's ID equals its number. 32767 records of 155 bytes make 5,078,885 bytes, a size
    // that both refusals at the end have to leave alone.
    for (int n = 1; n <= 32767; ++n)
        full += recordBytes(QByteArray::number(n));
    Harness h(full);
    h.press('A');
    // 32,767 + 100 does not fit: the form stays on the first record.
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QCOMPARE(h.id(), padded("1", 10));

    // With a small last ID the new record is started, but there is no room.
    {
        // The form keeps its own file open meanwhile. Leaving the block closes this second one and
        // so flushes its bytes before Add reads the last record, which starts at 32766 * 155. Its
        // ID is now 7, and 7 + 100 = 107 is in range.
        QFile file(h.path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(32766 * 155);
        file.write("7         ");
    }
    h.fake.dialogs.clearShown();
    h.press('A');
    QCOMPARE(h.id(), QStringLiteral("107"));
    h.type(1, QStringLiteral("No Room"));
    const QStringList typed = h.texts();
    h.press('S');
    QCOMPARE(h.texts(), typed);
    // Update is disabled after Add; its handler refuses the same way.
    h.form->cmdUpdate_Click();
    QCOMPARE(h.texts(), typed);
    // One box for Save and one for Update: a full file turns down both ways of adding. The form
    // stays as Add left it, with the typed texts in place and Save still enabled, so nothing has
    // to be typed again.
    QCOMPARE(h.fake.dialogs.shown.size(), 2);
    QVERIFY(h.fake.dialogs.shown[0].text.contains(QStringLiteral("32,767")));
    QCOMPARE(QFileInfo(h.path()).size(), qint64(32767) * 155);
    QCOMPARE(h.recordButtons(), QStringLiteral("1000000"));
}

void TestFrmBid::deleteAnswered_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("storedId");
    QTest::newRow("OK") << true << QString();
    QTest::newRow("Cancel") << false << QString();
    // An ID typed with a leading "*" and stored with Update makes the record
    // count as deleted; Delete still asks before it moves on.
    QTest::newRow("OK, ID stored with *") << true << "*200";
    QTest::newRow("Cancel, ID stored with *") << false << "*200";
}

void TestFrmBid::deleteAnswered()
{
    QFETCH(bool, ok);
    QFETCH(QString, storedId);
    Harness h(fixtureBytes("customers/five.bid"));
    h.press('N');
    if (!storedId.isEmpty()) {
        h.type(0, storedId);
        h.press('U');
    }
    // Taken after the optional Update, so that an ID stored with * belongs to the starting state
    // and the comparison below shows the work of Delete alone.
    const QByteArray before = h.fileBytes();
    QCOMPARE(before.mid(155, 10),
             storedId.isEmpty() ? QByteArray("200       ") : storedId.toLatin1().leftJustified(10));
    if (ok)
        h.fake.dialogs.answerOk();
    else
        h.fake.dialogs.answerCancel();
    h.press('D');

    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QCOMPARE(int(h.fake.dialogs.shown[0].kind), int(Kind::OkCancel));
    QCOMPARE(h.fake.dialogs.shown[0].text, QStringLiteral("Delete Current Record?"));
    QCOMPARE(h.fake.dialogs.shown[0].title, QStringLiteral("Tesk"));
    QByteArray expected = before;
    // Deleting replaces the 10 bytes of the ID by * and blanks and leaves the other 145 bytes of
    // the record alone. The old ID is gone from the file, even where it already began with *.
    if (ok)
        expected.replace(155, 10, "*         ");
    QCOMPARE(h.fileBytes(), expected);
    // The form moves on to record 3 after Cancel as well as after OK, and the search direction is
    // forward from then on.
    QCOMPARE(h.id(), padded("300", 10));
    QVERIFY(h.form->records().searchForward());
}

void TestFrmBid::deleteDropsEditsFirst()
{
    const QByteArray five = fixtureBytes("customers/five.bid");
    Harness h(five);
    h.fake.dialogs.answerOk();
    h.press('L');
    h.type(0, QStringLiteral("999"));
    h.type(1, QStringLiteral("Not Stored"));
    h.press('D');

    // The ID field of record 5 is the one expected change. Marking the record must not carry the
    // typed 999 or Not Stored into the file.
    QByteArray expected = five;
    expected.replace(4 * 155, 10, "*         ");
    QCOMPARE(h.fileBytes(), expected);
    // The last live record was deleted; Next goes on at the first.
    QCOMPARE(h.id(), padded("100", 10));
}

void TestFrmBid::deletingEveryRecord()
{
    const QByteArray contents = fiveDeleted({1, 3, 4, 5});
    Harness h(contents);
    QCOMPARE(h.id(), padded("200", 10));
    h.fake.dialogs.answerOk();
    h.press('D');

    QByteArray expected = contents;
    expected.replace(155, 10, "*         ");
    QCOMPARE(h.fileBytes(), expected);
    QCOMPARE(h.texts().mid(0, 6), QStringList({"", "", "", "", "", ""}));
    // With no live record left, the form goes into new-record mode as on an empty file. That mode
    // makes the Update at the end append record 6; without it, the new customer would land on a
    // deleted record.
    QVERIFY(h.form->records().newRecordMode());

    // Nothing is left to show; Delete still asks first, and marking a
    // deleted record again changes no byte.
    h.fake.dialogs.answerOk();
    for (QChar command : QStringLiteral("DFLNP"))
        h.press(command);
    QCOMPARE(h.fake.dialogs.shown.size(), 2);
    QCOMPARE(h.fake.dialogs.shown[1].text, QStringLiteral("Delete Current Record?"));
    // One answer was scripted for one question. A browsing button that opened a box would show up
    // here or in the count above.
    QCOMPARE(h.fake.dialogs.unscripted, 0);
    QCOMPARE(h.fileBytes(), expected);
    QCOMPARE(h.texts().mid(0, 6), QStringList({"", "", "", "", "", ""}));

    // A customer typed now is added, no deleted record is written over.
    h.type(0, QStringLiteral("600"));
    h.type(1, QStringLiteral("Fresh Start"));
    h.press('U');
    QCOMPARE(h.fileBytes().left(5 * 155), expected);
    QCOMPARE(recordOf(h.fileBytes(), 6).left(30), recordBytes("600", "Fresh Start").left(30));
}

void TestFrmBid::stateStoredAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("first letter of several") << "N" << QByteArray("N ");
    QTest::newRow("lower case") << "w" << QByteArray("w ");
    QTest::newRow("an entry in lower case") << "il" << QByteArray("il");
    QTest::newRow("an entry") << "NC" << QByteArray("NC");
    QTest::newRow("no entry") << "Ont" << QByteArray("On");
}

// No completion while typing, no match to an entry when the focus leaves.
void TestFrmBid::stateStoredAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    Harness h(fixtureBytes("customers/five.bid"));
    h.showActive();
    h.form->cboState->setFocus();
    // Selecting the text makes the keys replace it. A completion could turn N into one of the
    // entries that begin with it, and a match on leaving could turn il into IL; both have to stay
    // as typed.
    h.form->cboState->lineEdit()->selectAll();
    QTest::keyClicks(h.form->cboState->lineEdit(), typed);
    QCOMPARE(h.form->cboState->currentText(), typed);
    QTest::keyClick(h.form->cboState->lineEdit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), h.form->Text1[6]);
    QCOMPARE(h.form->cboState->currentText(), typed);
    h.press('U');
    // The file begins with record 1, so the offset of the field within a record is also its place
    // in the file. Two bytes are kept: Ont is cut to On, and N gets a blank.
    QCOMPARE(h.fileBytes().mid(CustomerRecord::offset(CustomerRecord::State), 2), stored);
}

void TestFrmBid::enterPressesSend()
{
    Harness h(fixtureBytes("customers/five.bid"));
    h.showActive();
    h.type(3, QStringLiteral("Johnny"));
    h.form->Text1[2]->setFocus();
    QTest::keyClick(h.form->Text1[2], Qt::Key_Return);

    // The order counts: the worksheet is shown first, then the customer is handed over. The
    // hand-off takes the boxes as they stand, so Johnny is sent although it was not stored, and
    // the other names keep their padding.
    QCOMPARE(h.navigation.calls, QStringList({"showWorksheet", "handOffCustomer"}));
    const CustomerHandOff &sent = h.navigation.handOffs.first();
    QCOMPARE(sent.id, padded("100", 10));
    QCOMPARE(sent.company, padded("Acme Roofing", 20));
    QCOMPARE(sent.lastName, padded("Smith", 20));
    QCOMPARE(sent.firstName, QStringLiteral("Johnny"));

    h.form->cboState->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(h.navigation.handOffs.size(), 2);
    // An editable Qt combo by default adds typed text to its list on Enter. The count shows that
    // no entry was added.
    QCOMPARE(h.form->cboState->count(), 51);
    QCOMPARE(h.fileBytes(), fixtureBytes("customers/five.bid"));
}

void TestFrmBid::enterOnFocusedButtonPressesIt()
{
    Harness h(fixtureBytes("customers/five.bid"));
    h.showActive();
    // A focused button takes Enter ahead of the default one. The form has to go to record 2
    // without pressing Send, so no navigation call may appear.
    h.form->cmdNext->setFocus();
    QTest::keyClick(h.form->cmdNext, Qt::Key_Return);
    QCOMPARE(h.id(), padded("200", 10));
    QVERIFY(h.navigation.calls.isEmpty());
}

void TestFrmBid::enterNotTakenMovesFocus()
{
    Harness h(fixtureBytes("customers/five.bid"));
    h.showActive();
    // With no default button to take it, Enter acts like Tab: the focus goes to the next box, and
    // the text it leaves stays unchanged.
    h.form->setDefaultButton(nullptr);
    h.form->Text1[1]->setFocus();
    QTest::keyClick(h.form->Text1[1], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), h.form->Text1[2]);
    QCOMPARE(h.form->Text1[1]->text(), padded("Acme Roofing", 20));
    QVERIFY(h.navigation.calls.isEmpty());
}

void TestFrmBid::escapeEndsProgram()
{
    Harness h(fixtureBytes("customers/five.bid"));
    h.showActive();
    h.form->Text1[4]->setFocus();
    QTest::keyClick(h.form->Text1[4], Qt::Key_Escape);
    QCOMPARE(h.navigation.calls, QStringList{QStringLiteral("endProgram")});
    // Ending the program also lets go of the customer file, so file() is null afterwards. No
    // question comes up on the way.
    QVERIFY(!h.form->records().file());
    QVERIFY(h.fake.dialogs.shown.isEmpty());
}

void TestFrmBid::exitButtonEndsProgram_data()
{
    QTest::addColumn<bool>("accessKey");
    QTest::newRow("clicked") << false;
    QTest::newRow("Alt+X") << true;
}

// Esc, Ctrl+X and File > Exit have their own cases above and below.
void TestFrmBid::exitButtonEndsProgram()
{
    QFETCH(bool, accessKey);
    Harness h(fixtureBytes("customers/five.bid"));
    h.showActive();
    h.form->Text1[2]->setFocus();
    if (accessKey)
        QTest::keyClick(h.form->Text1[2], Qt::Key_X, Qt::AltModifier);
    else
        QTest::mouseClick(h.form->cmdExit, Qt::LeftButton);
    QCOMPARE(h.navigation.calls, QStringList{QStringLiteral("endProgram")});
    QVERIFY(!h.form->records().file());
    QVERIFY(h.fake.dialogs.shown.isEmpty());
    // Alt+X is sent while this box has the focus. It has to reach the button and leave the text of
    // the box alone.
    QCOMPARE(h.form->Text1[2]->text(), padded("Smith", 20));
}

void TestFrmBid::menuShortcutsWinOverTextBoxes()
{
    Harness h(fixtureBytes("customers/five.bid"));
    h.showActive();
    QLineEdit *box = h.form->Text1[1];
    box->setFocus();
    // With its text selected, a box that handled Ctrl+X itself would cut it and end up empty,
    // which the last check would show. In the same way Ctrl+C has to open the colour dialog and
    // not copy.
    box->selectAll();

    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QCOMPARE(int(h.fake.dialogs.shown[0].kind), int(Kind::Colour));

    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(h.navigation.calls, QStringList{QStringLiteral("endProgram")});
    QCOMPARE(box->text(), padded("Acme Roofing", 20));
}

void TestFrmBid::menuCommands_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("call");
    QTest::newRow("WorkSheet") << "&WorkSheet"
                               << "showWorksheet";
    QTest::newRow("BidSheet") << "&BidSheet"
                              << "showBidSheet";
    QTest::newRow("Help File") << "Help File"
                               << "showHelpFile";
    QTest::newRow("Help Information") << "Help Information"
                                      << "showProgramInformation";
    QTest::newRow("Exit") << "E&xit"
                          << "endProgram";
}

void TestFrmBid::menuCommands()
{
    QFETCH(QString, entry);
    QFETCH(QString, call);
    Harness h(fixtureBytes("customers/five.bid"));
    // Entries are found by their exact text, the & included, so a changed caption triggers nothing
    // and fails at the calls. The Edit menu is not searched; a row for one of its entries would
    // need it in this list.
    for (QMenu *menu : {h.form->mnuFile, h.form->mnuForms, h.form->mnuHelp})
        for (QAction *action : menu->actions())
            if (action->text() == entry)
                action->trigger();
    QCOMPARE(h.navigation.calls, QStringList{call});
    QCOMPARE(h.fileBytes(), fixtureBytes("customers/five.bid"));
}

void TestFrmBid::customerTextsInRecordOrder()
{
    Harness h(fixtureBytes("customers/five.bid"));
    h.type(8, QStringLiteral("fax typed"));
    // The state comes from the combo and is put in at index 6, between city and zip, so box 8 ends
    // up at index 9. State and phone show no padding because they fill their 2 and 14 bytes.
    QCOMPARE(h.texts(), QStringList({padded("100", 10), padded("Acme Roofing", 20),
                                     padded("Smith", 20), padded("John", 20),
                                     padded("12 Oak Street", 30), padded("Springfield", 15), "IL",
                                     padded("62701", 10), "(217) 555-0101", "fax typed"}));
}

void TestFrmBid::italicTwice()
{
    Harness h(fixtureBytes("customers/five.bid"));
    frmBid &f = *h.form;
    f.mnuEditItalic->trigger();
    QVERIFY(f.mnuEditItalic->isChecked());
    QVERIFY(f.cboState->font().italic());
    // Italic goes to the captions and the state combo, while text boxes and buttons stay upright.
    // The second trigger has to undo that alone: the captions are still bold at the end.
    for (QLabel *label : f.Label1)
        QVERIFY(label->font().italic());
    QVERIFY(!f.Text1[0]->font().italic());
    QVERIFY(!f.cmdAdd->font().italic());

    f.mnuEditItalic->trigger();
    QVERIFY(!f.mnuEditItalic->isChecked());
    QVERIFY(!f.cboState->font().italic());
    for (QLabel *label : f.Label1)
        QVERIFY(!label->font().italic());
    QVERIFY(f.Label1[3]->font().bold());
}

void TestFrmBid::changeFonts()
{
    Harness h(fixtureBytes("customers/five.bid"));
    frmBid &f = *h.form;
    f.mnuEditItalic_Click();
    // The answer differs from the present font in family, size and underline, so what is taken
    // over can be told apart. It is the size alone: family and bold stay, as does the italic set
    // just before.
    QFont answer(QStringLiteral("DejaVu Serif"));
    answer.setPointSizeF(12);
    answer.setUnderline(true);
    h.fake.dialogs.answerFont(answer);
    f.mnuEditFonts->trigger();

    QCOMPARE(h.fake.dialogs.lastFontPreset.pointSizeF(), 7.8);
    QCOMPARE(h.fake.dialogs.lastFontPreset.family(), QStringLiteral("MS Sans Serif"));
    for (QWidget *w : {static_cast<QWidget *>(f.cboState), static_cast<QWidget *>(f.Label1[0]),
                       static_cast<QWidget *>(f.Label1[9])}) {
        QCOMPARE(w->font().pointSizeF(), 12.0);
        QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
        QVERIFY(w->font().bold() && w->font().italic() && !w->font().underline());
    }
    QCOMPARE(f.Text1[0]->font().pointSizeF(), 7.8);
    QCOMPARE(f.cmdSend->font().pointSizeF(), 7.8);
    QCOMPARE(f.Label2->font().pointSizeF(), 9.0);
}

void TestFrmBid::changeFontsCancel()
{
    Harness h(fixtureBytes("customers/five.bid"));
    frmBid &f = *h.form;
    const QFont label = f.Label1[4]->font();
    const QFont state = f.cboState->font();
    f.mnuEditFonts->trigger();
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QCOMPARE(f.Label1[4]->font(), label);
    QCOMPARE(f.cboState->font(), state);
}

void TestFrmBid::changeColour()
{
    Harness h(fixtureBytes("customers/five.bid"));
    frmBid &f = *h.form;
    const QPalette box = f.Text1[2]->palette();
    const QColor formColour = f.canvas()->palette().color(QPalette::Window);
    // Two answers are queued, one for each colour command below. The second dialog has to open on
    // white, the colour chosen last, and not on the colour the form started with.
    h.fake.dialogs.answerColour(Qt::white).answerColour(QColor(0x80, 0xC0, 0xFF));
    f.mnuEditColor->trigger();

    QCOMPARE(h.fake.dialogs.lastColourPreset, formColour);
    for (QLabel *label : f.Label1) {
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        // A QLabel does not fill its background by default, so without this flag the palette could
        // hold white while the screen stayed as it was.
        QVERIFY(label->autoFillBackground());
    }
    // In the combo the chosen colour goes to the text, not to the background. The text boxes and
    // the credit line keep the colours they had.
    QCOMPARE(f.cboState->palette().color(QPalette::Text), QColor(Qt::white));
    QCOMPARE(f.canvas()->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(f.Text1[2]->palette().color(QPalette::Base), box.color(QPalette::Base));
    QCOMPARE(f.Text1[2]->palette().color(QPalette::Text), box.color(QPalette::Text));
    QCOMPARE(f.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));

    f.mnuEditColor_Click();
    QCOMPARE(h.fake.dialogs.lastColourPreset, QColor(Qt::white));
    QCOMPARE(f.Label1[7]->palette().color(QPalette::Window), QColor(0x80, 0xC0, 0xFF));
}

void TestFrmBid::changeColourCancel()
{
    Harness h(fixtureBytes("customers/five.bid"));
    frmBid &f = *h.form;
    const QPalette label = f.Label1[0]->palette();
    const QPalette state = f.cboState->palette();
    const QPalette form = f.canvas()->palette();
    f.mnuEditColor->trigger();
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QCOMPARE(f.Label1[0]->palette(), label);
    // The flag has to stay off as well after a cancelled dialog. Comparing palettes would not show
    // a label that had begun to fill its background.
    QVERIFY(!f.Label1[0]->autoFillBackground());
    QCOMPARE(f.cboState->palette(), state);
    QCOMPARE(f.canvas()->palette(), form);
}

void TestFrmBid::creditLineReadableOnAnyColour_data()
{
    QTest::addColumn<QColor>("chosen");
    // The hardest row: form and credit line get the same colour, so without a background of its
    // own the text would vanish.
    QTest::newRow("the credit line's own blue") << QColor(0, 0, 0xC0);
    QTest::newRow("navy") << QColor(0, 0, 0x80);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white);
}

void TestFrmBid::creditLineReadableOnAnyColour()
{
    QFETCH(QColor, chosen);
    Harness h(fixtureBytes("customers/five.bid"));
    frmBid &f = *h.form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    h.fake.dialogs.answerColour(chosen);
    f.mnuEditColor->trigger();
    QCOMPARE(f.canvas()->palette().color(QPalette::Window), chosen);

    // As drawn on screen: the text's blue on a background far lighter than it.
    const QImage drawn = f.canvas()->grab().toImage();
    const QColor text(0, 0, 0xC0);
    for (QLabel *label : {f.Label2, f.Label3}) {
        // The labels are direct children of the canvas, so their geometry also gives their place
        // in the grabbed image, as long as one widget pixel is one image pixel.
        const QRect area = label->geometry();
        const QColor background = drawn.pixelColor(area.topLeft() + QPoint(1, 1));
        // The text colour has a lightness of (192 + 0) / 2 = 96, so the background needs at least
        // 196 of 255. It is sampled one pixel in from the label's corner, away from the letters.
        QVERIFY2(background.lightness() - text.lightness() >= 100,
                 qPrintable(background.name() + QStringLiteral(" under ") + label->text()));
        int textPixels = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                // Smoothed letters mix with their background, so few pixels may have the exact
                // text colour. A pixel counts when it is much more blue than red and still dark;
                // the limit of 150 keeps a light background out.
                if (pixel.blue() > pixel.red() + 60 && pixel.lightness() < 150)
                    ++textPixels;
            }
        }
        // A few such pixels show that the text was drawn at all. A light background with no
        // letters on it would pass the check before this one.
        QVERIFY2(textPixels >= 5, qPrintable(label->text()));
    }
}

QTEST_MAIN(TestFrmBid)
#include "test_frmbid.moc"
