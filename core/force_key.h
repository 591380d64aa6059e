// force_key.h: which keys may become the Force-Windows key.
#pragma once

// False for the keys the game's menus and text fields use (letters, digits also of the number pad, Space,
// Enter, Esc, Tab, Backspace, the arrows) and for codes that name no key (0, the mouse buttons and Break,
// 1 to 4): pressed in the game, such a key would minimise it while the user types a name or moves in a menu.
bool IsForceKeyAllowed(int nVirtualKey);
