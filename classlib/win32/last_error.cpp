#include "classlib/win32/last_error.h"

#include <array>

#include "classlib/core/exceptions.h"
#include "classlib/win32/wide_text.h"
#include "classlib/win32/win32_api.h"

namespace classlib::win32 {

void RaiseLastError(std::string_view call) {
  const DWORD code = GetLastError();
  std::array<wchar_t, 512> buffer{};
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, buffer.data(), static_cast<DWORD>(buffer.size()), nullptr);
  // The system's text ends in a full stop and a line break; the report adds its own stop.
  while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' ||
                        buffer[length - 1] == L'.' || buffer[length - 1] == L' ')) {
    --length;
  }
  String message = String(call) + " failed";
  if (length > 0) {
    message += ": " + Narrow({buffer.data(), length});
  } else {
    message += " (error " + std::to_string(code) + ")";
  }
  throw Exception(message);
}

}  // namespace classlib::win32
