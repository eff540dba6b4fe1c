/*
 * Checks the two code page conversions against each other and against fixed bytes: decoding has to
 * lose nothing, and encoding has to degrade predictably for characters the code page lacks.
 */
#include "base/codepage.h"

#include <QTest>

class TestCodePage : public QObject {
    Q_OBJECT
private slots:
    void everyByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        // This holds only if each of the 256 bytes decodes to a character of its own, unprintable
        // ones included.
        QCOMPARE(toCodePage(fromCodePage(all)), all);
    }
    void windowsCharacters()
    {
        QCOMPARE(fromCodePage(QByteArray("\x80\x93\x94\xe9", 4)), QStringLiteral("€“”é"));
        QCOMPARE(toCodePage(QStringLiteral("Café €5 “ok”")), QByteArray("Caf\xe9 \x80"
                                                                        "5 \x93ok\x94"));
    }
    void unmappableBecomesQuestionMark()
    {
        QCOMPARE(toCodePage(QStringLiteral("Ωmega")), QByteArray("?mega"));
        QCOMPARE(toCodePage(QString::fromUtf8("a\xF0\x9F\x8F\xA0z")),
                 QByteArray("a?z")); // one mark for a pair
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "test_codepage.moc"
