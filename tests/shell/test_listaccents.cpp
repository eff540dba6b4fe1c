// The rows of the two listing boxes are tall enough for accents on capitals:
// the pixels above a capital's accent are read from the box as drawn.
#include "bidsheet/frmopensavedestimate.h"
#include "customers/customerfinder.h"
#include "customers/frmfindcustomer.h"
#include "platform/programstyle.h"

#include <QPainter>
#include <QTreeView>
#include <QtTest>
#include <memory>

namespace {

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 128;
}

// The first line of pixels holding ink in the rectangle, counted from its
// top; -1 when it holds none.
int inkTop(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (isInk(image.pixel(x, y)))
                return y - area.top();
        }
    }
    return -1;
}

// How far the accent of "É" reaches above the plain capital in this font,
// drawn with room to spare.
int accentHeight(const QFont &font)
{
    QImage image(200, 200, QImage::Format_RGB32);
    auto top = [&](const QString &text) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(20, 150, text);
        painter.end();
        return inkTop(image, image.rect());
    };
    return top(QStringLiteral("E")) - top(QString::fromUtf8("É"));
}

// A listing box whose second row shows text in column; the first row is
// the current one, drawn in the selection's colours.
struct Listing {
    std::unique_ptr<QWidget> box;
    QTreeView *list = nullptr;
    int column = 0;
};

struct Boxes {
    CustomerFinder finder;
    QList<SavedBlock> blocks;

    Listing make(const QString &window, const QString &text)
    {
        if (window == u"frmFindCustomer") {
            CustomerRecord first;
            first.setField(CustomerRecord::Company, QStringLiteral("Acme"));
            finder.add(1, first);
            CustomerRecord second;
            second.setField(CustomerRecord::Company, text);
            finder.add(2, second);
            auto box = std::make_unique<frmFindCustomer>(finder);
            QTreeView *list = box->listView();
            return {std::move(box), list, 1};
        }
        // Newest first: the second row is the older block.
        SavedBlock older;
        older.bid.firstName = text;
        older.bid.date = QStringLiteral("May,01 2026");
        SavedBlock newer;
        newer.bid.firstName = QStringLiteral("Anna");
        blocks = {older, newer};
        auto box = std::make_unique<frmOpenSavedEstimate>(blocks);
        QTreeView *list = box->listView();
        return {std::move(box), list, 1};
    }
};

// Where ink begins in the second row's cell, as the box draws it.
int drawnInkTop(Listing &listing)
{
    listing.box->show();
    if (!QTest::qWaitForWindowExposed(listing.box.get()))
        return -2;
    const QImage drawn = listing.list->viewport()->grab().toImage();
    const QRect cell = listing.list->visualRect(listing.list->model()->index(1, listing.column));
    return inkTop(drawn, cell);
}

} // namespace

class TestListAccents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { applyProgramLook(); }
    void accentsAboveCapitalsShowWhole_data();
    void accentsAboveCapitalsShowWhole();
};

void TestListAccents::accentsAboveCapitalsShowWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("accented");
    QTest::newRow("Find Customer") << "frmFindCustomer"
                                   << "ETE Roofing" << QString::fromUtf8("ÉTÉ Roofing");
    QTest::newRow("Open Saved Estimate") << "frmOpenSavedEstimate"
                                         << "Olund" << QString::fromUtf8("Ölund");
}

void TestListAccents::accentsAboveCapitalsShowWhole()
{
    QFETCH(QString, window);
    QFETCH(QString, plain);
    QFETCH(QString, accented);
    Boxes plainBoxes, accentedBoxes;
    Listing withPlain = plainBoxes.make(window, plain);
    Listing withAccents = accentedBoxes.make(window, accented);
    const int plainTop = drawnInkTop(withPlain);
    const int accentedTop = drawnInkTop(withAccents);
    const int accent = accentHeight(withAccents.list->font());
    if (accent < 1)
        QSKIP("the face draws no accent above its capitals");
    QVERIFY2(plainTop > 0, qPrintable(QStringLiteral("plain text's ink at %1").arg(plainTop)));
    // Cut off, the accent would begin at the row's very top, less far
    // above the capital than the face draws it.
    QVERIFY2(
        accentedTop > 0 && plainTop - accentedTop >= accent - 1,
        qPrintable(QStringLiteral("ink begins %1 px into the row with the accent, %2 px "
                                  "without; the accent is %3 px high, row height %4")
                       .arg(accentedTop)
                       .arg(plainTop)
                       .arg(accent)
                       .arg(withAccents.list->visualRect(withAccents.list->model()->index(1, 0))
                                .height())));
}

QTEST_MAIN(TestListAccents)
#include "test_listaccents.moc"
