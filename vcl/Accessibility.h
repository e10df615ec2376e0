// SPDX-License-Identifier: GPL-3.0-or-later
// Assistive technology: what a screen reader reads of the framework's controls. Qt's own controls
// (labels, check boxes, memos, buttons) come with their interfaces; a control whose widget the
// framework draws itself is met as what its class says it is (TControl::AccessibleRole): a window
// named by its caption and described by the texts it shows, a panel, a static text, a picture
// with its parts as objects of their own that the keyboard reaches one by one.
#pragma once

#include "Controls.h"

namespace vcl {

// Texts as a screen reader speaks them one after another: each without its leading and
// trailing blanks, one that breaks off at a blank in mid-sentence going on in the next, the
// others on lines of their own. Empty texts are left out.
String SpokenText(const std::vector<String>& texts);

// From now on every control tells assistive technology of itself as its definition is read:
// once, as the application starts.
void InstallAccessibility();

}  // namespace vcl
