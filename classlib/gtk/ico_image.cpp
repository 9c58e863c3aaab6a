/*
 * Decodes an icon file held in memory, with exactly one uncompressed picture of 4, 8 or 24 bits,
 * into a new RGBA pixbuf that the caller owns. The headers and the total size are checked before
 * any pixel is read; then the colour rows and the 1-bit mask rows are walked together. Input that
 * fails a check gives null.
 */
#include "classlib/gtk/ico_image.h"

#include <cstdint>

namespace classlib::gtk {

namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr int kMaxSide = 256;

std::uint32_t Word(const guchar* p) { return p[0] | (p[1] << 8); }
std::uint32_t DoubleWord(const guchar* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Rows of a bitmap are padded to whole 32-bit words.
std::size_t RowBytes(int width, int bits) {
  // For example, 48 pixels at 1 bit are 48 bits, rounded up to two words, so 8 bytes.
  return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
}

}  // namespace

GObjectPtr<GdkPixbuf> DecodeSimpleIco(const guchar* data, std::size_t size) {
  if (data == nullptr || size < kDirectorySize + kEntrySize) return nullptr;
  if (Word(data) != 0 || Word(data + 2) != 1 || Word(data + 4) != 1) return nullptr;
  const guchar* entry = data + kDirectorySize;
  const std::size_t offset = DoubleWord(entry + 12);
  // The offset is compared first because the unsigned subtraction would wrap if it lay past the
  // end.
  if (offset > size || size - offset < kInfoHeaderSize) return nullptr;
  const guchar* info = data + offset;
  if (DoubleWord(info) != kInfoHeaderSize) return nullptr;  // also rules out PNG
  const auto width = static_cast<std::int32_t>(DoubleWord(info + 4));
  // The stored height counts the colour rows and the mask rows together: 64 for a 32-pixel
  // picture.
  const auto doubleHeight = static_cast<std::int32_t>(DoubleWord(info + 8));
  const std::uint32_t bits = Word(info + 14);
  const std::uint32_t compression = DoubleWord(info + 16);
  std::uint32_t colours = DoubleWord(info + 32);
  if (width <= 0 || width > kMaxSide || doubleHeight <= 0 || doubleHeight % 2 != 0 ||
      doubleHeight / 2 > kMaxSide || Word(info + 12) != 1 || compression != 0) {
    return nullptr;
  }
  // The directory's size (0 for 256) must agree with the bitmap's.
  const int height = doubleHeight / 2;
  if ((entry[0] == 0 ? kMaxSide : entry[0]) != width ||
      (entry[1] == 0 ? kMaxSide : entry[1]) != height) {
    return nullptr;
  }
  // gdk-pixbuf draws 1-bit pictures black and white whatever their palette: left to it.
  if (bits != 4 && bits != 8 && bits != 24) return nullptr;
  // At 24 bits this is 0, so a header that announces a palette is refused below.
  const std::uint32_t maxColours = bits <= 8 ? 1u << bits : 0;
  if (colours == 0) colours = maxColours;
  if (colours > maxColours) return nullptr;

  const std::size_t paletteBytes = static_cast<std::size_t>(colours) * 4;
  const std::size_t colourRow = RowBytes(width, static_cast<int>(bits));
  const std::size_t maskRow = RowBytes(width, 1);
  // A 32 by 32 picture at 4 bits with 16 colours needs 40 + 64 + (16 + 4) * 32 = 744 bytes.
  const std::size_t needed =
      kInfoHeaderSize + paletteBytes + (colourRow + maskRow) * static_cast<std::size_t>(height);
  if (size - offset < needed) return nullptr;
  const guchar* palette = info + kInfoHeaderSize;
  const guchar* colourRows = palette + paletteBytes;
  const guchar* maskRows = colourRows + colourRow * height;

  auto pixbuf = Adopt(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height));
  if (!pixbuf) return nullptr;
  const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf.get());
  for (int y = 0; y < height; ++y) {
    // Bitmaps are stored bottom row first.
    const guchar* colour = colourRows + colourRow * (height - 1 - y);
    const guchar* mask = maskRows + maskRow * (height - 1 - y);
    guchar* out = pixels + static_cast<std::size_t>(stride) * y;
    for (int x = 0; x < width; ++x, out += 4) {
      const guchar* bgr = nullptr;
      if (bits == 24) {
        bgr = colour + 3 * x;
      } else {
        const int perByte = 8 / static_cast<int>(bits);
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
        // 0.
        const int shift = 8 - static_cast<int>(bits) * (x % perByte + 1);
        const std::uint32_t index = (colour[x / perByte] >> shift) & (maxColours - 1);
        // The palette may hold fewer colours than the bits can address, so each index is checked
        // before it is used.
        if (index >= colours) return nullptr;
        bgr = palette + 4 * index;
      }
      out[0] = bgr[2];
      out[1] = bgr[1];
      out[2] = bgr[0];
      // A set mask bit makes the pixel transparent, a clear one opaque.
      out[3] = ((mask[x / 8] >> (7 - x % 8)) & 1) != 0 ? 0 : 0xFF;
    }
  }
  return pixbuf;
}

}  // namespace classlib::gtk
