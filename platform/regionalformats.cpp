/*
 * Fills the three format locales: on Windows all from the system locale, elsewhere each from the
 * first non-empty variable of its own search list, looked up afresh at every call.
 */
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
    // "de_DE.UTF-8" and "de_DE@euro" name the same rules as "de_DE"; a
    // modifier may choose the script ("sr_RS@latin").
    const QString modifier = name.section(u'@', 1);
    name = name.section(u'@', 0, 0).section(u'.', 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QLocale::c();
    const QLocale locale(name);
    // Only the script comes from the modifier: "sr_RS@latin" is split into "sr_RS" and "latin" and
    // gives Serbian for Serbia in Latin script. A modifier not listed, such as "euro", leaves the
    // plain locale.
    const std::pair<const char *, QLocale::Script> scripts[] = {
        {"latin", QLocale::LatinScript},
        {"cyrillic", QLocale::CyrillicScript},
        {"devanagari", QLocale::DevanagariScript},
    };
    for (const auto &[word, script] : scripts) {
        if (modifier == QLatin1String(word))
            return QLocale(locale.language(), script, locale.territory());
    }
    return locale;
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
