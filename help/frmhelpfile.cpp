#include "help/frmhelpfile.h"
#include "platform/pictures/pictures.h"
#include "platform/plainlabel.h"

#include "help/richtextview.h"
#include "platform/edgeanchors.h"
#include "platform/formlook.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

QByteArray helpDocument()
{
    QFile file(QStringLiteral(":/help/helpfile.rtf"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

frmHelpFile::frmHelpFile(Services &, QWidget *parent)
    : TwipsDialog(1404, 1248, 5568, 5616, true, parent)
{
    Q_INIT_RESOURCE(help);
    setWindowTitle(QStringLiteral("Help Text File"));
    setWindowIcon(helpFileIcon());

    Label1 =
        place(plainLabel(QStringLiteral("Help File is Being Developed!")), 720, 120, 3852, 252);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(formFont(QStringLiteral("MS Sans Serif"), 9.6, false, true));

    rtbHelp = place(new QTextEdit, 360, 480, 4932, 4572);
    rtbHelp->setReadOnly(true);
    rtbHelp->setFont(formFont(QStringLiteral("MS Sans Serif"), 8));
    showRichText(rtbHelp, RichTextReader::read(helpDocument()));

    cmdBack = place(new QPushButton(QStringLiteral("&Close")), 4080, 5160, 732, 372);
    cmdBack->setFont(formFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    connect(cmdBack, &QPushButton::clicked, this, &frmHelpFile::cmdBack_Click);

    // The text fills the window the user sizes; the note stays centred above
    // it and Close stays in its corner.
    auto *anchors = new EdgeAnchors(this);
    anchors->anchor(Label1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
    anchors->anchor(rtbHelp, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    anchors->anchor(cmdBack, Qt::RightEdge | Qt::BottomEdge);
    setMinimumSize(size() / 2);
}

void frmHelpFile::cmdBack_Click()
{
    hide();
}
