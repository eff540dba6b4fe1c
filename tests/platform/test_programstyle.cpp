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
// when they are drawn, and text box frames and scroll bars copied once drawn.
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

    void scrollBarsAreFusionsOwnPixels_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("down a list") << int(Qt::Vertical) << QSize(16, 200);
        QTest::newRow("across") << int(Qt::Horizontal) << QSize(150, 16);
    }
    void scrollBarsAreFusionsOwnPixels()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const std::unique_ptr<QStyle> program(createProgramStyle());

        QStyleOptionSlider bar;
        bar.palette = fusion->standardPalette();
        bar.orientation = Qt::Orientation(orientation);
        // At the origin, as a scroll bar draws itself: Fusion draws parts of a
        // bar placed elsewhere at the origin all the same.
        bar.rect = QRect(QPoint(0, 0), size);
        bar.subControls = QStyle::SC_All;
        bar.singleStep = 1;
        const auto draw = [&](const QStyle &style) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(250, 240, 230));
            QPainter painter(&image);
            style.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter);
            return image;
        };
        struct Step {
            int maximum;
            int position;
            QStyle::State state;
            QStyle::SubControls active;
        };
        const QStyle::State enabled = QStyle::State_Enabled;
        const QStyle::State across =
            bar.orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None;
        // A list growing a row at a time, its handle at the top, then moved,
        // pointed at, pressed, and the whole bar disabled; each step must look
        // as Fusion draws it, also where an earlier step left a copy.
        const Step steps[] = {
            {0, 0, enabled, QStyle::SC_None},
            {5, 0, enabled, QStyle::SC_None},
            {6, 0, enabled, QStyle::SC_None},
            {30000, 0, enabled, QStyle::SC_None},
            {30001, 0, enabled, QStyle::SC_None},
            {30001, 30001, enabled, QStyle::SC_None},
            {30001, 15000, enabled | QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider},
            {30001, 15000, enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSlider},
            {30001, 15000, enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarAddLine},
            {30001, 15000, QStyle::State_None, QStyle::SC_None},
            {5, 0, enabled, QStyle::SC_None},
        };
        for (const Step &step : steps) {
            bar.maximum = step.maximum;
            bar.pageStep = 10;
            bar.sliderPosition = bar.sliderValue = step.position;
            bar.state = step.state | across;
            bar.activeSubControls = step.active;
            const QImage expected = draw(*fusion);
            for (int time = 0; time < 2; ++time) {
                const int difference = largestDifference(draw(*program), expected);
                QVERIFY2(difference <= 2, qPrintable(QStringLiteral("up to %1 at %2: %3 shades off")
                                                         .arg(step.maximum)
                                                         .arg(step.position)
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
