/*
 * Tests the About box: its texts and geometry, its System Info button and its keys. The button's
 * search for the tool is driven by a table of registry values, existing files and start results,
 * and checked against what the launcher logged and which message appeared. Tests of closing and of
 * keys run the box modally and act on it from a lambda. In each test the box is built from a set
 * of fake services and Form_Load() is called before anything is checked.
 */
#include "doubles/fakelauncher.h"
#include "doubles/fakeregistry.h"
#include "doubles/fakeservices.h"
#include "help/frmabouthelp.h"
#include "platform/formlook.h"
#include "platform/programinfo.h"
#include "support/modalbox.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const QByteArray MsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const QByteArray LocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Must outlive the box, so tests declare it first: services holds pointers to registry and
// launcher. Copying a Fixture would leave the copy's pointers leading to the original's members.
struct Fixture {
    FakeServices fake;
    FakeRegistry registry;
    FakeLauncher launcher;
    Services services;

    Fixture()
    {
        // This assignment replaces the whole set, so it has to come before the two pointers are
        // put in.
        services = fake.services();
        services.registry = &registry;
        services.launcher = &launcher;
    }
};

} // namespace

class TestFrmAboutHelp : public QObject {
    Q_OBJECT
private slots:
    void showsTitleVersionAndTexts();
    void systemInformation_data();
    void systemInformation();
    void withoutARegistryTheToolIsUnavailable();
    void staysOpenAfterTheMessage();
    void enterAndEscPressOk_data();
    void enterAndEscPressOk();
    void enterOnSystemInfoPressesIt();
};

