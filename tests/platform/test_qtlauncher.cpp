/*
 * Checks the launcher on the real file system: an ordinary file counts as existing, a folder, a
 * missing name and an empty name do not, and a string handed to start is taken whole as one
 * program path.
 */
#include "platform/registry/qtlauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestQtLauncher : public QObject {
    Q_OBJECT
private slots:
    void findsOrdinaryFilesOnly();
    void startsAProgramByItsPath();
    void aPathIsNeverACommandLine();
};

void TestQtLauncher::findsOrdinaryFilesOnly()
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("MSINFO32.EXE")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QtLauncher launcher;
    QVERIFY(launcher.fileExists(file.fileName()));
    QVERIFY(!launcher.fileExists(folder.path()));
    QVERIFY(!launcher.fileExists(folder.filePath(QStringLiteral("missing.exe"))));
    QVERIFY(!launcher.fileExists(QString()));
}

void TestQtLauncher::startsAProgramByItsPath()
{
    QtLauncher launcher;
    QVERIFY(launcher.start(QStringLiteral("/bin/true")));
    QVERIFY(!launcher.start(QStringLiteral("/nonexistent/msinfo32.exe")));
    QVERIFY(!launcher.start(QString()));
}

void TestQtLauncher::aPathIsNeverACommandLine()
{
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("marker"));
    QtLauncher launcher;
    // Through a shell either of these would run touch.
    QVERIFY(!launcher.start(QStringLiteral("/bin/true; touch ") + marker));
    QVERIFY(!launcher.start(QStringLiteral("touch ") + marker));
    // A launcher that split the text or went through a shell would run touch as a separate
    // process, so it gets 200 ms to make the marker before the check that the marker is absent.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(marker));
}

QTEST_GUILESS_MAIN(TestQtLauncher)
#include "test_qtlauncher.moc"
