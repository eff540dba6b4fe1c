#include "platform/programstyle.h"
#include "support/loadedplugins.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <memory>

// The program's style: Fusion with the overflow buttons' icons looked up only
// when they are drawn.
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

    void boxButtonsHaveNoIcons()
    {
        const std::unique_ptr<QStyle> program(createProgramStyle());
        QCOMPARE(program->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons), 0);
    }
};

QTEST_MAIN(TestProgramStyle)
#include "test_programstyle.moc"
