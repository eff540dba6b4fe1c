/*
 * Asks the Qt event loop to stop with code 0.
 */
#include "platform/programend.h"

#include <QCoreApplication>

void QtProgramEnd::endProgram()
{
    QCoreApplication::exit(0);
}
