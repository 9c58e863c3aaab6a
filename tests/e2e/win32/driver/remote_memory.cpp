/*
 * Lets a test pass a structure to a window of another process: TRemoteBlock holds memory there,
 * and SendTo sends the message that carries its address.
 */
#include "remote_memory.h"

namespace e2e {

TRemoteBlock::TRemoteBlock(HANDLE process, std::size_t size)
    : FProcess(process),
      FAddress(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
  Expect(FAddress != nullptr,
         "cannot allocate in the program's memory (error " + std::to_string(GetLastError()) + ")");
}

// MEM_RELEASE needs a size of 0 and frees the whole region. The process handle is borrowed, so it
// must stay open until then.
TRemoteBlock::~TRemoteBlock() { VirtualFreeEx(FProcess, FAddress, 0, MEM_RELEASE); }

void TRemoteBlock::Write(const void* bytes, std::size_t size) {
  SIZE_T written = 0;
  Expect(WriteProcessMemory(FProcess, FAddress, bytes, size, &written) && written == size,
         "cannot write to the program's memory");
}

void TRemoteBlock::Read(void* bytes, std::size_t size) const {
  SIZE_T read = 0;
  Expect(ReadProcessMemory(FProcess, FAddress, bytes, size, &read) && read == size,
         "cannot read the program's memory");
}

LRESULT SendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const std::string& what) {
  DWORD_PTR result = 0;
  // Zero from SendMessageTimeoutW means no answer; the window's own result comes apart from it, so
  // a reply of 0 or FALSE is no failure.
  Expect(SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result) != 0,
         what + ": no answer");
  return static_cast<LRESULT>(result);
}

}  // namespace e2e
