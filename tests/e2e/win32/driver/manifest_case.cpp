/*
 * Checks that the program's manifest takes effect, first as data and then in the running program.
 * TActivationContext lets the system parse the manifest and gives back its DPI settings. After
 * that the program is started, and its form's buttons and those of the first message box are sent
 * a message that only common controls 6 answers. The box is examined from the hook of RunSequence,
 * while it is still up.
 */
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <string>

#include "cases.h"
#include "e2e.h"
#include "main_window.h"
#include "remote_memory.h"

namespace e2e {

using namespace std::chrono_literals;

namespace {

// The program's manifest as the loader reads it, from resource 1 of the exe.
class TActivationContext {
 public:
  explicit TActivationContext(const std::wstring& exe) {
    ACTCTXW context{};
    context.cbSize = sizeof context;
    context.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    context.lpSource = exe.c_str();
    context.lpResourceName = MAKEINTRESOURCEW(1);
    FHandle = CreateActCtxW(&context);
    // CreateActCtxW reports failure with INVALID_HANDLE_VALUE, not null. Failing inside the
    // constructor means the destructor does not run, so no invalid handle is released.
    Expect(FHandle != INVALID_HANDLE_VALUE, "the loader reads no manifest from " + Narrow(exe) +
                                                " (error " + std::to_string(GetLastError()) + ")");
  }
  ~TActivationContext() { ReleaseActCtx(FHandle); }
  TActivationContext(const TActivationContext&) = delete;
  TActivationContext& operator=(const TActivationContext&) = delete;

  std::wstring Setting(const wchar_t* space, const wchar_t* name) const {
    std::array<wchar_t, 256> value{};
    SIZE_T written = 0;
    // A setting the manifest lacks, or one too long for the 256-character buffer, comes back as an
    // empty string, which callers treat as not set.
    if (!QueryActCtxSettingsW(0, FHandle, space, name, value.data(), value.size(), &written)) {
      return {};
    }
    return value.data();
  }

 private:
  HANDLE FHandle;
};

// True for a button of common controls 6: only those answer BCM_GETIDEALSIZE. The SIZE
// it fills has to be in the program's memory.
bool IsVisualStyleButton(const TProgramRun& run, HWND button) {
  TRemoteBlock size(run.Process(), sizeof(SIZE));
  // A zero width asks for the ideal size without fixing the width. The block must be filled before
  // the message, because the button reads the SIZE as well as writing it.
  size.Put(SIZE{});
  const bool answered = SendTo(button, BCM_GETIDEALSIZE, 0, size.Address(), "BCM_GETIDEALSIZE");
  // SendTo returns only after the button has answered, so the block now holds what it wrote; after
  // FALSE the figures are not used.
  const SIZE ideal = size.Get<SIZE>();
  Log("  " + Describe(WindowText(button)) + ": BCM_GETIDEALSIZE " +
      (answered ? "TRUE, " + std::to_string(ideal.cx) + " x " + std::to_string(ideal.cy)
                : std::string("FALSE")));
  return answered;
}

}  // namespace

void ManifestCase(const TOptions& o) {
  {
    const TActivationContext manifest(o.Program);
    const wchar_t* const space2016 = L"http://schemas.microsoft.com/SMI/2016/WindowsSettings";
    const wchar_t* const space2005 = L"http://schemas.microsoft.com/SMI/2005/WindowsSettings";
    const std::wstring awareness = manifest.Setting(space2016, L"dpiAwareness");
    Expect(awareness.find(L"PerMonitorV2") != std::wstring::npos,
           "dpiAwareness does not hold PerMonitorV2: " + Describe(awareness));
    const std::wstring aware = manifest.Setting(space2005, L"dpiAware");
    Expect(!aware.empty(), "dpiAware is not set");
    Log("manifest: dpiAwareness " + Describe(awareness) + ", dpiAware " + Describe(aware));
  }

  TProgramRun run(o.Program);
  const HWND main = run.WaitForMainWindow();
  Log("the form's buttons:");
  // Every child is asked, whatever its class, so a child that is no button fails the case too.
  for (const HWND child : Children(main)) {
    Expect(IsVisualStyleButton(run, child),
           Describe(WindowText(child)) + " is not a common-controls 6 button");
  }
  expected::TDismissalTurns ways;
  RunSequence(run, main, expected::kButtons[0], ways, [&](int value, HWND box) {
    // The hook is called for each box of the sequence; only the first is examined, and the others
    // get just the checks of FollowSequence.
    if (value != expected::kButtons[0].First) return;
    Log("box " + std::to_string(value) + "'s buttons:");
    int buttons = 0;
    for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
      if (ClassName(c) != L"Button") continue;
      ++buttons;
      Expect(IsVisualStyleButton(run, c),
             "the box's " + Describe(WindowText(c)) + " is not a common-controls 6 button");
    }
    // Without this count, a box with no Button child would pass, since the loop would have checked
    // nothing.
    Expect(buttons > 0, "the box has no button");
  });
  CloseMainWindow(run, main);
}

}  // namespace e2e
