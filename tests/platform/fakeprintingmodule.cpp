// Stand-ins for the printing module, for the program's loader to refuse: by
// default one of another build, which makes no printers for the version it is
// asked for; with TESK_FAKE_MODULE_BARE a library without the entry points.

#include "platform/printing/printingmodule.h"

#include <QtGlobal>

#ifdef TESK_FAKE_MODULE_BARE
extern "C" Q_DECL_EXPORT int teskSomethingElse()
{
    return 0;
}
#else
extern "C" Q_DECL_EXPORT PrinterService *teskMakePrinters(int, const QString &, const Clock &)
{
    return nullptr;
}

extern "C" Q_DECL_EXPORT void teskPreparePrinters()
{
}
#endif
