#pragma once

#include "platform/choicedialog.h"

#include <memory>
#include <optional>
#include <vector>

class CustomerFinder;
class QLabel;
class QLineEdit;

// The Find Customer box: a search box over the list of the live customers
// that match what is typed, one row each, in file order.
class frmFindCustomer : public ChoiceDialog {
    Q_OBJECT
public:
    explicit frmFindCustomer(const CustomerFinder &finder, QWidget *parent = nullptr);

    // Shows a new box modally over parent; the record number of the customer
    // taken, empty when the box was put away with Esc.
    static std::optional<qint16> chooseCustomer(const CustomerFinder &finder, QWidget *parent);

    // The record number of the customer taken with Enter or a double click.
    std::optional<qint16> chosenRecord() const;

    void txtFind_Change();

    QLabel *lblFind = nullptr;
    QLineEdit *txtFind = nullptr;

private:
    const CustomerFinder &m_finder;
    std::shared_ptr<const std::vector<int>> m_found;
};
