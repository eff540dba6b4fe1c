#include "calculator/frmabout.h"
#include "platform/pictures/pictures.h"

#include "platform/formlook.h"
#include "platform/formwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

using Kind = ControlKind;

constexpr WindowDesign Design{u"About Calculator", 1332, 1872, 5688, 3108};

constexpr quint32 Black = 0x00000000;

// clang-format off
constexpr ControlRow Controls[] = {
    {u"picIcon", Kind::Picture, nullptr, 240, 240, 432, 432},
    {u"lblTitle", Kind::Label, u"Calculator ", 960, 240, 2772, 480,
     {u"MS Sans Serif", 7.8, true, true}, Black},
    {u"lblDescription", Kind::Label,
     u"A four-function desk calculator for working out the figures of a bid.", 1080, 1200, 3492,
     696, {u"MS Sans Serif", 7.8, true}, Black},
    // Grey above white: an etched rule over the button.
    {u"Line1(1)", Kind::Line, nullptr, 90, 2451, 5660, 2451, {}, 0x00808080},
    {u"Line1(0)", Kind::Line, nullptr, 105, 2466, 5660, 2466, {}, 0x00FFFFFF, {}, 2},
    {u"cmdOK", Kind::GreyButton, u"OK", 4245, 2625, 1260, 345},
};
// clang-format on

} // namespace

frmAbout::frmAbout(QWidget *parent) : TwipsDialog(Design, Border::Fixed, parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // As a dialog owned by the window that opens it, the box has no entry of
    // its own in the task bar.
    buildControls(Controls);
    const ControlTable &table = controls();
    picIcon = table.get<QLabel>(u"picIcon");
    lblTitle = table.get<QLabel>(u"lblTitle");
    lblDescription = table.get<QLabel>(u"lblDescription");
    for (QLabel *label : {lblTitle, lblDescription})
        label->setWordWrap(true);
    Line1[1] = table.get<QFrame>(u"Line1", 1);
    Line1[0] = table.get<QFrame>(u"Line1", 0);
    cmdOK = table.get<QPushButton>(u"cmdOK");
    cmdOK->setAutoDefault(true);
    // OK is also the cancel button: Esc presses it rather than rejecting.
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    setPicture(calculatorAboutIcon());
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::setPicture(const QPixmap &picture)
{
    picIcon->setPixmap(picture);
    picIcon->resize(picture.size());
    setWindowIcon(QIcon(picture));
}
