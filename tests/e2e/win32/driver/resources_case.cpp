/*
 * Compares resources inside the program's exe with what the build should have put there, without
 * running it. TResourceFile maps the exe as data and copies out single resources by type, name and
 * language. The form description must match its source file byte for byte. The icon is followed in
 * two steps: the group resource gives the id and size of its one image, and the image is then
 * fetched by that id.
 */
#include <cstring>
#include <fstream>
#include <iterator>

#include "cases.h"
#include "e2e.h"

namespace e2e {

namespace {

// The module's resources, read as data: the program is not run.
class TResourceFile {
 public:
  explicit TResourceFile(const std::wstring& path)
      : FModule(LoadLibraryExW(path.c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
    Expect(FModule != nullptr, "cannot read the resources of " + Narrow(path));
  }
  ~TResourceFile() { FreeLibrary(FModule); }
  TResourceFile(const TResourceFile&) = delete;
  TResourceFile& operator=(const TResourceFile&) = delete;

  // The bytes of the resource in exactly that language.
  std::string Bytes(const wchar_t* type, const wchar_t* name, WORD language,
                    const std::string& what) const {
    const HRSRC info = FindResourceExW(FModule, type, name, language);
    Expect(info != nullptr, what + " not found in language " + std::to_string(language));
    // The locked bytes belong to the mapped module and are not freed here. The string copies them
    // with an explicit length, so zero bytes inside survive and the result outlives the module.
    const void* bytes = LockResource(LoadResource(FModule, info));
    return {static_cast<const char*>(bytes), SizeofResource(FModule, info)};
  }

 private:
  HMODULE FModule;
};

#pragma pack(push, 2)
// Packed to 2 bytes to match the resource's layout: the header takes 6 bytes and an entry 14, so a
// group with one image is 20 bytes. Default alignment would pad the entry to 16 and the size check
// would fail.
struct TGroupIconHeader {
  WORD Reserved, Type, Count;
};
struct TGroupIconEntry {
  BYTE Width, Height, Colours, Reserved;
  WORD Planes, BitCount;
  DWORD BytesInRes;
  WORD Id;
};
#pragma pack(pop)

}  // namespace

void ResourcesCase(const TOptions& o) {
  const TResourceFile file(o.Program);
  const WORD neutral = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
  // The sublanguage goes above the ten bits of the primary language: (1 << 10) | 0x15 = 1045, the
  // number the log shows.
  const WORD polish = MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT);

  // Binary mode keeps line ends as they are, which the byte comparison needs.
  std::ifstream in(DosPath(o.Description).c_str(), std::ios::binary);
  const std::string description{std::istreambuf_iterator<char>(in), {}};
  Expect(!description.empty(), "cannot read " + o.Description);
  Expect(file.Bytes(MAKEINTRESOURCEW(10), L"TFORM1", neutral, "RCDATA TFORM1") == description,
         "RCDATA TFORM1 is not " + o.Description);
  Log("RCDATA TFORM1, language neutral: " + std::to_string(description.size()) + " bytes of " +
      o.Description);

  const std::string group = file.Bytes(MAKEINTRESOURCEW(14), L"MAINICON", polish, "MAINICON");
  Expect(group.size() == sizeof(TGroupIconHeader) + sizeof(TGroupIconEntry),
         "MAINICON holds more than one image");
  TGroupIconEntry entry;
  // Copied out, since the string's bytes need not be aligned for the structure.
  std::memcpy(&entry, group.data() + sizeof(TGroupIconHeader), sizeof entry);
  Expect(entry.Width == 32 && entry.Height == 32 && entry.BitCount == 4,
         "MAINICON's image is not 32 x 32 at 4 bits");
  const std::string image =
      file.Bytes(MAKEINTRESOURCEW(3), MAKEINTRESOURCEW(entry.Id), polish, "MAINICON's image");
  // The group entry states the image's size on its own, so the two resources have to agree.
  ExpectEq(image.size(), std::size_t{entry.BytesInRes}, "MAINICON's image size");
  Log("MAINICON, language " + std::to_string(polish) + ": one 32 x 32 image at 4 bits, " +
      std::to_string(image.size()) + " bytes, icon " + std::to_string(entry.Id));
}

}  // namespace e2e
