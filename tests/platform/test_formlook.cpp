#include "platform/formlook.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLocale>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

// The faces the windows and print-outs name open in the faces the program carries, whatever
// the system has, and keep their own name for the window that asked.
class TestFormLook : public QObject {
    Q_OBJECT

private:
    static void compareFace(const QString &face, bool bold, bool italic, const QString &opened)
    {
        const QFont font = formFont(face, 7.8, bold, italic);
        // family() gives the name that was asked for, QFontInfo the face that was matched, so both
        // are needed to see a substitution.
        QCOMPARE(font.family(), face);
        const QFontInfo info(font);
        QCOMPARE(info.family(), opened);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
    }

    // The glyphs a text is drawn with; glyph 0 is the empty box a face shows for a
    // character it lacks.
    static QStringList missingCharacters(const QFont &font, const QString &text)
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList missing;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            if (glyphs.contains(0))
                missing << run.rawFont().familyName();
        }
        return missing;
    }

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void namedFaceOpensTheCarriedFace_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("opened");
        const QString sans = QStringLiteral("Liberation Sans");
        const QString narrow = QStringLiteral("Liberation Sans Narrow");
        for (const QString &face : {QStringLiteral("MS Sans Serif"), QStringLiteral("System")}) {
            QTest::addRow("%s", qPrintable(face)) << face << false << false << sans;
            QTest::addRow("%s bold", qPrintable(face)) << face << true << false << sans;
            QTest::addRow("%s italic", qPrintable(face)) << face << false << true << sans;
            QTest::addRow("%s bold italic", qPrintable(face)) << face << true << true << sans;
        }
        for (const QString &face : {QStringLiteral("Arial Narrow"), narrow}) {
            QTest::addRow("%s", qPrintable(face)) << face << false << false << narrow;
            QTest::addRow("%s bold", qPrintable(face)) << face << true << false << narrow;
            QTest::addRow("%s italic", qPrintable(face)) << face << false << true << narrow;
            QTest::addRow("%s bold italic", qPrintable(face)) << face << true << true << narrow;
        }
        QTest::newRow("installed face unchanged")
            << "DejaVu Serif" << false << true << "DejaVu Serif";
    }
    void namedFaceOpensTheCarriedFace()
    {
        QFETCH(QString, face);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, opened);
        // The program's own faces are always there; another only where installed.
        if (!opened.startsWith(QStringLiteral("Liberation")) &&
            !QFontDatabase::families().contains(opened))
            QSKIP("the face is not installed here");
        compareFace(face, bold, italic, opened);
    }

    // Adding a font reads the font database again; the stand-ins must survive that.
    void standInsOutliveTheFontDatabaseBeingReadAgain()
    {
        const QString file = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
        if (!QFile::exists(file))
            QSKIP("no font file to add");
        const int added = QFontDatabase::addApplicationFont(file);
        QVERIFY(added >= 0);
        compareFace(QStringLiteral("Arial Narrow"), true, false,
                    QStringLiteral("Liberation Sans Narrow"));
        QVERIFY(QFontDatabase::removeApplicationFont(added));
        compareFace(QStringLiteral("MS Sans Serif"), false, true,
                    QStringLiteral("Liberation Sans"));
    }

    // A text in a script the carried faces lack is drawn in a face that has it, as for any
    // other face: dates under Arabic regional settings.
    void scriptTheFaceLacksFallsBack_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("text");
        const QString arabicDate =
            QLocale(QLocale::Arabic, QLocale::Egypt).monthName(12) + QStringLiteral(",22 2026");
        const QString greek =
            QStringLiteral("\u0394\u03b5\u03ba\u03ad\u03bc\u03b2\u03c1\u03b9\u03bf\u03c2");
        QTest::newRow("plain Arabic") << "MS Sans Serif" << false << false << arabicDate;
        QTest::newRow("narrow Arabic") << "Arial Narrow" << true << false << arabicDate;
        QTest::newRow("System Arabic") << "System" << true << false << arabicDate;
        QTest::newRow("Hebrew") << "MS Sans Serif" << true << false
                                << QStringLiteral("\u05d3\u05e6\u05de\u05d1\u05e8");
        QTest::newRow("Greek, in the face itself") << "MS Sans Serif" << true << true << greek;
    }
    void scriptTheFaceLacksFallsBack()
    {
        QFETCH(QString, face);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, text);
        if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
            QSKIP("no face with these scripts is installed (tools/setup.sh installs DejaVu)");
        QCOMPARE(missingCharacters(formFont(face, 7.8, bold, italic), text), QStringList());
    }
};

// The application object is made as the program makes it, with the font engine it picks.
int main(int argc, char *argv[])
{
    chooseFontEngine();
    QGuiApplication app(argc, argv);
    keepFontEngineChoiceInside();
    TestFormLook test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_formlook.moc"
