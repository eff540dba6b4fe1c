/*
 * These tests put damaged, odd or unreachable files into a data folder, start the whole program on
 * it and check what the user is told and which bytes are on the disk afterwards. A test plants its
 * files before startProgram, because the program reads and locks the folder as it starts, then
 * works the real forms by their buttons. Scripted dialogs supply the answers and record the
 * messages. Full disks, failing syncs and files that cannot be cut back are imitated by helpers
 * that act only for part of a test. Most checks compare whole files, so a stray byte counts as a
 * failure.
 */
#include "bidsheet/frmbidsheet.h"
#include "bidsheet/savedbidfile.h"
#include "customers/customerbytes.h"
#include "customers/customerfile.h"
#include "customers/frmbid.h"
#include "doubles/fakelauncher.h"
#include "doubles/fakeservices.h"
#include "doubles/recordedsyncs.h"
#include "help/frmabouthelp.h"
#include "help/frmbidhelp.h"
#include "help/helptext.h"
#include "platform/registry/systemregistry.h"
#include "shell/datafolderlock.h"
#include "shell/program.h"
#include "support/filesizelimit.h"
#include "support/fixtures.h"
#include "support/modalbox.h"
#include "support/readonlyfile.h"
#include "support/testfiles.h"
#include "worksheet/frmworksheet.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextEdit>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

namespace {

QByteArray badInputFixture(const QString &name)
{
    return fixtureBytes(QStringLiteral("badinput/") + name);
}

// The seed fixes the bytes, so a row that fails can be run again with the same noise.
QByteArray randomBytes(int length, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(length, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Two records of 155 bytes, 310 in all. Tests rely on the details: the first ID is 100, the
// company starts at byte 10 of a record, and the second customer has no state.
QByteArray twoCustomers()
{
    return recordBytes(
               {"100", "Acme Builders", "Smith", "Anna", "1 Main St", "Springfield", "IL"}) +
           recordBytes({"200", "Brick & Co", "Jones", "Bob"});
}

// A window that deletes itself later waits for an event loop to do so, and a test function does
// not return to one between its steps. Sending just the deferred deletions removes such windows at
// once.
void discardClosedWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A read that waits on a pipe never returns to the test: after a while the
// test run ends with the reason instead of sitting out the whole time limit.
class HangGuard {
public:
    // The thread looks at the flag 200 times, 100 ms apart, so the limit is about 20 seconds. It
    // keeps the pointer to the text, not a copy, so the text must outlive the guard.
    explicit HangGuard(const char *what)
        : m_watch([this, what] {
              for (int i = 0; i < 200 && !m_done; ++i)
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              if (!m_done) {
                  std::fprintf(stderr, "FAIL: hung on %s\n", what);
                  // Ends the process at once, without destructors: the main thread is stuck and
                  // could not take part in an orderly exit.
                  std::_Exit(1);
              }
          })
    {
    }
    ~HangGuard()
    {
        // The flag must be set before the join. Otherwise the join would wait out the full time
        // and the thread would then end a test run that had passed. The wait is at most about one
        // 100 ms sleep.
        m_done = true;
        m_watch.join();
    }

private:
    std::atomic<bool> m_done{false};
    // Declared after the flag, since members are built in that order and the thread reads the flag
    // as soon as it starts.
    std::thread m_watch;
};

// What a folder holds, name by name: bytes and time of last change.
QMap<QString, QByteArray> folderState(const QString &folder)
{
    QMap<QString, QByteArray> state;
    // Hidden and system entries are included so that lock files, pipes and links leading nowhere
    // are seen too.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Only regular files are read. Opening a pipe here could block, so whatever is not a file
        // is entered under the same fixed word. The time is added so that a rewrite with identical
        // bytes still shows as a change.
        state.insert(info.filePath(),
                     (info.isFile() ? readFileBytes(info.filePath()) : QByteArray("folder")) +
                         QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    }
    return state;
}

QString errnoText(int code)
{
    return qt_error_string(code);
}

} // namespace

// Each test gets its own fakes, and with them its own data folder, from init. The program, its
// registry and the launcher are held here because the program is given bare pointers to the last
// two and must be gone before they are.
class TestBadInput : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FakeServices> fakes;
    std::unique_ptr<Program> program;
    // Replaced by each startProgram, so a program still using the old one has to be reset before a
    // second start within a test.
    std::unique_ptr<Registry> registry;
    FakeLauncher launcher; // finds no file and fails every start

    QString dataPath(const QString &name) const
    {
        return QDir(fakes->folder.path()).filePath(name);
    }
    QString customerPath() const { return dataPath(QStringLiteral("Customer.bid")); }

    // An empty argument stands for the folder of the fakes. The registry is made for the same
    // folder the program gets, so a planted export is found in both cases. The start may already
    // have ended the program, so a caller that expects a failure checks hasEnded.
    void startProgram(const QString &dataFolder = {})
    {
        Services services = fakes->services();
        if (!dataFolder.isEmpty())
            services.dataFolder = dataFolder;
        registry = makeSystemRegistry(services.dataFolder);
        services.registry = registry.get();
        launcher.startSucceeds = false;
        services.launcher = &launcher;
        program = std::make_unique<Program>(services);
        program->start();
    }

    // Every string contains the empty one, so warned(QString()) asks whether there was any warning
    // at all. Messages of another kind do not count.
    bool warned(const QString &part) const
    {
        for (const ScriptedDialogs::Shown &box : fakes->dialogs.shown) {
            if (box.kind == ScriptedDialogs::Kind::Warning && box.text.contains(part))
                return true;
        }
        return false;
    }

    // The program goes on: a customer appended now lands whole at the end.
    void checkStillStores(const QByteArray &before)
    {
        // The caller passes the bytes as they were before, and these must still stand unchanged at
        // the start of the file.
        frmBid &form = *program->customerForm();
        form.cmdAdd->click();
        form.Text1[1]->setText(QStringLiteral("Newco"));
        form.cmdSave->click();
        const QByteArray after = readFileBytes(customerPath());
        QCOMPARE(after.left(before.size()), before);
        // Rounds the old size up to whole records, since the new one must start on a record
        // boundary. 1000 bytes give 1154 / 155 = 7, so the record starts at 1085 and the file ends
        // at 1240. An empty file gives 0.
        const qint64 whole = (before.size() + 154) / 155 * 155;
        QCOMPARE(after.size(), whole + 155);
        // The company takes 20 bytes after the 10 of the ID and is filled up with spaces.
        QCOMPARE(after.mid(whole + 10, 20), QByteArray("Newco").leftJustified(20, ' '));
    }

private slots:
    void init()
    {
        fakes = std::make_unique<FakeServices>();
        // The launcher outlives the single test, so its list would otherwise carry over.
        launcher.started.clear();
    }

    // The order matters: the program goes first, then the windows it closed, and only then the
    // registry and the fakes that they may still use.
    void cleanup()
    {
        program.reset();
        discardClosedWindows();
        registry.reset();
        fakes.reset();
    }

    // An empty start text beside non-empty bytes means that the row expects nothing definite in
    // the ID box. Only for the empty file does it mean an empty box.
    void oddCustomerFilesOpenAndKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("startsOn"); // the ID box at start-up

        QTest::newRow("partial last record")
            << badInputFixture(QStringLiteral("customer-partial.bid"))
            << QStringLiteral("100       ");
        QTest::newRow("zero bytes long") << QByteArray() << QString();
        // Zero bytes are not a deletion mark: the records count as customers, and the ID box shows
        // ten zero characters.
        QTest::newRow("full of zero bytes") << QByteArray(3 * 155, '\0') << QString(10, QChar(0));
        // 1000 bytes are six whole records and 70 bytes over.
        QTest::newRow("random bytes") << randomBytes(1000, 7) << QString();
        QByteArray deleted = twoCustomers();
        // An asterisk as a record's first byte marks it deleted, so with both marked there is no
        // customer to show.
        deleted[0] = '*';
        deleted[155] = '*';
        QTest::newRow("every record deleted") << deleted << QString();
    }

    void oddCustomerFilesOpenAndKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, startsOn);
        writeFile(customerPath(), bytes);
        startProgram();
        frmBid &form = *program->customerForm();
        QVERIFY(!program->hasEnded());
        // Skips the rows with no definite expectation, here the random bytes and the deleted
        // records.
        if (!startsOn.isEmpty() || bytes.isEmpty())
            QCOMPARE(form.Text1[0]->text(), startsOn);

        // Browsing, and a delete answered Cancel, change nothing.
        for (QPushButton *button : {form.cmdNext, form.cmdNext, form.cmdNext, form.cmdPrevious,
                                    form.cmdPrevious, form.cmdLast, form.cmdFirst, form.cmdNext})
            button->click();
        fakes->dialogs.answerCancel();
        form.cmdDelete->click();
        QCOMPARE(readFileBytes(customerPath()), bytes);
        QCOMPARE(fakes->dialogs.unscripted, 0);
        QVERIFY(!warned(QString()));

        // Done last because it changes the file. Up to here the bytes had to stay as planted.
        checkStillStores(bytes);
        QVERIFY(!warned(QString()));
    }

    // Asterisks are replaced in the noise so that no record can count as deleted. Five clicks on
    // Next must show five different customers, so from the first record Next has to come round to
    // it again after the last.
    void randomRecordsBrowseWhole()
    {
        // Every record of a file of noise is reached in turn and shown whole.
        const QByteArray bytes = randomBytes(5 * 155, 11).replace('*', '+');
        writeFile(customerPath(), bytes);
        startProgram();
        frmBid &form = *program->customerForm();
        QSet<QString> seen;
        for (int i = 0; i < 5; ++i) {
            form.cmdNext->click();
            // The field keeps its full width of 14 characters, whatever bytes it holds.
            QCOMPARE(form.Text1[8]->text().size(), 14);
            seen.insert(form.customerTexts().join(u'|'));
        }
        QCOMPARE(seen.size(), 5);
        QCOMPARE(readFileBytes(customerPath()), bytes);
    }

    // The second column tells two stages apart: the folder could not be locked, or it was locked
    // and the customer file could not be opened.
    void unopenableCustomerFileEndsWithAMessage_data()
    {
        QTest::addColumn<QString>("setup");
        // Where not even the folder can be locked, that is what the message says.
        QTest::addColumn<QString>("said");
        const QString unopened = QStringLiteral("cannot be opened");
        const QString unlocked = QStringLiteral("cannot lock the data folder");
        QTest::newRow("read-only") << QStringLiteral("read-only") << unopened;
        QTest::newRow("folder missing") << QStringLiteral("folder missing") << unlocked;
        QTest::newRow("data folder is a file") << QStringLiteral("folder is a file") << unlocked;
        QTest::newRow("customer file is a folder")
            << QStringLiteral("file is a folder") << unopened;
    }

    void unopenableCustomerFileEndsWithAMessage()
    {
        QFETCH(QString, setup);
        QFETCH(QString, said);
        const QByteArray bytes = twoCustomers();
        QString folder = fakes->folder.path();
        // Declared outside the branches so that the file stays read-only until the test ends, not
        // just until the branch does.
        std::unique_ptr<ReadOnlyFile> readOnly;
        if (setup == QLatin1String("read-only")) {
            writeFile(customerPath(), bytes);
            readOnly = std::make_unique<ReadOnlyFile>(customerPath());
            if (!readOnly->effective())
                QSKIP("running as root where the immutable flag cannot be set, so no file can be "
                      "made read-only");
        } else if (setup == QLatin1String("folder missing")) {
            folder = dataPath(QStringLiteral("gone"));
        } else if (setup == QLatin1String("folder is a file")) {
            folder = dataPath(QStringLiteral("plain"));
            writeFile(folder, bytes);
        } else {
            // A folder under the customer file's name: the data folder can still be locked, but
            // there is no file to open.
            QVERIFY(QDir(folder).mkdir(QStringLiteral("Customer.bid")));
        }

        startProgram(folder);
        QVERIFY2(warned(said), "no message names the failure");
        // The customer file is named in each row, also where the lock was what failed.
        QVERIFY(warned(QStringLiteral("Customer.bid")));
        QVERIFY(program->hasEnded());
        QCOMPARE(fakes->programEnd.ends, 1);
        discardClosedWindows();
        if (setup == QLatin1String("read-only")) {
            QCOMPARE(readFileBytes(customerPath()), bytes);
        } else if (setup == QLatin1String("folder is a file")) {
            QCOMPARE(readFileBytes(folder), bytes);
        } else if (setup == QLatin1String("folder missing")) {
            // The program must not create a data folder it was told to use and did not find.
            QVERIFY(!QFileInfo::exists(folder));
        }
    }

    // An append that runs out of room must be taken back completely, and the form must keep the
    // customer so that Save can be tried again.
    void fullDiskLeavesTheCustomerFileWhole()
    {
        const QByteArray bytes = twoCustomers();
        writeFile(customerPath(), bytes);
        startProgram();
        frmBid &form = *program->customerForm();
        form.cmdAdd->click();
        form.Text1[1]->setText(QStringLiteral("No Room Ltd"));
        {
            // Room for half a record.
            FileSizeLimit limit(bytes.size() + 80);
            if (!limit.set())
                QSKIP("the file size limit cannot be set here, so a full disk cannot be simulated");
            form.cmdSave->click();
        }
        QVERIFY(warned(QStringLiteral("cannot be written")));
        // The limit let 80 of the 155 bytes through, so equal bytes mean that the part already
        // written was cut off again.
        QCOMPARE(readFileBytes(customerPath()), bytes);

        // With room again the customer still on the form is stored whole, and
        // nothing left over from the failed write lands anywhere.
        fakes->dialogs.clearShown();
        form.cmdSave->click();
        QVERIFY(!warned(QString()));
        const QByteArray after = readFileBytes(customerPath());
        // One record more, not two: the failed attempt left nothing that the second could land
        // behind.
        QCOMPARE(after.size(), bytes.size() + 155);
        QCOMPARE(after.left(bytes.size()), bytes);
        QCOMPARE(after.mid(bytes.size() + 10, 20),
                 QByteArray("No Room Ltd").leftJustified(20, ' '));
        form.cmdFirst->click();
        form.Text1[1]->setText(QStringLiteral("Acme Renamed"));
        form.cmdUpdate->click();
        const QByteArray updated = readFileBytes(customerPath());
        QCOMPARE(updated.size(), after.size());
        // Updating the first customer may touch bytes 0 to 154 only.
        QCOMPARE(updated.mid(155), after.mid(155));
    }

    // The estimate is added to a file that already holds one. The first attempt breaks off and the
    // second goes through, and the earlier text must survive both.
    void fullDiskDuringSaveToFileKeepsTheSavedFile()
    {
        writeFile(customerPath(), twoCustomers());
        const QString savedPath = dataPath(QStringLiteral("SaveTesk.txt"));
        const QByteArray earlier =
            "\"First Name \",\"Last Name \"\r\n\"End of record\"\r\n\r\n\r\n";
        writeFile(savedPath, earlier);
        startProgram();
        program->customerForm()->cmdSend->click();
        frmBidSheet &bids = program->bidSheet();
        bids.appendRow({"1000", "Painting", "Per Foot", "$1.00", "2", "$2.00"});
        {
            // Leaves 100 bytes beyond the earlier text, less than the estimate takes, so the write
            // fails part-way and not at its start.
            FileSizeLimit limit(earlier.size() + 100);
            if (!limit.set())
                QSKIP("the file size limit cannot be set here, so a full disk cannot be simulated");
            bids.cmdSave->click();
        }
        QCOMPARE(readFileBytes(savedPath), earlier);
        QCOMPARE(fakes->dialogs.shown.last().title, QStringLiteral("File Not Saved"));
        QVERIFY(fakes->dialogs.shown.last().text.contains(QStringLiteral("SaveTesk.txt")));

        bids.cmdSave->click();
        QCOMPARE(fakes->dialogs.shown.last().title, QStringLiteral("File Saved"));
        const QByteArray saved = readFileBytes(savedPath);
        // The new estimate goes behind the old one and does not replace it.
        QVERIFY(saved.startsWith(earlier));
        QVERIFY(saved.contains("\"1000\",\"Painting\""));
        QCOMPARE(readFileBytes(customerPath()), twoCustomers());
    }

    void oddJobTitleFilesLoadAndTakeNewTitles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("titles"); // as loaded, before any is added

        // A quoted title runs to the next quote, even across a line end. The first one therefore
        // closes at the quote before Drywall and takes the line end with it. The rest of that line
        // is dropped, and Roofing is read as usual.
        QTest::newRow("unbalanced quote inside")
            << QByteArray("\"Painting\r\n\"Drywall\"\r\n\"Roofing\"\r\n")
            << QStringList{"Painting\r\n", "Roofing"};
        // With no closing quote the title runs to the end of the file, line end included.
        QTest::newRow("unbalanced quote at the end") << QByteArray("\"Painting\"\r\n\"Roofing\r\n")
                                                     << QStringList{"Painting", "Roofing\r\n"};
        QTest::newRow("unbalanced quote, no line end")
            << QByteArray("\"Painting\"\r\n\"Roofing") << QStringList{"Painting", "Roofing"};
        const QString longTitle(100 * 1024, u'W');
        // The second line has no quotes and is still taken as a title.
        QTest::newRow("100 KB line") << "\"" + longTitle.toLatin1() + "\"\r\nDrywall\r\n"
                                     << QStringList{longTitle, "Drywall"};
        QTest::newRow("no final line end")
            << QByteArray("\"Painting\"\r\n\"Drywall\"") << QStringList{"Painting", "Drywall"};
        // Each byte becomes one character. C3 A9 would be a single letter in UTF-8 but gives two
        // here, and 81 and 8D, which Windows-1252 leaves unassigned, become the characters with
        // the same numbers.
        QTest::newRow("not Windows-1252 text")
            << QByteArray("\"Caf\xC3\xA9\"\r\n\"Odd\x81\x8D\"\r\n")
            << QStringList{QStringLiteral("Caf\u00C3\u00A9"), QStringLiteral("Odd\u0081\u008D")};
    }

    // Reads each odd file, uses its first title in an estimate, adds a title and reads the file
    // again. The added title must come back as one of its own even behind an unclosed quote or a
    // missing line end.
    void oddJobTitleFilesLoadAndTakeNewTitles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, titles);
        const QString titlePath = dataPath(QStringLiteral("JobTitle.bid"));
        writeFile(titlePath, bytes);
        writeFile(customerPath(), twoCustomers());
        startProgram();
        program->showWorksheet();
        frmWorkSheet *sheet = program->loadedWorksheet();
        QStringList loaded;
        for (int i = 0; i < sheet->cboJob->count(); ++i)
            loaded << sheet->cboJob->itemText(i);
        QCOMPARE(loaded, titles);

        // The first title prices and travels like any other; a text box holds
        // at most 32,767 characters, so a longer title arrives cut there.
        sheet->cmdAdd_Click();
        sheet->cmdBid_Click();
        QCOMPARE(program->bidSheet().rowCount(), 1);
        QCOMPARE(program->bidSheet().rows().first().job, titles.first().left(32767));

        // The answer is queued before the click because the dialog asks for it during the click.
        fakes->dialogs.answerText(QStringLiteral("Tile Setting"));
        sheet->cmdTitle_Click();
        QCOMPARE(sheet->cboJob->itemText(sheet->cboJob->count() - 1),
                 QStringLiteral("Tile Setting"));

        // Read again from the file, the added title is there, last.
        sheet->close();
        // The closed worksheet has to be deleted first, so that the next showWorksheet builds a
        // new one and reads the file again.
        discardClosedWindows();
        program->showWorksheet();
        sheet = program->loadedWorksheet();
        QCOMPARE(sheet->cboJob->count(), titles.size() + 1);
        QCOMPARE(sheet->cboJob->itemText(titles.size()), QStringLiteral("Tile Setting"));
        // Adding a title only appends: the odd bytes before it are neither repaired nor rewritten.
        QVERIFY(readFileBytes(titlePath).startsWith(bytes));
        QVERIFY(!warned(QString()));
        QCOMPARE(readFileBytes(customerPath()), twoCustomers());
    }

    // Bytes 81, 8D and 90 have no character in Windows-1252. They must pass through the title
    // list, the worksheet and the bid sheet and be written as the same three bytes, not as
    // question marks.
    void titlesNotInTheCodePageGoToTheSavedFileAsTheyCame()
    {
        writeFile(dataPath(QStringLiteral("JobTitle.bid")), "\"Odd\x81\x8D\x90\"\r\n");
        writeFile(customerPath(), twoCustomers());
        startProgram();
        program->showWorksheet();
        frmWorkSheet *sheet = program->loadedWorksheet();
        sheet->cmdAdd_Click();
        sheet->cmdBid_Click();
        program->bidSheet().cmdSave->click();
        QVERIFY(readFileBytes(dataPath(QStringLiteral("SaveTesk.txt")))
                    .contains("\"1000\",\"Odd\x81\x8D\x90\""));
    }

    // A folder stands where the title file should be, so both reading it and adding to it fail.
    // Each failure must be told by name, and a title that was not stored must not appear in the
    // list.
    void jobTitleFileAsAFolderGivesMessages()
    {
        QVERIFY(QDir(fakes->folder.path()).mkdir(QStringLiteral("JobTitle.bid")));
        writeFile(customerPath(), twoCustomers());
        startProgram();
        program->showWorksheet();
        frmWorkSheet *sheet = program->loadedWorksheet();
        QVERIFY(warned(QStringLiteral("JobTitle.bid")));
        QCOMPARE(sheet->cboJob->count(), 0);

        fakes->dialogs.clearShown();
        fakes->dialogs.answerText(QStringLiteral("Tile Setting"));
        sheet->cmdTitle_Click();
        QVERIFY(warned(QStringLiteral("JobTitle.bid")));
        QCOMPARE(sheet->cboJob->count(), 0);
        // The folder must not be removed to make way for a file.
        QVERIFY(QFileInfo(dataPath(QStringLiteral("JobTitle.bid"))).isDir());

        // Without a title the item is refused, not priced.
        fakes->dialogs.clearShown();
        sheet->cmdAdd_Click();
        QCOMPARE(fakes->dialogs.shown.size(), 1);
        QCOMPARE(fakes->dialogs.shown.first().title, QStringLiteral("Selection Missing"));
        QCOMPARE(readFileBytes(customerPath()), twoCustomers());
    }

    void badHelpTextShowsWhatItCan_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shows"); // a part of what the window shows
        QTest::newRow("truncated rich text")
            << badInputFixture(QStringLiteral("workhelp-truncated.rtf"))
            << QStringLiteral("Pick the job title");
        QTest::newRow("random bytes") << randomBytes(4096, 3) << QString();
        // The noise follows a valid rich text opening, so it is not recognisable as noise from its
        // first bytes.
        QTest::newRow("rich text heading, then noise")
            << "{\\rtf1" + randomBytes(2048, 5) << QString();
    }

    // The rows with noise expect no particular text. For them the window merely has to open, close
    // again and leave the file alone, as every string contains the empty one.
    void badHelpTextShowsWhatItCan()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shows);
        writeFile(dataPath(QStringLiteral("Workhelp.txt")), bytes);
        writeFile(customerPath(), twoCustomers());
        startProgram();
        program->showWorksheet();
        QString shown;
        bool wasUp = false;
        // Set up before the trigger, because the trigger does not return until the modal window is
        // closed, and this callback is what closes it.
        whenModalOpens([&](QWidget *box) {
            auto *help = qobject_cast<frmBidHelp *>(box);
            wasUp = help != nullptr;
            if (help) {
                shown = help->rtbBidHelp->toPlainText();
                help->cmdClose->click();
            }
        });
        program->loadedWorksheet()->mnuBidHelp->trigger();
        QVERIFY(wasUp);
        QVERIFY2(shown.contains(shows), qPrintable(shown.left(200)));
        QCOMPARE(readFileBytes(dataPath(QStringLiteral("Workhelp.txt"))), bytes);
        QCOMPARE(readFileBytes(customerPath()), twoCustomers());
    }

    // The last row starts with the heading of a registry export, so the noise is met after the
    // heading has been accepted.
    void badRegistryDataGivesTheUnavailableMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("truncated") << badInputFixture(QStringLiteral("registry-truncated.reg"));
        QTest::newRow("random") << randomBytes(4096, 9);
        QTest::newRow("heading, then noise") << "REGEDIT4\r\n" + randomBytes(4096, 13);
    }

    void badRegistryDataGivesTheUnavailableMessage()
    {
        QFETCH(QByteArray, bytes);
        writeFile(dataPath(QStringLiteral("Registry.reg")), bytes);
        writeFile(customerPath(), twoCustomers());
        startProgram();
        bool wasUp = false;
        whenModalOpens([&](QWidget *box) {
            auto *about = qobject_cast<frmAboutHelp *>(box);
            wasUp = about != nullptr;
            if (about) {
                // The system information is asked for while the box is up. OK then closes the box
                // and lets the trigger below return.
                about->cmdSysInfo->click();
                about->cmdOK->click();
            }
        });
        program->customerForm()->mnuHelpInformation->trigger();
        QVERIFY(wasUp);
        // A truncated path may be tried; it cannot start, and the user is told.
        QVERIFY(!fakes->dialogs.shown.isEmpty());
        QCOMPARE(fakes->dialogs.shown.last().text,
                 QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(fakes->dialogs.shown.last().title, QStringLiteral("Tesk"));
        QCOMPARE(readFileBytes(customerPath()), twoCustomers());
    }

private:
    // Opens the program information box, presses "System Info..." and closes
    // it; the last message shown then.
    QString clickSystemInfo()
    {
        // Cleared so that the message returned belongs to this click. An empty result means that
        // none was shown.
        fakes->dialogs.clearShown();
        whenModalOpens([](QWidget *box) {
            if (auto *about = qobject_cast<frmAboutHelp *>(box)) {
                about->cmdSysInfo->click();
                about->cmdOK->click();
            }
        });
        program->customerForm()->mnuHelpInformation->trigger();
        return fakes->dialogs.shown.isEmpty() ? QString() : fakes->dialogs.shown.last().text;
    }

    // What the brief bid sheet help window shows.
    QString helpShown()
    {
        program->showWorksheet();
        // Keeps "no window opened" apart from a window that opened with no text in it, which is a
        // valid result for an unreadable help file.
        QString shown = QStringLiteral("(no window)");
        whenModalOpens([&](QWidget *box) {
            if (auto *help = qobject_cast<frmBidHelp *>(box)) {
                shown = help->rtbBidHelp->toPlainText();
                help->cmdClose->click();
            }
        });
        program->loadedWorksheet()->mnuBidHelp->trigger();
        return shown;
    }

    // The file one of the stores below writes.
    QString storePath(const QString &which) const
    {
        // One prefix covers customer Save, Update and Delete, which all write the same file.
        if (which.startsWith(QLatin1String("customer")))
            return customerPath();
        if (which == QLatin1String("job title"))
            return dataPath(QStringLiteral("JobTitle.bid"));
        return dataPath(QStringLiteral("SaveTesk.txt"));
    }

    // Runs one store the user can make: a customer Save, Update or Delete, a
    // job title added, an estimate saved. The file it writes.
    QString store(const QString &which)
    {
        // The program must be running already. The path is returned so that a test can check the
        // file without knowing which store writes where.
        if (which == QLatin1String("customer Save")) {
            frmBid &form = *program->customerForm();
            form.cmdAdd->click();
            form.Text1[1]->setText(QStringLiteral("Newco"));
            form.cmdSave->click();
            return customerPath();
        }
        if (which == QLatin1String("customer Update")) {
            frmBid &form = *program->customerForm();
            form.cmdFirst->click();
            form.Text1[1]->setText(QStringLiteral("Acme Renamed"));
            form.cmdUpdate->click();
            return customerPath();
        }
        if (which == QLatin1String("customer Delete")) {
            // Delete asks first, so the answer has to be waiting before the click.
            fakes->dialogs.answerOk();
            program->customerForm()->cmdDelete->click();
            return customerPath();
        }
        if (which == QLatin1String("job title")) {
            program->showWorksheet();
            fakes->dialogs.answerText(QStringLiteral("Tile Setting"));
            program->loadedWorksheet()->cmdTitle_Click();
            return dataPath(QStringLiteral("JobTitle.bid"));
        }
        // Reached for any other name, in these tests "saved estimate". Send comes first so that
        // the bid sheet has a customer to go with the row.
        program->customerForm()->cmdSend->click();
        program->bidSheet().appendRow({"1000", "Painting", "Per Foot", "$1.00", "2", "$2.00"});
        program->bidSheet().cmdSave->click();
        return dataPath(QStringLiteral("SaveTesk.txt"));
    }

    // These three make their file longer, so a size limit can stop them. Update and Delete
    // overwrite a record within the present size, where such a limit has no effect, and are left
    // to the tests that need them.
    void addStoreRows()
    {
        QTest::addColumn<QString>("which");
        for (const char *which : {"customer Save", "job title", "saved estimate"})
            QTest::newRow(which) << QString::fromLatin1(which);
    }

private slots:
    // The two titles take 23 bytes and the new one 16. The limit of 31 lets half of it through, so
    // the file must be cut back to 23, and the list must not show a title that is not stored.
    void fullDiskLeavesTheJobTitleFileAsItWas()
    {
        const QString titlePath = dataPath(QStringLiteral("JobTitle.bid"));
        const QByteArray titles = "\"Painting\"\r\n\"Drywall\"\r\n";
        writeFile(titlePath, titles);
        writeFile(customerPath(), twoCustomers());
        startProgram();
        program->showWorksheet();
        frmWorkSheet *sheet = program->loadedWorksheet();
        fakes->dialogs.answerText(QStringLiteral("Tile Setting"));
        {
            // Room for half the title.
            FileSizeLimit limit(titles.size() + 8);
            if (!limit.set())
                QSKIP("the file size limit cannot be set here, so a full disk cannot be simulated");
            sheet->cmdTitle_Click();
        }
        QVERIFY(warned(QStringLiteral("JobTitle.bid")));
        QCOMPARE(readFileBytes(titlePath), titles);
        QCOMPARE(sheet->cboJob->count(), 2);

        fakes->dialogs.answerText(QStringLiteral("Tile Setting"));
        sheet->cmdTitle_Click();
        // The second attempt follows directly on the old titles, with no remains of the first
        // between them.
        QCOMPARE(readFileBytes(titlePath), titles + "\"Tile Setting\"\r\n");
        QCOMPARE(sheet->cboJob->count(), 3);
    }

    // The two kinds fail differently: opening a pipe for reading waits for a writer that never
    // comes, and /dev/zero can be read for ever without reaching an end.
    void specialFilesNeverHangOrCrash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pipe"); // a FIFO; otherwise a link to /dev/zero
        for (const QString &name :
             {QStringLiteral("Registry.reg"), QStringLiteral("JobTitle.bid"),
              QStringLiteral("Workhelp.txt"), QStringLiteral("SaveTesk.txt")}) {
            QTest::newRow(qPrintable(name + QStringLiteral(" as a pipe"))) << name << true;
            QTest::newRow(qPrintable(name + QStringLiteral(" linked to /dev/zero")))
                << name << false;
        }
    }

    void specialFilesNeverHangOrCrash()
    {
        QFETCH(QString, name);
        QFETCH(bool, pipe);
        const QString path = dataPath(name);
        if (pipe) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            if (!QFileInfo(QStringLiteral("/dev/zero")).exists())
                QSKIP("no /dev/zero here");
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        }
        writeFile(customerPath(), twoCustomers());
        // Declared before the guard, so it is destroyed after it and the guard's pointer stays
        // valid.
        const QByteArray what = name.toUtf8();
        // Set before the start, since the program may touch the planted file while starting.
        HangGuard guard(what.constData());

        startProgram();
        QVERIFY(!program->hasEnded());
        if (name == QLatin1String("Registry.reg")) {
            QCOMPARE(clickSystemInfo(),
                     QStringLiteral("System Information Is Unavailable At This Time"));
            QVERIFY(launcher.started.isEmpty());
        } else if (name == QLatin1String("JobTitle.bid")) {
            program->showWorksheet();
            QVERIFY(warned(name));
            QCOMPARE(program->loadedWorksheet()->cboJob->count(), 0);
            fakes->dialogs.clearShown();
            fakes->dialogs.answerText(QStringLiteral("Tile Setting"));
            program->loadedWorksheet()->cmdTitle_Click();
            QVERIFY(warned(name));
            QCOMPARE(program->loadedWorksheet()->cboJob->count(), 0);
        } else if (name == QLatin1String("Workhelp.txt")) {
            // An empty string, not the "(no window)" text: the window opens and simply has nothing
            // to show.
            QCOMPARE(helpShown(), QString());
        } else {
            store(QStringLiteral("saved estimate"));
            QCOMPARE(fakes->dialogs.shown.last().title, QStringLiteral("File Not Saved"));
            QVERIFY(fakes->dialogs.shown.last().text.contains(name));
            // Opening a saved estimate again reads the file, and refuses it the same way.
            program->bidSheet().mnuFileOpen_Click();
            QCOMPARE(fakes->dialogs.shown.last().title, QStringLiteral("Open Saved Estimate"));
            QVERIFY(fakes->dialogs.shown.last().text.contains(name));
        }
        QCOMPARE(readFileBytes(customerPath()), twoCustomers());
        // The pipe or link must still be what it was, not replaced by an ordinary file.
        QVERIFY(pipe ? QFileInfo(path).isFile() == false : QFileInfo(path).isSymLink());
    }

    void longHelpFileShowsItsFirstMegabyte()
    {
        // Some 3 MB of text: what lies past the first megabyte is not read.
        const QByteArray line = QByteArray(63, 'a') + '\n';
        // 64 bytes a line times 49,152 lines is 3,145,728 bytes.
        writeFile(dataPath(QStringLiteral("Workhelp.txt")), line.repeated(3 * 16384));
        writeFile(customerPath(), twoCustomers());
        startProgram();
        const QString shown = helpShown();
        // The text is plain ASCII and each line ends in a single character, so characters shown
        // and bytes read are the same number.
        QCOMPARE(shown.size(), MaxHelpFileBytes);
        QVERIFY(shown.startsWith(QString::fromLatin1(line)));
    }

    // The lock belongs to the folder, so a second program must end before it writes anything
    // there, and the folder must come free once the first has gone.
    void secondCopyOnOneFolderEndsWithoutTouchingIt()
    {
        writeFile(customerPath(), twoCustomers());
        startProgram();
        QVERIFY(!program->hasEnded());
        // The first copy's backup of the day is done; the second must touch nothing.
        program->backUpAside();
        const QMap<QString, QByteArray> before = folderState(fakes->folder.path());

        // A second copy, a day later, on the same folder.
        FakeServices second;
        // On a new day a backup would be due, so a second copy that got as far as making one would
        // show up in the folder's state.
        second.clock.moment = second.clock.moment.addDays(1);
        Services services = second.services();
        services.dataFolder = fakes->folder.path();
        const std::unique_ptr<Registry> secondRegistry = makeSystemRegistry(services.dataFolder);
        services.registry = secondRegistry.get();
        services.launcher = &launcher;
        {
            // The inner scope destroys the copy before the folder is compared, so anything it did
            // while ending is covered as well.
            Program copy(services);
            copy.start();
            QVERIFY(copy.hasEnded());
            QVERIFY(!copy.customerForm());
        }
        discardClosedWindows();
        QCOMPARE(second.programEnd.ends, 1);
        QCOMPARE(second.dialogs.shown.size(), 1);
        QVERIFY(second.dialogs.shown.first().text.contains(QStringLiteral("already running")));
        QVERIFY(second.dialogs.shown.first().text.contains(
            QDir::toNativeSeparators(fakes->folder.path())));
        QCOMPARE(folderState(fakes->folder.path()), before);

        // Once the first copy ends, the folder is free for the next.
        program.reset();
        discardClosedWindows();
        second.dialogs.clearShown();
        // Uses the same services as the refused copy, so the only thing that has changed is that
        // the first program is gone.
        Program next(services);
        next.start();
        QVERIFY(!next.hasEnded());
        QCOMPARE(next.customerForm()->Text1[0]->text(), QStringLiteral("100       "));
        QVERIFY(second.dialogs.shown.isEmpty());
    }

    void aFolderThatCannotBeLockedEndsTouchingNothing_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("customers");
        QTest::newRow("folders in place of both")
            << QStringLiteral("folder") << QStringLiteral("folder");
        QTest::newRow("pipes in place of both") << QStringLiteral("pipe") << QStringLiteral("pipe");
        QTest::newRow("a folder, and a link leading nowhere")
            << QStringLiteral("folder") << QStringLiteral("link");
    }

    // Both the lock file and the customer file are replaced by things that cannot be locked. The
    // program must say so in one message that names both paths, and end without removing or
    // filling in what it found.
    void aFolderThatCannotBeLockedEndsTouchingNothing()
    {
        QFETCH(QString, lock);
        QFETCH(QString, customers);
        QTemporaryDir outside;
        // The link points to a file that does not exist. Opening it in a way that creates files
        // would make planted.bid in the other folder, which the last check would find.
        auto plant = [&outside](const QString &kind, const QString &path) {
            if (kind == QLatin1String("folder"))
                QVERIFY(QDir().mkdir(path));
            else if (kind == QLatin1String("pipe"))
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            else
                QVERIFY(QFile::link(outside.filePath(QStringLiteral("planted.bid")), path));
        };
        plant(lock, dataPath(QStringLiteral("Tesk.lock")));
        plant(customers, customerPath());
        writeFile(dataPath(QStringLiteral("JobTitle.bid")), "\"Painting\"\r\n");
        const QMap<QString, QByteArray> before = folderState(fakes->folder.path());

        startProgram();
        QVERIFY(program->hasEnded());
        QVERIFY(!program->customerForm());
        QCOMPARE(fakes->dialogs.shown.size(), 1);
        const QString said = fakes->dialogs.shown.first().text;
        QVERIFY2(warned(QStringLiteral("cannot lock the data folder")), qPrintable(said));
        QVERIFY2(said.contains(QDir::toNativeSeparators(dataPath(QStringLiteral("Tesk.lock")))) &&
                     said.contains(QDir::toNativeSeparators(customerPath())),
                 qPrintable(said));
        // The program is reset before the comparison so that its shutdown is covered too.
        program.reset();
        discardClosedWindows();
        QCOMPARE(folderState(fakes->folder.path()), before);
        QVERIFY(QDir(outside.path()).isEmpty());
    }

    // Runs the built program as a process of its own, because a lock left by a killed process
    // cannot be had from an object inside the test.
    void secondCopyBesideTheRealProgramAndAfterItIsKilled()
    {
        // Deleted with its contents when the test returns, while the program is a member and would
        // live on until cleanup. That is why the test resets it at the end.
        QTemporaryDir home;
        const QString folder = QDir(home.path()).filePath(QStringLiteral("Tesk"));
        QVERIFY(QDir().mkpath(folder));
        writeFile(QDir(folder).filePath(QStringLiteral("Customer.bid")), twoCustomers());

        QProcess tesk;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Makes the started program use the Tesk folder inside this one as its data folder.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        tesk.setProcessEnvironment(environment);
        tesk.start(QStringLiteral(TESK_BINARY), {});
        QVERIFY(tesk.waitForStarted());
        // Its lock comes first, then its backup of the day.
        QTRY_VERIFY_WITH_TIMEOUT(QDir(folder + QStringLiteral("/Backups"))
                                         .entryList({QStringLiteral("*.bid")}, QDir::Files)
                                         .size() == 1,
                                 20000);
        const QString lock = QDir(folder).filePath(QStringLiteral("Tesk.lock"));
        QVERIFY(QFileInfo::exists(lock));
        // Taken only after the backup has appeared, so that the running program's own start-up
        // work is not mistaken for a change made by the second copy.
        const QMap<QString, QByteArray> before = folderState(folder);

        startProgram(folder);
        QVERIFY(program->hasEnded());
        QVERIFY(warned(QStringLiteral("already running")));
        QCOMPARE(folderState(folder), before);
        program.reset();
        discardClosedWindows();

        // Killed, it leaves its lock behind; the next start takes it over.
        tesk.kill();
        // The process must really be gone before the next start judges whether the lock is still
        // held.
        QVERIFY(tesk.waitForFinished());
        QVERIFY(QFileInfo::exists(lock));
        fakes->dialogs.clearShown();
        startProgram(folder);
        QVERIFY(!program->hasEnded());
        QCOMPARE(program->customerForm()->Text1[0]->text(), QStringLiteral("100       "));
        QVERIFY(!warned(QString()));
        // Its lock goes with the folder.
        program.reset();
        discardClosedWindows();
    }

    void everyStoreReachesTheDisk_data()
    {
        addStoreRows();
        QTest::newRow("customer Update") << QStringLiteral("customer Update");
        QTest::newRow("customer Delete") << QStringLiteral("customer Delete");
    }

    void everyStoreReachesTheDisk()
    {
        QFETCH(QString, which);
        writeFile(customerPath(), twoCustomers());
        startProgram();
        // Forgets the syncs made during the start, so that only those of the store itself can
        // satisfy the check.
        clearRecordedSyncs();
        // The path is resolved because the temporary folder may itself be reached through a link.
        const QString path = QFileInfo(store(which)).canonicalFilePath();
        QVERIFY(!warned(QString()));
        // The size is part of the match: a sync made before the last bytes were written carries a
        // smaller size and does not count for an append.
        const RecordedSync last{path, QFileInfo(path).size()};
        QVERIFY2(recordedSyncs().contains(last),
                 qPrintable(path + QStringLiteral(" was not synced")));
    }

    // An Update or a Delete overwrites a record in place: when its sync to
    // the disk fails, the record it replaced goes back before the failure is
    // told, so the store reported as failed never shows after a restart.
    void failedSyncOfAnOverwriteLeavesTheRecordAsItWas_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("failingSyncs");
        // With one failing sync, the sync of the new record fails and that of the restored one
        // succeeds. With two, the restored record cannot be confirmed either.
        for (const char *which : {"customer Update", "customer Delete"}) {
            QTest::addRow("%s, put back", which) << QString::fromLatin1(which) << 1;
            QTest::addRow("%s, put back but not synced", which) << QString::fromLatin1(which) << 2;
        }
    }

    void failedSyncOfAnOverwriteLeavesTheRecordAsItWas()
    {
        QFETCH(QString, which);
        QFETCH(int, failingSyncs);
        writeFile(customerPath(), twoCustomers());
        startProgram();
        fakes->dialogs.clearShown();
        failNextSyncs(QFileInfo(customerPath()).canonicalFilePath(), failingSyncs);
        store(which);
        // Takes back any failure not used up, so that it cannot hit a later test.
        failNextSyncs({}, 0);
        QVERIFY(warned(errnoText(EIO)));
        const QString text = fakes->dialogs.shown.last().text;
        const bool putBack = failingSyncs == 1;
        // Only a record put back and synced is known to be the old one.
        QVERIFY2(text.contains(QStringLiteral("may hold the new record")) != putBack,
                 qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(customerPath())), qPrintable(text));
        // Compared only where the record was put back and synced. In the other case the message
        // itself leaves open which record the file holds.
        if (putBack)
            QCOMPARE(readFileBytes(customerPath()), twoCustomers());
    }

    // Both ways of storing a customer refuse one without content: Update with boxes that are
    // empty, and Save with boxes that hold only spaces.
    void blankCustomerIsNotStored()
    {
        writeFile(customerPath(), twoCustomers());
        startProgram();
        frmBid &form = *program->customerForm();
        store(QStringLiteral("customer Save"));
        const QByteArray saved = readFileBytes(customerPath());
        QCOMPARE(saved.size(), 3 * 155);

        // Save empties the boxes, and the second record has no state.
        form.cmdUpdate->click();
        QVERIFY(warned(QStringLiteral("blank")));
        QCOMPARE(readFileBytes(customerPath()), saved);

        fakes->dialogs.clearShown();
        for (QLineEdit *box : form.Text1)
            box->setText(QStringLiteral("   "));
        // The state is not among the text boxes and has to be blanked separately, or it would
        // count as content.
        form.cboState->setEditText(QStringLiteral(" "));
        form.cmdSave->click();
        QVERIFY(warned(QStringLiteral("blank")));
        QCOMPARE(readFileBytes(customerPath()), saved);
    }

    void shortWriteSaysWhy_data() { addStoreRows(); }

    // Each store gets 8 bytes beyond its file's present size, too few for what it adds. The
    // message must carry the system's reason for the failed write, which is lost if a later call,
    // such as the one that cuts the file back, replaces the error code first.
    void shortWriteSaysWhy()
    {
        QFETCH(QString, which);
        writeFile(customerPath(), twoCustomers());
        writeFile(dataPath(QStringLiteral("JobTitle.bid")), "\"Painting\"\r\n");
        writeFile(dataPath(QStringLiteral("SaveTesk.txt")), "\r\n");
        startProgram();
        program->showWorksheet();
        {
            FileSizeLimit limit(QFileInfo(storePath(which)).size() + 8);
            if (!limit.set())
                QSKIP("the file size limit cannot be set here, so a full disk cannot be simulated");
            store(which);
        }
        QVERIFY(!fakes->dialogs.shown.isEmpty());
        const QString text = fakes->dialogs.shown.last().text;
        QVERIFY2(text.contains(errnoText(EFBIG)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Unknown error")), qPrintable(text));
    }

    void partialRecordLeftBehindIsNamed_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("job title") << QStringLiteral("job title");
        QTest::newRow("saved estimate") << QStringLiteral("saved estimate");
    }

    // When the cut-back after a failed write fails too, part of the record stays in the file, and
    // the message must say so and name the file.
    void partialRecordLeftBehindIsNamed()
    {
        QFETCH(QString, which);
        writeFile(customerPath(), twoCustomers());
        const QString path = storePath(which);
        writeFile(path, "\"Painting\"\r\n");
        startProgram();
        program->showWorksheet();
        // An append-only file can grow but cannot be shortened, which is exactly the case needed:
        // the write begins and its remains cannot be removed.
        AppendOnlyFile appendOnly(path);
        if (!appendOnly.set())
            QSKIP("the append-only flag cannot be set here, so a failed cut-back cannot be had");
        {
            // The file holds 12 bytes, so 8 more fit before the write fails.
            FileSizeLimit limit(20);
            if (!limit.set())
                QSKIP("the file size limit cannot be set here, so a full disk cannot be simulated");
            store(which);
        }
        const QString text = fakes->dialogs.shown.last().text;
        QVERIFY2(text.contains(QStringLiteral("may hold a partial record")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    }

    // Uses CustomerFile directly instead of the form, because the append-only flag has to be set
    // between opening the file and writing to it.
    void partialCustomerRecordLeftBehindIsNamed()
    {
        writeFile(customerPath(), twoCustomers());
        FileRead<std::unique_ptr<CustomerFile>> opened = CustomerFile::open(customerPath());
        QVERIFY(opened.ok());
        CustomerFile &customers = *opened.value;
        // Set once the file is open, so that it is still written where the
        // program writes it, but can no longer be cut back.
        AppendOnlyFile appendOnly(customerPath());
        if (!appendOnly.set())
            QSKIP("the append-only flag cannot be set here, so a failed cut-back cannot be had");
        CustomerRecord record;
        record.setField(CustomerRecord::Company, QStringLiteral("No Room Ltd"));
        FileResult written;
        {
            FileSizeLimit limit(twoCustomers().size() + 80);
            if (!limit.set())
                QSKIP("the file size limit cannot be set here, so a full disk cannot be simulated");
            // Record numbers count from one, so 3 is the place just behind the two customers, and
            // 80 of its 155 bytes fit.
            written = customers.WriteCustomerRecord(record, 3);
        }
        QVERIFY(!written);
        QVERIFY2(written.reason().contains(QStringLiteral("may hold a partial record")),
                 qPrintable(written.reason()));
        QVERIFY(written.reason().contains(QDir::toNativeSeparators(customerPath())));
    }

    // The export is looked up at each press, not once at the start: absent, then written, then
    // removed, all under the same running program.
    void registryExportChangedWhileRunningIsSeen()
    {
        writeFile(customerPath(), twoCustomers());
        startProgram();
        const QString unavailable =
            QStringLiteral("System Information Is Unavailable At This Time");
        QCOMPARE(clickSystemInfo(), unavailable);
        QVERIFY(launcher.started.isEmpty());

        writeFile(
            dataPath(QStringLiteral("Registry.reg")),
            "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\r\n"
            "\"PATH\"=\"/opt/tools/msinfo32\"\r\n");
        // The result is not used, because the launcher fails every start. What counts is that the
        // path from the export was tried.
        clickSystemInfo();
        QCOMPARE(launcher.started, QStringList{QStringLiteral("/opt/tools/msinfo32")});

        QVERIFY(QFile::remove(dataPath(QStringLiteral("Registry.reg"))));
        QCOMPARE(clickSystemInfo(), unavailable);
        // Still one start: the path read before must not be remembered once the export is gone.
        QCOMPARE(launcher.started.size(), 1);
    }
};

QTEST_MAIN(TestBadInput)
#include "test_badinput.moc"
