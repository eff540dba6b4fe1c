#pragma once

#include "platform/twipsdialog.h"

#include <array>

class QFrame;
class QLabel;
class QPushButton;
struct Services;

// The program information box: title, version, purpose, a warning line, and
// a button that starts the system information tool.
class frmAboutHelp : public TwipsDialog {
    Q_OBJECT
public:
    explicit frmAboutHelp(Services &services, QWidget *parent = nullptr);

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    std::array<QFrame *, 2> Line1{};
    QLabel *lblDisclaimer = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    // Starts the tool, or tells the user it cannot be found or started.
    void StartSysInfo();
    bool GetKeyValue(quint32 root, const QString &keyPath, const QString &valueName, QString &text);

private:
    Services &m_services;
};
