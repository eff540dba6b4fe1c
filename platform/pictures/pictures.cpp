#include "platform/pictures/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

// The resource lives in a static library, so nothing would pull it into the program unless
// it is registered explicitly; this must sit outside any namespace.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    (void)registered;
}

namespace {

qreal screenPixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// A null pixmap when the drawing is missing or unreadable, so a caller can tell.
QPixmap renderDrawing(const QString &name, int side, qreal pixelRatio)
{
    registerPictures();
    if (side <= 0)
        return {};
    QSvgRenderer renderer(QStringLiteral(":/pictures/") + name);
    if (!renderer.isValid())
        return {};
    const int pixels = qRound(side * pixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    image.setDevicePixelRatio(pixelRatio);
    return QPixmap::fromImage(image);
}

// Title bars and task bars ask for a handful of sizes; the smallest ones get a drawing made
// on a 16-pixel grid, since the large drawing turns to mush when scaled down that far.
QIcon windowIcon(const QString &large, const QString &small)
{
    static constexpr std::array sides{16, 20, 22, 24, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int side : sides)
        icon.addPixmap(renderDrawing(side <= 22 ? small : large, side, 1.0));
    return icon;
}

} // namespace

QIcon applicationIcon()
{
    return windowIcon(QStringLiteral("tesk.svg"), QStringLiteral("tesk-16.svg"));
}

QIcon helpFileIcon()
{
    return windowIcon(QStringLiteral("helpfile.svg"), QStringLiteral("helpfile-16.svg"));
}

QIcon bidHelpIcon()
{
    return windowIcon(QStringLiteral("bidhelp.svg"), QStringLiteral("bidhelp-16.svg"));
}

QIcon calculatorIcon()
{
    return windowIcon(QStringLiteral("calculator.svg"), QStringLiteral("calculator-16.svg"));
}

QPixmap sendButtonPicture(int side)
{
    return renderDrawing(QStringLiteral("send.svg"), side, screenPixelRatio());
}

QPixmap backArrowPicture(int side)
{
    return renderDrawing(QStringLiteral("back.svg"), side, screenPixelRatio());
}

QPixmap pointerPicture(int side)
{
    return renderDrawing(QStringLiteral("pointer.svg"), side, screenPixelRatio());
}

QPixmap creditPicture(int side)
{
    return renderDrawing(QStringLiteral("credit.svg"), side, screenPixelRatio());
}

QPixmap aboutIcon(int side)
{
    return renderDrawing(QStringLiteral("about.svg"), side, screenPixelRatio());
}

QPixmap calculatorAboutIcon(int side)
{
    return renderDrawing(QStringLiteral("calculator-29.svg"), side, screenPixelRatio());
}
