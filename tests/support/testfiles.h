#pragma once

#include <QByteArray>
#include <QString>

// Small file chores of the tests.
QByteArray readFileBytes(const QString &path); // empty when it cannot be read
bool writeFileBytes(const QString &path, const QByteArray &bytes);
// Writes the file whole or fails the running test, naming the file.
void writeFile(const QString &path, const QByteArray &bytes);

// Leaves what a test produced beside it as actual_<name>, to compare or adopt.
void keepActual(const QString &name, const QByteArray &bytes);
// The same for a printout that did not match its fixture.
void keepActualPrintout(const QString &name, const QString &text);
