#pragma once
// The key-down hook of editors, on which "a value typed takes effect when
// Enter is pressed" is built (EnterEdit.h).

#include <QObject>
#include <functional>

class QWidget;

namespace Kit {

/// The key code handlers get for Enter and Return.
inline constexpr int VK_RETURN = 13;

/// A key-down handler: the sender and the key code, which the handler may set
/// to 0 so that the key goes no further.
using TKeyEvent = std::function<void(QObject *sender, int &key)>;

/// Calls `handler` for every key pressed in `editor` (for an editable combo box,
/// in its line edit). Enter and Return arrive as VK_RETURN, other keys as their
/// Qt::Key code. A key the handler sets to 0 is swallowed; any other goes on
/// to the editor. The handler reports its errors itself (it must not throw).
void OnKeyDown(QWidget *editor, TKeyEvent handler);

} // namespace Kit
