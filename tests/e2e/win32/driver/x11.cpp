#include "x11.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "e2e.h"

namespace e2e {

using namespace std::chrono_literals;

namespace {

std::string TempFile(const char* name) {
  return "/tmp/callforms-e2e-" + std::to_string(GetCurrentProcessId()) + "-" + name;
}

std::string Slurp(const std::string& unixPath) {
  std::ifstream in(DosPath(unixPath).c_str(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs a shell command line on the Unix side and gives what it printed. Wine starts a
// Unix program without a process to wait on, so the command renames its output file
// when it is done, and the driver waits for that name.
std::string RunUnix(const std::string& command) {
  const std::string done = TempFile("unix.out");
  const std::string part = done + ".part";
  DeleteFileW(DosPath(done).c_str());
  std::wstring line = L"/bin/sh -c \"(" + Widen(command) + L") >" + Widen(part) +
                      L" 2>&1; echo exit=$? >>" + Widen(part) + L"; mv " + Widen(part) + L" " +
                      Widen(done) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  Expect(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info),
         "cannot start /bin/sh for: " + command);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  WaitUntil([&] { return GetFileAttributesW(DosPath(done).c_str()) != INVALID_FILE_ATTRIBUTES; },
            10s, "the Unix command: " + command);
  std::string output = Slurp(done);
  DeleteFileW(DosPath(done).c_str());
  const auto status = output.rfind("exit=");
  Expect(status != std::string::npos && output.compare(status, 7, "exit=0\n") == 0,
         "failed: " + command + "\n" + output);
  output.erase(status);
  return output;
}

// One word for the shell, whatever the path holds (a checkout path may have spaces).
std::string ShellWord(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::vector<TIconImage> X11Icons(HWND window) {
  const auto xid = reinterpret_cast<std::uintptr_t>(GetPropW(window, L"__wine_x11_whole_window"));
  Expect(xid != 0, "the window has no X window");
  // 32c: the numbers themselves, not xprop's drawing of the icon.
  std::string text =
      RunUnix("xprop -id " + std::to_string(xid) + " -f _NET_WM_ICON 32c _NET_WM_ICON");
  const auto equals = text.find('=');
  Expect(equals != std::string::npos, "no _NET_WM_ICON on the X window: " + text);
  text.erase(0, equals + 1);
  for (char& c : text) {
    if (c == ',') c = ' ';
  }
  std::istringstream numbers(text);
  std::vector<TIconImage> images;
  TIconImage image;
  while (numbers >> image.Width >> image.Height) {
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
    for (auto& p : image.Pixels) numbers >> p;
    Expect(!numbers.fail(), "a short _NET_WM_ICON");
    images.push_back(image);
  }
  return images;
}

void SaveScreenshot(const RECT& area, const std::string& unixPath) {
  const std::string crop = std::to_string(area.right - area.left) + "x" +
                           std::to_string(area.bottom - area.top) + "+" +
                           std::to_string(area.left) + "+" + std::to_string(area.top);
  RunUnix("import -window root -crop " + crop + " +repage png:" + ShellWord(unixPath));
  Log("screenshot: " + unixPath);
}

}  // namespace e2e
