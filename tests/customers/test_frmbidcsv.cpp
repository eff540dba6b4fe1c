/*
 * Drives the customer form's CSV export and import from the File menu and checks three things: the
 * dialogs shown, the spreadsheet written or read, and the bytes of Customer.bid afterwards. A test
 * writes a customer file, loads the form over it, queues answers for the scripted dialogs and then
 * triggers the menu action. The import preview is a real modal window, so a handler that presses
 * its buttons has to be registered before the trigger. Scripted dialogs are logged in
 * fake.dialogs.shown, and the preview does not count there.
 */
#include "customerbytes.h"
#include "customers/frmbid.h"
#include "customers/frmimportcustomers.h"
#include "platform/texttablemodel.h"
#include "support/modalbox.h"
#include "support/testfiles.h"
#include "support/windowharness.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace {

using Kind = ScriptedDialogs::Kind;

struct Harness : WindowHarness<frmBid> {
    explicit Harness(const QByteArray &contents) { writeFile(path(), contents); }
    QString path() const { return services.dataFolder + QStringLiteral("/Customer.bid"); }
    QString spreadsheet() const { return services.dataFolder + QStringLiteral("/sheet.csv"); }
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto &box : fake.dialogs.shown)
            texts.append(box.text);
        return texts;
    }
};

// Values go in by field position and those left off are blank: seventh is the state, so Bolt has
// NY and Acme has none. The highest ID is 200, which is why imported customers start at 300.
const QByteArray TwoCustomers = recordBytes({"100", "Acme", "Smith", "Jo"}) +
                                recordBytes({"200", "Bolt", "Jones", "Al", "", "", "NY"});

// What the preview shows, row by row: its note and whether it is stored.
QStringList previewNotes(frmImportCustomers &box)
{
    // An accepted row with nothing to remark on comes out as a bare "+ ", so the mark and the note
    // can be checked in one string.
    QStringList notes;
    TextTableModel *model = box.model();
    for (int row = 0; row < model->rowCount(); ++row)
        notes.append((model->isOpenable(row) ? QStringLiteral("+ ") : QStringLiteral("- ")) +
                     model->index(row, 1).data().toString());
    return notes;
}

} // namespace

// Each slot builds its own Harness, so no form, queued answer or customer file carries over from
// one test to the next.
class TestFrmBidCsv : public QObject {
    Q_OBJECT
private slots:
    void menuEntriesStandInTheFileMenu();
    void exportWritesTheFileAndSaysSo();
    void exportFailureGivesTheFileMessage();
    void importShowsEveryRowAndStoresTheAcceptedOnes();
    void importCancelWritesNothing();
    void longFieldsLeftOutWhenNotAgreed();
    void unreadableFilesGiveTheFileMessage();
};

void TestFrmBidCsv::menuEntriesStandInTheFileMenu()
{
    Harness h(TwoCustomers);
    frmBid &form = h.load();
    QStringList captions;
    // Separators are actions too and have no text, so they appear as empty strings and their
    // places are checked along with the captions.
    for (QAction *action : form.mnuFile->actions())
        captions.append(action->text());
    QCOMPARE(captions, (QStringList{"&Print Customer Information", "", "Export C&ustomers...",
                                    "&Import Customers...", "", "E&xit"}));
    QVERIFY(form.mnuFileExportCustomers->shortcut().isEmpty());
}

