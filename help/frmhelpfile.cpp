/*
 * Shows the RTF document built into the program as a Qt resource. The constructor registers the
 * resource, creates the controls from the table, reads the document once into runs for the view,
 * then wires Close and ties the controls to the window's edges.
 */
#include "help/frmhelpfile.h"
#include "platform/pictures/pictures.h"

#include "help/richtextview.h"
#include "platform/edgeanchors.h"
#include "platform/formlook.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

// An unopened resource gives an empty array, so the view is then filled from a document without
// text.
QByteArray helpDocument()
{
    QFile file(QStringLiteral(":/help/helpfile.rtf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

constexpr WindowDesign Design{u"Help Text File", 1404, 1248, 5568, 5616};

// clang-format off
constexpr ControlRow Controls[] = {
    {u"Label1", ControlKind::Label, u"Help File is Being Developed!", 720, 120, 3852, 252,
     {u"MS Sans Serif", 9.6, false, true}, WindowColour, Qt::AlignCenter},
    {u"rtbHelp", ControlKind::TextView, nullptr, 360, 480, 4932, 4572, {u"MS Sans Serif", 8}},
    {u"cmdBack", ControlKind::Button, u"&Close", 4080, 5160, 732, 372,
     {u"MS Sans Serif", 7.8, true}},
};
// clang-format on

} // namespace

frmHelpFile::frmHelpFile(Services &, QWidget *parent)
    : TwipsDialog(Design, Border::Sizeable, parent)
{
    // Must run before helpDocument opens the ":/" path: resources linked in from a static library
    // are not registered by themselves.
    Q_INIT_RESOURCE(help);
    setWindowIcon(helpFileIcon());

    buildControls(Controls);
    Label1 = controls().get<QLabel>(u"Label1");
    rtbHelp = controls().get<QTextEdit>(u"rtbHelp");
    cmdBack = controls().get<QPushButton>(u"cmdBack");
    showRichText(rtbHelp, RichTextReader::read(helpDocument()));

    connect(cmdBack, &QPushButton::clicked, this, &frmHelpFile::cmdBack_Click);
    setDefaultButton(cmdBack);
    setCancelButton(cmdBack);

    // The text fills the window the user sizes; the note stays centred above
    // it and Close stays in its corner.
    auto *anchors = new EdgeAnchors(this);
    // Held at both sides, the label widens with the window, and its centred alignment keeps the
    // note in the middle.
    anchors->anchor(Label1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    anchors->anchor(rtbHelp, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    anchors->anchor(cmdBack, Qt::RightEdge | Qt::BottomEdge);
    setMinimumSize(size() / 2);
}

void frmHelpFile::cmdBack_Click()
{
    // Hiding a dialog also ends a running exec(), so control returns to the opener while the
    // window and its text live on.
    hide();
}
