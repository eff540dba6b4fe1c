#include "customers/customerbackup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestCustomerBackup : public QObject {
    Q_OBJECT
private slots:
    void copiesOnceADay()
    {
        QTemporaryDir folder;
        const QByteArray records(155 * 2, 'x');
        writeFile(folder.filePath("Customer.bid"), records);
        QString error;
        QVERIFY(backUpCustomerFile(folder.path(), QDate(2026, 12, 22), &error));
        const QString copy = folder.filePath("Backups/Customer 2026-12-22.bid");
        QCOMPARE(readFile(copy), records);

        // A later start the same day keeps the morning's copy.
        writeFile(folder.filePath("Customer.bid"), QByteArray(155, 'y'));
        QVERIFY(backUpCustomerFile(folder.path(), QDate(2026, 12, 22), &error));
        QCOMPARE(readFile(copy), records);
    }

    void noCopyOfEmptyOrMissingFile()
    {
        QTemporaryDir folder;
        QString error;
        QVERIFY(backUpCustomerFile(folder.path(), QDate(2026, 12, 22), &error));
        writeFile(folder.filePath("Customer.bid"), {});
        QVERIFY(backUpCustomerFile(folder.path(), QDate(2026, 12, 22), &error));
        QVERIFY(!QFileInfo::exists(folder.filePath("Backups/Customer 2026-12-22.bid")));
    }

    void keepsTheTenNewest()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath("Customer.bid"), QByteArray(155, 'x'));
        QDir().mkpath(folder.filePath("Backups"));
        writeFile(folder.filePath("Backups/notes.txt"), "mine");
        QString error;
        for (int day = 1; day <= 12; ++day)
            QVERIFY(backUpCustomerFile(folder.path(), QDate(2026, 12, day), &error));
        const QStringList left = QDir(folder.filePath("Backups")).entryList(QDir::Files, QDir::Name);
        QCOMPARE(left.size(), 11);
        QCOMPARE(left.first(), QStringLiteral("Customer 2026-12-03.bid"));
        QVERIFY(left.contains("notes.txt")); // only the program's own copies are pruned
    }

    void reportsAFolderInTheWay()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath("Customer.bid"), QByteArray(155, 'x'));
        writeFile(folder.filePath("Backups"), "a file, not a folder");
        QString error;
        QVERIFY(!backUpCustomerFile(folder.path(), QDate(2026, 12, 22), &error));
        QVERIFY2(error.contains("Backups"), qPrintable(error));
        QCOMPARE(readFile(folder.filePath("Customer.bid")), QByteArray(155, 'x'));
    }
};

QTEST_GUILESS_MAIN(TestCustomerBackup)
#include "test_customerbackup.moc"
