/*
 * Builds the platform services as locals of main, hands pointers to them to Program, and runs the
 * event loop. Program is declared last and so destroyed first, because its destructor may still
 * use the clock and dialogs for a due backup.
 */
#include "base/datafolder.h"
#include "platform/clock.h"
#include "platform/files/systemfile.h"
#include "platform/formlook.h"
#include "platform/printing/moduleprinterservice.h"
#include "platform/programend.h"
#include "platform/programinfo.h"
#include "platform/programstyle.h"
#include "platform/qtdialogs.h"
#include "platform/regionalformats.h"
#include "platform/registry/qtlauncher.h"
#include "platform/registry/systemregistry.h"
#include "platform/screen.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    letWritesFailAtTheFileSizeLimit();
    chooseFontEngine();
    QApplication app(argc, argv);
    keepFontEngineChoiceInside();
    QApplication::setApplicationName(applicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(TESK_VERSION_TEXT));
    applyProgramLook();

    QtDialogs dialogs;
    SystemClock clock;
    QtScreen screen;
    QtProgramEnd programEnd;

    Services services;
    services.dialogs = &dialogs;
    services.clock = &clock;
    services.screen = &screen;
    services.programEnd = &programEnd;
    const RegionalFormats formats = systemRegionalFormats();
    services.regional =
        RegionalSettings::fromFormats(formats.monetary, formats.numeric, formats.time);
    services.dataFolder = defaultDataFolder();

    // The folder must exist before start() takes its lock there; a failure is told to the user and
    // exits with 1.
    const FileResult folder = ensureDataFolder(services.dataFolder);
    if (!folder) {
        dialogs.showMessage(folder.reason());
        return 1;
    }
    const auto registry = makeSystemRegistry(services.dataFolder);
    QtLauncher launcher;
    services.registry = registry.get();
    services.launcher = &launcher;
    ModulePrinterService printers(services.dataFolder, clock);
    services.printers = &printers;

    // Services is passed by value, so pointers set after this line would not reach Program.
    Program program(services);
    // Must come before start(), which copies files from these installations.
    program.setEarlierInstallations(earlierInstallations());
    program.start();
    // start() may already have ended the program, for instance when another copy holds the folder;
    // the event loop is then not entered.
    if (program.hasEnded())
        return 1;
    return QApplication::exec();
}
