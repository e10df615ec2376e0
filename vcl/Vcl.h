// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a lesson unit may use of the framework.
#pragma once

#include "Accessibility.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "ShellApi.h"
#include "StdCtrls.h"
#include "System.h"
