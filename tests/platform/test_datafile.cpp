/*
 * Writes files of chosen sizes into a temporary folder and reads them back through
 * readRegularFile, checking the bytes, the cut flag and the capacity of the returned array. The
 * data function supplies pairs of size and limit, from an empty file to one longer than its limit.
 * A second test asks for a path with nothing at it and for a folder: the first is a success marked
 * missing, the second a failure, and neither gives bytes.
 */
#include "platform/files/datafile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// Reading a data file: its bytes up to the reader's limit, and no more
// memory for them than they take and one step of 64 KiB.
class TestDataFile : public QObject {
    Q_OBJECT

private:
    static constexpr qint64 Step = 64 * 1024;
    QTemporaryDir m_folder;

    QString path(const QString &name) const { return QDir(m_folder.path()).filePath(name); }

private slots:
    void readsNoMoreRoomThanTheFileTakes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("limit");
        // The limits of the saved estimates and of the job titles.
        QTest::newRow("empty") << qint64(0) << qint64(256 * 1024 * 1024);
        QTest::newRow("a few bytes") << qint64(12) << qint64(64 * 1024 * 1024);
        QTest::newRow("one step") << Step << qint64(256 * 1024 * 1024);
        QTest::newRow("steps and a bit") << 3 * Step + 5 << qint64(256 * 1024 * 1024);
        // The size is 196613 and the limit 131079, seven bytes into the third step, so here the
        // capacity is bound by the limit and not by the size plus a step.
        QTest::newRow("cut at the limit") << 3 * Step + 5 << 2 * Step + 7;
        QTest::newRow("limit just over the size") << qint64(1000) << qint64(1001);
    }

    void readsNoMoreRoomThanTheFileTakes()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, limit);
        QByteArray bytes(size, '\0');
        // The letters repeat every 26 bytes, which does not divide a step of 65536, so a step read
        // twice or left out would shift the pattern and fail the comparison.
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 26);
        const QString file = path(QStringLiteral("data.txt"));
        writeFile(file, bytes);

        const DataFileRead read = readRegularFile(file, limit);
        QVERIFY(read.ok());
        QVERIFY(!read.missing);
        QCOMPARE(read.cut, size > limit);
        QCOMPARE(read.value, bytes.left(std::min(size, limit)));
        QVERIFY2(read.value.capacity() <= std::min(limit, size + Step),
                 qPrintable(QStringLiteral("%1 bytes reserved").arg(read.value.capacity())));
    }

    void missingAndFolderAreTold()
    {
        const DataFileRead missing = readRegularFile(path(QStringLiteral("none.txt")), 1000);
        QVERIFY(missing.ok());
        QVERIFY(missing.missing);
        QVERIFY(missing.value.isEmpty());

        QVERIFY(QDir().mkpath(path(QStringLiteral("folder"))));
        const DataFileRead folder = readRegularFile(path(QStringLiteral("folder")), 1000);
        QVERIFY(!folder.ok());
        QVERIFY(folder.value.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "test_datafile.moc"
