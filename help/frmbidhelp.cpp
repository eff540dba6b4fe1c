/*
 * Shows a help file from the data folder in a read-only view, with the file read once during
 * construction. The bytes go from the data folder through helpTextRuns, which settles their
 * format, to showRichText, which fills the view. Closing hides the window and leaves the loaded
 * text in place.
 */
#include "help/frmbidhelp.h"
#include "platform/pictures/pictures.h"

#include "base/datafiles.h"
#include "base/services.h"
#include "help/helptext.h"
#include "help/richtextview.h"
#include "platform/edgeanchors.h"
#include "platform/files/datafile.h"
#include "platform/formlook.h"

#include <QPushButton>
#include <QTextEdit>

frmBidHelp::frmBidHelp(Services &services, QWidget *parent)
    : TwipsDialog(1488, 876, 5568, 5412, true, parent)
{
    setWindowTitle(QStringLiteral("Brief Bid Sheet Help"));
    setWindowIcon(bidHelpIcon());

    rtbBidHelp = place(new QTextEdit, 240, 240, 5052, 4572);
    rtbBidHelp->setReadOnly(true);
    rtbBidHelp->setFont(formFont(QStringLiteral("MS Sans Serif"), 8));

    cmdClose = place(new QPushButton(QStringLiteral("&Close")), 4320, 4920, 732, 372);
    cmdClose->setFont(formFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    connect(cmdClose, &QPushButton::clicked, this, &frmBidHelp::cmdClose_Click);

    // The text fills the window the user sizes; Close stays in its corner.
    auto *anchors = new EdgeAnchors(this);
    anchors->anchor(rtbBidHelp, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    anchors->anchor(cmdClose, Qt::RightEdge | Qt::BottomEdge);
    // Taken from the size just built, so the user can shrink the window to half its width and
    // height but no further.
    setMinimumSize(size() / 2);

    // Comes last because it writes into rtbBidHelp, which must exist by then.
    loadHelpFile(services.dataFolder);
}

void frmBidHelp::loadHelpFile(const QString &dataFolder)
{
    // A missing, unreadable or special file shows an empty view.
    const DataFileRead read = readRegularFile(DataFiles(dataFolder).helpFile(), MaxHelpFileBytes);
    showRichText(rtbBidHelp, helpTextRuns(read.value));
}

void frmBidHelp::cmdClose_Click()
{
    hide();
}
