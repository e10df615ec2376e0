// SPDX-License-Identifier: GPL-3.0-or-later
// What of Qt's input the forms see: the virtual-key code of a key, and which events reach a
// handler. Private to vcl/.
#pragma once

#include "System.h"

#include <QEvent>

namespace vcl {

// The virtual-key code of a Qt key (0: one the forms are not told of).
WORD virtualKey(int key);
// What may reach a handler: the work left after the first screen is done before it is delivered.
bool reachesHandlers(QEvent::Type t);

}  // namespace vcl
