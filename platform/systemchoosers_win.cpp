#include "platform/systemchoosers.h"

#include <QWidget>

#include <windows.h>

#include <commdlg.h>

namespace {

// A window of Qt's offscreen platform has no system window to own the chooser.
HWND ownerWindow(QWidget *owner)
{
    if (!owner)
        return nullptr;
    const auto window = reinterpret_cast<HWND>(owner->window()->winId());
    return IsWindow(window) ? window : nullptr;
}

int screenDotsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

} // namespace

std::optional<QFont> chooseSystemFont(const QFont &preset, QWidget *owner)
{
    LOGFONTW logFont{};
    const std::wstring face = preset.family().left(LF_FACESIZE - 1).toStdWString();
    face.copy(logFont.lfFaceName, face.size());
    // Points to the face's cell height in the screen's pixels, as the chooser counts them.
    logFont.lfHeight = -MulDiv(qRound(preset.pointSizeF() * 10), screenDotsPerInch(), 720);
    logFont.lfWeight = preset.bold() ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = preset.italic() ? TRUE : FALSE;
    logFont.lfCharSet = DEFAULT_CHARSET;

    CHOOSEFONTW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = ownerWindow(owner);
    choice.lpLogFont = &logFont;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_NOVERTFONTS;
    if (!ChooseFontW(&choice))
        return std::nullopt;

    QFont font = preset;
    font.setFamily(QString::fromWCharArray(logFont.lfFaceName));
    // The chooser gives the size in tenths of a point as picked, free of the rounding
    // of the cell height.
    if (choice.iPointSize > 0)
        font.setPointSizeF(choice.iPointSize / 10.0);
    font.setBold(logFont.lfWeight >= FW_SEMIBOLD);
    font.setItalic(logFont.lfItalic != FALSE);
    return font;
}

std::optional<QColor> chooseSystemColor(const QColor &preset, QWidget *owner)
{
    // The chooser's sixteen custom colours are kept for the run, as Windows programs do.
    static COLORREF customColours[16] = {};
    CHOOSECOLORW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = ownerWindow(owner);
    choice.rgbResult = RGB(preset.red(), preset.green(), preset.blue());
    choice.lpCustColors = customColours;
    choice.Flags = CC_RGBINIT | CC_ANYCOLOR;
    if (!ChooseColorW(&choice))
        return std::nullopt;
    return QColor(GetRValue(choice.rgbResult), GetGValue(choice.rgbResult),
                  GetBValue(choice.rgbResult));
}
