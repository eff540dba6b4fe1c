// Renders every window of the program to a PNG file, offscreen, so anyone can
// look at a window without a display:  snapshot OUT_FOLDER
// The windows are filled with a small sample: two customers, three job titles,
// one priced item on the bid sheet.
#include "base/datafiles.h"
#include "bidsheet/frmopensavedestimate.h"
#include "bidsheet/savedbidreader.h"
#include "calculator/frmabout.h"
#include "customers/customercsv.h"
#include "customers/customerfinder.h"
#include "customers/customerrecord.h"
#include "customers/frmfindcustomer.h"
#include "customers/frmimportcustomers.h"
#include "doubles/fakeservices.h"
#include "help/frmabouthelp.h"
#include "platform/printing/systemprinterservice.h"
#include "platform/programstyle.h"
#include "shell/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

// Opening for writing only empties a file that is already there, so a second call with the same
// path replaces the text instead of adding to it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The place of a text in the list is the number of the field it fills: "100" goes to field 0 and
// "Acme Builders" to field 1. The texts must therefore keep the order of CustomerRecord's fields.
QByteArray sampleCustomer(const QStringList &fields)
{
    CustomerRecord record;
    for (int i = 0; i < fields.size(); ++i)
        record.setField(CustomerRecord::Field(i), fields.at(i));
    return record.toBytes();
}

void prepareSample(const QString &folder)
{
    // The paths come from DataFiles, so the samples lie under the names the program itself looks
    // for in that folder.
    const DataFiles files(folder);
    writeFile(files.customerFile(),
              sampleCustomer({"100", "Acme Builders", "Smith", "Anna", "12 Main St", "Springfield",
                              "IL", "62701", "(217) 555-0101", "(217) 555-0102"}) +
                  sampleCustomer({"200", "Brick & Co", "Jones", "Bob", "9 Elm Rd", "Dover", "DE",
                                  "19901", "(302) 555-0199", ""}));
    writeFile(files.jobTitleFile(), "\"Painting\"\r\n\"Drywall\"\r\n\"Roofing\"\r\n");
    writeFile(files.helpFile(), "Pick a job title, a unit type, an amount and a quantity,\r\n"
                                "then press Compute Total and Add to Bid Sheet.\r\n");
}

bool save(QWidget &window, const QString &folder, const QString &name)
{
    // The window is not shown before its picture is taken, so its style is applied here first.
    window.ensurePolished();
    const QString path = folder + "/" + name + ".png";
    // The picture format follows from the ".png" ending of the path.
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform while QApplication is constructed, so this must come first. A platform
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyProgramLook();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("snapshots");
    QDir().mkpath(out);

    FakeServices fakes; // every question not scripted below is answered Cancel
    prepareSample(fakes.folder.path());
    // No printer: the print-outs are written as PDF files into the output folder.
    SystemPrinterService printers(out, fakes.clock, [] { return QString(); });
    // A copy of the fakes in which only the printers are replaced. Both it and the printers are
    // declared before the program, so they are destroyed after it.
    Services programServices = fakes.services();
    programServices.printers = &printers;
    Program program(programServices);
    program.start();

    // The results are gathered with &=, which still runs save after an earlier failure, so one
    // unwritten picture does not stop the others.
    bool ok = save(*program.customerForm(), out, "frmBid");
    // Sending fills the customer row of the worksheet, so it comes before the worksheet's picture.
    program.customerForm()->cmdSend_Click();
    frmWorkSheet &sheet = program.worksheet();
    // Selecting through selectEntry also runs the list's handler, as a user's pick would; setting
    // the index alone would not. Index 2 is the third entry.
    sheet.selectEntry(sheet.cboJob, 2);
    sheet.cmdAdd_Click();
    ok &= save(sheet, out, "frmWorkSheet");
    sheet.cmdBid_Click();
    program.showBidSheet();
    program.bidSheet().cmdTotal_Click();
    ok &= save(program.bidSheet(), out, "frmBidSheet");
    // The answers are queued before the print command runs, because it asks its questions while it
    // runs and a question without an answer is cancelled.
    fakes.dialogs.answerText("Sample Contracting")
        .answerText("1 Trade Way")
        .answerText("Springfield, IL, 62701")
        .answerText("(217) 555-0100");
    program.bidSheet().cmdPrintSheet_Click();
    fakes.dialogs.answerText("Sample Contracting");
    program.customerForm()->mnuFilePrint_Click();
    program.showCalculator();
    ok &= save(*program.loadedCalculator(), out, "Calculator");

    // The windows below are built directly, not through the program, and get the fakes without the
    // PDF printers.
    Services services = fakes.services();
    frmAbout about;
    ok &= save(about, out, "frmAbout");
    frmHelpFile help(services);
    ok &= save(help, out, "frmHelpFile");
    frmBidHelp bidHelp(services);
    ok &= save(bidHelp, out, "frmBidHelp");
    frmAboutHelp info(services);
    info.Form_Load();
    ok &= save(info, out, "frmAboutHelp");

    CustomerFinder finder;
    // The finder reads the record file the running program holds, so this works only after the
    // program has started.
    finder.load(*program.customerForm()->records().file());
    frmFindCustomer find(finder);
    ok &= save(find, out, "frmFindCustomer");

    // A spreadsheet with a row of each kind: stored, cut, refused.
    CustomerImport import = CustomerImport::read("Company;Last Name;State\n"
                                                 "Cedar Co;Brown;IL\n"
                                                 "Oak Builders;Green;California\n"
                                                 ";;\n");
    import.plan(QStringLiteral("400"), 6, true);
    frmImportCustomers preview(import, QStringLiteral("Customers.csv"), *services.dialogs);
    ok &= save(preview, out, "frmImportCustomers");

    // Two estimates saved, the older one with a quote typed into a name.
    const QList<EstimateRow> rows = program.bidSheet().rows();
    // Both blocks reuse the rows now on the bid sheet, so this must follow the steps that put the
    // item there. The blocks are joined in memory and read back from those bytes, without a file
    // between.
    const QByteArray saved =
        SavedBidFile::block({"Bob \"B\"", "Jones", "December,01 2026", rows, "$0.10"},
                            services.regional) +
        SavedBidFile::block({"Anna", "Smith", "December,22 2026", rows, "$0.10"},
                            services.regional);
    const QList<SavedBlock> blocks = SavedBidReader::read(saved);
    frmOpenSavedEstimate open(blocks);
    ok &= save(open, out, "frmOpenSavedEstimate");
    // The exit code is 0 only if every picture was written.
    return ok ? 0 : 1;
}
