#include "message_box.h"

#include <memory>
#include <type_traits>
#include <vector>

#include "classlib/win32/handles.h"
#include "e2e.h"
#include "input.h"
#include "program_run.h"

namespace e2e {

using namespace std::chrono_literals;

namespace {

constexpr int kIconId = 0x0440;  // the box template's icon static

std::wstring ClipboardText() {
  std::wstring text;
  for (int attempt = 0; attempt < 50 && !OpenClipboard(nullptr); ++attempt) Pause(10ms);
  if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// Empty when the system's box does not answer WM_COPY (Wine 8's does not).
std::wstring CopyOf(HWND box) {
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  const DWORD before = GetClipboardSequenceNumber();
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(box, WM_COPY, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored);
  return GetClipboardSequenceNumber() != before ? ClipboardText() : std::wstring();
}

// A memory device context compatible with the screen, holding a bitmap of that size.
class TCanvas {
 public:
  TCanvas(HDC screen, int width, int height)
      : FDC(CreateCompatibleDC(screen)),
        FBits(CreateCompatibleBitmap(screen, width, height)),
        FSelection(FDC.get(), FBits.get()) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;
  HDC Get() const { return FDC.get(); }

 private:
  struct TDCDeleter {
    void operator()(HDC dc) const noexcept { DeleteDC(dc); }
  };
  std::unique_ptr<std::remove_pointer_t<HDC>, TDCDeleter> FDC;
  std::unique_ptr<std::remove_pointer_t<HBITMAP>, classlib::win32::TGdiObjectDeleter> FBits;
  classlib::win32::TSelection FSelection;
};

// The system's error icon as the box draws it, next to what the screen shows there:
// empty when they agree, else what differs.
std::string ErrorIconMismatch(HWND iconStatic) {
  RECT r;
  GetWindowRect(iconStatic, &r);
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const classlib::win32::TScreenDC screen;
  const TCanvas shown(screen.Get(), width, height);
  const TCanvas drawn(screen.Get(), width, height);
  BitBlt(shown.Get(), 0, 0, width, height, screen.Get(), r.left, r.top, SRCCOPY);
  // The icon sits at the static's origin, over the box's face colour.
  const COLORREF face = GetPixel(shown.Get(), width - 1, height - 1);
  const RECT all{0, 0, width, height};
  FillRect(drawn.Get(), &all, classlib::win32::TBrushHandle(CreateSolidBrush(face)).get());
  DrawIconEx(drawn.Get(), 0, 0, LoadIconW(nullptr, IDI_ERROR), 0, 0, 0, nullptr,
             DI_NORMAL | DI_DEFAULTSIZE);
  int differing = 0;
  int inked = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const COLORREF p = GetPixel(drawn.Get(), x, y);
      if (p != face) ++inked;
      if (p != GetPixel(shown.Get(), x, y)) ++differing;
    }
  }
  if (inked == 0) return "the error icon draws nothing over the face colour";
  if (differing == 0) return {};
  return std::to_string(differing) + " of the " + std::to_string(width) + " x " +
         std::to_string(height) + " pixels shown differ from the error icon";
}

}  // namespace

TBoxView ReadBox(HWND box) {
  TBoxView view;
  view.Caption = WindowText(box);
  view.Text = BoxText(box);
  // The icon static is there even when empty: it shows an icon if it holds one.
  const HWND icon = ChildWithId(box, kIconId);
  DWORD_PTR held = 0;
  if (icon != nullptr && IsWindowVisible(icon)) {
    SendMessageTimeoutW(icon, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &held);
  }
  view.IconShown = held != 0;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (IsWindowVisible(child) && ClassName(child) == L"Button")
      view.Buttons.push_back(WindowText(child));
  }
  view.Copied = CopyOf(box);
  GetWindowRect(box, &view.Bounds);
  return view;
}

namespace {

std::string Which(const std::wstring& text) { return "box " + Describe(text); }

// What a box shows, which may still be on its way: its text, its pixels, its place.
void CheckShown(HWND box, const std::wstring& caption, const std::wstring& text, TIcon icon) {
  const TBoxView view = ReadBox(box);
  const std::string which = Which(text);
  ExpectEq(view.Caption, caption, which + ": caption");
  ExpectEq(view.Text, text, which + ": text");
  Expect(view.Buttons == std::vector<std::wstring>{L"OK"},
         which + ": expected one button \"OK\", got " + std::to_string(view.Buttons.size()));
  if (!view.Copied.empty()) {
    const std::wstring line = L"---------------------------\r\n";
    ExpectEq(view.Copied,
             line + caption + L"\r\n" + line + text + L"\r\n" + line + L"OK\r\n" + line,
             which + ": WM_COPY");
  }
  if (icon == TIcon::None) {
    Expect(!view.IconShown, which + ": shows an icon");
  } else {
    Expect(view.IconShown, which + ": shows no icon");
    const std::string mismatch = ErrorIconMismatch(ChildWithId(box, kIconId));
    Expect(mismatch.empty(), which + ": the icon is not the error icon: " + mismatch);
  }
  Expect(view.Bounds.left >= 0 && view.Bounds.top >= 0 &&
             view.Bounds.right <= GetSystemMetrics(SM_CXSCREEN) &&
             view.Bounds.bottom <= GetSystemMetrics(SM_CYSCREEN),
         which + ": does not fit on the screen: " + Describe(view.Bounds));
  // Centred on the screen, to the pixel that halving allows.
  const int dx = (view.Bounds.left + view.Bounds.right) - GetSystemMetrics(SM_CXSCREEN);
  const int dy = (view.Bounds.top + view.Bounds.bottom) - GetSystemMetrics(SM_CYSCREEN);
  Expect(dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1,
         which + ": not centred on the screen: " + Describe(view.Bounds));
}

// What holds from the moment the box is made: its owner, disabled while it shows.
void CheckOwned(HWND box, const std::wstring& text, HWND owner) {
  const std::string which = Which(text);
  ExpectEq(GetWindow(box, GW_OWNER), owner, which + ": owner");
  if (owner != nullptr) {
    Expect(!IsWindowEnabled(owner), which + ": its owner took input while the box showed");
  }
}

}  // namespace

void ExpectBox(HWND box, const std::wstring& caption, const std::wstring& text, TIcon icon,
               HWND owner) {
  // A box is visible before it has necessarily painted, so what it shows is read until it
  // holds; its owner is checked at each of those reads.
  ExpectSoon([&] { CheckShown(box, caption, text, icon); }, kSettleTimeout,
             [&] { CheckOwned(box, text, owner); });
}

void Dismiss(HWND box, TDismissal how) {
  switch (how) {
    case TDismissal::OkButton:
      ClickCentre(FindWindowExW(box, nullptr, L"Button", L"OK"));
      return;
    case TDismissal::Enter:
    case TDismissal::Escape:
      // Keys go where a user's would: to the active window, which must be the box.
      WaitUntil([&] { return ForegroundWindow() == box; }, 3s, "the box to be the active window");
      PressKey(how == TDismissal::Enter ? VK_RETURN : VK_ESCAPE);
      return;
    case TDismissal::CloseBox:
      ClickCloseBox(box);
      return;
  }
}

}  // namespace e2e