void TestFrmBidCsv::exportWritesTheFileAndSaysSo()
{
    // The third record's ID starts with an asterisk, which marks it deleted. It must not be
    // exported, so the message counts 2 customers and the file ends with Bolt's row.
    Harness h(TwoCustomers + recordBytes("*00", "Gone"));
    frmBid &form = h.load();
    const QString out = h.services.dataFolder + QStringLiteral("/out.csv");
    h.dialogs().answerFile(out);
    form.mnuFileExportCustomers->trigger();
    // The first entry is the file chooser, whose text is the suggested path, and the second is the
    // closing message.
    QCOMPARE(h.fake.dialogs.shown.size(), 2);
    QCOMPARE(h.fake.dialogs.shown[0].kind, Kind::SaveFile);
    QCOMPARE(h.fake.dialogs.shown[0].text,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                 QStringLiteral("/Customers.csv"));
    QCOMPARE(h.fake.dialogs.shown[1].text,
             QStringLiteral("2 customers were written to %1.").arg(QDir::toNativeSeparators(out)));
    const QByteArray csv = readFileBytes(out);
    // The literal is split after the byte order mark because a hex escape takes in every hex digit
    // that follows: joined up, the C of Customer would become part of \xBF.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"
                           "Customer ID#,Company,"));
    // Ten fields make nine commas, so blank fields still hold their places. The padding of the
    // stored record is gone.
    QVERIFY(csv.endsWith("\r\n200,Bolt,Jones,Al,,,NY,,,\r\n"));

    // Cancel in the chooser writes nothing and says nothing.
    h.fake.dialogs.clearShown();
    // The first export left this file behind. Unless it is removed, the check below could not tell
    // whether the cancelled run wrote anything.
    QFile::remove(out);
    form.mnuFileExportCustomers->trigger();
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
    QVERIFY(!QFile::exists(out));
}

void TestFrmBidCsv::exportFailureGivesTheFileMessage()
{
    Harness h(TwoCustomers);
    frmBid &form = h.load();
    // The folder in this path is never created, so the file cannot be opened for writing.
    const QString out = h.services.dataFolder + QStringLiteral("/missing/out.csv");
    h.dialogs().answerFile(out);
    form.mnuFileExportCustomers->trigger();
    QCOMPARE(h.fake.dialogs.shown.last().kind, Kind::Warning);
    // Only the text up to the colon is compared, as the reason after it is not fixed here. The
    // whole message is printed if the check fails.
    QVERIFY2(
        h.fake.dialogs.shown.last().text.startsWith(
            QStringLiteral("The file %1 cannot be written: ").arg(QDir::toNativeSeparators(out))),
        qPrintable(h.fake.dialogs.shown.last().text));
}

void TestFrmBidCsv::importShowsEveryRowAndStoresTheAcceptedOnes()
{
    Harness h(TwoCustomers);
    frmBid &form = h.load();
    // Semicolons separate the columns, their order differs from the record's, and Notes is no
    // customer field. The four rows are, in turn, a state that is too long, a row with no name at
    // all, a character the file cannot hold, and a row with a last name but no company, which is
    // enough to be accepted.
    writeFile(h.spreadsheet(), "Last Name;Company;State;Notes\n"
                               "Brown;Cedar Co;California;x\n"
                               ";;;no name\n"
                               "\xC3\x98stby;\xCE\xA9 Ltd;NY;\n"
                               "Green;;TX;\n");
    // The Yes answers the question about storing cut fields, which comes up because California
    // does not fit the state field.
    h.dialogs().answerFile(h.spreadsheet()).answerYes();
    QStringList notes;
    QString summary;
    // A failed check in here only leaves the lambda, not the test. What it gathers is compared
    // after the trigger returns, so a preview that never opened fails there with empty notes.
    whenModalOpens([&](QWidget *box) {
        auto *preview = qobject_cast<frmImportCustomers *>(box);
        QVERIFY(preview);
        notes = previewNotes(*preview);
        summary = preview->lblSummary->text();
        // The preview's record fields start at column 2, so field 0, the ID, is in column 2 and
        // field 6, the state, in column 8. The ID is 200 + 100 = 300, and California is already
        // shown cut to Ca.
        QCOMPARE(preview->model()->index(0, 2).data().toString(), QStringLiteral("300"));
        QCOMPARE(preview->model()->index(0, 8).data().toString(), QStringLiteral("Ca"));
        preview->cmdOK->click();
    });
    form.mnuFileImportCustomers->trigger();
    QCOMPARE(notes, (QStringList{
                        "+ Stored cut, if you agree: State longer than the file holds",
                        "- Refused: no company, last or first name",
                        QStringLiteral("- Refused: Company holds \u201C\u03A9\u201D, which the "
                                       "file cannot hold"),
                        "+ ",
                    }));
    QVERIFY(summary.contains(QStringLiteral("4 rows read")));
    QVERIFY(summary.contains(QStringLiteral("2 will be added as new customers, 2 refused")));
    // New records are appended behind the untouched old ones. The refused rows use up no ID: Green
    // is the fourth row read but gets 400, right after 300.
    QCOMPARE(readFileBytes(h.path()),
             TwoCustomers + recordBytes({"300", "Cedar Co", "Brown", "", "", "", "Ca"}) +
                 recordBytes({"400", "", "Green", "", "", "", "TX"}));
    QCOMPARE(h.fake.dialogs.shown.last().text,
             QStringLiteral("2 customers were added to the customer file."));
    // The first customer added is on the form.
    QCOMPARE(form.Text1[0]->text(), QStringLiteral("300       "));
    QVERIFY(form.cmdNext->isEnabled());
}

