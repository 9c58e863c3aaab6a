// The direct .ico decoder against gdk-pixbuf's own ico loader: same pixels, or no answer.
#include "classlib/gtk/ico_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace classlib::gtk {
namespace {

using TBytes = std::vector<guchar>;

// Writes the low byte first whatever the host's byte order. Put32 builds on this by writing its
// low half before its high half, so 40 becomes 28 00 00 00 in hex.
void Put16(TBytes& b, unsigned v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void Put32(TBytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// One picture of width x height at the given depth; pixel values and mask bits made up
// from the position so that every row, palette entry and padding byte differs.
TBytes MakeIco(int width, int height, int bits, int colours) {
  // Bytes in one row, rounded up to a multiple of four: 7 pixels at 4 bits are 28 bits and take 4
  // bytes, 5 pixels at 24 bits are 120 bits and take 16.
  const auto row = [](int w, int b) { return ((w * b + 31) / 32) * 4; };
  TBytes image;
  Put32(image, 40);
  Put32(image, width);
  // Twice the picture's height, because the header counts the colour rows and the mask rows
  // together.
  Put32(image, 2 * height);
  Put16(image, 1);
  Put16(image, bits);
  Put32(image, 0);
  Put32(image, 0);
  Put32(image, 0);
  Put32(image, 0);
  Put32(image, colours);
  Put32(image, 0);
  // Zero colours means a full palette, 16 entries at 4 bits or 256 at 8. From 24 bits up there is
  // no palette, and the index branch below, which divides by entries, is not reached.
  const int entries = bits <= 8 ? (colours != 0 ? colours : 1 << bits) : 0;
  for (int i = 0; i < entries; ++i) {
    image.insert(image.end(), {guchar(i * 7), guchar(255 - i), guchar(i * 13), 0});
  }
  for (int y = 0; y < height; ++y) {
    TBytes line(row(width, bits));
    for (int x = 0; x < width; ++x) {
      const int v = x * 3 + y * 5;
      if (bits >= 24) {
        guchar* pixel = &line[bits / 8 * x];
        pixel[0] = guchar(v);
        pixel[1] = guchar(v * 3);
        pixel[2] = guchar(255 - v);
        if (bits == 32) pixel[3] = guchar(v * 11);
      } else {
        const int index = v % entries;
        const int perByte = 8 / bits;
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
        // OR keeps the neighbour already in the byte.
        line[x / perByte] |= guchar(index << (8 - bits * (x % perByte + 1)));
      }
    }
    image.insert(image.end(), line.begin(), line.end());
  }
  for (int y = 0; y < height; ++y) {
    TBytes line(row(width, 1));
    for (int x = 0; x < width; ++x) {
      if ((x + y) % 3 == 0) line[x / 8] |= guchar(0x80 >> (x % 8));
    }
    image.insert(image.end(), line.begin(), line.end());
  }
  TBytes ico;
  Put16(ico, 0);
  Put16(ico, 1);
  Put16(ico, 1);
  // The colour count has one byte, so a full palette of 256 is stored as 0.
  ico.insert(ico.end(), {guchar(width), guchar(height), guchar(entries & 0xFF), 0});
  Put16(ico, 1);
  Put16(ico, bits);
  Put32(ico, static_cast<std::uint32_t>(image.size()));
  // The image starts right after the 6-byte file header and the single 16-byte directory entry.
  Put32(ico, 22);
  ico.insert(ico.end(), image.begin(), image.end());
  return ico;
}

GObjectPtr<GdkPixbuf> LoadWithGdkPixbuf(const TBytes& ico) {
  const auto loader = Adopt(gdk_pixbuf_loader_new_with_type("ico", nullptr));
  if (!loader) return nullptr;
  const bool ok = gdk_pixbuf_loader_write(loader.get(), ico.data(), ico.size(), nullptr) &&
                  gdk_pixbuf_loader_close(loader.get(), nullptr);
  GdkPixbuf* pixbuf = ok ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
  // The loader owns the pixbuf it hands out and is released on return, so the caller gets a
  // reference of its own.
  return pixbuf != nullptr ? Adopt(GDK_PIXBUF(g_object_ref(pixbuf))) : nullptr;
}

// RGBA rows without their padding.
std::vector<guchar> Pixels(GdkPixbuf* p) {
  std::vector<guchar> out;
  const int width = gdk_pixbuf_get_width(p);
  const int channels = gdk_pixbuf_get_n_channels(p);
  const guchar* base = gdk_pixbuf_read_pixels(p);
  for (int y = 0; y < gdk_pixbuf_get_height(p); ++y) {
    const guchar* row = base + static_cast<std::size_t>(gdk_pixbuf_get_rowstride(p)) * y;
    for (int x = 0; x < width; ++x) {
      // A picture without alpha gets 0xFF as its fourth byte, so that three- and four-channel
      // results compare equal when both are opaque.
      for (int c = 0; c < 4; ++c) out.push_back(c < channels ? row[x * channels + c] : 0xFF);
    }
  }
  return out;
}

void ExpectSameAsLoader(const TBytes& ico) {
  const auto expected = LoadWithGdkPixbuf(ico);
  ASSERT_TRUE(expected);
  const auto decoded = DecodeSimpleIco(ico.data(), ico.size());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(gdk_pixbuf_get_width(decoded.get()), gdk_pixbuf_get_width(expected.get()));
  EXPECT_EQ(gdk_pixbuf_get_height(decoded.get()), gdk_pixbuf_get_height(expected.get()));
  EXPECT_EQ(Pixels(decoded.get()), Pixels(expected.get()));
}

TEST(IcoImage, TheProgramsIconDecodesAsGdkPixbufDoes) {
  std::ifstream file(CALLFORMS_MAIN_ICON, std::ios::binary);
  const TBytes ico{std::istreambuf_iterator<char>(file), {}};
  // A stream that failed to open reads as empty, so a missing icon file stops the test here.
  ASSERT_FALSE(ico.empty());
  ExpectSameAsLoader(ico);
}

TEST(IcoImage, EveryDepthAndOddWidthDecodesAsGdkPixbufDoes) {
  struct TCase {
    int Width, Height, Bits, Colours;
  };
  // 7 pixels at 4 bits leave half a byte unused, and 11 or 200 colours give a palette shorter than
  // the depth allows.
  for (const TCase c : {TCase{32, 32, 4, 0}, TCase{7, 9, 4, 11}, TCase{48, 48, 8, 0},
                        TCase{5, 3, 8, 200}, TCase{24, 24, 24, 0}, TCase{5, 3, 24, 0}}) {
    SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height) + "@" +
                 std::to_string(c.Bits));
    ExpectSameAsLoader(MakeIco(c.Width, c.Height, c.Bits, c.Colours));
  }
}

TEST(IcoImage, LeavesAnythingElseToGdkPixbuf) {
  // Each bad input below is this good file with one thing changed, so a refusal can be put down to
  // that change.
  const TBytes good = MakeIco(16, 16, 4, 0);
  TBytes truncated(good.begin(), good.end() - 1);
  TBytes twoPictures = good;
  twoPictures[4] = 2;
  TBytes png = good;
  png[22] = 0x89;  // where the bitmap header would start, a PNG signature
  TBytes compressed = good;
  compressed[22 + 16] = 1;
  TBytes sizeMismatch = good;
  // The directory entry now claims a width of 32 while the bitmap header still says 16.
  sizeMismatch[6] = 32;
  TBytes tooManyColours = good;
  // Colours used, 32 bytes into the bitmap header: 17 is one more than 4 bits can index.
  tooManyColours[22 + 32] = 17;
  for (const TBytes* bad :
       {&truncated, &twoPictures, &png, &compressed, &sizeMismatch, &tooManyColours}) {
    EXPECT_FALSE(DecodeSimpleIco(bad->data(), bad->size()));
  }
  EXPECT_FALSE(DecodeSimpleIco(nullptr, 0));
  // One byte short of the 22 that come before the image.
  EXPECT_FALSE(DecodeSimpleIco(good.data(), 21));
}

}  // namespace
}  // namespace classlib::gtk
