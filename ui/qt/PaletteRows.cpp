// SPDX-FileCopyrightText: 2026 The Quenlow developers <quenlow@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/PaletteRows.h"

#include <array>
#include <bit>
#include <cstring>

#include "art/ArtLoader.h"

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define QUENLOW_BYTE_SHUFFLE 1
#endif

namespace quenlow::palette_rows {
namespace {

// The 256 pairs of palette indices, each as two 32-bit colours. The table (2 KB) stays in the
// first-level cache.
struct PairTable {
  std::array<std::uint64_t, 256> Colours{};
  PairTable() {
    const QList<QRgb>& palette = art::Palette();
    for (std::size_t first = 0; first < 16; ++first) {
      for (std::size_t second = 0; second < 16; ++second) {
        const std::uint64_t a = palette[static_cast<qsizetype>(first)];
        const std::uint64_t b = palette[static_cast<qsizetype>(second)];
        // In memory order: the first pixel at the lower address.
        Colours[first | second << 4] =
            std::endian::native == std::endian::little ? a | b << 32 : a << 32 | b;
      }
    }
  }
};

#ifdef QUENLOW_BYTE_SHUFFLE

// Each of the four bytes of the 16 colours, in memory order (blue, green, red, alpha), as a
// 16-byte table the shuffle looks up in.
struct ChannelTables {
  std::array<std::array<std::uint8_t, 16>, 4> Bytes{};
  ChannelTables() {
    const QList<QRgb>& palette = art::Palette();
    for (std::size_t i = 0; i < 16; ++i)
      for (std::size_t channel = 0; channel < 4; ++channel)
        Bytes[channel][i] =
            static_cast<std::uint8_t>(palette[static_cast<qsizetype>(i)] >> (8 * channel));
  }
};

// At scale 3 the full picture is 3.2 million pixels; a look-up per pair took 2.5 ms of a
// full redraw, the shuffle less than half of that. The 16 colours fit one shuffle table per
// byte of a colour, so 16 indices become 16 blues, greens, reds and alphas in four
// instructions, interleaved into 16 colours by four more.
__attribute__((target("ssse3"))) void ConvertByShuffle(const std::uint8_t* from, QRgb* to,
                                                       int count) {
  static const ChannelTables tables;
  const __m128i blue = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tables.Bytes[0].data()));
  const __m128i green = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tables.Bytes[1].data()));
  const __m128i red = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tables.Bytes[2].data()));
  const __m128i alpha = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tables.Bytes[3].data()));
  const __m128i lowBits = _mm_set1_epi8(0x0F);
  int x = 0;
  for (; x + 16 <= count; x += 16) {
    // Masked first: the shuffle gives zero for an index with its top bit set.
    const __m128i indices =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)), lowBits);
    const __m128i b = _mm_shuffle_epi8(blue, indices);
    const __m128i g = _mm_shuffle_epi8(green, indices);
    const __m128i r = _mm_shuffle_epi8(red, indices);
    const __m128i a = _mm_shuffle_epi8(alpha, indices);
    const __m128i bgLow = _mm_unpacklo_epi8(b, g), bgHigh = _mm_unpackhi_epi8(b, g);
    const __m128i raLow = _mm_unpacklo_epi8(r, a), raHigh = _mm_unpackhi_epi8(r, a);
    auto* out = reinterpret_cast<__m128i*>(to + x);
    _mm_storeu_si128(out, _mm_unpacklo_epi16(bgLow, raLow));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(bgLow, raLow));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(bgHigh, raHigh));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(bgHigh, raHigh));
  }
  if (x < count) ConvertInPairs(from + x, to + x, count - x);
}

#endif

}  // namespace

void ConvertInPairs(const std::uint8_t* from, QRgb* to, int count) {
  static const PairTable table;
  int x = 0;
  for (; x + 1 < count; x += 2) {
    const std::uint64_t two = table.Colours[(from[x] & 0x0F) | (from[x + 1] & 0x0F) << 4];
    std::memcpy(to + x, &two, sizeof two);
  }
  if (x < count) to[x] = art::Palette()[from[x] & 0x0F];
}

RowConverter ShuffleConverter() {
#ifdef QUENLOW_BYTE_SHUFFLE
  static const bool available = __builtin_cpu_supports("ssse3");
  if (available) return ConvertByShuffle;
#endif
  return nullptr;
}

RowConverter FastestConverter() {
  const RowConverter shuffle = ShuffleConverter();
  return shuffle != nullptr ? shuffle : ConvertInPairs;
}

}  // namespace quenlow::palette_rows
