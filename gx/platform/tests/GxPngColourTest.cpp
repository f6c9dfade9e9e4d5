// PNG files of every colour type and bit depth, written here with libpng's
// regular writer, interlaced or not, with and without gamma and sRGB chunks:
// each decodes to the sample values it stores (no gamma conversion), 16-bit
// samples keep their high byte, and alpha comes out premultiplied.
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gx/platform/GxImage.h"
#include "gx/testing/ImageFixtures.h"

namespace {

using gx::test::Bytes;
using Rgba = std::array<int, 4>;

constexpr unsigned kSide = 9;  // wide and tall enough for every interlace pass

// nameOf uses these values as indices into its table of names, so the order here and there must
// stay the same.
enum class Chunk { None, LinearGamma, Srgb };

// One row of the kKinds table: how the samples are stored, and whether a tRNS chunk marks some of
// them as transparent.
struct PngKind {
  int colour;  // PNG_COLOR_TYPE_…
  int depth;
  bool transparentColour;  // a tRNS chunk
};

// One picture in one PNG kind: the stored samples and the pixels they mean.
struct Picture {
  PngKind kind;
  // Row by row from the top, so pixel (x, y) is at y * kSide + x; expected uses the same order.
  std::vector<std::vector<std::uint16_t>> samples;  // per pixel, per channel
  std::vector<png_color> palette;
  // May be shorter than the palette: as in a tRNS chunk, entries past its end are opaque.
  std::vector<png_byte> paletteAlpha;
  // Filled for grey and RGB kinds with a transparent colour; palette kinds use paletteAlpha
  // instead.
  png_color_16 transparent{};
  std::vector<Rgba> expected;  // straight (not premultiplied) 8-bit RGBA
};

// Samples stored per pixel. Grey falls to the default, and so does a palette picture, whose single
// sample is an index.
int channelsOf(int colour) {
  switch (colour) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
  }
}

// A sample of the picture's own pattern at the given depth.
std::uint16_t sampleAt(unsigned x, unsigned y, unsigned channel, int depth) {
  const unsigned v8 = (x * 29 + y * 7 + channel * 71) % 256;
  // The low byte follows a different pattern from the high one, so mixing them up shows. Pixel (1,
  // 0), channel 0, is 29 << 8 | 13 = 7437 and should decode to 29.
  if (depth == 16) return static_cast<std::uint16_t>(v8 << 8 | ((x * 13 + y + channel) & 0xFF));
  if (depth == 8) return static_cast<std::uint16_t>(v8);
  // The remainder keeps the value within the depth, which also makes it a valid palette index. At
  // depth 2, pixel (3, 1) gives 5 % 4 = 1.
  return static_cast<std::uint16_t>((x + y * 2 + channel) % (1u << depth));
}

// The 8-bit value a sample stands for: low depths scale up, 16 bits keep the high byte.
int eightBit(std::uint16_t sample, int depth) {
  if (depth == 16) return sample >> 8;
  // Exact for depths 1, 2, 4 and 8, because 255 is divisible by 1, 3, 15 and 255; at depth 2 the
  // sample 1 becomes 85.
  return sample * 255 / ((1 << depth) - 1);
}

