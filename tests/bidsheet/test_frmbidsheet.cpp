/*
 * Drives the bid sheet window through its buttons, menus, lists and handlers, and checks what it
 * shows, the total it keeps in curBidTotal and the bytes it saves. Apart from dateLabel, which
 * builds the form by hand, the tests use a Sheet, a harness whose form is already loaded. The
 * harness records message boxes and navigation calls instead of acting on them, so an answer to a
 * question has to be scripted before the command that asks it. Rows enter through appendRow and
 * appear across six lists, while deleting goes by the selection in lstCode alone.
 */
#include "bidsheet/frmbidsheet.h"

#include "bidsheetfixtures.h"
#include "support/estimaterows.h"
#include "support/fixtures.h"
#include "support/testfiles.h"
#include "support/windowharness.h"

#include "platform/formlook.h"

#include "bidsheet/estimatecolumnview.h"
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextLayout>

using Kind = ScriptedDialogs::Kind;
// Lets the kind of message box be a column in the delete test's data table.
Q_DECLARE_METATYPE(Kind)

namespace {

// Loads the form on construction, so a test starts with the date shown and no rows. A test that
// changes the services afterwards has to call load() again and use the form it returns, as
// dateDrawsInEveryScript does.
struct Sheet : WindowHarness<frmBidSheet> {
    Sheet() { load(); }
    QString savedFile() const { return QDir(services.dataFolder).filePath("SaveTesk.txt"); }
};

// Gives every list a text while only the code and the total matter to the caller. The total is
// taken as written and need not be price times count.
EstimateRow row(const QString &code, const QString &total)
{
    return pricedRow({code, "Job " + code, "Per Foot", "$1.00", "1", total});
}

// For tests that expect each row to be accepted; fullSheetTakesNoMoreRows calls appendRow itself
// because it needs the refusal.
void addRows(frmBidSheet &form, const QList<EstimateRow> &rows)
{
    for (const EstimateRow &r : rows)
        QVERIFY(form.appendRow(r));
}

// More rows than the lists show at once, on screen.
void showHundredRows(frmBidSheet &f)
{
    // The codes run from 1000 to 1099, so row n holds code 1000 + n and an expected text follows
    // from its row number.
    for (int i = 0; i < 100; ++i)
        QVERIFY(f.appendRow(row(QString::number(1000 + i), "$1.00")));
    f.show();
    // Row rectangles, scroll ranges and key input depend on a window that is really laid out, so
    // the wait comes before any of them is used.
    QVERIFY(QTest::qWaitForWindowExposed(&f));
}

// Turns the names in the layout table into widgets, with array members under names such as
// "Label5(0)". An unknown name gives a null pointer, which layout() reports before it uses the
// widget.
QWidget *control(frmBidSheet &f, const QString &name)
{
    const QHash<QString, QWidget *> controls{
        {"lblHeader", f.lblHeader},   {"Label1", f.Label1},
        {"lblFirst", f.lblFirst},     {"lblLast", f.lblLast},
        {"lblCompany", f.lblCompany}, {"Label4", f.Label4},
        {"lblDate", f.lblDate},       {"Label5(0)", f.Label5[0]},
        {"Label5(1)", f.Label5[1]},   {"Label6", f.Label6},
        {"Label5(2)", f.Label5[2]},   {"Label5(3)", f.Label5[3]},
        {"Label5(4)", f.Label5[4]},   {"lstCode", f.lstCode},
        {"lstJob", f.lstJob},         {"lstType", f.lstType},
        {"lstCostPer", f.lstCostPer}, {"lstNum", f.lstNum},
        {"lstTotal", f.lstTotal},     {"cmdBack", f.cmdBack},
        {"imgBack", f.imgBack},       {"cmdTotal", f.cmdTotal},
        {"imgPointer", f.imgPointer}, {"txtTotal", f.txtTotal},
        {"cmdBackTO", f.cmdBackTO},   {"cmdClear", f.cmdClear},
        {"cmdDelete", f.cmdDelete},   {"cmdPrintSheet", f.cmdPrintSheet},
        {"cmdSave", f.cmdSave}};
    return controls.value(name);
}

// Converts each of the four numbers by itself, so the width is the rounded width and not the
// distance between two rounded edges. On the 1024 x 768 screen used below 15 twips make a pixel:
// 1560 twips are 104 pixels.
QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Widgets of other classes, such as the lists, give an empty text, which is why their rows in the
// layout table expect "".
QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text();
    return {};
}

} // namespace

