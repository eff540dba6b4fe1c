#include "calculator/calculator.h"
#include "platform/pictures/pictures.h"
#include "platform/plainlabel.h"

#include "platform/dialogs.h"
#include "platform/formlook.h"
#include "base/services.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int KeySize = 480;

struct KeyPlace {
    int left;
    int top;
};

// Keypad rows from the top: 7 8 9, 4 5 6, 1 2 3, then the wide 0.
constexpr std::array<KeyPlace, 10> NumberPlaces{{
    {120, 2400},
    {120, 1800},
    {720, 1800},
    {1320, 1800},
    {120, 1200},
    {720, 1200},
    {1320, 1200},
    {120, 600},
    {720, 600},
    {1320, 600},
}};

struct OperatorKey {
    const char *caption;
    KeyPlace place;
};

constexpr std::array<OperatorKey, 5> OperatorKeys{{
    {"/", {2640, 1800}},
    {"+", {2040, 1200}},
    {"X", {2040, 1800}},
    {"-", {2640, 1200}},
    {"=", {2040, 2400}},
}};

} // namespace

Calculator::Calculator(Services &services, QWidget *parent)
    : FormWindow(3276, 2964, parent), m_services(services), m_engine(services.regional)
{
    setWindowTitle(QStringLiteral("Calculator"));
    setWindowIcon(calculatorIcon());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    move(twipsToPixels(3180), twipsToPixels(1896));
    setFont(formFont(QStringLiteral("System"), 9.6, true));

    Readout = place(plainLabel(m_engine.readout()), 120, 105, 3000, 375);
    Readout->setAutoFillBackground(true);
    QPalette palette = Readout->palette();
    palette.setColor(QPalette::Window, bgrColour(0x0000FFFF));
    palette.setColor(QPalette::WindowText, Qt::black);
    Readout->setPalette(palette);
    Readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    Readout->setLineWidth(1);
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFont(formFont(QStringLiteral("MS Sans Serif"), 12, true));

    for (int index = 0; index < int(Number.size()); ++index) {
        const KeyPlace at = NumberPlaces[index];
        Number[index] =
            addKey(QString::number(index), at.left, at.top, index == 0 ? 1080 : KeySize);
        connect(Number[index], &QPushButton::clicked, this, [this, index] { Number_Click(index); });
    }
    for (int index = 0; index < int(Operator.size()); ++index) {
        const OperatorKey &key = OperatorKeys[index];
        Operator[index] = addKey(QString::fromLatin1(key.caption), key.place.left, key.place.top);
        connect(Operator[index], &QPushButton::clicked, this,
                [this, index] { Operator_Click(index); });
    }
    Cancel = addKey(QStringLiteral("C"), 2040, 600);
    CancelEntry = addKey(QStringLiteral("CE"), 2640, 600);
    Decimal = addKey(QStringLiteral("."), 1320, 2400);
    Percent = addKey(QStringLiteral("%"), 2640, 2400);
    connect(Cancel, &QPushButton::clicked, this, &Calculator::Cancel_Click);
    connect(CancelEntry, &QPushButton::clicked, this, &Calculator::CancelEntry_Click);
    connect(Decimal, &QPushButton::clicked, this, &Calculator::Decimal_Click);
    connect(Percent, &QPushButton::clicked, this, &Calculator::Percent_Click);
}

QPushButton *Calculator::addKey(const QString &caption, int left, int top, int width)
{
    auto *key = place(new QPushButton(caption), left, top, width, KeySize);
    key->setAutoDefault(false);
    return key;
}

void Calculator::Form_Load()
{
    m_engine.load();
    Readout->setText(m_engine.readout());
}

void Calculator::press(const QPushButton *key)
{
    const auto outcome = m_engine.press(key->text());
    // The readout shows the kept first operand while the message is up.
    Readout->setText(m_engine.readout());
    if (outcome == CalculatorEngine::KeyOutcome::DivisionByZero)
        m_services.dialogs->showWarning(QStringLiteral("Can't divide by zero"),
                                        QStringLiteral("Calculator"));
}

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
void Calculator::Percent_Click()
{
    press(Percent);
}
void Calculator::Cancel_Click()
{
    press(Cancel);
}
void Calculator::CancelEntry_Click()
{
    press(CancelEntry);
}
