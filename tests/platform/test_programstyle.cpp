#include "platform/programstyle.h"
#include "support/loadedplugins.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The largest difference in any colour of any pixel, 255 where the sizes differ.
int largestDifference(const QImage &left, const QImage &right)
{
    if (left.size() != right.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb a = left.pixel(x, y);
            const QRgb b = right.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)),
                                std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

} // namespace

// The program's style: Fusion with the overflow buttons' icons looked up only
// when they are drawn, and text box frames copied once drawn.
class TestProgramStyle : public QObject {
    Q_OBJECT

private slots:
    // First, while nothing else has read a picture.
    void menuBarLoadsNoPicturePlugin()
    {
        if (!loadedPicturePlugins())
            QSKIP("this system does not list the files a process has loaded");
        QApplication::setStyle(createProgramStyle());
        QWidget window;
        auto *bar = new QMenuBar(&window);
        bar->addMenu(QStringLiteral("&File"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(*loadedPicturePlugins(), QStringList());
    }

    void overflowIconIsTheBaseStylesOnceDrawn_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("across") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("down") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("any other") << int(QStyle::SP_ArrowBack);
    }
    void overflowIconIsTheBaseStylesOnceDrawn()
    {
        QFETCH(int, which);
        const auto icon = QStyle::StandardPixmap(which);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const std::unique_ptr<QStyle> program(createProgramStyle());

        const QIcon expected = fusion->standardIcon(icon);
        const QIcon actual = program->standardIcon(icon);
        QVERIFY(!actual.isNull());
        for (const int side : {8, 16, 32}) {
            const QImage drawn = actual.pixmap(side, side).toImage();
            QVERIFY2(!drawn.isNull(), qPrintable(QString::number(side)));
            QCOMPARE(drawn, expected.pixmap(side, side).toImage());
        }
        QCOMPARE(actual.availableSizes(), expected.availableSizes());
        QCOMPARE(actual.actualSize(QSize(64, 64)), expected.actualSize(QSize(64, 64)));
    }

    void textBoxFramesAreFusionsOwnPixels_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("window");
        QTest::newRow("usual") << QSize(120, 24) << QColor();
        QTest::newRow("small") << QSize(37, 13) << QColor();
        QTest::newRow("own colours") << QSize(80, 30) << QColor(0, 0, 128);
    }
    void textBoxFramesAreFusionsOwnPixels()
    {
        QFETCH(QSize, size);
        QFETCH(QColor, window);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const std::unique_ptr<QStyle> program(createProgramStyle());

        // One palette and size in every state in turn, so that a frame copied
        // for one state would show up drawn for another.
        QStyleOptionFrame frame;
        frame.palette = fusion->standardPalette();
        if (window.isValid())
            frame.palette.setColor(QPalette::Window, window);
        frame.lineWidth = fusion->pixelMetric(QStyle::PM_DefaultFrameWidth);
        frame.rect = QRect(QPoint(5, 5), size);
        const auto draw = [&](const QStyle &style) {
            QImage image(size + QSize(10, 10), QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(200, 220, 240));
            QPainter painter(&image);
            style.drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter);
            return image;
        };
        const QStyle::State enabled = QStyle::State_Enabled;
        for (const QStyle::State state :
             {enabled, enabled | QStyle::State_HasFocus, QStyle::State(QStyle::State_None),
              enabled | QStyle::State_ReadOnly, enabled}) {
            frame.state = state;
            const QImage expected = draw(*fusion);
            // Drawn, then copied from what was drawn; a smoothed edge laid over
            // the window by way of the copy may come out a shade off.
            for (int time = 0; time < 2; ++time) {
                const int difference = largestDifference(draw(*program), expected);
                QVERIFY2(difference <= 2, qPrintable(QStringLiteral("state %1: %2 shades off")
                                                         .arg(uint(state))
                                                         .arg(difference)));
            }
        }
    }

    void boxButtonsHaveNoIcons()
    {
        const std::unique_ptr<QStyle> program(createProgramStyle());
        QCOMPARE(program->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
    }
};

QTEST_MAIN(TestProgramStyle)
#include "test_programstyle.moc"
