#pragma once

#include <windows.h>

#include <cstring>
#include <string>

#include "e2e.h"

namespace e2e {

// A block in another process's memory, for messages whose pointers are not carried
// across processes. Freed with the object.
class TRemoteBlock {
 public:
  TRemoteBlock(HANDLE process, std::size_t size);
  ~TRemoteBlock();
  TRemoteBlock(const TRemoteBlock&) = delete;
  TRemoteBlock& operator=(const TRemoteBlock&) = delete;

  LPARAM Address() const { return reinterpret_cast<LPARAM>(FAddress); }

  template <class T>
  void Put(const T& value) {
    Write(&value, sizeof value);
  }
  template <class T>
  T Get() const {
    T value{};
    Read(&value, sizeof value);
    return value;
  }

 private:
  void Write(const void* bytes, std::size_t size);
  void Read(void* bytes, std::size_t size) const;

  HANDLE FProcess;
  void* FAddress;
};

// Sends a message to a window of another process and gives its result; failing when the
// window does not answer in time.
LRESULT SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const std::string& what);

}  // namespace e2e
