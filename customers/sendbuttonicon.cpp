/*
 * Supplies a null QIcon, so no picture is drawn from it.
 */
#include "customers/sendbuttonicon.h"

QIcon sendButtonIcon()
{
    return QIcon();
}
