// SPDX-License-Identifier: GPL-3.0-or-later
// Windows and the application object.
#pragma once

#include "Application.h"
#include "Form.h"