void TestFrmAboutHelp::showsTitleVersionAndTexts()
{
    Fixture f;
    frmAboutHelp box(f.services);
    box.Form_Load();
    QCOMPARE(box.windowTitle(), QStringLiteral("About Tesk"));
    QCOMPARE(box.lblTitle->text(), QStringLiteral("Tesk"));
    // The two literals are joined at compile time, so TESK_VERSION_TEXT must be a string literal.
    QCOMPARE(box.lblVersion->text(), QStringLiteral("Version " TESK_VERSION_TEXT));
    QCOMPARE(box.lblDescription->text(),
             QStringLiteral("Program to help contractors and others to prepare bids for "
                            "contracting jobs in the trades industry. The primary goal is to "
                            "provide a simple yet effective program. Help files will be "
                            "developed as the project demands."));
    QVERIFY(box.lblDisclaimer->text().startsWith(
        QStringLiteral("Warning: ...This is a new version. Use at your own risk. ")));
    QVERIFY(!box.lblDisclaimer->text().contains(u'@'));
    QCOMPARE(box.lblDisclaimer->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(box.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(box.cmdSysInfo->text(), QStringLiteral("&System Info..."));
    QVERIFY(box.cmdOK->isDefault());
    // Equal limits mean that the user cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(controlsShowWhole(box));
    QCOMPARE(box.size(), QSize(twipsToPixels(5736), twipsToPixels(3564)));
    QCOMPARE(box.pos(), QPoint(twipsToPixels(1320), twipsToPixels(1728)));
    // The mask joins both hints, so either button alone fails the check.
    QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TestFrmAboutHelp::systemInformation_data()
{
    QTest::addColumn<QByteArray>("path");
    // qint32 is int, so the plain 0 in the rows matches the column type; 0 leaves the key open to
    // reading.
    QTest::addColumn<qint32>("pathRefusal");
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("startSucceeds");
    // This column and the next are compared whole with the launcher's lists, so order and repeats
    // count.
    QTest::addColumn<QStringList>("looked");
    QTest::addColumn<QStringList>("started");
    QTest::addColumn<bool>("unavailable");

    const QString tool = QStringLiteral("C:\\Tools\\msinfo32.exe");
    // Joined with the system's separator: a backslash only on Windows.
    const QString inFolder =
        QStringLiteral("C:\\Shared\\MSInfo") + QDir::separator() + QStringLiteral("MSINFO32.EXE");
    // The 22 bytes are 21 characters and the closing zero that registry text usually carries; the
    // folder's 17 are 16 and the zero.
    const QByteArray toolValue("C:\\Tools\\msinfo32.exe", 22);
    const QByteArray folderValue("C:\\Shared\\MSInfo", 17);

    // looked is empty because a PATH value is started without first checking that the file exists.
    QTest::newRow("PATH starts the tool directly")
        << toolValue << 0 << folderValue << QStringList() << true << QStringList()
        << QStringList{tool} << false;
    QTest::newRow("PATH absent, the folder holds MSINFO32.EXE")
        << QByteArray() << 0 << folderValue << QStringList{inFolder} << true
        << QStringList{inFolder} << QStringList{inFolder} << false;
    QTest::newRow("PATH absent, the folder lacks the file")
        << QByteArray() << 0 << folderValue << QStringList() << true << QStringList{inFolder}
        << QStringList() << true;
    // The file exists, yet without a folder value nothing is looked up.
    QTest::newRow("neither value") << QByteArray() << 0 << QByteArray() << QStringList{inFolder}
                                   << true << QStringList() << QStringList() << true;
    // A failed start does not fall back to the folder, although the tool is there as well.
    QTest::newRow("PATH names a program that does not start")
        << toolValue << 0 << folderValue << QStringList{inFolder} << false << QStringList()
        << QStringList{tool} << true;
    QTest::newRow("the program in the folder does not start")
        << QByteArray() << 0 << folderValue << QStringList{inFolder} << false
        << QStringList{inFolder} << QStringList{inFolder} << true;
    // The value is set but its key will not open, which must count the same as an absent value.
    QTest::newRow("PATH key refused, the folder is tried")
        << toolValue << Registry::AccessDenied << folderValue << QStringList{inFolder} << true
        << QStringList{inFolder} << QStringList{inFolder} << false;
}

void TestFrmAboutHelp::systemInformation()
{
    QFETCH(QByteArray, path);
    QFETCH(qint32, pathRefusal);
    QFETCH(QByteArray, folder);
    QFETCH(QStringList, files);
    QFETCH(bool, startSucceeds);
    QFETCH(QStringList, looked);
    QFETCH(QStringList, started);
    QFETCH(bool, unavailable);

    Fixture f;
    // Null means that the value is not set at all, which differs from setting an empty one.
    if (!path.isNull())
        f.registry.setValue(MsinfoKey, "PATH", Registry::TypeText, path);
    if (pathRefusal)
        f.registry.refusals.insert(MsinfoKey, pathRefusal);
    if (!folder.isNull())
        f.registry.setValue(LocationKey, "MSINFO", Registry::TypeText, folder);
    f.launcher.files = QSet<QString>(files.cbegin(), files.cend());
    f.launcher.startSucceeds = startSucceeds;

    frmAboutHelp box(f.services);
    box.Form_Load();
    QTest::mouseClick(box.cmdSysInfo, Qt::LeftButton);

    QCOMPARE(f.launcher.looked, looked);
    QCOMPARE(f.launcher.started, started);
    // A failed comparison returns from the test here, so shown[0] below exists when it is read.
    QCOMPARE(f.fake.dialogs.shown.size(), unavailable ? 1 : 0);
    if (unavailable) {
        QCOMPARE(f.fake.dialogs.shown[0].kind, ScriptedDialogs::Kind::Message);
        QCOMPARE(f.fake.dialogs.shown[0].text, Unavailable);
        QCOMPARE(f.fake.dialogs.shown[0].title, QStringLiteral("Tesk"));
    }
    // The first lookup always comes first.
    QCOMPARE(f.registry.opens.first().subKey, MsinfoKey);
    // No key may stay open, whichever way the search ended.
    QVERIFY(f.registry.openKeys.isEmpty());
}

// Uses fake.services() as it comes, without the registry and launcher that Fixture puts in, and
// calls the click handler directly.
void TestFrmAboutHelp::withoutARegistryTheToolIsUnavailable()
{
    FakeServices fake;
    Services services = fake.services();
    frmAboutHelp box(services);
    box.Form_Load();
    box.cmdSysInfo_Click();
    QCOMPARE(fake.dialogs.shown.size(), 1);
    QCOMPARE(fake.dialogs.shown[0].text, Unavailable);
}

// No registry values are set, so both clicks end in the message. What the lambda sees is kept in
// locals and checked after the run, because a failing QVERIFY inside it would leave just the
// lambda, before the OK press that closes the box.
void TestFrmAboutHelp::staysOpenAfterTheMessage()
{
    Fixture f;
    frmAboutHelp box(f.services);
    box.Form_Load();
    bool openAfterFirst = false;
    bool modal = false;
    const int result = runModal(box, [&] {
        modal = QApplication::activeModalWidget() == &box;
        QTest::mouseClick(box.cmdSysInfo, Qt::LeftButton);
        openAfterFirst = box.isVisible();
        QTest::mouseClick(box.cmdSysInfo, Qt::LeftButton);
        QTest::mouseClick(box.cmdOK, Qt::LeftButton);
    });
    QVERIFY(modal);
    QVERIFY(openAfterFirst);
    // Pressing OK is the last step, so Accepted together with two messages shows that System Info
    // did not close the box.
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!box.isVisible());
    QCOMPARE(f.fake.dialogs.shown.size(), 2);
}

void TestFrmAboutHelp::enterAndEscPressOk_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

// A plain QDialog answers Esc with reject(), which gives Rejected. Asking for Accepted with both
// keys therefore proves that Esc acts as OK here. The key is sent to the box itself, not to the
// focused button.
void TestFrmAboutHelp::enterAndEscPressOk()
{
    QFETCH(int, key);
    Fixture f;
    frmAboutHelp box(f.services);
    box.Form_Load();
    const int result = runModal(box, [&] {
        box.cmdOK->setFocus();
        QTest::keyClick(&box, Qt::Key(key));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(f.fake.dialogs.shown.isEmpty());
}

// OK is the default button, yet Enter on a focused System Info must press that one instead. The
// single message shows the press, and open, read before cmdOK_Click() closes the box, shows that
// OK was not triggered.
void TestFrmAboutHelp::enterOnSystemInfoPressesIt()
{
    Fixture f;
    frmAboutHelp box(f.services);
    box.Form_Load();
    bool open = false;
    runModal(box, [&] {
        box.cmdSysInfo->setFocus();
        QTest::keyClick(box.cmdSysInfo, Qt::Key_Return);
        open = box.isVisible();
        box.cmdOK_Click();
    });
    QVERIFY(open);
    QCOMPARE(f.fake.dialogs.shown.size(), 1);
}

QTEST_MAIN(TestFrmAboutHelp)
#include "test_frmabouthelp.moc"