// Builds the stored samples and, beside them, the RGBA a correct decoder should give. The expected
// values are worked out here without libpng, so that an error in decoding cannot hide in both
// sides of the comparison.
Picture makePicture(PngKind kind) {
  Picture picture{kind, {}, {}, {}, {}, {}};
  const int channels = channelsOf(kind.colour);
  if (kind.colour == PNG_COLOR_TYPE_PALETTE) {
    // The palette is filled to the full range of the depth, so any sample can index it.
    const unsigned entries = 1u << kind.depth;
    for (unsigned i = 0; i < entries; ++i)
      picture.palette.push_back({static_cast<png_byte>(i * 37 % 256),
                                 static_cast<png_byte>(i * 91 % 256),
                                 static_cast<png_byte>(i * 53 % 256)});
    // The first three entries get alpha 0, 100 and 200, which covers invisible and partly
    // transparent colours; the rest stay opaque.
    if (kind.transparentColour)
      for (unsigned i = 0; i < std::min(entries, 3u); ++i)
        picture.paletteAlpha.push_back(static_cast<png_byte>(i * 100));
  }
  for (unsigned y = 0; y < kSide; ++y) {
    for (unsigned x = 0; x < kSide; ++x) {
      std::vector<std::uint16_t> pixel;
      for (int c = 0; c < channels; ++c) pixel.push_back(sampleAt(x, y, c, kind.depth));
      Rgba rgba{};
      if (kind.colour == PNG_COLOR_TYPE_PALETTE) {
        const png_color& entry = picture.palette[pixel[0]];
        const int alpha = pixel[0] < picture.paletteAlpha.size() ? picture.paletteAlpha[pixel[0]] : 255;
        rgba = {entry.red, entry.green, entry.blue, alpha};
      } else {
        const bool colour = (kind.colour & PNG_COLOR_MASK_COLOR) != 0;
        // In colour kinds the first channel is red, so grey then carries the red value.
        const int grey = eightBit(pixel[0], kind.depth);
        rgba = {grey, grey, grey, 255};
        if (colour)
          rgba = {grey, eightBit(pixel[1], kind.depth), eightBit(pixel[2], kind.depth), 255};
        // Alpha is the last channel: index 3 after RGB, index 1 after grey.
        if (kind.colour & PNG_COLOR_MASK_ALPHA)
          rgba[3] = eightBit(pixel[colour ? 3 : 1], kind.depth);
      }
      picture.samples.push_back(pixel);
      picture.expected.push_back(rgba);
    }
  }
  // The comparison uses whole stored samples, not their 8-bit values, since two 16-bit colours may
  // share their high bytes and only an exact match is transparent. In the 2-bit grey picture the
  // key is 1, so pixel (3, 1), also 1, turns transparent too.
  if (kind.transparentColour && kind.colour != PNG_COLOR_TYPE_PALETTE) {
    // The colour of pixel (1, 0) is transparent wherever it occurs.
    const std::vector<std::uint16_t>& key = picture.samples[1];
    picture.transparent.gray = key[0];
    // A grey key has one sample and an RGB key three; libpng reads the field that fits the colour
    // type.
    if (key.size() >= 3) {
      picture.transparent.red = key[0];
      picture.transparent.green = key[1];
      picture.transparent.blue = key[2];
    }
    for (std::size_t i = 0; i < picture.samples.size(); ++i)
      if (picture.samples[i] == key) picture.expected[i][3] = 0;
  }
  return picture;
}

// Write callback for libpng: the io pointer is the Bytes object that encode passes to
// png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, std::size_t size) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// Memory needs no flush, but a null pointer here would make libpng fall back to its own flush,
// which takes the io pointer for a FILE.
void flushNothing(png_structp) {}

