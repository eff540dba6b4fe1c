#include "calculator/frmabout.h"
#include "platform/pictures/pictures.h"
#include "platform/plainlabel.h"

#include "platform/formlook.h"
#include "platform/formwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

QLabel *blackLabel(QWidget *parent, const QString &text, const QFont &font)
{
    auto *label = plainLabel(text);
    label->setParent(parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget *parent) : TwipsDialog(1332, 1872, 5688, 3108, false, parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // As a dialog owned by the window that opens it, the box has no entry of
    // its own in the task bar.
    setWindowTitle(QStringLiteral("About Calculator"));

    picIcon = place(plainLabel(), 240, 240, 432, 432);

    lblTitle = blackLabel(this, QStringLiteral("Calculator "),
                          formFont(QStringLiteral("MS Sans Serif"), 7.8, true, true));
    place(lblTitle, 960, 240, 2772, 480);

    lblDescription = blackLabel(
        this,
        QStringLiteral("A four-function desk calculator for working out the figures of a bid."),
        formFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    place(lblDescription, 1080, 1200, 3492, 696);

    // Grey above white: an etched rule over the button.
    Line1[1] = addLine(90, 2451, 5660, 2451, bgrColour(0x00808080), 1);
    Line1[0] = addLine(105, 2466, 5660, 2466, bgrColour(0x00FFFFFF), 2);

    cmdOK = makeButton(QStringLiteral("OK"), LightGreyFace);
    place(cmdOK, 4245, 2625, 1260, 345);
    cmdOK->setAutoDefault(true);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    setPicture(calculatorAboutIcon());
}

void frmAbout::showModal(QWidget *parent)
{
    frmAbout box(parent);
    box.exec();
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

void frmAbout::escapePressed()
{
    cmdOK->click();
}
