#include "help/frmabouthelp.h"
#include "platform/pictures/pictures.h"
#include "platform/plainlabel.h"

#include "help/sysinfo.h"
#include "platform/dialogs.h"
#include "platform/formlook.h"
#include "platform/formwindow.h"
#include "platform/programinfo.h"
#include "platform/registry/launcher.h"
#include "platform/registry/registry.h"
#include "base/services.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel *textLabel(const QString &text)
{
    auto *label = plainLabel(text);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLabel *colouredLabel(const QString &text, const QColor &colour)
{
    QLabel *label = textLabel(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

frmAboutHelp::frmAboutHelp(Services &services, QWidget *parent)
    : TwipsDialog(1320, 1728, 5736, 3564, false, parent), m_services(services)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(formFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    const QColor black = bgrColour(0x00000000);

    picIcon = place(plainLabel(), 240, 240, 432, 432);
    picIcon->setPixmap(aboutIcon());
    lblTitle = place(colouredLabel({}, black), 1050, 240, 3885, 480);
    lblVersion = place(textLabel({}), 1050, 780, 3885, 225);
    lblDescription = place(
        colouredLabel(
            QStringLiteral("Program to help contractors and others to prepare bids for "
                           "contracting jobs in the trades industry. The primary goal is to "
                           "provide a simple yet effective program. Help files will be developed "
                           "as the project demands."),
            black),
        1050, 1125, 3885, 1170);
    Line1[1] = addLine(90, 2451, 5660, 2451, bgrColour(0x00808080), 1);
    Line1[0] = addLine(105, 2466, 5660, 2466, bgrColour(0x00FFFFFF), 2);
    lblDisclaimer = place(
        colouredLabel(QStringLiteral("Warning: ...This is a new version. Use at your own risk. "
                                     "Please report suggestions and problems to the place "
                                     "where you obtained this program."),
                      bgrColour(0x000000FF)),
        255, 2625, 3870, 825);

    cmdOK = place(makeButton(QStringLiteral("OK"), LightGreyFace), 4245, 2625, 1260, 345);
    cmdSysInfo =
        place(makeButton(QStringLiteral("&System Info..."), LightGreyFace), 4260, 3075, 1248, 345);
    // Enter presses the focused button, or OK when the focus is elsewhere.
    cmdOK->setAutoDefault(true);
    cmdSysInfo->setAutoDefault(true);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAboutHelp::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAboutHelp::cmdSysInfo_Click);
}

void frmAboutHelp::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + applicationTitle());
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(programVersion.major)
                            .arg(programVersion.minor)
                            .arg(programVersion.revision));
    lblTitle->setText(applicationTitle());
}

void frmAboutHelp::cmdOK_Click()
{
    accept();
}

void frmAboutHelp::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAboutHelp::StartSysInfo()
{
    const bool started = m_services.registry && m_services.launcher &&
                         ::StartSysInfo(*m_services.registry, *m_services.launcher);
    if (!started)
        m_services.dialogs->showMessage(
            QStringLiteral("System Information Is Unavailable At This Time"), applicationTitle());
}

bool frmAboutHelp::GetKeyValue(quint32 root, const QString &keyPath, const QString &valueName,
                               QString &text)
{
    if (!m_services.registry) {
        text.clear();
        return false;
    }
    return ::GetKeyValue(*m_services.registry, root, keyPath, valueName, text);
}

void frmAboutHelp::escapePressed()
{
    cmdOK->click();
}
