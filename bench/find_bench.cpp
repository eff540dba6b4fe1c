// Finding a customer in a full file: 32,767 records, typed one character at
// a time. After each character the list is filtered again.
// Prints the figures and the ratios against the goals:
//  - filtering after each typed character costs at most 16 ms (one frame);
//  - and at most 3 times one plain scan comparing the same words against the
//    same ten fields, measured in the same run.

#include "besttime.h"
#include "customers/customerfinder.h"
#include "customers/frmfindcustomer.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTreeView>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int Records = CustomerFile::MaxRecords;
constexpr int Rounds = 7;
const QString Typed = QStringLiteral("smith springfield 55");

const char *const LastNames[] = {"Smith",  "Jones",    "Müller",   "García", "O'Brien",
                                 "Nguyen", "Kowalski", "Smithers", "Brown",  "Lefèvre"};
const char *const FirstNames[] = {"Anna", "Bob", "Zoë", "José", "Li", "Marie", "Søren"};
const char *const Cities[] = {"Springfield", "Boston", "Salem", "Montréal", "Portland", "Austin"};

QByteArray customerFile()
{
    QByteArray bytes;
    bytes.reserve(qsizetype(Records) * CustomerRecord::Length);
    for (int n = 1; n <= Records; ++n) {
        CustomerRecord record;
        record.setField(CustomerRecord::IdNumber, QString::number(n * 100 % 32000));
        record.setField(CustomerRecord::Company, QStringLiteral("Builders %1 Inc").arg(n % 977));
        record.setField(CustomerRecord::LastName, QString::fromUtf8(LastNames[n % 10]));
        record.setField(CustomerRecord::FirstName, QString::fromUtf8(FirstNames[n % 7]));
        record.setField(CustomerRecord::Address, QStringLiteral("%1 Main Street").arg(n));
        record.setField(CustomerRecord::City, QString::fromUtf8(Cities[n % 6]));
        record.setField(CustomerRecord::State, QStringLiteral("IL"));
        record.setField(CustomerRecord::Zip, QString::number(60000 + n));
        record.setField(CustomerRecord::Phone, QStringLiteral("(217) 555-%1").arg(n % 10000));
        record.setField(CustomerRecord::Fax, QStringLiteral("(217) 556-%1").arg(n % 10000));
        if (n % 13 == 0)
            record.markDeleted();
        bytes += record.toBytes();
    }
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QByteArray bytes = customerFile();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    CustomerFile file(buffer);

    CustomerFinder finder;
    const double load = bestMilliseconds(Rounds, [&] { finder.load(file); });

    // The plain scan: the same folded fields, one string each, every word
    // looked for in every field.
    std::vector<std::array<QString, CustomerRecord::FieldCount>> fields;
    for (const CustomerFinder::Customer &customer : finder.customers()) {
        std::array<QString, CustomerRecord::FieldCount> folded;
        for (int field = 0; field < CustomerRecord::FieldCount; ++field)
            folded[std::size_t(field)] =
                CustomerFinder::fold(customer.record.field(CustomerRecord::Field(field)).trimmed());
        fields.push_back(folded);
    }
    auto plainScan = [&](const QString &typed) {
        const QStringList words = CustomerFinder::words(typed);
        std::size_t found = 0;
        for (const auto &record : fields) {
            bool all = true;
            for (const QString &word : words) {
                bool any = false;
                for (const QString &field : record)
                    any = any || field.contains(word);
                all = all && any;
            }
            found += all ? 1 : 0;
        }
        return found;
    };

    frmFindCustomer box(finder);
    box.show();
    QApplication::processEvents();

    double worstFilter = 0, worstWindow = 0, filterSum = 0, scanSum = 0;
    for (qsizetype length = 1; length <= Typed.size(); ++length) {
        const QString prefix = Typed.left(length);
        std::size_t viaFinder = 0, viaScan = 0;
        const double filter =
            bestMilliseconds(Rounds, [&] { viaFinder = finder.matches(prefix).size(); });
        const double scan = bestMilliseconds(Rounds, [&] { viaScan = plainScan(prefix); });
        if (viaFinder != viaScan) {
            std::printf("the finder and the plain scan disagree on \"%s\"\n", qPrintable(prefix));
            return 1;
        }
        // The whole keystroke: the box's text, the filter, the list refilled
        // and drawn, each round from the text before the character.
        double window = std::numeric_limits<double>::max();
        for (int round = 0; round < Rounds; ++round) {
            box.txtFind->setText(Typed.left(length - 1));
            QElapsedTimer timer;
            timer.start();
            box.txtFind->setText(prefix);
            box.listView()->viewport()->repaint();
            window = std::min(window, double(timer.nsecsElapsed()) / 1e6);
        }
        worstFilter = std::max(worstFilter, filter);
        worstWindow = std::max(worstWindow, window);
        filterSum += filter;
        scanSum += scan;
    }

    std::printf("records: %d, typed \"%s\" one character at a time\n", Records, qPrintable(Typed));
    std::printf("reading the file in:              %.2f ms (once, at F3)\n", load);
    std::printf("worst filter after a character:   %.2f ms\n", worstFilter);
    std::printf("worst keystroke in the window:    %.2f ms (goal <= 16 ms)\n", worstWindow);
    std::printf("filter / plain scan, all typed:   %.2fx (goal <= 3x)\n", filterSum / scanSum);
    std::fflush(stdout);
    return worstWindow <= 16 && filterSum <= 3 * scanSum ? 0 : 2;
}
