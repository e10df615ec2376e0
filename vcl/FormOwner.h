// SPDX-License-Identifier: GPL-3.0-or-later
// What a form asks of the application that made it. The application stands above its forms and
// fills the answers in as it is made (and empties them as it goes); a form without one is on its
// own: no full screen, no main form. Private to vcl/.
#pragma once

#include <functional>
#include <vector>

namespace vcl {

class TForm;

struct FormOwner {
    // The application's full screen is on.
    std::function<bool()> fullScreen;
    // Only this form stays in full screen (see TApplication::FullScreenOnlyFor).
    std::function<void(TForm* front)> fullScreenOnlyFor;
    // Every form the application created, in creation order.
    std::function<const std::vector<TForm*>&()> forms;
    // A form closes: if it is the main form, the application ends and the answer is true.
    std::function<bool(const TForm* closed)> endRunIfMain;
};

// The answers every form reads (Form.cpp holds them).
FormOwner& formOwner();

}  // namespace vcl
