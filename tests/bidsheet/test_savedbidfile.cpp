#include "bidsheet/savedbidfile.h"

#include "bidsheetfixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

SavedBid threeRows()
{
    return {QStringLiteral("José      "), QStringLiteral("Ortiz          "),
            QStringLiteral("December,22 2026"), threeFixtureRows(), QStringLiteral("$1,287.60")};
}

SavedBid emptySheet(const QString &totalText = {})
{
    return {QStringLiteral("John"),
            QStringLiteral("Smith"),
            QStringLiteral("December,22 2026"),
            {},
            totalText};
}

QByteArray blockOf(const SavedBid &bid)
{
    return SavedBidFile::block(bid, RegionalSettings::usEnglish());
}

// Takes only the first few bytes of any write, as a full disk would.
class ShortDevice : public QBuffer {
public:
    qint64 room = 10;

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 taken = std::min(length, room);
        room -= taken;
        return QBuffer::writeData(data, taken);
    }
};

// Makes a file unwritable even for the superuser, where plain permissions do not.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString &path) : m_path(path)
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
#ifdef Q_OS_LINUX
        if (::geteuid() == 0)
            m_immutable = setImmutable(true);
#endif
    }
    ~ReadOnlyFile()
    {
#ifdef Q_OS_LINUX
        if (m_immutable)
            setImmutable(false);
#endif
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool effective() const
    {
#ifdef Q_OS_LINUX
        return ::geteuid() != 0 || m_immutable;
#else
        return true;
#endif
    }

private:
#ifdef Q_OS_LINUX
    bool setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    bool m_immutable = false;
#endif
    QString m_path;
};

// Lets writes beyond a size fail part-way, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool set() const { return m_set; }

private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

} // namespace

Q_DECLARE_METATYPE(SavedBid)

class TestSavedBidFile : public QObject {
    Q_OBJECT
private slots:
    void block_data()
    {
        QTest::addColumn<SavedBid>("bid");
        QTest::addColumn<QString>("expected");
        // Line 6 is followed at once by the short rule.
        QTest::newRow("empty sheet, empty total") << emptySheet() << "empty_sheet.txt";
        // Commas stay inside their quotes; padded names keep their blanks.
        QTest::newRow("rows with commas") << threeRows() << "three_rows.txt";
    }
    void block()
    {
        QFETCH(SavedBid, bid);
        QFETCH(QString, expected);
        QCOMPARE(blockOf(bid), fixture(expected));
    }

    void totalLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("left by Total Estimate") << "$1,287.60" << QByteArray("$1,287.60");
        QTest::newRow("typed number") << "1500" << QByteArray("$1,500.00");
        QTest::newRow("typed negative") << "-5" << QByteArray("($5.00)");
        QTest::newRow("typed non-amount") << "call us" << QByteArray("call us");
        QTest::newRow("empty box") << "" << QByteArray();
    }
    void totalLine()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        const QList<QByteArray> lines = blockOf(emptySheet(typed)).split('\n');
        QCOMPARE(lines.at(7), "\"Total of Bid\",\"" + written + "\"\r");
    }

    void appendCreatesFolderAndFile()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("not/yet/there"));
        const SavedBidFile file(folder);
        QCOMPARE(file.path(), folder + QStringLiteral("/SaveTesk.txt"));

        const SavedBidFile::Result result = file.append(blockOf(threeRows()));
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(fileContents(file.path()), fixture(QStringLiteral("three_rows.txt")));
    }

    void appendKeepsEarlierBytes()
    {
        QTemporaryDir root;
        const SavedBidFile file(root.path());
        // Earlier contents, including one without a final line end, stay byte for byte.
        const QByteArray earlier("\"older\"\r\n\r\n\xe9 unfinished");
        writeFile(file.path(), earlier);

        const QByteArray block = blockOf(threeRows());
        QVERIFY(file.append(block).ok);
        QVERIFY(file.append(block).ok);
        QCOMPARE(fileContents(file.path()), earlier + block + block);
    }

    void failureLeavesFileAsItWas_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("folder in the way of the file") << "folder";
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("data folder is a file") << "file as folder";
    }
    void failureLeavesFileAsItWas()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir root;
        QString folder = root.path();
        std::optional<ReadOnlyFile> readOnly;
        const QByteArray earlier("\"older\"\r\n");
        QString watched;

        if (obstacle == QLatin1String("folder")) {
            QVERIFY(QDir(folder).mkdir(SavedBidFile::FileName));
            watched = QDir(folder).filePath(SavedBidFile::FileName);
        } else if (obstacle == QLatin1String("read-only")) {
            watched = QDir(folder).filePath(SavedBidFile::FileName);
            writeFile(watched, earlier);
            readOnly.emplace(watched);
            if (!readOnly->effective())
                QSKIP("this file system cannot make a file read-only for the superuser");
        } else {
            watched = root.filePath(QStringLiteral("Tesk"));
            writeFile(watched, earlier);
            folder = watched;
        }

        const SavedBidFile::Result result = SavedBidFile(folder).append(blockOf(threeRows()));
        QVERIFY(!result.ok);
        QVERIFY(!result.reason.isEmpty());
        if (obstacle == QLatin1String("folder"))
            QVERIFY(QFileInfo(watched).isDir());
        else
            QCOMPARE(fileContents(watched), earlier);
    }

    void partialWriteIsCutBack()
    {
        QTemporaryDir root;
        const SavedBidFile file(root.path());
        const QByteArray earlier("\"older\"\r\n");
        writeFile(file.path(), earlier);

        SavedBidFile::Result result;
        {
            const FileSizeLimit limit(rlim_t(earlier.size() + 20));
            if (!limit.set())
                QSKIP("the file size limit cannot be set here");
            result = file.append(blockOf(threeRows()));
        }
        QVERIFY(!result.ok);
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(fileContents(file.path()), earlier);
    }

    void shortWriteOnDeviceIsFailure()
    {
        ShortDevice device;
        QVERIFY(device.open(QIODevice::WriteOnly));
        const SavedBidFile::Result result = SavedBidFile::write(device, blockOf(emptySheet()));
        QVERIFY(!result.ok);
        QVERIFY2(result.reason.contains(QStringLiteral("10 of")), qPrintable(result.reason));

        QBuffer whole;
        QVERIFY(whole.open(QIODevice::WriteOnly));
        QVERIFY(SavedBidFile::write(whole, blockOf(emptySheet())).ok);
        QCOMPARE(whole.data(), fixture(QStringLiteral("empty_sheet.txt")));
    }
};

QTEST_GUILESS_MAIN(TestSavedBidFile)
#include "test_savedbidfile.moc"
