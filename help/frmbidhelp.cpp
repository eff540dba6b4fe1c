#include "help/frmbidhelp.h"

#include "help/helptext.h"
#include "help/richtextview.h"
#include "platform/formlook.h"
#include "shell/services.h"

#include <QFile>
#include <QPushButton>
#include <QTextEdit>

frmBidHelp::frmBidHelp(Services &services, QWidget *parent)
    : TwipsDialog(1488, 876, 5568, 5412, true, parent), m_services(services)
{
    setWindowTitle(QStringLiteral("Brief Bid Sheet Help"));

    rtbBidHelp = place(new QTextEdit, 240, 240, 5052, 4572);
    rtbBidHelp->setReadOnly(true);
    rtbBidHelp->setFont(formFont(QStringLiteral("MS Sans Serif"), 8));

    cmdClose = place(new QPushButton(QStringLiteral("&Close")), 4320, 4920, 732, 372);
    cmdClose->setFont(formFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    connect(cmdClose, &QPushButton::clicked, this, &frmBidHelp::cmdClose_Click);
}

void frmBidHelp::Form_Load()
{
    QFile file(m_services.dataFolder + QStringLiteral("/Workhelp.txt"));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    showRichText(rtbBidHelp, helpTextRuns(bytes));
}

void frmBidHelp::cmdClose_Click()
{
    hide();
}
