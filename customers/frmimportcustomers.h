#pragma once

#include "platform/twipsdialog.h"

class CustomerImport;
class Dialogs;
class QLabel;
class QPushButton;
class QTreeView;
class TextTableModel;

// The Import Customers box: every row of the spreadsheet with what will be
// stored, refused rows greyed with the reason. OK stores (after asking
// whether long fields may be cut), Cancel stores nothing.
class frmImportCustomers : public TwipsDialog {
    Q_OBJECT
public:
    // The import is planned afresh when the user answers the question about
    // long fields; it must outlive the box.
    frmImportCustomers(CustomerImport &import, const QString &path, Dialogs &dialogs,
                       QWidget *parent = nullptr);

    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel *lblSummary = nullptr;
    QTreeView *lstRows = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    TextTableModel *model() const { return m_model; }

private:
    void showRows();

    CustomerImport &m_import;
    QString m_path;
    Dialogs &m_dialogs;
    TextTableModel *m_model = nullptr;
};