class TestFrmBidSheet : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        // The control's name doubles as the name of the data row, so a failure says which control
        // is out of place.
        const auto add = [](const char *name, const char *text, int l, int t, int w, int h) {
            QTest::newRow(name) << QString(name) << QString::fromUtf8(text)
                                << twipsRect(l, t, w, h);
        };
        add("lblHeader", "Itemized Job Estimate", 2280, 0, 3972, 372);
        add("Label1", "Prepared For:", 0, 480, 1452, 372);
        add("lblFirst", "", 1800, 480, 1812, 372);
        add("lblLast", "", 3840, 480, 2652, 492);
        // This rectangle lies inside that of lblLast, which reaches from 3840 to 6492 twips. The
        // two do not collide on screen because lblCompany stays hidden, as windowAndLook checks.
        add("lblCompany", "", 5160, 480, 852, 372);
        add("Label4", "On", 6720, 480, 492, 372);
        add("Label5(0)", "Job Code", 0, 1200, 1092, 252);
        add("Label5(1)", "Job Description", 1560, 1200, 1812, 252);
        // The trailing space belongs to the caption, and the comparison is exact.
        add("Label6", "Unit Type ", 3840, 1200, 1212, 372);
        add("Label5(2)", "Cost Per Unit", 5280, 1200, 1212, 252);
        add("Label5(3)", "No. of Units", 6600, 1200, 1212, 252);
        add("Label5(4)", "ItemTotal", 7800, 1200, 1092, 252);
        add("lstCode", "", 0, 1560, 1212, 3120);
        add("lstJob", "", 1320, 1560, 2172, 3120);
        add("lstType", "", 3600, 1560, 1572, 3120);
        add("lstCostPer", "", 5280, 1560, 1212, 3120);
        add("lstNum", "", 6600, 1560, 972, 3120);
        add("lstTotal", "", 7680, 1560, 1212, 3120);
        add("cmdBack", "&Back to Work Sheet", 0, 4800, 1932, 348);
        add("imgBack", "", 2040, 4800, 384, 384);
        add("cmdTotal", "&Total Estimate", 5280, 4800, 1452, 372);
        add("imgPointer", "", 6960, 4800, 384, 384);
        add("txtTotal", "", 7560, 4800, 1332, 468);
        add("cmdBackTO", "Back To &Main Form", 0, 5400, 2052, 372);
        add("cmdClear", "&Clear Sheet", 2160, 5400, 1452, 372);
        add("cmdDelete", "&Delete Item", 3840, 5400, 1572, 348);
        add("cmdPrintSheet", "&Print Estimate", 5640, 5400, 1572, 372);
        add("cmdSave", "&Save To File", 7320, 5400, 1572, 348);
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        Sheet sheet;
        QWidget *widget = control(*sheet.form, name);
        QVERIFY(widget);
        // Geometry is relative to the parent, so the expected places only hold for direct children
        // of the canvas.
        QCOMPARE(widget->parentWidget(), sheet.form->canvas());
        QCOMPARE(widget->geometry(), place);
        QCOMPARE(textOf(widget), text);
    }

    // The date at the head carries the regional month name: whatever its
    // script, it is drawn in glyphs, never in empty boxes (glyph 0).
    void dateDrawsInEveryScript_data()
    {
        // For the two right-to-left locales staysItalic is false. The test then makes no demand on
        // the slant either way, and only missing glyphs or lost bold type can fail it.
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<bool>("staysItalic");
        QTest::newRow("en_US") << "en_US" << true;
        QTest::newRow("de_DE") << "de_DE" << true;
        QTest::newRow("ru_RU") << "ru_RU" << true;
        QTest::newRow("ar_EG") << "ar_EG" << false;
        QTest::newRow("he_IL") << "he_IL" << false;
    }
    void dateDrawsInEveryScript()
    {
        QFETCH(QString, localeName);
        QFETCH(bool, staysItalic);
        Sheet sheet;
        // The constructor of Sheet has already loaded the form with the default settings, so the
        // form is loaded once more to write its date with this locale's month name.
        sheet.services.regional = RegionalSettings::fromLocale(QLocale(localeName));
        frmBidSheet &f = sheet.load();
        const QString date = f.lblDate->text();
        // Shapes the text with the label's own font, the way it would be drawn. Glyph runs exist
        // only after a line has been created between beginLayout and endLayout. One text can give
        // several runs with different fonts, since Qt falls back to another font for characters
        // the first one lacks.
        QTextLayout layout(date, f.lblDate->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            QVERIFY2(!run.glyphIndexes().contains(0),
                     qPrintable(date + " in " + run.rawFont().familyName()));
        // Italic stays wherever an italic face holds the script.
        if (staysItalic)
            QVERIFY(f.lblDate->font().italic());
        QVERIFY(f.lblDate->font().bold());
    }

    void windowAndLook()
    {
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        QCOMPARE(f.windowTitle(), QString("BidSheet "));
        QCOMPARE(f.designedSizeTwips(), QSize(9000, 6036));
        // Centred on the 1024 x 768 screen (15360 x 11520 twips) from the outer size.
        const QSize outer = f.outerSizeTwips();
        // The outer size includes the frame and the menu bar or title around the designed area, so
        // it has to be larger in both directions.
        QVERIFY(outer.width() > 9000 && outer.height() > 6036);
        // The division is done in floating point so that an odd difference keeps its half twip
        // until the conversion to pixels: 6119 / 2 gives 3059.5, not 3059.
        QCOMPARE(f.pos(), QPoint(twipsToPixels((15360 - outer.width()) / 2.0f),
                                 twipsToPixels((11520 - outer.height()) / 2.0f)));

        QCOMPARE(f.lblHeader->font().pointSizeF(), 12.0);
        QVERIFY(f.lblHeader->font().bold() && f.lblHeader->font().italic());
        // The alignment is a set of flags that also holds the vertical part, so the test masks out
        // the one it wants instead of comparing the whole value.
        QVERIFY(f.lblHeader->alignment() & Qt::AlignHCenter);
        QVERIFY(f.lblHeader->wordWrap());
        QVERIFY(f.lblFirst->alignment() & Qt::AlignRight);
        for (QLabel *label : {f.Label1, f.lblFirst, f.lblLast, f.Label4, f.lblDate, f.Label6}) {
            QCOMPARE(label->font().pointSizeF(), 7.8);
            QVERIFY(label->font().bold() && label->font().italic());
            QCOMPARE(label->palette().color(QPalette::WindowText), DarkBlue);
        }
        for (QLabel *label : f.Label5)
            QVERIFY(label->font().bold() && label->font().italic());

        // A child of a hidden window never counts as visible. Without show() the check on
        // lblCompany would pass whatever the form did with it.
        f.show();
        QVERIFY(!f.lblCompany->isVisible());
        QVERIFY(f.lblCompany->font().bold() && !f.lblCompany->font().italic());

        for (EstimateColumnView *list :
             {f.lstCode, f.lstJob, f.lstType, f.lstCostPer, f.lstNum, f.lstTotal}) {
            QVERIFY(list->font().bold() && !list->font().italic());
            QCOMPARE(list->palette().color(QPalette::Text), Navy);
            QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        }
        for (QPushButton *button : {f.cmdBack, f.cmdTotal, f.cmdBackTO, f.cmdClear, f.cmdDelete,
                                    f.cmdPrintSheet, f.cmdSave}) {
            QVERIFY(button->font().bold() && button->font().italic());
            QCOMPARE(button->palette().color(QPalette::Button), LightGreyFace);
        }
        QCOMPARE(f.txtTotal->font().pointSizeF(), 9.6);
        QVERIFY(f.txtTotal->font().bold());
        QVERIFY(!f.imgBack->pixmap().isNull() && !f.imgPointer->pixmap().isNull());
    }

    void rules()
    {
        Sheet sheet;
        QList<QPair<QRect, QColor>> found;
        // QLabel and the item views derive from QFrame, so findChildren returns them as well.
        // Comparing the meta-object keeps only plain frames, which are the drawn lines.
        for (QFrame *frame :
             sheet.form->canvas()->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
            if (frame->metaObject() == &QFrame::staticMetaObject)
                found.append({frame->geometry(), frame->palette().color(QPalette::Window)});
        // findChildren lists children in the order they were added to the canvas, and the
        // comparison is by position. The lines must therefore be created in this order: the six of
        // 8880 twips from top to bottom, then the shorter one at 1560.
        QList<QPair<QRect, QColor>> expected;
        for (int y : {0, 360, 960, 1080, 5280, 5880})
            expected.append(
                {QRect(0, twipsToPixels(y), twipsToPixels(8880), 1), y == 360 ? Navy : DarkBlue});
        expected.append({QRect(0, twipsToPixels(1560), twipsToPixels(8040), 1), DarkBlue});
        QCOMPARE(found, expected);
    }

    void menus()
    {
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        QStringList entries;
        // An action without a shortcut gives an empty string after the space, which is why entries
        // such as "E&xport"-style commands without keys end in a blank in the expected list.
        for (QAction *action : f.mnuFile->actions())
            entries << (action->isSeparator()
                            ? QString("-")
                            : action->text() + " " + action->shortcut().toString());
        QCOMPARE(entries,
                 QStringList({"&Open Saved Estimate... ", "-", "&Print Bid Estimate Ctrl+P",
                              "&Export Estimate... ", "-", "&To Main Form Ctrl+T", "-",
                              "&Go Back to Work Sheet Ctrl+G", "-", "E&xit Program Ctrl+X"}));
        QStringList top;
        for (QAction *action : f.menuBar()->actions())
            top << action->text();
        QCOMPARE(top, QStringList({"&File", "&Calculator", "&Help"}));
        // Neither has a submenu, so choosing it in the menu bar triggers the action at once. The
        // navigation test relies on that.
        QVERIFY(!f.mnuCalculator->menu() && !f.mnuHelp->menu());
    }

    void dateLabel_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("shown");
        // The day is padded to two digits: 5 June 1998 reads "June,05 1998", with no space after
        // the comma.
        QTest::newRow("single-digit day") << QDate(1998, 6, 5) << "June,05 1998";
        QTest::newRow("fixed clock") << QDate(2026, 12, 22) << "December,22 2026";
    }
    void dateLabel()
    {
        QFETCH(QDate, today);
        QFETCH(QString, shown);
        // Built without the harness because the clock has to be set before Form_Load runs, and
        // because the label must be seen empty between construction and loading. The form is
        // declared last, so it is destroyed before the services and the navigation it was given.
        FakeServices fake;
        fake.clock.moment.setDate(today);
        Services services = fake.services();
        RecordingNavigation navigation;
        frmBidSheet form(services, navigation);
        QCOMPARE(form.lblDate->text(), QString());
        form.Form_Load();
        QCOMPARE(form.lblDate->text(), shown);
        // A later day changes nothing while the window lives.
        fake.clock.moment = fake.clock.moment.addDays(1);
        QCOMPARE(form.lblDate->text(), shown);
    }

    void appendAndCustomer()
    {
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        // A marker text that no total would produce, so any write to the box by appendRow becomes
        // visible.
        f.txtTotal->setText("typed");
        addRows(f, threeFixtureRows());
        QCOMPARE(f.rows(), threeFixtureRows());
        QCOMPARE(f.lstCostPer->text(2), QString("$0.10"));
        QCOMPARE(f.lstNum->text(1), QString("35.7143"));
        // Appending neither totals nor touches the box.
        QCOMPARE(f.txtTotal->text(), QString("typed"));
        QCOMPARE(f.curBidTotal, Currency());

        // The spaces at the end of the names have to survive, since the labels are expected to
        // hold exactly what was passed in.
        f.setCustomer("Ann ", "Lee  ", "Lee Builders");
        QCOMPARE(f.lblFirst->text(), QString("Ann "));
        QCOMPARE(f.lblLast->text(), QString("Lee  "));
        QCOMPARE(f.lblCompany->text(), QString("Lee Builders"));
        QCOMPARE(f.rows().size(), 3);
    }

    void fullSheetTakesNoMoreRows()
    {
        Sheet sheet;
        // Every row is worth $1.00, so the total shown below, $32,767.00, also gives the number of
        // rows the sheet holds.
        for (int i = 0; i < frmBidSheet::MaxRows; ++i)
            QVERIFY(sheet.form->appendRow(row(QString::number(i), "$1.00")));
        // The refused row must not reach the lists or the sum: the count stays at MaxRows and no
        // extra dollar appears.
        QVERIFY(!sheet.form->appendRow(row("extra", "$1.00")));
        QCOMPARE(sheet.form->lstTotal->count(), frmBidSheet::MaxRows);
        sheet.form->cmdTotal_Click();
        QCOMPARE(sheet.form->txtTotal->text(), QString("$32,767.00"));
    }

    // Each list keeps its own selection and scroll position; only lstCode
    // picks the row the commands act on.
    void listsSelectAndScrollOnTheirOwn()
    {
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        showHundredRows(f);

        const QRect second = f.lstJob->visualRect(f.lstJob->model()->index(1, 0));
        // Item views receive mouse events on their viewport, and visualRect gives viewport
        // coordinates, so the click is sent there and not to the list itself.
        QTest::mouseClick(f.lstJob->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(f.lstJob->selectedRow(), 1);
        QCOMPARE(f.lstCode->selectedRow(), -1);

        f.lstCode->setFocus();
        QTest::keyClick(f.lstCode, Qt::Key_End);
        QCOMPARE(f.lstCode->selectedRow(), 99);
        // Goes from the current entry to its place on screen and back to its text. Row 99 must be
        // found where it is drawn, and the next check asks that the list has scrolled far enough
        // to show it whole.
        QCOMPARE(f.lstCode->indexAt(f.lstCode->visualRect(f.lstCode->currentIndex()).center())
                     .data()
                     .toString(),
                 QString("1099"));
        QVERIFY(f.lstCode->viewport()->rect().contains(
            f.lstCode->visualRect(f.lstCode->currentIndex())));
        QTest::keyClick(f.lstCode, Qt::Key_Up);
        QCOMPARE(f.lstCode->selectedRow(), 98);
        // The other lists neither follow the selection nor scroll.
        QCOMPARE(f.lstJob->selectedRow(), 1);
        QCOMPARE(f.lstTotal->selectedRow(), -1);
        // The point just inside the top left corner still hits row 0, so lstJob did not scroll
        // when lstCode jumped to its end.
        QCOMPARE(f.lstJob->indexAt(QPoint(2, 2)).row(), 0);

        // Row 98 of lstCode is selected here, which is code 1098. After the deletion 99 rows are
        // left and 1099 has moved up to position 98. Row 1 in lstJob lies above the gap, so its
        // selection keeps its number.
        sheet.dialogs().answerOk();
        f.cmdDelete_Click();
        QCOMPARE(f.rows().size(), 99);
        QCOMPARE(f.lstCode->text(98), QString("1099"));
        QCOMPARE(f.lstJob->selectedRow(), 1);
    }

    // A list scrolls on its own, and assistive tools read one entry a row,
    // the list's own column.
    void listsScrollAndReportTheirRows()
    {
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        showHundredRows(f);

        // The scroll bar counts rows and not pixels, so the value 10 brings row 10 to the top.
        f.lstJob->verticalScrollBar()->setValue(10);
        QCOMPARE(f.lstJob->indexAt(QPoint(2, 2)).row(), 10);
        QCOMPARE(f.lstCode->indexAt(QPoint(2, 2)).row(), 0);

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(f.lstJob);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        // The list role alone would not show what a reader gets. The table interface has to report
        // 100 rows and a single column, although the model behind the list has six.
        QVERIFY(list->tableInterface());
        QCOMPARE(list->tableInterface()->rowCount(), 100);
        QCOMPARE(list->tableInterface()->columnCount(), 1);
        QCOMPARE(list->tableInterface()->cellAt(42, 0)->text(QAccessible::Name),
                 QString("Job 1042"));
    }

    void total_data()
    {
        QTest::addColumn<QStringList>("itemTotals");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("empty sheet") << QStringList{} << "$0.00" << qint64(0);
        // The exact sum is 1250.00 + 37.50 + 0.10 = 1287.60. The box shows it with symbol and
        // grouping, while curBidTotal holds it as 12876000 ten-thousandths.
        QTest::newRow("symbol and grouping")
            << QStringList{"$1,250.00", "$37.50", "$0.10"} << "$1,287.60" << qint64(12876000);
    }
    void total()
    {
        QFETCH(QStringList, itemTotals);
        QFETCH(QString, shown);
        QFETCH(qint64, stored);
        Sheet sheet;
        for (const QString &t : itemTotals)
            addRows(*sheet.form, {row("1000", t)});
        // Whatever was typed in the box is not part of the sum and must be replaced by it, even on
        // an empty sheet, where the result is "$0.00" and not an empty box.
        sheet.form->txtTotal->setText("typed");
        QTest::mouseClick(sheet.form->cmdTotal, Qt::LeftButton);
        QCOMPARE(sheet.form->txtTotal->text(), shown);
        QCOMPARE(sheet.form->curBidTotal.tenThousandths(), stored);
        QVERIFY(sheet.dialogs().shown.isEmpty());
    }

    // $100,001,501.05 is wider than the box: it shows "$100,0", never ".00,001,501.05".
    void longTotalShowsItsStart()
    {
        Sheet sheet;
        sheet.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.form.get()));
        addRows(*sheet.form, {row("1000", "$100,000,000.00"), row("1001", "$1,501.05")});
        // With the focus in the box the cursor is live, so this covers the case where the view
        // could follow the cursor to the end of the text.
        sheet.form->txtTotal->setFocus();
        QTest::mouseClick(sheet.form->cmdTotal, Qt::LeftButton);
        QLineEdit *box = sheet.form->txtTotal;
        QCOMPARE(box->text(), QString("$100,001,501.05"));
        // Guards the test's own premise: in a font narrow enough for the whole amount to fit, the
        // checks on the scroll position would prove nothing.
        QVERIFY(box->fontMetrics().horizontalAdvance(box->text()) > box->width());
        QCOMPARE(box->cursorPosition(), 0);
        // The text is scrolled to its start: the cursor stands at the box's left edge.
        const int cursorLeft = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        QVERIFY2(cursorLeft < box->width() / 4, qPrintable(QString::number(cursorLeft)));
    }

    void totalStopsAtBadEntry()
    {
        Sheet sheet;
        addRows(*sheet.form, {row("1000", "$5.00")});
        // Leaves a good total of $5.00 behind, so that the failing run after it has something it
        // could wrongly overwrite.
        sheet.form->cmdTotal_Click();
        addRows(*sheet.form, {row("1001", "$1.00"), row("1002", "Roofing")});
        sheet.form->cmdTotal_Click();

        QCOMPARE(sheet.dialogs().shown.size(), 1);
        const auto shown = sheet.dialogs().shown.first();
        QCOMPARE(shown.kind, Kind::Warning);
        // The message counts rows from 1 for the reader: "Roofing" stands at index 2 and is
        // reported as row 3, together with the text that could not be read.
        QVERIFY2(shown.text.contains("row 3") && shown.text.contains("\"Roofing\""),
                 qPrintable(shown.text));
        // The run that failed had already passed $5.00 and $1.00. Neither the box nor curBidTotal
        // may take the partial $6.00; both keep the last complete total.
        QCOMPARE(sheet.form->txtTotal->text(), QString("$5.00"));
        QCOMPARE(sheet.form->curBidTotal, Currency::fromWhole(5));
    }

    // The box column says which dialog must appear: a plain message when lstCode has no selection,
    // a question when it has one. In the message cases answerOk has no effect, because nothing is
    // asked.
    void deleteItem_data()
    {
        QTest::addColumn<QString>("selectIn");
        QTest::addColumn<bool>("answerOk");
        QTest::addColumn<Kind>("box");
        QTest::addColumn<QList<int>>("rowsLeft");
        QTest::addColumn<QString>("total");
        QTest::newRow("nothing selected")
            << "" << false << Kind::Message << QList<int>{0, 1, 2} << "$7.00";
        // A row highlighted in another list does not count as a choice, so this case must end just
        // like the one with no selection.
        QTest::newRow("selected only in lstJob")
            << "lstJob" << false << Kind::Message << QList<int>{0, 1, 2} << "$7.00";
        QTest::newRow("cancelled")
            << "lstCode" << false << Kind::OkCancel << QList<int>{0, 1, 2} << "$7.00";
        QTest::newRow("row 0 of three")
            << "lstCode" << true << Kind::OkCancel << QList<int>{1, 2} << "$6.00";
    }
    void deleteItem()
    {
        QFETCH(QString, selectIn);
        QFETCH(bool, answerOk);
        QFETCH(Kind, box);
        QFETCH(QList<int>, rowsLeft);
        QFETCH(QString, total);
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        // The totals 1, 2 and 4 give each set of remaining rows its own sum. They also differ from
        // price times count in the later rows, so $7.00 shows that the item totals are added and
        // not worked out anew.
        const QList<EstimateRow> rows{
            pricedRow({"1000", "Siding", "Per Foot", "$1.00", "1", "$1.00"}),
            pricedRow({"1001", "Roofing", "Each", "$2.00", "2", "$2.00"}),
            pricedRow({"1002", "Trim", "Per Yard", "$4.00", "3", "$4.00"})};
        addRows(f, rows);
        if (selectIn == "lstCode")
            f.lstCode->setCurrentRow(0);
        else if (selectIn == "lstJob")
            f.lstJob->setCurrentRow(0);
        QCOMPARE(f.lstCode->selectedRow() < 0, selectIn != "lstCode");
        // An answer is scripted only where a question is due. The check on unscripted below then
        // fails if the form asks something the test did not foresee.
        if (box == Kind::OkCancel)
            answerOk ? sheet.dialogs().answerOk() : sheet.dialogs().answerCancel();

        QTest::mouseClick(f.cmdDelete, Qt::LeftButton);

        QCOMPARE(sheet.dialogs().shown.size(), 1);
        QCOMPARE(sheet.dialogs().unscripted, 0);
        const auto &shown = sheet.dialogs().shown.first();
        QCOMPARE(shown.kind, box);
        if (box == Kind::Message) {
            QCOMPARE(shown.text,
                     QString("You need to highlight the Job Code Number to delete it."));
            QCOMPARE(shown.title, QString("Nothing Selected"));
        } else {
            QCOMPARE(shown.text, QString("Delete current highlighted item?"));
            QCOMPARE(shown.title, QString("Tesk"));
        }

        // The six entries of every row left still stand at one position.
        QList<EstimateRow> expected;
        for (int i : rowsLeft)
            expected << rows[i];
        QCOMPARE(f.rows(), expected);
        // The total is refreshed in every case.
        QCOMPARE(f.txtTotal->text(), total);
        // intDeleteRow keeps the position that was removed, while the selection is dropped, so
        // another press of the button cannot delete the row that moved up.
        if (answerOk) {
            QCOMPARE(f.intDeleteRow, qint16(0));
            QVERIFY(f.lstCode->selectedRow() < 0);
        }
    }

    void deleteTwiceAndDeleteOnlyRow()
    {
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        addRows(f, {row("1000", "$3.00"), row("1001", "$4.00")});
        f.lstCode->setCurrentRow(1);
        // Deletes the last row, so position 1 no longer exists afterwards. intDeleteRow still says
        // 1, and the total falls from $7.00 to $3.00.
        sheet.dialogs().answerOk();
        f.cmdDelete_Click();
        QCOMPARE(f.intDeleteRow, qint16(1));
        QCOMPARE(f.txtTotal->text(), QString("$3.00"));

        // The first deletion left its question in the record. Emptying it makes the count of one
        // below refer to the second press alone, which must find nothing selected and leave the
        // remaining row in place.
        sheet.dialogs().clearShown();
        f.cmdDelete_Click();
        QCOMPARE(sheet.dialogs().shown.size(), 1);
        QCOMPARE(sheet.dialogs().shown.first().title, QString("Nothing Selected"));

        f.lstCode->setCurrentRow(0);
        sheet.dialogs().answerOk();
        f.cmdDelete_Click();
        for (EstimateColumnView *list :
             {f.lstCode, f.lstJob, f.lstType, f.lstCostPer, f.lstNum, f.lstTotal})
            QCOMPARE(list->count(), 0);
        // Deleting the only row totals an empty sheet and shows "$0.00". Clearing the sheet leaves
        // the box empty instead, as clearSheet checks.
        QCOMPARE(f.txtTotal->text(), QString("$0.00"));
        QCOMPARE(f.curBidTotal, Currency());
        QCOMPARE(sheet.dialogs().unscripted, 0);
    }

    void clearSheet_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("answered No") << false;
        QTest::newRow("answered Yes") << true;
    }
    void clearSheet()
    {
        QFETCH(bool, yes);
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        f.setCustomer("Ann", "Lee", "Lee Builders");
        addRows(f, threeFixtureRows());
        // Puts $1,287.60 in the box and in curBidTotal first, so that clearing has a total to
        // remove and refusing has one to keep.
        f.cmdTotal_Click();
        // Scripted ahead of the click, because the question is asked and answered while the click
        // is being handled.
        yes ? sheet.dialogs().answerYes() : sheet.dialogs().answerNo();

        QTest::mouseClick(f.cmdClear, Qt::LeftButton);

        const auto &asked = sheet.dialogs().shown.first();
        QCOMPARE(asked.kind, Kind::YesNo);
        QCOMPARE(asked.text, QString("Are you sure you want to clear the bid sheet?"));
        QCOMPARE(asked.title, QString("Confirm Clear"));
        if (yes) {
            QCOMPARE(sheet.dialogs().shown.size(), 1);
            for (EstimateColumnView *list :
                 {f.lstCode, f.lstJob, f.lstType, f.lstCostPer, f.lstNum, f.lstTotal})
                QCOMPARE(list->count(), 0);
            QCOMPARE(f.txtTotal->text(), QString());
            // No old total may show under an empty table.
            QCOMPARE(f.curBidTotal, Currency());
        } else {
            // Answering No brings a second box that confirms nothing was done; answering Yes
            // brings none after the question.
            QCOMPARE(sheet.dialogs().shown.size(), 2);
            QCOMPARE(sheet.dialogs().shown.at(1).text, QString("Bid Sheet not cleared."));
            QCOMPARE(sheet.dialogs().shown.at(1).title, QString("Action Cancelled"));
            QCOMPARE(f.rows(), threeFixtureRows());
            QCOMPARE(f.txtTotal->text(), QString("$1,287.60"));
            QCOMPARE(f.curBidTotal.tenThousandths(), qint64(12876000));
        }
        // Holds for both answers: clearing empties the rows and the total but leaves the customer
        // and the date in the heading.
        QCOMPARE(f.lblFirst->text(), QString("Ann"));
        QCOMPARE(f.lblLast->text(), QString("Lee"));
        QCOMPARE(f.lblCompany->text(), QString("Lee Builders"));
        QCOMPARE(f.lblDate->text(), QString("December,22 2026"));
    }

    void saveAppendsBlocks()
    {
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        // The accented letter and the padding are there for the byte comparison below: a changed
        // encoding or trimmed names would no longer match the fixture. fromUtf8 decodes the
        // literal, whose é takes two bytes.
        f.setCustomer(QString::fromUtf8("José      "), "Ortiz          ", "Ortiz Homes");
        addRows(f, threeFixtureRows());
        f.cmdTotal_Click();

        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        // The second save, by direct call, must add a second block after the first and not replace
        // it. The file is compared as raw bytes, so line endings count as well.
        f.cmdSave_Click();

        const QByteArray block = fixtureBytes("bidsheet/three_rows.txt");
        QCOMPARE(readFileBytes(sheet.savedFile()), block + block);
        QCOMPARE(sheet.dialogs().shown.size(), 2);
        for (const auto &box : sheet.dialogs().shown) {
            QCOMPARE(box.kind, Kind::Message);
            QCOMPARE(box.text, QString("File saved to disk. You can view it in NotePad."));
            QCOMPARE(box.title, QString("File Saved"));
        }
        // Saving changes nothing on the sheet.
        QCOMPARE(f.rows(), threeFixtureRows());
        QCOMPARE(f.txtTotal->text(), QString("$1,287.60"));
    }

    void saveTakesTheBoxAsItStands()
    {
        Sheet sheet;
        // No rows and no total: saving works on an empty sheet and still writes a block.
        sheet.form->setCustomer("John", "Smith", "");
        sheet.form->cmdSave_Click();
        QCOMPARE(readFileBytes(sheet.savedFile()), fixtureBytes("bidsheet/empty_sheet.txt"));

        // Saving appends, so the first block is removed to let the next check see only what the
        // second save wrote.
        QFile::remove(sheet.savedFile());
        // The sheet has no rows, so a total worked out anew would be zero. The file must instead
        // carry the typed 1500, written as "$1,500.00", while the box keeps the text as typed.
        sheet.form->txtTotal->setText("1500");
        sheet.form->cmdSave_Click();
        QVERIFY(
            readFileBytes(sheet.savedFile()).contains("\r\n\"Total of Bid\",\"$1,500.00\"\r\n"));
        QCOMPARE(sheet.form->txtTotal->text(), QString("1500"));
    }

    void saveFailureIsReported()
    {
        Sheet sheet;
        // A directory that already bears the file's name cannot be opened for writing, which
        // forces the failure without touching any permissions.
        QVERIFY(QDir(sheet.services.dataFolder).mkdir("SaveTesk.txt"));
        addRows(*sheet.form, threeFixtureRows());
        sheet.form->cmdSave_Click();

        QCOMPARE(sheet.dialogs().shown.size(), 1);
        const auto &box = sheet.dialogs().shown.first();
        QCOMPARE(box.kind, Kind::Warning);
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(sheet.savedFile())),
                 qPrintable(box.text));
        // The warning must stand alone: no success text may be shown, and the directory in the way
        // must still be there afterwards.
        QVERIFY(!box.text.contains("File saved"));
        QCOMPARE(box.title, QString("File Not Saved"));
        QVERIFY(QFileInfo(sheet.savedFile()).isDir());
    }

    // The calls column lists what the form asks of the navigation. Returning to the main form
    // hides the window and makes no call. Exit, calculator and help make their call and leave the
    // window visible, since the navigation here only records.
    void navigation_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("staysVisible");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("cmdBack") << "cmdBack" << false << QStringList{"showWorksheet"};
        QTest::newRow("cmdBackTO") << "cmdBackTO" << false << QStringList{};
        QTest::newRow("Ctrl+G") << "Ctrl+G" << false << QStringList{"showWorksheet"};
        QTest::newRow("Ctrl+T") << "Ctrl+T" << false << QStringList{};
        QTest::newRow("Ctrl+X") << "Ctrl+X" << true << QStringList{"endFromBidSheet"};
        QTest::newRow("Calculator") << "mnuCalculator" << true << QStringList{"showCalculator"};
        QTest::newRow("Help") << "mnuHelp" << true << QStringList{"showProgramInformation"};
    }
    void navigation()
    {
        QFETCH(QString, command);
        QFETCH(bool, staysVisible);
        QFETCH(QStringList, calls);
        Sheet sheet;
        frmBidSheet &f = *sheet.form;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Menu shortcuts reach only the active window, so the form is activated before any key is
        // sent.
        f.activateWindow();
        f.txtTotal->setText("typed");
        // With all the text selected and the focus in the box, a Ctrl+X handled by the box would
        // cut "typed" and leave it empty. The last check of this test depends on that.
        f.txtTotal->selectAll();
        f.txtTotal->setFocus();

        // The names pick a button or a menu action; any other command is itself a key sequence,
        // such as "Ctrl+G", and is typed into the focused box.
        if (command == "cmdBack")
            QTest::mouseClick(f.cmdBack, Qt::LeftButton);
        else if (command == "cmdBackTO")
            QTest::mouseClick(f.cmdBackTO, Qt::LeftButton);
        else if (command == "mnuCalculator")
            f.mnuCalculator->trigger();
        else if (command == "mnuHelp")
            f.mnuHelp->trigger();
        else
            QTest::keySequence(f.txtTotal, QKeySequence(command));

        QCOMPARE(f.isVisible(), staysVisible);
        QCOMPARE(sheet.navigation.calls, calls);
        QVERIFY(sheet.dialogs().shown.isEmpty());
        // The menu's shortcuts win over the box's own Ctrl+X.
        QCOMPARE(f.txtTotal->text(), QString("typed"));
    }
};

// The form is a widget, so this test needs a full application object, unlike the test of the table
// model.
QTEST_MAIN(TestFrmBidSheet)
#include "test_frmbidsheet.moc"
