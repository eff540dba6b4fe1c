#pragma once

#include "base/fileresult.h"
#include "platform/dialogs.h"

#include <QDir>

// One warning box for a file the program could not read or write. The
// sentence holds %1 for the file's name and %2 for the reason, so each
// window keeps its own words around them.
inline void showFileFailure(Dialogs &dialogs, const QString &sentence, const FileResult &failure,
                            const QString &title = {})
{
    dialogs.showWarning(sentence.arg(QDir::toNativeSeparators(failure.path()), failure.reason()),
                        title);
}
