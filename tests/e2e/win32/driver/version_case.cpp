/*
 * Checks the version resource of the built exe against the version given in the options and the
 * program's fixed names. The resource is loaded once as a block, and the checks then look up paths
 * inside it: first the translation, then the strings stored under it, last the binary fixed part,
 * whose numbers must agree with the strings.
 */
#include <map>
#include <vector>

#include "cases.h"
#include "e2e.h"

namespace e2e {

namespace {

// The exe's version resource, read with the version API as Explorer reads it.
class TVersionInfo {
 public:
  explicit TVersionInfo(const std::wstring& exe) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    Expect(size != 0, "no version information in " + Narrow(exe));
    FBlock.resize(size);
    Expect(GetFileVersionInfoW(exe.c_str(), 0, size, FBlock.data()) != 0,
           "cannot read the version information");
  }

  // The result points into FBlock, so it is valid no longer than this object. The length is in
  // characters for a string value and in bytes for the others. A path that is not there gives
  // nullptr and length 0.
  const void* Query(const std::wstring& path, UINT& length) {
    void* value = nullptr;
    length = 0;
    if (!VerQueryValueW(FBlock.data(), path.c_str(), &value, &length)) return nullptr;
    return value;
  }

  std::wstring String(const std::wstring& name) {
    UINT length = 0;
    // The table name is the translation in hex: language 0409, then code page 04b0, which is 1200.
    // It has to change together with the two values VersionCase expects.
    const auto* text =
        static_cast<const wchar_t*>(Query(L"\\StringFileInfo\\040904b0\\" + name, length));
    Expect(text != nullptr && length > 0, Narrow(name) + " is missing");
    return text;
  }

 private:
  std::vector<unsigned char> FBlock;
};

}  // namespace

void VersionCase(const TOptions& o) {
  TVersionInfo info(o.Program);
  UINT length = 0;
  const auto* translation =
      static_cast<const WORD*>(info.Query(L"\\VarFileInfo\\Translation", length));
  // The length is in bytes: one language and code page pair takes 4, so a second translation would
  // give 8 and fail here.
  Expect(translation != nullptr && length == 2 * sizeof(WORD), "no single translation");
  ExpectEq(translation[0], WORD{0x0409}, "the translation's language");
  ExpectEq(translation[1], WORD{1200}, "the translation's code page");

  const std::wstring version = Widen(o.Version);
  const std::map<std::wstring, std::wstring> exact{{L"FileVersion", version},
                                                   {L"ProductVersion", version},
                                                   {L"ProductName", L"callforms"},
                                                   {L"InternalName", L"callforms"},
                                                   {L"OriginalFilename", L"callforms.exe"}};
  for (const auto& [name, value] : exact) {
    ExpectEq(info.String(name), value, Narrow(name));
    Log(Narrow(name) + ": " + Describe(value));
  }
  // These two texts are free to change; they only have to be present and on one line.
  for (const wchar_t* name : {L"FileDescription", L"LegalCopyright"}) {
    const std::wstring value = info.String(name);
    Expect(value.find(L'\n') == std::wstring::npos, Narrow(name) + " is more than one line");
    Log(Narrow(name) + ": " + Describe(value));
  }

  // The fixed part carries the same numbers.
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(info.Query(L"\\", length));
  Expect(fixed != nullptr && fixed->dwSignature == 0xFEEF04BD, "no fixed version information");
  // Each DWORD packs two numbers, the high word first: 0x00010002 and 0x00030000 give 1.2.3.0.
  const std::wstring numbers = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                               std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                               std::to_wstring(HIWORD(fixed->dwFileVersionLS)) + L"." +
                               std::to_wstring(LOWORD(fixed->dwFileVersionLS));
  Expect((numbers + L".").starts_with(version + L"."),
         "the file version " + Narrow(numbers) + " does not begin with " + o.Version);
  ExpectEq(fixed->dwProductVersionMS, fixed->dwFileVersionMS, "product version, high part");
  ExpectEq(fixed->dwProductVersionLS, fixed->dwFileVersionLS, "product version, low part");
  Log("fixed file version " + Narrow(numbers));
}

}  // namespace e2e
