#include "platform/files/systemfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

using Outcome = HeldFile::Outcome;
Q_DECLARE_METATYPE(Outcome)

// A file held through the system: one holder at a time, freed when let go.
class TestHeldFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;

    static void writeFileAt(const QString &name)
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QString path(const QString &name) const { return QDir(m_folder.path()).filePath(name); }

private slots:
    void oneHolderAtATime()
    {
        const QString lock = path(QStringLiteral("one.lock"));
        HeldFile first;
        QCOMPARE(first.hold(lock), Outcome::Held);
        QVERIFY(QFile::exists(lock));

        // Both holders live in one process, so the lock must tell objects apart and not just
        // processes.
        HeldFile second;
        QCOMPARE(second.hold(lock), Outcome::HeldElsewhere);
        // A refused attempt must change nothing: asking again gives the same answer.
        QCOMPARE(second.hold(lock), Outcome::HeldElsewhere);

        first.letGo();
        QCOMPARE(second.hold(lock), Outcome::Held);
        QCOMPARE(first.hold(lock), Outcome::HeldElsewhere);
        // The file stays for the next holder.
        second.letGo();
        QVERIFY(QFile::exists(lock));
        QCOMPARE(first.hold(lock), Outcome::Held);
    }

    void endingTheHolderLetsGo()
    {
        const QString lock = path(QStringLiteral("ended.lock"));
        {
            // No letGo here: the end of the block destroys the holder, and that alone must free
            // the file.
            HeldFile holder;
            QCOMPARE(holder.hold(lock), Outcome::Held);
        }
        HeldFile next;
        QCOMPARE(next.hold(lock), Outcome::Held);
    }

    void whatAFileHoldsIsLeftAsItIs()
    {
        // A lock left by an earlier copy, naming a process long gone.
        const QString lock = path(QStringLiteral("old.lock"));
        const QByteArray old = "4242\ntesk\nhost\n";
        {
            // The block closes the file, so its content is written out before the lock is taken.
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        HeldFile holder;
        QCOMPARE(holder.hold(lock), Outcome::Held);
        QFile file(lock);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }

    void aFileHeldForWritingStaysOpenToItsHolder()
    {
        // Where no lock file can be made, the customer file itself is held:
        // made when missing, and still read and written through the
        // holder's own opens.
        const QString customers = path(QStringLiteral("Customer.bid"));
        HeldFile first;
        QCOMPARE(first.holdForWriting(customers), Outcome::Held);
        QCOMPARE(QFileInfo(customers).size(), 0);
        QFile own(customers);
        QVERIFY(own.open(QIODevice::ReadWrite));
        QCOMPARE(own.write("record"), 6);
        QVERIFY(own.flush());

        HeldFile second;
        QCOMPARE(second.holdForWriting(customers), Outcome::HeldElsewhere);
        first.letGo();
        QCOMPARE(second.holdForWriting(customers), Outcome::Held);
        own.close();
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(own.readAll(), QByteArray("record"));
    }

#ifndef Q_OS_WIN
    void aLinkInPlaceOfTheFileIsNeverFollowed()
    {
        // A lock file is never made where a link leads, nor a link held.
        QTemporaryDir outside;
        const QString planted = outside.filePath(QStringLiteral("planted.lock"));
        const QString lock = path(QStringLiteral("linked.lock"));
        QVERIFY(QFile::link(planted, lock));
        HeldFile holder;
        QCOMPARE(holder.hold(lock), Outcome::CannotBeMade);
        QVERIFY2(holder.reason().contains(QStringLiteral("link")), qPrintable(holder.reason()));
        QVERIFY(!QFileInfo::exists(planted));

        writeFileAt(planted);
        QCOMPARE(holder.hold(lock), Outcome::CannotBeMade);
    }
#endif

    void placesNoFileCanBeHeld_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << QStringLiteral("missing/held.lock");
        QTest::newRow("folder in its place") << QStringLiteral("folder");
#ifndef Q_OS_WIN
        QTest::newRow("pipe in its place") << QStringLiteral("pipe");
#endif
    }
    void placesNoFileCanBeHeld()
    {
        QFETCH(QString, name);
        // mkpath also succeeds when the folder is already there, so each row can repeat it.
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("folder")));
#ifndef Q_OS_WIN
        const QString pipe = path(QStringLiteral("pipe"));
        // mkfifo fails on a name that exists, and the pipe made for the first row is still there
        // for the next.
        if (!QFile::exists(pipe))
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
#endif
        // A pipe must be refused without waiting for a writer at its other end.
        HeldFile holder;
        QCOMPARE(holder.hold(path(name)), Outcome::CannotBeMade);
    }
};

QTEST_GUILESS_MAIN(TestHeldFile)
#include "test_heldfile.moc"
