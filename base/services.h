#pragma once

#include "base/regionalsettings.h"

#include <QString>

class Clock;
class Dialogs;
class Launcher;
class PrinterService;
class ProgramEnd;
class Registry;
class Screen;

// What the windows ask of their surroundings. main.cpp fills it with the real
// services, the tests with doubles; nothing here is owned.
struct Services {
    Dialogs *dialogs = nullptr;
    Clock *clock = nullptr;
    Screen *screen = nullptr;
    ProgramEnd *programEnd = nullptr;
    PrinterService *printers = nullptr;
    Registry *registry = nullptr;
    Launcher *launcher = nullptr;
    RegionalSettings regional = RegionalSettings::usEnglish();
    // Where the fixed files live (Customer.bid, JobTitle.bid, SaveTesk.txt,
    // Workhelp.txt); always ends without a separator.
    QString dataFolder;
};
