#include "calculator/frmabout.h"
#include "platform/pictures/pictures.h"

#include "platform/formlook.h"
#include "platform/formwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

void placeAt(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                         twipsToPixels(height));
}

// A horizontal rule from (x1, y) to (x2, y), in twips.
QFrame *addRule(QWidget *parent, int x1, int x2, int y, const QColor &colour, int widthPixels)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setGeometry(twipsToPixels(x1), twipsToPixels(y), twipsToPixels(x2 - x1), widthPixels);
    return line;
}

QLabel *blackLabel(QWidget *parent, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    // As a dialog owned by the window that opens it, the box has no entry of
    // its own in the task bar.
    setWindowTitle(QStringLiteral("About Calculator"));
    setFixedSize(twipsToPixels(5688), twipsToPixels(3108));
    move(twipsToPixels(1332), twipsToPixels(1872));

    picIcon = new QLabel(this);
    placeAt(picIcon, 240, 240, 432, 432);

    lblTitle = blackLabel(this, QStringLiteral("Calculator "),
                          formFont(QStringLiteral("MS Sans Serif"), 7.8, true, true));
    placeAt(lblTitle, 960, 240, 2772, 480);

    lblDescription = blackLabel(
        this, QStringLiteral("A four-function desk calculator for working out the figures of a bid."),
        formFont(QStringLiteral("MS Sans Serif"), 7.8, true));
    placeAt(lblDescription, 1080, 1200, 3492, 696);

    // Grey above white: an etched rule over the button.
    Line1[1] = addRule(this, 90, 5660, 2451, bgrColour(0x00808080), 1);
    Line1[0] = addRule(this, 105, 5660, 2466, bgrColour(0x00FFFFFF), 2);

    cmdOK = makeButton(QStringLiteral("OK"), LightGreyFace);
    cmdOK->setParent(this);
    placeAt(cmdOK, 4245, 2625, 1260, 345);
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

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::setPicture(const QPixmap &picture)
{
    picIcon->setPixmap(picture);
    picIcon->resize(picture.size());
    setWindowIcon(QIcon(picture));
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // OK is also the cancel button: Esc presses it rather than rejecting.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
