#pragma once

#include "doubles/fakeservices.h"
#include "doubles/recordingnavigation.h"
#include "doubles/recordingprinter.h"

#include <memory>

// One window of the program over the doubles, as a window's own tests set it
// up: fresh services over a temporary data folder, a stand-in program object
// and a recording printer, all outliving the window. A test changes services (a printer, a
// data folder) before load() makes the window.
template <class Window> struct WindowHarness {
    FakeServices fake;
    RecordingNavigation navigation;
    RecordingPrinterService printers;
    Services services = fake.services();
    std::unique_ptr<Window> form;

    WindowHarness() { services.printers = &printers; }

    // Makes the window and runs its Form_Load, as the program does.
    Window &load()
    {
        form = std::make_unique<Window>(services, navigation);
        form->Form_Load();
        return *form;
    }
    ScriptedDialogs &dialogs() { return fake.dialogs; }
};
