/*
 * Builds the bid sheet help window and fills it from a file in the data folder. The constructor
 * creates the controls from the table, wires Close, ties both controls to the window's edges and
 * loads the text last. helpTextRuns turns the bytes into formatted runs, whether they are rich or
 * plain text, and showRichText puts those in the view.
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

namespace {

constexpr WindowDesign Design{u"Brief Bid Sheet Help", 1488, 876, 5568, 5412};

// clang-format off
constexpr ControlRow Controls[] = {
    {u"rtbBidHelp", ControlKind::TextView, nullptr, 240, 240, 5052, 4572, {u"MS Sans Serif", 8}},
    {u"cmdClose", ControlKind::Button, u"&Close", 4320, 4920, 732, 372,
     {u"MS Sans Serif", 7.8, true}},
};
// clang-format on

} // namespace

frmBidHelp::frmBidHelp(Services &services, QWidget *parent)
    : TwipsDialog(Design, Border::Sizeable, parent)
{
    setWindowIcon(bidHelpIcon());

    buildControls(Controls);
    // The name must match its row in Controls, and buildControls must have run first.
    rtbBidHelp = controls().get<QTextEdit>(u"rtbBidHelp");
    cmdClose = controls().get<QPushButton>(u"cmdClose");
    connect(cmdClose, &QPushButton::clicked, this, &frmBidHelp::cmdClose_Click);
    setDefaultButton(cmdClose);
    setCancelButton(cmdClose);

    // The text fills the window the user sizes; Close stays in its corner.
    auto *anchors = new EdgeAnchors(this);
    anchors->anchor(rtbBidHelp, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    anchors->anchor(cmdClose, Qt::RightEdge | Qt::BottomEdge);
    setMinimumSize(size() / 2);

    // Writes into rtbBidHelp, so it has to follow the lookup above.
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
