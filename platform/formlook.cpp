#include "platform/formlook.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <qpa/qplatformfontdatabase.h>

QFont formFont(const QString &family, double pointSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

struct FaceStandIns {
    QString face;
    QStringList installed;
};

const QList<FaceStandIns> &faceStandIns()
{
    static const QList<FaceStandIns> standIns = {
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Arial Narrow"),
         {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Liberation Sans"),
          QStringLiteral("DejaVu Sans Condensed")}},
        {QStringLiteral("System"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
    };
    return standIns;
}

// A face the system lacks is made a second name of the first stand-in it has, so a font
// naming it is found at once, as if installed. Substitution would find the same face,
// but only after the system's font matching has ranked every installed font against
// the missing name, for each face and style a window uses: the largest part of opening
// the first window.
void nameStandIns()
{
    const QStringList families = QFontDatabase::families();
    for (const FaceStandIns &standIn : faceStandIns()) {
        if (families.contains(standIn.face, Qt::CaseInsensitive))
            continue;
        for (const QString &installed : standIn.installed) {
            if (families.contains(installed, Qt::CaseInsensitive)) {
                QPlatformFontDatabase::registerAliasToFontFamily(installed, standIn.face);
                break;
            }
        }
    }
}

} // namespace

void installFontSubstitutes()
{
    nameStandIns();
    // The names are lost when the font database is read again (fonts added or removed).
    static const bool renamedOnChange = bool(QObject::connect(
        qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { nameStandIns(); }));
    (void)renamedOnChange;
}
