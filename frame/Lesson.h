// SPDX-License-Identifier: GPL-3.0-or-later
// What every lesson unit sees: the framework's names, nothing of Qt.
#pragma once

#include "vcl/Vcl.h"
