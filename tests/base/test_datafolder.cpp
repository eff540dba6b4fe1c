#include "base/datafolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void followsXdgDataHome()
    {
        qputenv("XDG_DATA_HOME", "/tmp/somewhere");
        QCOMPARE(defaultDataFolder(), QStringLiteral("/tmp/somewhere/Tesk"));
        qputenv("XDG_DATA_HOME", "relative/ignored");
        QCOMPARE(defaultDataFolder(), QDir::homePath() + QStringLiteral("/.local/share/Tesk"));
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(defaultDataFolder(), QDir::homePath() + QStringLiteral("/.local/share/Tesk"));
    }

    void createsTheFolderOrSaysWhy()
    {
        QTemporaryDir root;
        const QString folder = root.filePath("a/b/Tesk");
        QVERIFY(ensureDataFolder(folder));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(ensureDataFolder(folder));

        QFile blocker(root.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const FileResult refused = ensureDataFolder(root.filePath("file"));
        QVERIFY(!refused);
        QVERIFY(refused.reason().contains("not a folder"));
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_datafolder.moc"
