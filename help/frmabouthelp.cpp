/*
 * Builds the program information box from a constant table of controls and answers its two
 * buttons. The constructor creates the controls, keeps typed pointers to them and wires the
 * clicks; Form_Load then fills in the texts that depend on the running program, so it has to run
 * before the box is read by a user. The registry and launcher work is handed to free functions
 * that share their names with the methods here, and these methods add the handling of absent
 * services and the message on failure.
 */
#include "help/frmabouthelp.h"
#include "platform/pictures/pictures.h"

#include "base/services.h"
#include "help/sysinfo.h"
#include "platform/dialogs.h"
#include "platform/formlook.h"
#include "platform/formwindow.h"
#include "platform/programinfo.h"
#include "platform/registry/launcher.h"
#include "platform/registry/registry.h"

#include <QLabel>
#include <QPushButton>

namespace {

using Kind = ControlKind;

// The caption is set when the box loads.
constexpr WindowDesign Design{nullptr, 1320, 1728, 5736, 3564, {u"MS Sans Serif", 7.8, true}};

constexpr quint32 Black = 0x00000000;

// clang-format off
constexpr ControlRow Controls[] = {
    {u"picIcon", Kind::Picture, nullptr, 240, 240, 432, 432},
    {u"lblTitle", Kind::Label, nullptr, 1050, 240, 3885, 480, {}, Black},
    {u"lblVersion", Kind::Label, nullptr, 1050, 780, 3885, 225},
    {u"lblDescription", Kind::Label,
     u"Program to help contractors and others to prepare bids for contracting jobs in the trades "
     u"industry. The primary goal is to provide a simple yet effective program. Help files will "
     u"be developed as the project demands.",
     1050, 1125, 3885, 1170, {}, Black},
    // Grey above white: an etched rule.
    {u"Line1(1)", Kind::Line, nullptr, 90, 2451, 5660, 2451, {}, 0x00808080},
    {u"Line1(0)", Kind::Line, nullptr, 105, 2466, 5660, 2466, {}, 0x00FFFFFF, {}, 2},
    {u"lblDisclaimer", Kind::Label,
     u"Warning: ...This is a new version. Use at your own risk. Please report suggestions and "
     u"problems to the place where you obtained this program.",
     255, 2625, 3870, 825, {}, 0x000000FF},
    {u"cmdOK", Kind::GreyButton, u"OK", 4245, 2625, 1260, 345},
    {u"cmdSysInfo", Kind::GreyButton, u"&System Info...", 4260, 3075, 1248, 345},
};
// clang-format on

} // namespace

// The services are kept by reference, so they must outlive the box: the button handlers use them
// long after construction.
frmAboutHelp::frmAboutHelp(Services &services, QWidget *parent)
    : TwipsDialog(Design, Border::Fixed, parent), m_services(services)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The controls exist once this has run, so each lookup below has to follow it. The names
    // passed to get must match those in Controls, with the number in brackets given as a separate
    // index: "Line1(1)" is asked for as Line1 and 1.
    buildControls(Controls);
    const ControlTable &table = controls();
    picIcon = table.get<QLabel>(u"picIcon");
    picIcon->setPixmap(aboutIcon());
    lblTitle = table.get<QLabel>(u"lblTitle");
    lblVersion = table.get<QLabel>(u"lblVersion");
    lblDescription = table.get<QLabel>(u"lblDescription");
    lblDisclaimer = table.get<QLabel>(u"lblDisclaimer");
    // The description and the warning are longer than one line of their labels, so without
    // wrapping they would be cut off.
    for (QLabel *label : {lblTitle, lblVersion, lblDescription, lblDisclaimer})
        label->setWordWrap(true);
    Line1[1] = table.get<QFrame>(u"Line1", 1);
    Line1[0] = table.get<QFrame>(u"Line1", 0);
    cmdOK = table.get<QPushButton>(u"cmdOK");
    cmdSysInfo = table.get<QPushButton>(u"cmdSysInfo");
    // Enter presses the focused button, or OK when the focus is elsewhere.
    cmdOK->setAutoDefault(true);
    cmdSysInfo->setAutoDefault(true);
    setDefaultButton(cmdOK);
    // OK is also the cancel button: Esc presses it rather than rejecting.
    setCancelButton(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmAboutHelp::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAboutHelp::cmdSysInfo_Click);
}

// Until this runs, the title and version labels have no text, since their rows in Controls carry
// none.
void frmAboutHelp::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + applicationTitle());
    // Each arg call fills the lowest-numbered place still open, so the order of the calls matters:
    // 2, 0 and 5 give "Version 2.0.5".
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
    // Both pointers are tested before they are dereferenced, and a missing service counts as a
    // failed start. The leading :: is needed because the method's own name hides the free
    // function.
    const bool started = m_services.registry && m_services.launcher &&
                         ::StartSysInfo(*m_services.registry, *m_services.launcher);
    if (!started)
        m_services.dialogs->showMessage(
            QStringLiteral("System Information Is Unavailable At This Time"), applicationTitle());
}

bool frmAboutHelp::GetKeyValue(quint32 root, const QString &keyPath, const QString &valueName,
                               QString &text)
{
    // The text is emptied as well, so a caller that ignores the result does not go on with an old
    // value.
    if (!m_services.registry) {
        text.clear();
        return false;
    }
    return ::GetKeyValue(*m_services.registry, root, keyPath, valueName, text);
}
