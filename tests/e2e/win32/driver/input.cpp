/*
 * Produces real mouse and keyboard input and finds the points to aim at. Clicks go through
 * ClickAt, which moves the pointer and then sends the press and release; keys go through PressKey.
 * Both end in Send, which fails unless the system took every event. Points are in screen
 * coordinates, and the input goes wherever the system routes it, so the target must be uncovered
 * for a click and have the focus for a key.
 */
#include "input.h"

#include <array>
#include <string>

#include "e2e.h"

namespace e2e {

using namespace std::chrono_literals;

namespace {

void Send(std::initializer_list<INPUT> inputs) {
  // Room for four events; a longer list would overrun the buffer.
  std::array<INPUT, 4> buffer{};
  UINT count = 0;
  for (const INPUT& input : inputs) buffer[count++] = input;
  Expect(SendInput(count, buffer.data(), sizeof(INPUT)) == count, "SendInput failed");
}

INPUT Mouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

INPUT Key(WORD virtualKey, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  return input;
}

}  // namespace

void ClickAt(POINT screen) {
  Expect(SetCursorPos(screen.x, screen.y), "SetCursorPos failed");
  // Gives the move time to be handled before the button goes down.
  Pause(20ms);
  // Sent in one call, so no other input can come between press and release.
  Send({Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)});
}

void ClickCentre(HWND window) {
  RECT r;
  Expect(GetWindowRect(window, &r), "no window to click");
  ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

void PressKey(WORD virtualKey) { Send({Key(virtualKey, 0), Key(virtualKey, KEYEVENTF_KEYUP)}); }

POINT CloseBoxPoint(HWND window) {
  RECT r;
  Expect(GetWindowRect(window, &r), "no window for its close box");
  // Along the title bar from the right, the first point the window calls its close box.
  const auto hitsClose = [window](int x, int y) {
    // Starts as no hit, and a window that hangs is given up after 2 seconds a point.
    DWORD_PTR hit = HTNOWHERE;
    SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 2000, &hit);
    return hit == HTCLOSE;
  };
  // Bounds the search to the top right corner: with a caption height of 20, about 40 pixels down
  // and 80 to the left, in steps of 2.
  const int bar = GetSystemMetrics(SM_CYCAPTION);
  for (int y = r.top + 2; y < r.top + 2 * bar; y += 2) {
    for (int x = r.right - 2; x > r.right - 4 * bar; x -= 2) {
      // A little inside the corner first found, where a click is surely on the box.
      if (hitsClose(x, y)) return hitsClose(x - 4, y + 4) ? POINT{x - 4, y + 4} : POINT{x, y};
    }
  }
  throw TFailure("the window has no close box");
}

void ClickCloseBox(HWND window) { ClickAt(CloseBoxPoint(window)); }

HWND ForegroundWindow() { return GetForegroundWindow(); }

// GetFocus sees only the calling thread's windows, so the focus is asked of the thread that owns
// the window. Null when that fails or nothing there has the focus.
HWND FocusOf(HWND topLevel) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(topLevel, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

}  // namespace e2e
