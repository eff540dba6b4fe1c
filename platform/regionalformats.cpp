#include "platform/regionalformats.h"

#include <QtGlobal>

namespace {

#ifndef Q_OS_WIN
QLocale categoryLocale(const char *category)
{
    QString name;
    for (const char *variable : {"LC_ALL", category, "LANG"}) {
        name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            break;
    }
    // "de_DE.UTF-8" and "de_DE@euro" name the same rules as "de_DE".
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QLocale::c();
    return QLocale(name);
}
#endif

} // namespace

RegionalFormats systemRegionalFormats()
{
#ifdef Q_OS_WIN
    const QLocale system = QLocale::system();
    return {system, system, system};
#else
    return {categoryLocale("LC_MONETARY"), categoryLocale("LC_NUMERIC"), categoryLocale("LC_TIME")};
#endif
}
