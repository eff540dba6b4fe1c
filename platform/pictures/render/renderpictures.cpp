// Draws the program's SVG drawings as pictures at fixed sizes, and the
// program's Windows icon file:
//   renderpictures OUT_DIR SIZE,SIZE,... DRAWING.svg...   (OUT_DIR/NAME-SIZE.rgba)
//   renderpictures --ico OUT.ico SMALL.svg LARGE.svg
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

QImage draw(const QString &drawing, int side)
{
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid())
        return {};
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The bare pixels, each a 32-bit word of alpha, red, green and blue, alpha
// already applied, in little-endian order, row after row: the form a pixmap
// holds them in, which the program takes as they are, where reading a PNG cost
// more than anything else its first window draws. The resource compiler
// compresses most of them as it stores them.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the pictures are written as little-endian words");
bool writePixels(const QString &out, const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int y = 0; y < pixels.height(); ++y) {
        if (file.write(reinterpret_cast<const char *>(pixels.constScanLine(y)), rowBytes) !=
            rowBytes)
            return false;
    }
    return file.flush();
}

void putLittle(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// An icon file whose entries are PNG pictures, as Windows reads them since
// Vista; the small sizes come from the drawing made on a 16-pixel grid.
bool writeIcon(const QString &out, const QString &small, const QString &large)
{
    const QList<int> sides{16, 20, 24, 32, 48, 64, 256};
    QList<QByteArray> pictures;
    for (const int side : sides) {
        const QImage image = draw(side <= 22 ? small : large, side);
        if (image.isNull())
            return false;
        pictures.append(png(image));
    }
    QByteArray icon;
    putLittle(icon, 0, 2);
    putLittle(icon, 1, 2);
    putLittle(icon, quint32(sides.size()), 2);
    quint32 offset = 6 + 16 * quint32(sides.size());
    for (qsizetype i = 0; i < sides.size(); ++i) {
        const int side = sides[i] >= 256 ? 0 : sides[i];
        icon.append(char(side)).append(char(side)).append('\0').append('\0');
        putLittle(icon, 1, 2);  // planes
        putLittle(icon, 32, 2); // bits per pixel
        putLittle(icon, quint32(pictures[i].size()), 4);
        putLittle(icon, offset, 4);
        offset += quint32(pictures[i].size());
    }
    for (const QByteArray &picture : pictures)
        icon.append(picture);
    QFile file(out);
    return file.open(QIODevice::WriteOnly) && file.write(icon) == icon.size();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 4 && args[0] == QLatin1String("--ico")) {
        if (writeIcon(args[1], args[2], args[3]))
            return 0;
        std::fprintf(stderr, "renderpictures: %s could not be made\n", qPrintable(args[1]));
        return 1;
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: renderpictures OUT_DIR SIZE,... DRAWING.svg...\n"
                             "       renderpictures --ico OUT.ico SMALL.svg LARGE.svg\n");
        return 2;
    }
    QList<int> sides;
    for (const QString &size : args[1].split(u',')) {
        bool ok = false;
        const int side = size.toInt(&ok);
        if (!ok || side <= 0 || side > 1024) {
            std::fprintf(stderr, "renderpictures: bad size %s\n", qPrintable(size));
            return 2;
        }
        sides.append(side);
    }
    for (const QString &drawing : args.mid(2)) {
        const QString name = QFileInfo(drawing).completeBaseName();
        for (const int side : sides) {
            const QImage image = draw(drawing, side);
            const QString out = QStringLiteral("%1/%2-%3.rgba").arg(args[0], name).arg(side);
            if (image.isNull() || !writePixels(out, image)) {
                std::fprintf(stderr, "renderpictures: %s could not be drawn into %s\n",
                             qPrintable(drawing), qPrintable(out));
                return 1;
            }
        }
    }
    return 0;
}
