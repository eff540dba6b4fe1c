#include "base/datafiles.h"
#include "doubles/scripteddialogs.h"
#include "platform/printcommand.h"
#include "platform/printing/companyheading.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The contractor's heading, kept between prints in Heading.bid.

namespace {

const QList<HeadingPrompt> EstimatePrompts{
    {"Type in your company name.", CompanyHeading::Name},
    {"Type in your company address.", CompanyHeading::Address},
    {"Type in your City, State, and Zip code seperated by a comma.", CompanyHeading::CityLine},
    {"Type in your company phone number.", CompanyHeading::Phone},
};
const HeadingPrompt CustomerPrompt{"Type the name of your company", CompanyHeading::Name};

const QByteArray HammerBytes = "Hammer & Sons\r\n12 Mill Road\r\nDayton, OH, 45402\r\n"
                               "(937) 555-0142\r\n";

QStringList offered(const ScriptedDialogs &dialogs)
{
    QStringList texts;
    for (const ScriptedDialogs::Shown &box : dialogs.shown) {
        if (box.kind == ScriptedDialogs::Kind::Text)
            texts << box.offered;
    }
    return texts;
}

} // namespace

class TestCompanyHeading : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString headingPath() const { return DataFiles(m_folder.path()).headingFile(); }

    QStringList ask(ScriptedDialogs &dialogs, const QList<HeadingPrompt> &prompts)
    {
        return PrintCommand(dialogs, nullptr, m_folder.path()).askHeading(prompts);
    }

