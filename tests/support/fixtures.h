#pragma once

#include <QByteArray>
#include <QString>

// The files under tests/fixtures. The build bakes the folder's place into the
// tests, so a test executable runs the same under CTest and on its own. A
// fixture that cannot be had stops the test with its path: a missing file
// must never pass for an empty one.

// The path of tests/fixtures/<relativePath>.
QString fixturePath(const QString &relativePath);
// The bytes of tests/fixtures/<relativePath>.
QByteArray fixtureBytes(const QString &relativePath);
// The expected printout tests/fixtures/printing/<name>, as text.
QString printingFixture(const QString &name);
