#pragma once

#include "platform/twipsdialog.h"

#include <array>

class QFrame;
class QLabel;
class QPixmap;
class QPushButton;

// The About Calculator box: fixed texts and one button. It holds no state,
// so each opening makes a new one (Program::showAboutCalculator).
class frmAbout : public TwipsDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    void cmdOK_Click();

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblDescription = nullptr;
    std::array<QFrame *, 2> Line1{};
    QPushButton *cmdOK = nullptr;

public slots:
    // The box's picture, also its window icon; picIcon takes the picture's size.
    void setPicture(const QPixmap &picture);
};
