// SPDX-License-Identifier: GPL-3.0-or-later
// Panels, images and timers.
#pragma once

#include "Image.h"
#include "Panel.h"
#include "Timer.h"
