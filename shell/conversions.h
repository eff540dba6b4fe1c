#pragma once
// Moved; kept only until the branches in flight have merged.
#include "base/conversions.h"
