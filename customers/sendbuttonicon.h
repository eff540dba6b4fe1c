#pragma once

#include <QIcon>

// The small picture on the send button.
QIcon sendButtonIcon();