// Rows packed as PNG stores them: big-endian 16-bit samples, low depths
// packed from the high bit.
std::vector<Bytes> packedRows(const Picture& picture) {
  const int depth = picture.kind.depth;
  std::vector<Bytes> rows;
  for (unsigned y = 0; y < kSide; ++y) {
    Bytes row;
    // Counted anew for each row, because a PNG row starts on a byte boundary. Nine 1-bit pixels
    // take two bytes, the second with seven unused zero bits.
    unsigned bitsUsed = 0;
    for (unsigned x = 0; x < kSide; ++x) {
      for (std::uint16_t sample : picture.samples[y * kSide + x]) {
        if (depth == 16) {
          row.push_back(static_cast<unsigned char>(sample >> 8));
          row.push_back(static_cast<unsigned char>(sample & 0xFF));
        } else if (depth == 8) {
          row.push_back(static_cast<unsigned char>(sample));
        } else {
          if (bitsUsed % 8 == 0) row.push_back(0);
          // The first pixel takes the highest bits. At depth 2 with two bits used, the sample 3
          // moves left by 8 - 2 - 2 = 4 and sets 0x30.
          row.back() |= static_cast<unsigned char>(sample << (8 - depth - bitsUsed % 8));
          bitsUsed += depth;
        }
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// Writes the picture to memory as one complete PNG. On a libpng error it records a test failure
// and returns an empty file, which the caller's decoding check then rejects.
Bytes encode(const Picture& picture, bool interlaced, Chunk chunk) {
  Bytes file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Rows and pointers are built before setjmp, so that an error jump does not pass over the
  // creation or destruction of these vectors. The pointers refer into rows, which must not be
  // resized until the image is written.
  std::vector<Bytes> rows = packedRows(picture);
  std::vector<png_bytep> pointers;
  for (Bytes& row : rows) pointers.push_back(row.data());
  // libpng was given no error handler, so it reports a failure by jumping back here; this has to
  // be set before any of the calls below can fail.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    ADD_FAILURE() << "libpng could not write the fixture";
    return {};
  }
  png_set_write_fn(png, &file, appendBytes, flushNothing);
  png_set_IHDR(png, info, kSide, kSide, picture.kind.depth, picture.kind.colour,
               interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!picture.palette.empty())
    png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
  // tRNS has two forms: a table of alphas for a palette, or one colour for grey and RGB. An empty
  // paletteAlpha selects the second.
  if (picture.kind.transparentColour) {
    png_color_16 transparent = picture.transparent;
    png_set_tRNS(png, info,
                 picture.paletteAlpha.empty() ? nullptr : const_cast<png_bytep>(picture.paletteAlpha.data()),
                 static_cast<int>(picture.paletteAlpha.size()),
                 picture.paletteAlpha.empty() ? &transparent : nullptr);
  }
  // A gamma of 1.0 declares the samples to be linear light. A decoder that acted on it would
  // change them, while the test expects them as stored.
  if (chunk == Chunk::LinearGamma) png_set_gAMA(png, info, 1.0);
  if (chunk == Chunk::Srgb) png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  // Chunks set after this call would miss their place ahead of the image data, so all settings
  // come first.
  png_write_info(png, info);
  // Takes whole rows even for an interlaced file; libpng picks the pixels of the seven passes
  // itself.
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

std::string nameOf(const PngKind& kind, bool interlaced, Chunk chunk) {
  // In the order of the Chunk values.
  static const char* const kChunks[] = {"no colour chunk", "gAMA 1.0", "sRGB"};
  return "colour type " + std::to_string(kind.colour) + ", " + std::to_string(kind.depth) +
         " bits" + (kind.transparentColour ? ", tRNS" : "") + (interlaced ? ", interlaced" : "") +
         ", " + kChunks[static_cast<int>(chunk)];
}

// Follows the combinations PNG allows: depths below 8 exist for grey and palette alone, a palette
// stops at 8 bits, and kinds with an alpha channel take no tRNS chunk.
const PngKind kKinds[] = {
    {PNG_COLOR_TYPE_GRAY, 1, false},       {PNG_COLOR_TYPE_GRAY, 2, false},
    {PNG_COLOR_TYPE_GRAY, 4, false},       {PNG_COLOR_TYPE_GRAY, 8, false},
    {PNG_COLOR_TYPE_GRAY, 16, false},      {PNG_COLOR_TYPE_GRAY, 2, true},
    {PNG_COLOR_TYPE_GRAY, 16, true},       {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false},
    {PNG_COLOR_TYPE_GRAY_ALPHA, 16, false}, {PNG_COLOR_TYPE_RGB, 8, false},
    {PNG_COLOR_TYPE_RGB, 16, false},       {PNG_COLOR_TYPE_RGB, 8, true},
    {PNG_COLOR_TYPE_RGB, 16, true},        {PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
    {PNG_COLOR_TYPE_RGB_ALPHA, 16, false}, {PNG_COLOR_TYPE_PALETTE, 1, false},
    {PNG_COLOR_TYPE_PALETTE, 2, false},    {PNG_COLOR_TYPE_PALETTE, 4, true},
    {PNG_COLOR_TYPE_PALETTE, 8, false},    {PNG_COLOR_TYPE_PALETTE, 8, true},
};

TEST(GxPngColours, EveryKindDecodesToTheStoredSamples) {
  // 20 kinds, two layouts and three chunk choices make 120 files; the trace names the one that
  // failed.
  for (const PngKind& kind : kKinds) {
    const Picture picture = makePicture(kind);
    // The premultiplied flag is expected from the kind of file, through an alpha channel or a tRNS
    // chunk, not from the alpha values found in it.
    const bool alpha = (kind.colour & PNG_COLOR_MASK_ALPHA) || kind.transparentColour;
    for (bool interlaced : {false, true}) {
      for (Chunk chunk : {Chunk::None, Chunk::LinearGamma, Chunk::Srgb}) {
        SCOPED_TRACE(nameOf(kind, interlaced, chunk));
        const Bytes file = encode(picture, interlaced, chunk);
        gx::GxImage image;
        ASSERT_TRUE(image.initWithImageData(file.data(), static_cast<int>(file.size()),
                                            gx::kGxImageFormat_PNG, 0, 0, 8));
        ASSERT_EQ(image.getWidth(), kSide);
        ASSERT_EQ(image.getHeight(), kSide);
        EXPECT_EQ(image.isPremultipliedAlpha(), alpha);
        int wrong = 0;
        for (unsigned i = 0; i < kSide * kSide; ++i) {
          Rgba want = picture.expected[i];
          // Adding 127 before the division rounds to the nearest value. Palette entry 1 has red 37
          // and alpha 100: (3700 + 127) / 255 = 15. Opaque kinds skip the loop.
          for (int c = 0; c < 3 && alpha; ++c) want[c] = (want[c] * want[3] + 127) / 255;
          const unsigned char* got = image.getData() + i * 4;
          const Rgba have{got[0], got[1], got[2], got[3]};
          // Counts each wrong pixel but prints just the first three, so one broken kind does not
          // flood the log.
          if (have != want && wrong++ < 3)
            ADD_FAILURE() << "pixel " << i << ": " << have[0] << "," << have[1] << "," << have[2]
                          << "," << have[3] << " instead of " << want[0] << "," << want[1] << ","
                          << want[2] << "," << want[3];
        }
        EXPECT_EQ(wrong, 0);
      }
    }
  }
}

// The values the issue was found with: mid-grey and (200, 100, 50) in 16-bit
// files without colour chunks.
TEST(GxPngColours, SixteenBitFilesAreNotTakenAsLinearLight) {
  for (bool interlaced : {false, true}) {
    Picture grey = makePicture({PNG_COLOR_TYPE_GRAY, 16, false});
    // 128 * 257 is 0x8080, with both bytes equal to the 8-bit value, so keeping the high byte
    // gives exactly 128. Treated as linear light and converted to sRGB it would come out near 188.
    for (auto& pixel : grey.samples) pixel = {128 * 257};
    Picture rgb = makePicture({PNG_COLOR_TYPE_RGB, 16, false});
    // All samples are replaced, so the expected pixels from makePicture no longer apply; the cases
    // below carry their own.
    for (auto& pixel : rgb.samples) pixel = {200 * 257, 100 * 257, 50 * 257};
    const std::pair<const Picture*, Rgba> cases[] = {{&grey, {128, 128, 128, 255}},
                                                     {&rgb, {200, 100, 50, 255}}};
    for (const auto& [picture, want] : cases) {
      const Bytes file = encode(*picture, interlaced, Chunk::None);
      gx::GxImage image;
      ASSERT_TRUE(image.initWithImageData(file.data(), static_cast<int>(file.size()),
                                          gx::kGxImageFormat_PNG, 0, 0, 8));
      // Pixel 40 is the centre, row 4 and column 4; any other would do, as the picture has one
      // colour.
      const unsigned char* got = image.getData() + 40 * 4;
      EXPECT_EQ((Rgba{got[0], got[1], got[2], got[3]}), want) << "interlaced " << interlaced;
    }
  }
}

}  // namespace