void TestFrmBidCsv::importCancelWritesNothing()
{
    Harness h(TwoCustomers);
    frmBid &form = h.load();
    writeFile(h.spreadsheet(), "Company\nCedar Co\n");
    h.dialogs().answerFile(h.spreadsheet());
    whenModalOpens(
        [](QWidget *box) { qobject_cast<frmImportCustomers *>(box)->cmdCancel->click(); });
    form.mnuFileImportCustomers->trigger();
    QCOMPARE(readFileBytes(h.path()), TwoCustomers);
    // The one dialog is the file chooser: after Cancel in the preview there is neither a question
    // nor a closing message.
    QCOMPARE(h.fake.dialogs.shown.size(), 1);
}

void TestFrmBidCsv::longFieldsLeftOutWhenNotAgreed()
{
    Harness h(TwoCustomers);
    frmBid &form = h.load();
    // The City of the first row is too long for its field, while the second row fits as it is.
    writeFile(h.spreadsheet(), "Company,City\nCedar Co,A City Far Too Long For It\nOak Co,Rome\n");
    h.dialogs().answerFile(h.spreadsheet()).answerNo();
    whenModalOpens([](QWidget *box) { qobject_cast<frmImportCustomers *>(box)->cmdOK->click(); });
    form.mnuFileImportCustomers->trigger();
    // Entry 0 is the file chooser. The question comes only after OK in the preview.
    QCOMPARE(h.fake.dialogs.shown[1].kind, Kind::YesNo);
    QCOMPARE(h.fake.dialogs.shown[1].text,
             QStringLiteral("1 of these customers have a field longer than the customer file "
                            "holds. Store them cut as shown? (No leaves them out.)"));
    // Cedar Co is left out whole, and its ID goes to the next row: Oak Co is stored as 300, not
    // 400.
    QCOMPARE(readFileBytes(h.path()),
             TwoCustomers + recordBytes({"300", "Oak Co", "", "", "", "Rome"}));
}

void TestFrmBidCsv::unreadableFilesGiveTheFileMessage()
{
    Harness h(TwoCustomers);
    frmBid &form = h.load();
    const QString missing = h.services.dataFolder + QStringLiteral("/none.csv");
    h.dialogs().answerFile(missing);
    form.mnuFileImportCustomers->trigger();
    QCOMPARE(h.fake.dialogs.shown.last().text,
             QStringLiteral("The file %1 cannot be read: there is no such file.")
                 .arg(QDir::toNativeSeparators(missing)));

    // The file can be opened, but its first row is data instead of field names, so the columns
    // cannot be matched and the import stops with a warning.
    writeFile(h.spreadsheet(), "100,Acme\n");
    h.dialogs().answerFile(h.spreadsheet());
    form.mnuFileImportCustomers->trigger();
    QCOMPARE(h.fake.dialogs.shown.last().kind, Kind::Warning);
    QVERIFY(h.fake.dialogs.shown.last().text.contains(
        QStringLiteral("cannot be read: its first row does not name the customer fields")));
    QCOMPARE(readFileBytes(h.path()), TwoCustomers);
}

QTEST_MAIN(TestFrmBidCsv)
#include "test_frmbidcsv.moc"
