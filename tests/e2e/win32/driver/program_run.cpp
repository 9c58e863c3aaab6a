/*
 * Starts the program under test and watches it from outside through its process handle and its
 * visible top-level windows. No window is remembered between calls: each look lists the windows
 * afresh, splits boxes from the main window by class, and reads their text anew. The waits repeat
 * such looks until the awaited state comes, and a state that must not occur throws from inside the
 * look, which ends the wait early.
 */
#include "program_run.h"

#include <array>

#include "e2e.h"

namespace e2e {

using namespace std::chrono_literals;

namespace {
constexpr auto kStartTimeout = 15s;
constexpr auto kBoxTimeout = 10s;
}  // namespace

// This is the system's dialog class, so any dialog of the program counts as a box.
bool IsBox(HWND window) { return ClassName(window) == L"#32770"; }

// Listed from the parent itself, in one request. GetDlgItem takes two under Wine 10: the
// first child, then the list of its siblings; when the box is destroyed in between, that
// child is unlinked, and the server walks its siblings for ever, which stops every
// process of the session (the box goes just after a dismissal, while we look for the next).
HWND ChildWithId(HWND parent, int id) {
  struct TSearch {
    HWND Parent;
    int Id;
    HWND Found;
  } search{parent, id, nullptr};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<TSearch*>(param);
        // EnumChildWindows also descends into grandchildren, so the parent is compared to keep the
        // search to direct children. Returning FALSE stops it at the first match.
        if (GetAncestor(child, GA_PARENT) != s.Parent || GetDlgCtrlID(child) != s.Id) return TRUE;
        s.Found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

std::wstring BoxText(HWND box) {
  const HWND text = ChildWithId(box, 0xFFFF);
  return text != nullptr ? WindowText(text) : std::wstring();
}

std::wstring ClassName(HWND window) {
  std::array<wchar_t, 256> name{};
  const int length = GetClassNameW(window, name.data(), static_cast<int>(name.size()));
  // A failed call gives length 0 and so an empty name, which makes IsBox false for a window that
  // has just gone.
  return {name.data(), static_cast<std::size_t>(length > 0 ? length : 0)};
}

// Asked of the window itself, so that a control's text is current.
std::wstring WindowText(HWND window) {
  std::array<wchar_t, 1024> text{};
  DWORD_PTR length = 0;
  // A window that does not answer within two seconds reads as empty text, the same as one without
  // text. Longer texts are cut to 1023 characters, since the buffer size includes the terminating
  // null.
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 2000, &length)) {
    return {};
  }
  return {text.data(), static_cast<std::size_t>(length)};
}

TProgramRun::TProgramRun(const std::wstring& exe) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // CreateProcessW may write to its command line, so it gets a mutable string. The quotes keep a
  // path with spaces together as one argument.
  std::wstring commandLine = L"\"" + exe + L"\"";
  // Read before the process is created, so that the measured time includes its creation.
  QueryPerformanceCounter(&FStart);
  if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &FInfo)) {
    throw TFailure("cannot start " + Narrow(exe) + " (error " + std::to_string(GetLastError()) +
                   ")");
  }
}

TProgramRun::~TProgramRun() {
  if (Running()) {
    TerminateProcess(FInfo.hProcess, 99);
    // TerminateProcess returns before the process is gone, so its end is awaited, for five seconds
    // at most.
    WaitForSingleObject(FInfo.hProcess, 5000);
  }
  CloseHandle(FInfo.hThread);
  CloseHandle(FInfo.hProcess);
}

std::vector<HWND> TProgramRun::Windows() const {
  struct TSearch {
    DWORD Pid;
    std::vector<HWND> Found;
  } search{FInfo.dwProcessId, {}};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto& s = *reinterpret_cast<TSearch*>(param);
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        // The id stays unique to this run because the process handle is open until the destructor,
        // and the system does not reuse an id while a handle is held.
        if (pid == s.Pid && IsWindowVisible(window)) s.Found.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

std::vector<HWND> TProgramRun::Boxes() const {
  std::vector<HWND> boxes;
  for (HWND window : Windows()) {
    if (IsBox(window)) boxes.push_back(window);
  }
  return boxes;
}

HWND TProgramRun::MainWindow() const {
  HWND main = nullptr;
  for (HWND window : Windows()) {
    if (IsBox(window)) continue;
    // Throws rather than picking one, so a second window also fails a wait that is polling this
    // method.
    Expect(main == nullptr, "the program shows more than one window besides its boxes");
    main = window;
  }
  return main;
}

HWND TProgramRun::WaitForMainWindow() {
  HWND main = nullptr;
  WaitUntil(
      [&] {
        Expect(Running(), "the program ended before it showed its window");
        const auto boxes = Boxes();
        // The message is built even when the check passes, so the inner test keeps boxes[0] from
        // being read on an empty list.
        Expect(boxes.empty(), "a box showed up before the main window: " +
                                  (boxes.empty() ? std::string() : Describe(BoxText(boxes[0]))));
        main = MainWindow();
        return main != nullptr;
      },
      kStartTimeout, "the main window");
  return main;
}

HWND TProgramRun::WaitForBox(const std::wstring& text) {
  HWND box = nullptr;
  std::string seen = "none";
  try {
    WaitUntil(
        [&] {
          Expect(Running(), "the program ended while a box " + Describe(text) + " was awaited");
          const auto boxes = Boxes();
          Expect(boxes.size() <= 1, "more than one box at once");
          if (boxes.empty()) return false;
          const std::wstring shown = BoxText(boxes.front());
          seen = Describe(shown);
          // A box with another text is not a failure yet: it may be the previous one, still
          // closing. The next look reads the text again, even if the handle is the same.
          if (shown != text) return false;
          box = boxes.front();
          return true;
        },
        kBoxTimeout, "a box " + Describe(text));
  } catch (const TFailure& e) {
    // Failures thrown by the checks inside the wait pass through here too, so they also name the
    // last box seen.
    throw TFailure(e.what() + std::string(" (last box seen: ") + seen + ")");
  }
  return box;
}

void TProgramRun::ExpectNoBox(std::chrono::milliseconds during) {
  const auto end = std::chrono::steady_clock::now() + during;
  while (std::chrono::steady_clock::now() < end) {
    const auto boxes = Boxes();
    if (!boxes.empty()) {
      throw TFailure("an unexpected box " + Describe(BoxText(boxes.front())));
    }
    Pause(10ms);
  }
}

// A zero timeout makes this a query that does not block. Any result but WAIT_TIMEOUT counts as
// ended.
bool TProgramRun::Running() const { return WaitForSingleObject(FInfo.hProcess, 0) == WAIT_TIMEOUT; }

DWORD TProgramRun::WaitForExitWithoutBox() {
  WaitUntil(
      [&] {
        // Read once per look, so the box check and the result agree. If the program ends just
        // after this, the next look sees it.
        const bool running = Running();
        if (running) Expect(Boxes().empty(), "a box showed up while the program ended");
        return !running;
      },
      kStartTimeout, "the program to end");
  DWORD code = 0;
  GetExitCodeProcess(FInfo.hProcess, &code);
  return code;
}

double TProgramRun::MillisecondsSinceStart() const {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  // With 10,000,000 ticks a second, a difference of 25,000 ticks gives 2.5 ms.
  return 1000.0 * static_cast<double>(now.QuadPart - FStart.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

}  // namespace e2e
