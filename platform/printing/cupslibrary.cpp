/*
 * Opens CUPS at run time and hands out its functions as one table of pointers, whole or not at
 * all. The first call to cupsLibrary does the loading, and later calls get the same result, a
 * failure included, so nothing is retried during the run. loadCupsLibraryAhead makes that first
 * call on a pool thread to get the wait over early.
 */
#include "platform/printing/cupslibrary.h"

#include <QLibrary>
#include <QThreadPool>
#include <mutex>

namespace {

// The pointer type comes from the table's field, and the cast is unchecked: a field whose
// signature differs from the library's function still compiles and goes wrong when called.
template <typename Function> bool resolve(QLibrary &library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

struct Loaded {
    CupsLibrary functions{};
    QString failure; // empty when every function was found
};

Loaded load()
{
    Loaded loaded;
    // The 2 is the library's major version, so on Linux this looks for libcups.so.2.
    QLibrary library(QStringLiteral("cups"), 2);
    if (!library.load()) {
        loaded.failure = library.errorString();
        return loaded;
    }
    CupsLibrary &f = loaded.functions;
    // The chain stops at the first name not found and leaves the pointers after it null, which is
    // why a partly filled table is never handed out.
    const bool whole = resolve(library, "cupsLastErrorString", f.lastErrorString) &&
                       resolve(library, "cupsGetOption", f.getOption) &&
                       resolve(library, "ippNewRequest", f.ippNewRequest) &&
                       resolve(library, "cupsLastError", f.lastError) &&
                       resolve(library, "cupsServer", f.server) &&
                       resolve(library, "cupsUser", f.user) &&
                       resolve(library, "cupsGetDefault2", f.getDefault2) &&
                       resolve(library, "cupsCancelJob2", f.cancelJob2) &&
                       resolve(library, "ippAddString", f.ippAddString) &&
                       resolve(library, "ippAddStrings", f.ippAddStrings) &&
                       resolve(library, "ippAddInteger", f.ippAddInteger) &&
                       resolve(library, "ippGetInteger", f.ippGetInteger) &&
                       resolve(library, "ippGetCount", f.ippGetCount) &&
                       resolve(library, "cupsDoRequest", f.doRequest) &&
                       resolve(library, "ippFindAttribute", f.ippFindAttribute) &&
                       resolve(library, "ippGetString", f.ippGetString) &&
                       resolve(library, "ippDelete", f.ippDelete) &&
                       resolve(library, "cupsGetDests2", f.getDests2) &&
                       resolve(library, "cupsGetDest", f.getDest) &&
                       resolve(library, "cupsFreeDests", f.freeDests) &&
                       resolve(library, "cupsPrintFile2", f.printFile2);
    // The library stays loaded for the rest of the run: QLibrary leaves it so.
    if (!whole)
        loaded.failure = library.errorString();
    return loaded;
}

} // namespace

const CupsLibrary *cupsLibrary(QString *error)
{
    // A static local is initialised once even when threads race: a caller that arrives during the
    // early load waits for it, and the pointer returned stays valid afterwards.
    static const Loaded loaded = load();
    if (loaded.failure.isEmpty())
        return &loaded.functions;
    // The text is written only on failure, and a caller that doesn't need it may pass null.
    if (error)
        *error = QStringLiteral("The print system's library could not be loaded: %1")
                     .arg(loaded.failure);
    return nullptr;
}

void loadCupsLibraryAhead()
{
    // Repeated calls queue a single task. call_once returns once the task is queued, not once CUPS
    // is loaded; a failure there stays in the static result and is reported to the next caller
    // that asks for the text.
    static std::once_flag started;
    // The pool's threads are waited for when the program ends.
    std::call_once(started,
                   [] { QThreadPool::globalInstance()->start([] { cupsLibrary(nullptr); }); });
}
