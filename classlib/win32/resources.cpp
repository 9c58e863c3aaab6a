#include <vector>

#include "classlib/win32/wide_text.h"
#include "classlib/win32/win32_platform.h"

namespace classlib::win32 {

std::optional<std::string> TWin32Platform::FindResource(std::string_view name) {
  const std::wstring wideName = Widen(name);
  const HRSRC info = FindResourceW(FInstance, wideName.c_str(), RT_RCDATA);
  if (info == nullptr) return std::nullopt;
  const HGLOBAL loaded = LoadResource(FInstance, info);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return std::nullopt;
  // A loaded resource is part of the mapped image: there is nothing to free.
  return std::string(static_cast<const char*>(bytes), SizeofResource(FInstance, info));
}

void TWin32Platform::SetApplicationIcon(std::string_view name) {
  const std::wstring wideName = Widen(name);
  const auto load = [&](int width, int height) {
    return TIconHandle(static_cast<HICON>(
        LoadImageW(FInstance, wideName.c_str(), IMAGE_ICON, width, height, LR_DEFAULTCOLOR)));
  };
  // The icon is loaded at its own 32 x 32 (the system size grows with the density) and
  // at the small system size.
  FIcon = load(32, 32);
  FSmallIcon = load(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
}

std::string TWin32Platform::ExecutableName() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return Narrow({path.data(), length});
    path.resize(path.size() * 2);
  }
}

}  // namespace classlib::win32
