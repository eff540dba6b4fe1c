// Finding a customer in a full file: 32,767 records, typed one character at
// a time. After each character the list is filtered again.
// Prints the figures and the ratios against the goals:
//  - filtering after each typed character costs at most 16 ms (one frame);
//  - and at most 3 times one plain scan comparing the same words against the
//    same ten fields, measured in the same run (the baseline: the same
//    matching over fields folded beforehand, one string each).
// Every figure is the median of several rounds; reading the file in is
// given for its first (cold) round beside the median.

#include "customers/customerfinder.h"
#include "customers/frmfindcustomer.h"
#include "listingdata.h"
#include "median.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QTemporaryDir folder;
    const std::unique_ptr<CustomerFile> opened =
        listingdata::openCustomerFile(folder, listingdata::customerFile(Records));
    CustomerFile &file = *opened;

    CustomerFinder finder;
    QElapsedTimer cold;
    cold.start();
    finder.load(file);
    const double firstLoad = double(cold.nsecsElapsed()) / 1e6;
    const double load = medianMilliseconds(Rounds, [&] { finder.load(file); });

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
            medianMilliseconds(Rounds, [&] { viaFinder = finder.matches(prefix).size(); });
        const double scan = medianMilliseconds(Rounds, [&] { viaScan = plainScan(prefix); });
        if (viaFinder != viaScan) {
            std::printf("the finder and the plain scan disagree on \"%s\"\n", qPrintable(prefix));
            return 1;
        }
        // The whole keystroke: the box's text, the filter, the list refilled
        // and drawn, each round from the text before the character.
        std::vector<double> keystrokes;
        for (int round = 0; round < Rounds; ++round) {
            box.txtFind->setText(Typed.left(length - 1));
            QElapsedTimer timer;
            timer.start();
            box.txtFind->setText(prefix);
            box.listView()->viewport()->repaint();
            keystrokes.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        const double window = median(keystrokes);
        worstFilter = std::max(worstFilter, filter);
        worstWindow = std::max(worstWindow, window);
        filterSum += filter;
        scanSum += scan;
    }

    std::printf("records: %d, typed \"%s\" one character at a time\n", Records, qPrintable(Typed));
    std::printf("reading the file in:              first %.2f ms, median %.2f ms (once per "
                "state of the file)\n",
                firstLoad, load);
    std::printf("worst filter after a character:   %.2f ms\n", worstFilter);
    std::printf("worst keystroke in the window:    %.2f ms (goal <= 16 ms)\n", worstWindow);
    std::printf("filter / plain scan, all typed:   %.2fx (goal <= 3x)\n", filterSum / scanSum);
    std::fflush(stdout);
    return worstWindow <= 16 && filterSum <= 3 * scanSum ? 0 : 2;
}
