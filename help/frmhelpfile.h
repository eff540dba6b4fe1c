#pragma once

#include "platform/twipsdialog.h"

class QLabel;
class QPushButton;
class QTextEdit;
struct Services;

// The help document that comes with the program, shown modally; Close only
// hides it, so the next opening shows it as it was left.
class frmHelpFile : public TwipsDialog {
    Q_OBJECT
public:
    // The document comes with the program; the services are taken as every
    // window takes them.
    explicit frmHelpFile(Services &services, QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QTextEdit *rtbHelp = nullptr;
    QPushButton *cmdBack = nullptr;

    void cmdBack_Click();
};
