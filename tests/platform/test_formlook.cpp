#include "platform/formlook.h"
#include "support/skipwithouttool.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

// The faces the windows name but this system lacks open in the installed faces that stand
// in for them, and keep their own name for the window that asked.
class TestFormLook : public QObject {
    Q_OBJECT

private:
    static void needStandIns()
    {
        const QStringList families = QFontDatabase::families();
        if (!families.contains(QStringLiteral("Liberation Sans")) ||
            !families.contains(QStringLiteral("Liberation Sans Narrow")))
            TESK_SKIP_WITHOUT_TOOL(
                "the Liberation faces are not installed (tools/setup.sh --tests installs them)");
        if (families.contains(QStringLiteral("MS Sans Serif")) ||
            families.contains(QStringLiteral("Arial Narrow")))
            QSKIP("this system has the windows' own faces");
    }

    static void compareFace(const QString &face, bool bold, bool italic, const QString &opened)
    {
        const QFont font = formFont(face, 7.8, bold, italic);
        QCOMPARE(font.family(), face);
        const QFontInfo info(font);
        QCOMPARE(info.family(), opened);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
    }

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void missingFaceOpensItsStandIn_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("opened");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false << false << "Liberation Sans";
        QTest::newRow("MS Sans Serif bold")
            << "MS Sans Serif" << true << false << "Liberation Sans";
        QTest::newRow("Arial Narrow bold italic")
            << "Arial Narrow" << true << true << "Liberation Sans Narrow";
        QTest::newRow("System bold") << "System" << true << false << "Liberation Sans";
        QTest::newRow("installed face unchanged")
            << "DejaVu Serif" << false << true << "DejaVu Serif";
    }
    void missingFaceOpensItsStandIn()
    {
        needStandIns();
        QFETCH(QString, face);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, opened);
        compareFace(face, bold, italic, opened);
    }

    // Adding a font reads the font database again; the stand-ins must survive that.
    void standInsOutliveTheFontDatabaseBeingReadAgain()
    {
        needStandIns();
        const QString file =
            QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf");
        if (!QFile::exists(file))
            QSKIP("no font file to add");
        const int added = QFontDatabase::addApplicationFont(file);
        QVERIFY(added >= 0);
        compareFace(QStringLiteral("Arial Narrow"), true, false,
                    QStringLiteral("Liberation Sans Narrow"));
        QVERIFY(QFontDatabase::removeApplicationFont(added));
        compareFace(QStringLiteral("MS Sans Serif"), false, false,
                    QStringLiteral("Liberation Sans"));
    }
};

QTEST_MAIN(TestFormLook)
#include "test_formlook.moc"
