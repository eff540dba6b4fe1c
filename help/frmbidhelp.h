#pragma once

#include "platform/twipsdialog.h"

class QPushButton;
class QString;
class QTextEdit;
struct Services;

// The brief bid sheet help: Workhelp.txt from the data folder, read once when
// the window is created, shown modally; Close only hides it, so later
// openings show the same text without reading the file again.
class frmBidHelp : public TwipsDialog {
    Q_OBJECT
public:
    explicit frmBidHelp(Services &services, QWidget *parent = nullptr);

    QTextEdit *rtbBidHelp = nullptr;
    QPushButton *cmdClose = nullptr;

    void cmdClose_Click();

private:
    // A missing or unreadable file leaves the view empty.
    void loadHelpFile(const QString &dataFolder);
};
