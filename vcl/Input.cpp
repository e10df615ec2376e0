// SPDX-License-Identifier: GPL-3.0-or-later
// Owns the translation of Qt's keys into virtual-key codes and the list of input that reaches
// handlers.
#include "Input.h"

namespace vcl {

// Three stages: single keys by table, then the F-key range, then digits and letters. A key that
// none of them takes comes out as 0.
WORD virtualKey(int key)
{
    switch (key) {
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    default: break;
    }
    // Qt and Windows both number F1 to F12 in sequence, so the offset carries over: Key_F3 is two
    // past Key_F1 and gives VK_F1 + 2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    // For digits and letters both sets use the ASCII code of the digit or capital, so Key_A (0x41)
    // passes unchanged.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return static_cast<WORD>(key);
    return 0;
}

// Decided by type alone; paint, timer and other unlisted events give false.
bool reachesHandlers(QEvent::Type t)
{
    switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::DragEnter:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

}  // namespace vcl
