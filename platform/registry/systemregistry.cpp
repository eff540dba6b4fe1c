/*
 * Chooses the registry when the program is compiled and hands it to the caller to own, behind the
 * same Registry calls.
 */
#include "platform/registry/systemregistry.h"

#include "base/datafiles.h"

#ifdef Q_OS_WIN
#include "platform/registry/windowsregistry.h"
#else
#include "platform/registry/registryexport.h"
#endif

std::unique_ptr<Registry> makeSystemRegistry(const QString &dataFolder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(dataFolder);
    return std::make_unique<WindowsRegistry>();
#else
    return std::make_unique<RegistryExport>(DataFiles(dataFolder).registryExport());
#endif
}
