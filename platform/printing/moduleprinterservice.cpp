#include "platform/printing/moduleprinterservice.h"

#include "platform/printing/printingmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QThreadPool>
#include <algorithm>
#include <mutex>

struct ModulePrinterService::Module {
    QStringList paths;
    std::once_flag once;
    // Set once load() has returned; both or neither.
    MakePrinters make = nullptr;
    PreparePrinters prepare = nullptr;
    QString path;    // the module loaded
    QString failure; // why it is not, when it is not

    void load()
    {
        std::call_once(once, [this] { loadOnce(); });
    }

private:
    void loadOnce();
};

void ModulePrinterService::Module::loadOnce()
{
    const auto found = std::find_if(paths.cbegin(), paths.cend(),
                                    [](const QString &place) { return QFileInfo::exists(place); });
    if (found == paths.cend()) {
        QStringList places;
        for (const QString &place : paths)
            places << QDir::toNativeSeparators(place);
        failure = QStringLiteral("The program's printing module is missing: it is not in %1.")
                      .arg(places.join(QStringLiteral(" nor in ")));
        return;
    }
    path = *found;
    // The module stays loaded for the rest of the run: QLibrary leaves it so.
    QLibrary library(path);
    if (!library.load()) {
        failure = QStringLiteral("The program's printing module could not be loaded: %1")
                      .arg(library.errorString());
        return;
    }
    const auto madeBy = reinterpret_cast<MakePrinters>(library.resolve(MakePrintersName));
    const auto preparedBy = reinterpret_cast<PreparePrinters>(library.resolve(PreparePrintersName));
    if (!madeBy || !preparedBy) {
        failure = QStringLiteral("%1 is not this program's printing module: %2")
                      .arg(QDir::toNativeSeparators(path), library.errorString());
        return;
    }
    make = madeBy;
    prepare = preparedBy;
}

ModulePrinterService::ModulePrinterService(const QString &dataFolder, const Clock &clock,
                                           QStringList modulePaths)
    : m_module(std::make_shared<Module>()), m_dataFolder(dataFolder), m_clock(clock)
{
    m_module->paths = std::move(modulePaths);
}

ModulePrinterService::~ModulePrinterService() = default;

QStringList ModulePrinterService::installedModulePaths()
{
    const QString program = QCoreApplication::applicationDirPath() + u'/';
    QStringList paths{program + QStringLiteral(TESK_PRINTING_MODULE)};
#ifdef TESK_PRINTING_MODULE_DIR
    paths << QDir::cleanPath(program +
                             QStringLiteral(TESK_PRINTING_MODULE_DIR "/" TESK_PRINTING_MODULE));
#endif
    return paths;
}

// Asked on the program's own thread: a load running ahead does not ask.
void ModulePrinterService::findModule()
{
    if (m_module->paths.isEmpty())
        m_module->paths = installedModulePaths();
}

PrinterService *ModulePrinterService::printers(QString *failure)
{
    if (m_printers)
        return m_printers.get();
    findModule();
    m_module->load();
    if (!m_module->make) {
        *failure = m_module->failure;
        return nullptr;
    }
    m_printers.reset(m_module->make(PrintingModuleVersion, m_dataFolder, m_clock));
    if (!m_printers)
        *failure =
            QStringLiteral("The printing module %1 belongs to another version of the program.")
                .arg(QDir::toNativeSeparators(m_module->path));
    return m_printers.get();
}

PrinterService::Started ModulePrinterService::startDocument(const QString &documentKind)
{
    QString failure;
    if (PrinterService *loaded = printers(&failure))
        return loaded->startDocument(documentKind);
    return {nullptr, PrintOutcome::notPrinted(failure)};
}

PrintOutcome ModulePrinterService::preview(const QString &documentKind, const Document &document)
{
    QString failure;
    if (PrinterService *loaded = printers(&failure))
        return loaded->preview(documentKind, document);
    return PrintOutcome::notPrinted(failure);
}

// Loading the module loads the system's printing code, and the printers then
// load the print system's client library: both may load while the user
// answers the document's questions.
void ModulePrinterService::prepare()
{
    if (m_printers) {
        m_printers->prepare();
        return;
    }
    if (m_loadingAhead)
        return;
    m_loadingAhead = true;
    findModule();
    // The pool's threads are waited for when the program ends.
    QThreadPool::globalInstance()->start([module = m_module] {
        module->load();
        if (module->prepare)
            module->prepare();
    });
}
