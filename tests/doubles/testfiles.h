#pragma once

#include <QByteArray>
#include <QString>

// Small file chores of the tests.
QByteArray readFileBytes(const QString &path);
bool writeFileBytes(const QString &path, const QByteArray &bytes);

// The bytes of tests/fixtures/<relativePath>; empty when it is missing.
QByteArray fixtureBytes(const QString &relativePath);
// Leaves what a test produced beside it as actual_<name>, to compare or adopt.
void keepActual(const QString &name, const QByteArray &bytes);
