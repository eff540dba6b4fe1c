#include "platform/pictures/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QResource>

#include <algorithm>

// The resource lives in a static library, so nothing would pull it into the program unless
// it is registered explicitly; this must sit outside any namespace.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        Q_INIT_RESOURCE(first_pictures);
        return true;
    }();
    (void)registered;
}

namespace {

qreal screenPixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// The drawings are stored as pictures of a few sizes (NAME-SIDE.rgba), every drawing in the
// same sides, which the build passes in; a size in between is scaled down from the next
// larger one, which stays sharp where scaling up would blur. The sides are known rather
// than listed from the resources, as listing them costs more than a window's start-up can
// spare.
constexpr int StoredSides[] = {TESK_PICTURE_SIDES};

// A stored picture is its bare pixels (see renderpictures): nothing to decode, where a PNG
// reader took longer than the rest of the first window's drawing together. They are
// little-endian words, as on every machine the program is built for.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the pictures are stored as little-endian words");
QImage storedPixels(const QString &name, int side)
{
    const QResource stored(QStringLiteral(":/pictures/%1-%2.rgba").arg(name).arg(side));
    const QByteArray pixels = stored.isValid() ? stored.uncompressedData() : QByteArray();
    const qsizetype rowBytes = qsizetype(side) * 4;
    if (pixels.size() != rowBytes * side)
        return {};
    // Stored as a pixmap holds them (renderpictures), so the pixmap takes them as they are.
    return QImage(reinterpret_cast<const uchar *>(pixels.constData()), side, side, rowBytes,
                  QImage::Format_ARGB32_Premultiplied)
        .copy();
}

QImage storedPicture(const QString &name, int pixels)
{
    const auto larger = std::lower_bound(std::cbegin(StoredSides), std::cend(StoredSides), pixels);
    const int side = larger == std::cend(StoredSides) ? *std::crbegin(StoredSides) : *larger;
    QImage image = storedPixels(name, side);
    if (image.isNull() || side == pixels)
        return image;
    return image.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A null pixmap when the drawing is missing or unreadable, so a caller can tell.
QPixmap renderDrawing(const QString &name, int side, qreal pixelRatio)
{
    registerPictures();
    if (side <= 0)
        return {};
    QImage image = storedPicture(name, qRound(side * pixelRatio));
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(pixelRatio);
    // Its own copy, so the pixmap takes it over rather than copying it again.
    return QPixmap::fromImage(std::move(image));
}

// Title bars and task bars ask for a handful of sizes; the smallest ones get a drawing made
// on a 16-pixel grid, since the large drawing turns to mush when scaled down that far. The
// sizes are drawn when first asked for, so showing a window does not wait for large ones
// nobody looks at.
class DrawingIconEngine final : public QIconEngine {
public:
    DrawingIconEngine(QString large, QString small)
        : m_large(std::move(large)), m_small(std::move(small))
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode)
        Q_UNUSED(state)
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return {};
        QPixmap &drawn = m_drawn[side];
        if (drawn.isNull())
            drawn = renderDrawing(side <= 22 ? m_small : m_large, side, 1.0);
        return drawn;
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    // The first window's icon is stored unpacked at these sizes (CMakeLists.txt).
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {{16, 16}, {20, 20}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
    QIconEngine *clone() const override { return new DrawingIconEngine(*this); }

private:
    QString m_large;
    QString m_small;
    QHash<int, QPixmap> m_drawn;
};

QIcon windowIcon(const QString &large, const QString &small)
{
    return QIcon(new DrawingIconEngine(large, small));
}

} // namespace

QIcon applicationIcon()
{
    // Every main window shows it; one engine keeps what it has drawn for all of them.
    static const QIcon icon = windowIcon(QStringLiteral("tesk"), QStringLiteral("tesk-16"));
    return icon;
}

QIcon helpFileIcon()
{
    return windowIcon(QStringLiteral("helpfile"), QStringLiteral("helpfile-16"));
}

QIcon bidHelpIcon()
{
    return windowIcon(QStringLiteral("bidhelp"), QStringLiteral("bidhelp-16"));
}

QIcon calculatorIcon()
{
    return windowIcon(QStringLiteral("calculator"), QStringLiteral("calculator-16"));
}

QPixmap sendButtonPicture(int side)
{
    return renderDrawing(QStringLiteral("send"), side, screenPixelRatio());
}

QPixmap backArrowPicture(int side)
{
    return renderDrawing(QStringLiteral("back"), side, screenPixelRatio());
}

QPixmap pointerPicture(int side)
{
    return renderDrawing(QStringLiteral("pointer"), side, screenPixelRatio());
}

QPixmap creditPicture(int side)
{
    return renderDrawing(QStringLiteral("credit"), side, screenPixelRatio());
}

QPixmap aboutIcon(int side)
{
    return renderDrawing(QStringLiteral("about"), side, screenPixelRatio());
}

QPixmap calculatorAboutIcon(int side)
{
    return renderDrawing(QStringLiteral("calculator-29"), side, screenPixelRatio());
}
