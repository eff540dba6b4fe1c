#pragma once

#include "base/services.h"
#include "doubles/scripteddialogs.h"
#include "platform/clock.h"
#include "platform/programend.h"
#include "platform/screen.h"

#include <QTemporaryDir>

class FixedClock final : public Clock {
public:
    QDateTime moment{QDate(2026, 12, 22), QTime(14, 30, 5)};
    QDate today() const override { return moment.date(); }
    QDateTime now() const override { return moment; }
};

class FixedScreen final : public Screen {
public:
    QSize pixels{1024, 768};
    QSize size() const override { return pixels; }
};

class RecordingProgramEnd final : public ProgramEnd {
public:
    int ends = 0;
    void endProgram() override { ++ends; }
};

// The doubles a window test needs, over a fresh temporary data folder.
// Printers, registry and launcher are set by the tests that use them.
struct FakeServices {
    ScriptedDialogs dialogs;
    FixedClock clock;
    FixedScreen screen;
    RecordingProgramEnd programEnd;
    QTemporaryDir folder;

    Services services()
    {
        Services s;
        s.dialogs = &dialogs;
        s.clock = &clock;
        s.screen = &screen;
        s.programEnd = &programEnd;
        s.dataFolder = folder.path();
        return s;
    }
};
