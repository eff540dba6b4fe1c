#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// Places and sizes of the windows are kept in twips: 15 twips to a pixel at 96 dpi.
inline constexpr int TwipsPerPixel = 15;
inline int twipsToPixels(double twips)
{
    return int(twips / TwipsPerPixel + 0.5);
}

// Colours are given as blue, green and red bytes (&H00BBGGRR&).
inline QColor bgrColour(quint32 bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

inline const QColor LightGreyFace = bgrColour(0x00E0E0E0);
inline const QColor DarkBlue = bgrColour(0x00C00000);
inline const QColor Navy = bgrColour(0x00800000);

// A window's font; the face it names is ready to open (see useProgramFace).
QFont formFont(const QString &family, double pointSize, bool bold = false, bool italic = false);

// Registers the carried face a font opens, if it names one of the program's faces: each is
// read when first used, not at start-up.
void useProgramFace(const QFont &font);

// The font to draw text in: font itself, or font upright where its italic
// would show empty boxes. No installed italic face may hold a script (Arabic
// month names, say), and Qt looks for a stand-in only in the style asked for.
QFont fontThatDraws(const QFont &font, const QString &text);

// The program carries its faces (Liberation Sans and Liberation Sans Narrow, with their
// licence in platform/fonts/) and makes them answer to the names the windows and
// print-outs use ("MS Sans Serif", "System", "Arial Narrow"), on every system.
void installFontSubstitutes();

// Called just before the application object is made. On Windows the faces are read and
// drawn through FreeType, as on Linux, rather than through the system's font interface:
// under Wine that interface gives every style of a face added from memory one name, so
// labels were drawn without their bold, and the PDF writer took the styles for one face
// and printed every line in the first. A platform the user names (QT_QPA_PLATFORM,
// -platform) is kept as it stands.
void chooseFontEngine();

// Called just after the application object is made: the choice is taken back from the
// environment, so that no program started from this one inherits it.
void keepFontEngineChoiceInside();
