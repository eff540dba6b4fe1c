#include "platform/clock.h"
#include "platform/formlook.h"
#include "platform/printing/systemprinterservice.h"
#include "platform/programend.h"
#include "platform/programinfo.h"
#include "platform/qtdialogs.h"
#include "platform/registry/qtlauncher.h"
#include "platform/registry/systemregistry.h"
#include "platform/screen.h"
#include "shell/customerbackup.h"
#include "shell/datafolder.h"
#include "shell/program.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(applicationTitle());
    QApplication::setApplicationVersion(QStringLiteral(TESK_VERSION_TEXT));
    // Fusion draws the buttons' face colours on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    installFontSubstitutes();

    QtDialogs dialogs;
    SystemClock clock;
    QtScreen screen;
    QtProgramEnd programEnd;

    Services services;
    services.dialogs = &dialogs;
    services.clock = &clock;
    services.screen = &screen;
    services.programEnd = &programEnd;
    services.regional = RegionalSettings::fromSystem();
    services.dataFolder = defaultDataFolder();

    QString error;
    if (!ensureDataFolder(services.dataFolder, &error)) {
        dialogs.showMessage(error);
        return 1;
    }
    const QString moved = earlierFilesMessage(
        copyEarlierFiles(services.dataFolder, earlierDataFolders()), services.dataFolder);
    if (!moved.isEmpty())
        dialogs.showMessage(moved);
    if (!backUpCustomerFile(services.dataFolder, clock.today(), &error))
        dialogs.showMessage(
            QStringLiteral("The daily copy of the customer file was not made.\n%1").arg(error));

    const auto registry = makeSystemRegistry(services.dataFolder);
    QtLauncher launcher;
    services.registry = registry.get();
    services.launcher = &launcher;
    SystemPrinterService printers(services.dataFolder, clock);
    services.printers = &printers;

    Program program(services);
    program.start();
    if (program.hasEnded())
        return 1;
    return QApplication::exec();
}
