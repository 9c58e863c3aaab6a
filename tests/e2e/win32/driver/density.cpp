/*
 * Runs a command line again under another LogPixels value by changing the registry around a child
 * process. RunAtDensity saves what both keys hold, writes the new density to each, starts the
 * child and waits for it without a time limit, and only then writes the saved values back. Read
 * and Write share one convention: an empty optional stands for a missing value, so a value that
 * was not there before is deleted again afterwards.
 */
#include "density.h"

#include <windows.h>

#include <array>
#include <optional>

#include "e2e.h"

namespace e2e {

namespace {

struct TDensityKey {
  HKEY Root;
  const wchar_t* Path;
};

// Where Wine looks for LogPixels: the user's setting and the machine's fonts key.
const std::array kKeys{
    TDensityKey{HKEY_CURRENT_USER, L"Control Panel\\Desktop"},
    TDensityKey{HKEY_LOCAL_MACHINE,
                L"System\\CurrentControlSet\\Hardware Profiles\\Current\\Software\\Fonts"}};

// Empty when the value is missing or is not a DWORD.
std::optional<DWORD> Read(const TDensityKey& key) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (RegGetValueW(key.Root, key.Path, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &value, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

void Write(const TDensityKey& key, std::optional<DWORD> value) {
  HKEY opened = nullptr;
  Expect(RegCreateKeyExW(key.Root, key.Path, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened,
                         nullptr) == ERROR_SUCCESS,
         "cannot open the LogPixels key");
  if (value) {
    RegSetValueExW(opened, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*value),
                   sizeof *value);
  } else {
    RegDeleteValueW(opened, L"LogPixels");
  }
  RegCloseKey(opened);
}

}  // namespace

int CurrentDensity() {
  const HDC screen = GetDC(nullptr);
  const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return ppi;
}

int RunAtDensity(int ppi, const std::wstring& commandLine) {
  std::array<std::optional<DWORD>, kKeys.size()> saved;
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    saved[i] = Read(kKeys[i]);
    Write(kKeys[i], static_cast<DWORD>(ppi));
  }
  // CreateProcessW may write into the command line it is given, so it gets a copy that can be
  // changed.
  std::wstring line = commandLine;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // Stays 1 when the child cannot be started, so the caller sees a failure.
  DWORD code = 1;
  // The null environment hands on this process's own, so a variable that the caller set beforehand
  // reaches the child.
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                     &info)) {
    WaitForSingleObject(info.hProcess, INFINITE);
    GetExitCodeProcess(info.hProcess, &code);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
  } else {
    Log("FAIL: cannot run the driver again");
  }
  for (std::size_t i = 0; i < kKeys.size(); ++i) Write(kKeys[i], saved[i]);
  return static_cast<int>(code);
}

}  // namespace e2e
