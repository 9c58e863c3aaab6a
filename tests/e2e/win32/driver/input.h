#pragma once

#include <windows.h>

namespace e2e {

// Real input, as the system's input queue gets it from a mouse and a keyboard.
void ClickAt(POINT screen);
void ClickCentre(HWND window);
void PressKey(WORD virtualKey);

// A point of the window's title-bar close box, found by asking the window itself.
POINT CloseBoxPoint(HWND window);
void ClickCloseBox(HWND window);

// The window that keyboard input goes to, and the one with the focus in it.
HWND ForegroundWindow();
HWND FocusOf(HWND topLevel);

}  // namespace e2e
