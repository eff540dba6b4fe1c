#pragma once

#include <QtTest>

// A tool that tools/setup.sh --tests installs is missing: the test skips,
// saying so, except under CI (CI set), where it fails, since a skip there
// would hide a set-up that no longer installs what the tests use.
#define TESK_SKIP_WITHOUT_TOOL(reason)                                                             \
    do {                                                                                           \
        if (!qEnvironmentVariableIsEmpty("CI"))                                                    \
            QFAIL(reason);                                                                         \
        QSKIP(reason);                                                                             \
    } while (false)
