/*
 * Decodes the first image of an .ico file into 32-bit pixels with alpha in the top byte.
 * ReadIconFile follows the offsets from the directory entry to the bitmap header, the palette, the
 * colour rows and the mask rows, reading numbers through Le, which fails on a read past the end.
 * Only palette images of 1, 4 or 8 bits are accepted.
 */
#include "icon_file.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "e2e.h"

namespace e2e {

namespace {

// Little-endian, from the highest byte down: the bytes 28 01 (hex) give 0x0128.
std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  Expect(at + static_cast<std::size_t>(bytes) <= b.size(), "a short icon file");
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

}  // namespace

TIconImage ReadIconFile(const std::string& unixPath) {
  std::ifstream in(DosPath(unixPath).c_str(), std::ios::binary);
  // A file that cannot be opened leaves this empty, and the first Le below then reports it as
  // short.
  const std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), {}};
  Expect(Le(b, 2, 2) == 1 && Le(b, 4, 2) >= 1, "not an icon file: " + unixPath);
  const std::size_t image = Le(b, 6 + 12, 4);
  const int width = static_cast<int>(Le(b, image + 4, 4));
  const int height = static_cast<int>(Le(b, image + 8, 4)) / 2;  // colours, then the mask
  const int bits = static_cast<int>(Le(b, image + 14, 2));
  Expect(bits == 1 || bits == 4 || bits == 8, "an icon of " + std::to_string(bits) + " bits");
  std::size_t colours = Le(b, image + 32, 4);
  // Zero means a full palette, such as 16 entries for 4 bits.
  if (colours == 0) colours = std::size_t{1} << bits;
  const std::size_t palette = image + Le(b, image, 4);
  // Rows are padded to whole 32-bit words: 20 pixels of 4 bits are 80 bits, so 3 words or 12
  // bytes, while their mask row takes 4 bytes.
  const std::size_t xorRow = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
  const std::size_t andRow = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
  const std::size_t xorBits = palette + colours * 4;
  const std::size_t andBits = xorBits + xorRow * static_cast<std::size_t>(height);

  TIconImage icon{width, height, {}};
  icon.Pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);  // stored bottom up
    for (int x = 0; x < width; ++x) {
      const std::size_t bit = static_cast<std::size_t>(x) * bits;
      const unsigned byte = b.at(xorBits + row * xorRow + bit / 8);
      // The leftmost pixel sits in the highest bits: with 4 bits, x = 0 shifts by 4 and x = 1 by
      // 0.
      const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      // Palette entries are stored blue, green, red, so the little-endian read gives 0xRRGGBB.
      const std::uint32_t rgb = Le(b, palette + index * 4, 3);
      const bool transparent = (b.at(andBits + row * andRow + x / 8) >> (7 - x % 8)) & 1;
      icon.Pixels[static_cast<std::size_t>(y) * width + x] = rgb | (transparent ? 0 : 0xFF000000u);
    }
  }
  return icon;
}

}  // namespace e2e
