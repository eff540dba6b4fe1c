#include "platform/pictures/pictures.h"
#include "support/loadedplugins.h"

#include <QDir>
#include <QImage>
#include <QResource>
#include <QSet>
#include <QTest>

#include <functional>

using PictureMaker = std::function<QPixmap(int)>;
Q_DECLARE_METATYPE(PictureMaker)

namespace {

struct Coverage {
    int opaque = 0;
    int clear = 0;
    int colours = 0;
};

Coverage coverageOf(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Coverage coverage;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) >= 250) {
                ++coverage.opaque;
                colours.insert(pixel);
            } else if (qAlpha(pixel) <= 5) {
                ++coverage.clear;
            }
        }
    }
    coverage.colours = int(colours.size());
    return coverage;
}

// A real drawing covers a fair part of its square, leaves some of it clear and uses more than
// one colour; an empty, flooded or single-blot image fails.
void checkDrawn(const QImage &image)
{
    const int area = image.width() * image.height();
    const Coverage coverage = coverageOf(image);
    QVERIFY2(coverage.opaque * 10 >= area, "too little of the picture is drawn");
    QVERIFY2(coverage.clear * 20 >= area, "nothing of the picture is left clear");
    QVERIFY2(coverage.colours >= 2, "the picture is a single colour");
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    // First, while nothing else has read a picture.
    void drawingLoadsNoPicturePlugin();
    void pictureHasRequestedSizeAndIsDrawn_data();
    void pictureHasRequestedSizeAndIsDrawn();
    void pictureOfNoSizeIsNull();
    void windowIconIsDrawnAtSmallAndLargeSizes_data();
    void windowIconIsDrawnAtSmallAndLargeSizes();
    void everyDrawingInTheResourceIsReadable();
};

// A picture file read through Qt's picture reader has every plugin loaded to be
// asked whether it reads it, with the format libraries they bring: once the
// largest part of the first window's start.
void TestPictures::drawingLoadsNoPicturePlugin()
{
    if (!loadedPicturePlugins())
        QSKIP("this system does not list the files a process has loaded");
    checkDrawn(applicationIcon().pixmap(QSize(32, 32), 1.0).toImage());
    checkDrawn(creditPicture().toImage());
    QCOMPARE(*loadedPicturePlugins(), QStringList());
}

void TestPictures::pictureHasRequestedSizeAndIsDrawn_data()
{
    QTest::addColumn<PictureMaker>("make");
    QTest::addColumn<int>("side");

    const auto add = [](const char *name, QPixmap (*make)(int), int usualSide) {
        QTest::addRow("%s at %d", name, usualSide) << PictureMaker(make) << usualSide;
        QTest::addRow("%s at 48", name) << PictureMaker(make) << 48;
    };
    add("send button", sendButtonPicture, SendButtonPictureSide);
    add("back arrow", backArrowPicture, BackArrowPictureSide);
    add("pointer", pointerPicture, PointerPictureSide);
    add("credit", creditPicture, CreditPictureSide);
    add("about icon", aboutIcon, AboutIconSide);
    add("calculator about icon", calculatorAboutIcon, AboutIconSide);
}

void TestPictures::pictureHasRequestedSizeAndIsDrawn()
{
    QFETCH(PictureMaker, make);
    QFETCH(int, side);

    const QPixmap picture = make(side);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(side, side));
    checkDrawn(picture.toImage());
}

void TestPictures::pictureOfNoSizeIsNull()
{
    QVERIFY(backArrowPicture(0).isNull());
    QVERIFY(creditPicture(-16).isNull());
}

void TestPictures::windowIconIsDrawnAtSmallAndLargeSizes_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::newRow("application") << applicationIcon();
    QTest::newRow("help file") << helpFileIcon();
    QTest::newRow("bid help") << bidHelpIcon();
    QTest::newRow("calculator") << calculatorIcon();
}

void TestPictures::windowIconIsDrawnAtSmallAndLargeSizes()
{
    QFETCH(QIcon, icon);

    QVERIFY(!icon.isNull());
    // Title bars are offered the small sizes; a large one is drawn when asked for.
    for (const int side : {16, 24, 32, 48, 256}) {
        if (side <= 64)
            QVERIFY2(icon.availableSizes().contains(QSize(side, side)),
                     qPrintable(QString::number(side)));
        const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
        QCOMPARE(pixmap.size(), QSize(side, side));
        checkDrawn(pixmap.toImage());
    }
}

void TestPictures::everyDrawingInTheResourceIsReadable()
{
    applicationIcon();
    const QDir folder(QStringLiteral(":/pictures"));
    const QStringList names = folder.entryList(QDir::Files);
    QSet<QString> drawings;
    for (const QString &name : names) {
        // NAME-SIDE.rgba, the four bytes of every pixel of a square of that side.
        const qsizetype dash = name.lastIndexOf(u'-');
        QVERIFY2(dash > 0 && name.endsWith(u".rgba"), qPrintable(name));
        const int side = QStringView(name).sliced(dash + 1).chopped(5).toInt();
        QVERIFY2(side > 0, qPrintable(name));
        const QResource stored(folder.filePath(name));
        QCOMPARE(stored.uncompressedData().size(), qsizetype(side) * side * 4);
        drawings.insert(name.left(dash));
    }
    QCOMPARE(drawings.size(), 14);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
