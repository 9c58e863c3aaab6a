#pragma once

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace e2e {

// One run of the program under test. Its windows are found by its process id: titles
// repeat, and Wine hands a closed window's handle to the next one.
class TProgramRun {
 public:
  explicit TProgramRun(const std::wstring& exe);
  ~TProgramRun();  // a program still running at the end of a case is killed
  TProgramRun(const TProgramRun&) = delete;
  TProgramRun& operator=(const TProgramRun&) = delete;

  // Visible top-level windows of the process.
  std::vector<HWND> Windows() const;
  std::vector<HWND> Boxes() const;  // message boxes
  HWND MainWindow() const;          // the one visible window that is not a box, or null

  HWND WaitForMainWindow();
  // Waits for exactly one box with that text (the one before it may share its handle).
  HWND WaitForBox(const std::wstring& text);
  // Checks that no box shows up for a while.
  void ExpectNoBox(std::chrono::milliseconds during);

  bool Running() const;
  // Waits for the end, failing if a box shows up meanwhile; gives the exit code.
  DWORD WaitForExitWithoutBox();

  double MillisecondsSinceStart() const;
  HANDLE Process() const { return FInfo.hProcess; }

 private:
  PROCESS_INFORMATION FInfo{};
  LARGE_INTEGER FStart{};
};

bool IsBox(HWND window);
// The child with that id, or null: GetDlgItem, safe on a box that is going away.
HWND ChildWithId(HWND parent, int id);
std::wstring BoxText(HWND box);  // the message: the static with id 0xFFFF
std::wstring WindowText(HWND window);
std::wstring ClassName(HWND window);

}  // namespace e2e
