// The Win32 baseline for the start-up benchmark: one window with one BUTTON whose click
// calls MessageBoxW, and nothing of ours. Window and button take the program's places
// and styles, so the probe clicks the same point in both.
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"BareWindow";
constexpr int kButtonId = 1;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kButtonId && HIWORD(wParam) == BN_CLICKED) {
        MessageBoxW(window, L"1", L"bare", MB_OK | MB_APPLMODAL);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = kClassName;
  if (RegisterClassW(&windowClass) == 0) return 1;
  // Both windows belong to the system from here on: it destroys them with the process.
  HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, kClassName, L"bare",
                                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 192, 125, 870, 640, nullptr,
                                nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  CreateWindowExW(0, L"BUTTON", L"Bez szablonow",
                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 24, 16, 113, 25, window,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonId)), instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
