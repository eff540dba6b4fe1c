/*
 * Shows the calculator's window and passes every key press to CalculatorEngine, which does the
 * arithmetic. Each button's click handler ends in press(), which sends the button's caption to the
 * engine and copies the engine's readout back to the label. The window keeps no number of its own,
 * so the label has to be refreshed after each call that changes the engine.
 */
#include "calculator/calculator.h"
#include "platform/pictures/pictures.h"

#include "base/services.h"
#include "platform/dialogs.h"
#include "platform/formlook.h"

#include <QLabel>
#include <QPushButton>

namespace {

using Kind = ControlKind;

constexpr WindowDesign Design{u"Calculator", 3180, 1896, 3276, 2964, {u"System", 9.6, true}};

// Row by row from the top of the keypad.
// clang-format off
constexpr ControlRow Controls[] = {
    {u"Readout", Kind::Label, u"", 120, 105, 3000, 375, {u"MS Sans Serif", 12, true}, 0x00000000,
     Qt::AlignRight | Qt::AlignVCenter},
    {u"Number(7)", Kind::Button, u"7", 120, 600, 480, 480},
    {u"Number(8)", Kind::Button, u"8", 720, 600, 480, 480},
    {u"Number(9)", Kind::Button, u"9", 1320, 600, 480, 480},
    {u"Cancel", Kind::Button, u"C", 2040, 600, 480, 480},
    {u"CancelEntry", Kind::Button, u"CE", 2640, 600, 480, 480},
    {u"Number(4)", Kind::Button, u"4", 120, 1200, 480, 480},
    {u"Number(5)", Kind::Button, u"5", 720, 1200, 480, 480},
    {u"Number(6)", Kind::Button, u"6", 1320, 1200, 480, 480},
    {u"Operator(1)", Kind::Button, u"+", 2040, 1200, 480, 480},
    {u"Operator(3)", Kind::Button, u"-", 2640, 1200, 480, 480},
    {u"Number(1)", Kind::Button, u"1", 120, 1800, 480, 480},
    {u"Number(2)", Kind::Button, u"2", 720, 1800, 480, 480},
    {u"Number(3)", Kind::Button, u"3", 1320, 1800, 480, 480},
    {u"Operator(2)", Kind::Button, u"X", 2040, 1800, 480, 480},
    {u"Operator(0)", Kind::Button, u"/", 2640, 1800, 480, 480},
    {u"Number(0)", Kind::Button, u"0", 120, 2400, 1080, 480},
    {u"Decimal", Kind::Button, u".", 1320, 2400, 480, 480},
    {u"Operator(4)", Kind::Button, u"=", 2040, 2400, 480, 480},
    {u"Percent", Kind::Button, u"%", 2640, 2400, 480, 480},
};
// clang-format on

} // namespace

// Only a reference to services is kept, so it must outlive the window. The engine loads itself
// when built, so its readout can be shown before Form_Load() runs.
Calculator::Calculator(Services &services, QWidget *parent)
    : FormWindow(Design, parent), m_services(services), m_engine(services.regional)
{
    setWindowIcon(calculatorIcon());
    // CustomizeWindowHint drops the default title bar hints; just those named here remain, which
    // leaves out the maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // The controls must exist before they can be looked up in the table below.
    buildControls(Controls);
    const ControlTable &table = controls();

    Readout = table.get<QLabel>(u"Readout");
    Readout->setText(m_engine.readout());
    // Without this the label would not paint the background colour set in its palette.
    Readout->setAutoFillBackground(true);
    QPalette palette = Readout->palette();
    palette.setColor(QPalette::Window, bgrColour(0x0000FFFF));
    Readout->setPalette(palette);
    Readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    Readout->setLineWidth(1);

    for (int index = 0; index < int(Number.size()); ++index) {
        Number[index] = table.get<QPushButton>(u"Number", index);
        // index is captured by value, so each button keeps its own number after the loop has moved
        // on.
        connect(Number[index], &QPushButton::clicked, this, [this, index] { Number_Click(index); });
    }
    for (int index = 0; index < int(Operator.size()); ++index) {
        Operator[index] = table.get<QPushButton>(u"Operator", index);
        connect(Operator[index], &QPushButton::clicked, this,
                [this, index] { Operator_Click(index); });
    }
    Cancel = table.get<QPushButton>(u"Cancel");
    CancelEntry = table.get<QPushButton>(u"CancelEntry");
    Decimal = table.get<QPushButton>(u"Decimal");
    Percent = table.get<QPushButton>(u"Percent");
    connect(Cancel, &QPushButton::clicked, this, &Calculator::Cancel_Click);
    connect(CancelEntry, &QPushButton::clicked, this, &Calculator::CancelEntry_Click);
    connect(Decimal, &QPushButton::clicked, this, &Calculator::Decimal_Click);
    connect(Percent, &QPushButton::clicked, this, &Calculator::Percent_Click);
}

// Starts afresh: a calculation still in progress in the engine is dropped.
void Calculator::Form_Load()
{
    m_engine.load();
    Readout->setText(m_engine.readout());
}

void Calculator::press(const QPushButton *key)
{
    // The caption decides what the key does, so captions in Controls must match the engine's
    // exactly; it ignores one it does not know, such as a small "x".
    const auto outcome = m_engine.press(key->text());
    // The readout shows the kept first operand while the message is up.
    Readout->setText(m_engine.readout());
    // For 8 / 0 = the engine keeps the 8, so the warning comes up over "8" and the separator. An
    // overflow brings no message, only an "E" in the readout.
    if (outcome == CalculatorEngine::KeyOutcome::DivisionByZero)
        m_services.dialogs->showWarning(QStringLiteral("Can't divide by zero"),
                                        QStringLiteral("Calculator"));
}

// index must be 0 to 9; it equals the digit because the controls are numbered by their captions.
void Calculator::Number_Click(int index)
{
    press(Number[index]);
}
void Calculator::Operator_Click(int index)
{
    press(Operator[index]);
}
void Calculator::Decimal_Click()
{
    press(Decimal);
}
// Divides the readout by 100 at once and makes the next operator key multiply: 200 X 10 % = gives
// 20.
void Calculator::Percent_Click()
{
    press(Percent);
}
// Drops the whole calculation, while CancelEntry_Click() drops only the number being keyed: 5 + 3
// CE 4 = gives 9. After an overflow both clear everything, and the other keys do nothing until
// then.
void Calculator::Cancel_Click()
{
    press(Cancel);
}
void Calculator::CancelEntry_Click()
{
    press(CancelEntry);
}
