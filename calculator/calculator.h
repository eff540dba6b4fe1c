#pragma once

#include "calculator/calculatorengine.h"
#include "platform/formwindow.h"

#include <QPushButton>
#include <array>

class QLabel;
struct Services;

// The desk calculator's window: a keypad worked with the mouse and the
// Readout line. The keys are known by their captions.
class Calculator : public FormWindow {
    Q_OBJECT
public:
    explicit Calculator(Services &services, QWidget *parent = nullptr);

    void Form_Load();
    void Number_Click(int index);
    void Operator_Click(int index);
    void Decimal_Click();
    void Percent_Click();
    void Cancel_Click();
    void CancelEntry_Click();

    QLabel *Readout = nullptr;
    std::array<QPushButton *, 10> Number{};
    // "/", "+", "X", "-", "=".
    std::array<QPushButton *, 5> Operator{};
    QPushButton *Cancel = nullptr;
    QPushButton *CancelEntry = nullptr;
    QPushButton *Decimal = nullptr;
    QPushButton *Percent = nullptr;

    const CalculatorEngine &engine() const { return m_engine; }

private:
    void press(const QPushButton *key);

    Services &m_services;
    CalculatorEngine m_engine;
};
