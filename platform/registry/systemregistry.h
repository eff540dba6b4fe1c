#pragma once

#include "platform/registry/registry.h"

#include <QString>
#include <memory>

// The system registry on Windows; elsewhere the export file Registry.reg in
// the data folder, read afresh at each lookup.
std::unique_ptr<Registry> makeSystemRegistry(const QString &dataFolder);
