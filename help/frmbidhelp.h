#pragma once

#include "help/twipsdialog.h"

class QPushButton;
class QTextEdit;
struct Services;

// The brief bid sheet help: Workhelp.txt from the data folder, read once when
// the window is loaded and shown modally; Close only hides it.
class frmBidHelp : public TwipsDialog {
    Q_OBJECT
public:
    explicit frmBidHelp(Services &services, QWidget *parent = nullptr);

    QTextEdit *rtbBidHelp = nullptr;
    QPushButton *cmdClose = nullptr;

    // Reads the help file; a missing or unreadable one leaves the view empty.
    void Form_Load();
    void cmdClose_Click();

private:
    Services &m_services;
};
