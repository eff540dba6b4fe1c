#pragma once

#include "help/twipsdialog.h"

class QLabel;
class QPushButton;
class QTextEdit;

// The help document that comes with the program, shown modally; Close only
// hides it, so the next opening shows it as it was left.
class frmHelpFile : public TwipsDialog {
    Q_OBJECT
public:
    explicit frmHelpFile(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QTextEdit *rtbHelp = nullptr;
    QPushButton *cmdBack = nullptr;

    void cmdBack_Click();
};