private slots:
    void init()
    {
        QFile::remove(headingPath());
        QDir(headingPath()).removeRecursively();
    }

    // Four lines in Windows-1252, each ended by CR LF, nothing else; a
    // print with every answer empty leaves no file.
    void theFileHoldsTheFourAnswers()
    {
        ScriptedDialogs dialogs;
        dialogs.answerCancel().answerText("").answerCancel().answerCancel();
        ask(dialogs, EstimatePrompts);
        QVERIFY(!QFile::exists(headingPath()));

        dialogs.answerText(u"Café Hammer"_qs)
            .answerText("12 Mill Road")
            .answerText("Dayton, OH, 45402")
            .answerText("(937) 555-0142");
        ask(dialogs, EstimatePrompts);
        QCOMPARE(readFileBytes(headingPath()),
                 "Caf\xe9 Hammer\r\n12 Mill Road\r\nDayton, OH, 45402\r\n(937) 555-0142\r\n");
        QVERIFY(!QFile::exists(headingPath() + ".part"));

        // The customer sheet's prompt changes the name alone.
        dialogs.answerText("Affleck Builders");
        ask(dialogs, {CustomerPrompt});
        QCOMPARE(readFileBytes(headingPath()),
                 "Affleck Builders\r\n12 Mill Road\r\nDayton, OH, 45402\r\n(937) 555-0142\r\n");
    }

    // The customer sheet and the estimate share the company name: typed at
    // either, offered at both.
    void theNameIsSharedByBothPrintOuts()
    {
        ScriptedDialogs dialogs;
        dialogs.answerText("Affleck Builders");
        ask(dialogs, {CustomerPrompt});
        dialogs.clearShown();
        dialogs.answerOffered().answerText("5 Oak Lane").answerCancel().answerCancel();
        QCOMPARE(ask(dialogs, EstimatePrompts),
                 QStringList({"Affleck Builders", "5 Oak Lane", "", ""}));
        QCOMPARE(offered(dialogs), QStringList({"Affleck Builders", "", "", ""}));
        dialogs.clearShown();
        dialogs.answerOffered();
        QCOMPARE(ask(dialogs, {CustomerPrompt}), QStringList{"Affleck Builders"});
        QCOMPARE(offered(dialogs), QStringList{"Affleck Builders"});
    }

    // An answer the file cannot hold is printed as given but not kept: the
    // answer before it is offered again.
    void answersTheFileCannotHoldAreNotKept_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("outside Windows-1252") << u"Łódź Builders"_qs;
        QTest::newRow("a line break") << "Hammer\nSons";
        QTest::newRow("longer than any heading") << QString(CompanyHeading::MaxLength + 1, u'x');
    }

    void answersTheFileCannotHoldAreNotKept()
    {
        QFETCH(QString, answer);
        writeFile(headingPath(), HammerBytes);
        ScriptedDialogs dialogs;
        dialogs.answerText(answer);
        QCOMPARE(ask(dialogs, {CustomerPrompt}), QStringList{answer});
        QCOMPARE(readFileBytes(headingPath()), HammerBytes);
        dialogs.clearShown();
        ask(dialogs, {CustomerPrompt});
        QCOMPARE(offered(dialogs), QStringList{"Hammer & Sons"});
    }

    // A heading at its longest is kept and read back whole.
    void theLongestAnswersAreKept()
    {
        const QString longest(CompanyHeading::MaxLength, u'x');
        ScriptedDialogs dialogs;
        for (int i = 0; i < 4; ++i)
            dialogs.answerText(longest);
        ask(dialogs, EstimatePrompts);
        dialogs.clearShown();
        ask(dialogs, EstimatePrompts);
        QCOMPARE(offered(dialogs), QStringList({longest, longest, longest, longest}));
    }

    // A damaged heading file offers nothing, says nothing, and is written
    // afresh once the prompts are answered, even with nothing typed.
    void aDamagedFileStartsEmptyAndIsRewritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("three lines") << QByteArray("Hammer & Sons\r\n12 Mill Road\r\nDayton\r\n");
        QTest::newRow("five lines") << HammerBytes + "more\r\n";
        QTest::newRow("no line end at its end") << HammerBytes.chopped(2);
        QTest::newRow("bare line feeds") << QByteArray("a\nb\nc\nd\n");
        QTest::newRow("a stray carriage return") << QByteArray("a\rb\r\nb\r\nc\r\nd\r\n");
        QTest::newRow("longer than any heading")
            << QByteArray(4 * (CompanyHeading::MaxLength + 2) + 1, 'x');
        QTest::newRow("empty") << QByteArray();
    }

    void aDamagedFileStartsEmptyAndIsRewritten()
    {
        QFETCH(QByteArray, bytes);
        writeFile(headingPath(), bytes);
        ScriptedDialogs dialogs;
        dialogs.answerCancel();
        ask(dialogs, {CustomerPrompt});
        QCOMPARE(dialogs.shown.size(), 1);
        QCOMPARE(dialogs.shown[0].offered, QString());
        QCOMPARE(readFileBytes(headingPath()), QByteArray("\r\n\r\n\r\n\r\n"));
    }

    // A link in its place is replaced by the file, never written through,
    // so no file is written where a link planted in the data folder leads.
    void aLinkInItsPlaceIsReplacedNotFollowed()
    {
#ifdef Q_OS_WIN
        QSKIP("links are made differently on Windows");
#else
        const QString elsewhere = QDir(m_folder.path()).filePath("elsewhere.txt");
        writeFile(elsewhere, HammerBytes);
        QVERIFY(QFile::link(elsewhere, headingPath()));
        ScriptedDialogs dialogs;
        dialogs.answerText("Affleck Builders");
        ask(dialogs, {CustomerPrompt});
        QCOMPARE(readFileBytes(elsewhere), HammerBytes);
        QVERIFY(!QFileInfo(headingPath()).isSymLink());
        QCOMPARE(readFileBytes(headingPath()),
                 "Affleck Builders\r\n12 Mill Road\r\nDayton, OH, 45402\r\n(937) 555-0142\r\n");
        QFile::remove(elsewhere);
#endif
    }

    // Something the file cannot replace in its place: the prompts start
    // empty, the print goes on, and one box says why nothing was kept.
    void aFolderInItsPlaceIsTold()
    {
        QVERIFY(QDir().mkpath(headingPath()));
        ScriptedDialogs dialogs;
        dialogs.answerText("Hammer & Sons");
        QCOMPARE(ask(dialogs, {CustomerPrompt}), QStringList{"Hammer & Sons"});
        QCOMPARE(dialogs.shown.size(), 2);
        QCOMPARE(dialogs.shown[0].offered, QString());
        QCOMPARE(dialogs.shown[1].kind, ScriptedDialogs::Kind::Warning);
        const QString start = "The company heading could not be kept in " +
                              QDir::toNativeSeparators(headingPath()) + ": ";
        QVERIFY2(dialogs.shown[1].text.startsWith(start), qPrintable(dialogs.shown[1].text));
        QVERIFY(QFileInfo(headingPath()).isDir());
        QVERIFY(!QFile::exists(headingPath() + ".part"));
    }
};

QTEST_GUILESS_MAIN(TestCompanyHeading)
#include "test_companyheading.moc"
