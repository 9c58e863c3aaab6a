#pragma once

// Owning wrappers for the Win32 handles the backend makes: each is released exactly
// once, by the destructor of whatever holds it.

#include <memory>
#include <type_traits>

#include "classlib/win32/win32_api.h"

namespace classlib::win32 {

struct TWindowDestroyer {
  void operator()(HWND window) const noexcept { DestroyWindow(window); }
};
struct TIconDestroyer {
  void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};
struct TModuleFreer {
  void operator()(HMODULE module) const noexcept { FreeLibrary(module); }
};
struct TGdiObjectDeleter {
  void operator()(void* object) const noexcept { DeleteObject(static_cast<HGDIOBJ>(object)); }
};

using TWindowHandle = std::unique_ptr<std::remove_pointer_t<HWND>, TWindowDestroyer>;
using TIconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, TIconDestroyer>;
using TModuleHandle = std::unique_ptr<std::remove_pointer_t<HMODULE>, TModuleFreer>;
using TFontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, TGdiObjectDeleter>;
using TBrushHandle = std::unique_ptr<std::remove_pointer_t<HBRUSH>, TGdiObjectDeleter>;

// The screen's device context, for measuring.
class TScreenDC {
 public:
  TScreenDC() : FDC(GetDC(nullptr)) {}
  ~TScreenDC() {
    if (FDC != nullptr) ReleaseDC(nullptr, FDC);
  }
  TScreenDC(const TScreenDC&) = delete;
  TScreenDC& operator=(const TScreenDC&) = delete;
  HDC Get() const { return FDC; }

 private:
  HDC FDC;
};

// An object selected into a device context until the end of the scope.
class TSelection {
 public:
  TSelection(HDC dc, HGDIOBJ object) : FDC(dc), FPrevious(SelectObject(dc, object)) {}
  ~TSelection() { SelectObject(FDC, FPrevious); }
  TSelection(const TSelection&) = delete;
  TSelection& operator=(const TSelection&) = delete;

 private:
  HDC FDC;
  HGDIOBJ FPrevious;
};

// A registered window class, unregistered at the end.
class TWindowClass {
 public:
  TWindowClass() = default;
  explicit TWindowClass(const WNDCLASSEXW& wc)
      : FInstance(wc.hInstance), FName(wc.lpszClassName), FAtom(RegisterClassExW(&wc)) {}
  ~TWindowClass() {
    if (FAtom != 0) UnregisterClassW(FName, FInstance);
  }
  TWindowClass(const TWindowClass&) = delete;
  TWindowClass& operator=(const TWindowClass&) = delete;
  explicit operator bool() const { return FAtom != 0; }

 private:
  HINSTANCE FInstance = nullptr;
  const wchar_t* FName = nullptr;
  ATOM FAtom = 0;
};

}  // namespace classlib::win32
