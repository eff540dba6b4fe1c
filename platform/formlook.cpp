#include "platform/formlook.h"

#include <algorithm>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QResource>
#include <QTextLayout>
#include <qpa/qplatformfontdatabase.h>

QFont formFont(const QString &family, double pointSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    useProgramFace(font);
    return font;
}

namespace {

bool drawsEmptyBoxes(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::any_of(runs.cbegin(), runs.cend(),
                       [](const QGlyphRun &run) { return run.glyphIndexes().contains(0); });
}

} // namespace

QFont fontThatDraws(const QFont &font, const QString &text)
{
    if (!font.italic() || !drawsEmptyBoxes(font, text))
        return font;
    QFont upright = font;
    upright.setItalic(false);
    return upright;
}

// The faces are built into the program, so that it needs none from the system; the resource
// lives in a static library, so it is registered explicitly, outside any namespace.
static void registerFaceResource()
{
    Q_INIT_RESOURCE(faces);
}

namespace {

struct FaceStandIn {
    QString face;
    QString carried;
};

const QString CarriedSans = QStringLiteral("Liberation Sans");
const QString CarriedNarrow = QStringLiteral("Liberation Sans Narrow");

// The faces the windows and print-outs name, each a second name of the carried face that
// stands in for it: the same face on every system, whatever the system itself has under
// the name (Windows' "MS Sans Serif" and "System" are bitmap faces, and it has no "Arial
// Narrow"). Qt on Windows asks for "Arial" where a window names an italic "MS Sans Serif".
const QList<FaceStandIn> &faceStandIns()
{
    static const QList<FaceStandIn> standIns = {
        {QStringLiteral("MS Sans Serif"), CarriedSans},
        {QStringLiteral("System"), CarriedSans},
        {QStringLiteral("Arial"), CarriedSans},
        {QStringLiteral("Arial Narrow"), CarriedNarrow},
    };
    return standIns;
}

// A second name is found at once, as if installed. Substitution would find the same face,
// but only after the system's font matching has ranked every installed font against the
// name, for each face and style a window uses: the largest part of opening the first
// window.
void nameStandIns()
{
    // A second name is given only to a face the font database holds, so it is read first.
    (void)QFontDatabase::families();
    for (const FaceStandIn &standIn : faceStandIns())
        QPlatformFontDatabase::registerAliasToFontFamily(standIn.carried, standIn.face);
}

// What this file has done once for the whole program, kept on the application object
// rather than here: the printing module carries a copy of this code, and a face
// registered a second time would be read again and drop every font opened so far.
constexpr int NamesKeptOnChange = 1 << 8;

bool firstTime(int step)
{
    // What this copy has seen done needs no asking again.
    static int seenDone = 0;
    if (seenDone & step)
        return false;
    QCoreApplication *const program = QCoreApplication::instance();
    if (!program)
        return true;
    static constexpr char Done[] = "teskProgramFacesDone";
    const int done = program->property(Done).toInt();
    seenDone = done | step;
    if (done & step)
        return false;
    program->setProperty(Done, seenDone);
    return true;
}

void keepStandInsNamed()
{
    // The names are lost when the font database is read again (fonts added or removed).
    if (firstTime(NamesKeptOnChange))
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                         [] { nameStandIns(); });
}

// Each face is registered when a window or a print-out first uses it: the first window
// uses two of the eight, and reading a face costs as much as a tenth of the start-up. The
// faces are stored uncompressed, so each is handed to the font database where it lies.
// Unless told not to, the second names are given once the face is added.
void registerCarriedFace(bool narrow, bool bold, bool italic, bool nameAfter = true)
{
    if (!firstTime(1 << (narrow * 4 + bold * 2 + italic)))
        return;
    registerFaceResource();
    const QString file =
        QStringLiteral(":/faces/%1-%2.ttf")
            .arg(narrow ? QLatin1String("LiberationSansNarrow") : QLatin1String("LiberationSans"),
                 bold ? (italic ? QLatin1String("BoldItalic") : QLatin1String("Bold"))
                      : (italic ? QLatin1String("Italic") : QLatin1String("Regular")));
    const QResource resource(file);
    if (!resource.isValid())
        return;
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                      qsizetype(resource.size()))
            : resource.uncompressedData();
    // The font database tells of the face added, and the second names are given then.
    if (nameAfter)
        keepStandInsNamed();
    QFontDatabase::addApplicationFontFromData(data);
}

} // namespace

void useProgramFace(const QFont &font)
{
    const QString family = font.family();
    bool narrow = family.compare(CarriedNarrow, Qt::CaseInsensitive) == 0;
    bool carried = narrow || family.compare(CarriedSans, Qt::CaseInsensitive) == 0;
    for (const FaceStandIn &standIn : faceStandIns()) {
        if (!carried && family.compare(standIn.face, Qt::CaseInsensitive) == 0) {
            carried = true;
            narrow = standIn.carried == CarriedNarrow;
        }
    }
    if (carried)
        registerCarriedFace(narrow, font.bold(), font.italic());
}

namespace {

bool &fontEngineChosen()
{
    static bool chosen = false;
    return chosen;
}

} // namespace

void chooseFontEngine()
{
#ifdef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        fontEngineChosen() = qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
#endif
}

void keepFontEngineChoiceInside()
{
    if (fontEngineChosen())
        qunsetenv("QT_QPA_PLATFORM");
    fontEngineChosen() = false;
}

void installFontSubstitutes()
{
    // The faces of the customer form, the first window, are read before any font opens:
    // a face added later drops every font opened so far.
    // Both are added before the second names are given, once.
    registerCarriedFace(false, true, false, false);
    registerCarriedFace(true, true, true, false);
    nameStandIns();
    keepStandInsNamed();
}
