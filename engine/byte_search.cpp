#include "byte_search.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#define VERBANOX_X86 1
#endif

namespace verbanox {
namespace {

// How common a byte is in the upper-cased Hungarian and Esperanto texts the
// dictionary searches: a higher number for a more common byte, 0 for the rare
// ones. Only the order matters; it picks which two bytes of a needle the block
// filter compares, since the rarer they are the fewer false candidates remain.
struct ByteCommonness {
  unsigned char rank[256] = {};
  constexpr ByteCommonness() {
    // Most common first: the blank, the letters by their frequency in the two
    // languages, the NUL that ends each text in a folded table, then the
    // accented capitals (Windows-1250: É C9, Á C1, Ö D6, Ó D3, Ő D5, Í CD,
    // Ü DC, Ú DA, Ű DB) and the commoner punctuation.
    constexpr char order[] =
        " EAOTNILSKR\0MJZGDU\xC1\xC9"
        "BVYPHFC\xD6\xD3,\xD5\xCD\xDC\xDA()-\xDB.[]";
    constexpr int count = static_cast<int>(sizeof order) - 1;
    for (int i = 0; i < count; ++i)
      rank[static_cast<unsigned char>(order[i])] = static_cast<unsigned char>(count + 1 - i);
  }
};
constexpr ByteCommonness kCommonness;

// The two needle positions the filter probes: the rarest byte, and the rarest
// byte at another position (preferring another byte value, which filters more).
struct Probes {
  std::size_t a = 0, b = 0;
};

Probes ChooseProbes(std::string_view needle) {
  const std::size_t n = needle.size();
  auto rank = [&](std::size_t i) {
    return kCommonness.rank[static_cast<unsigned char>(needle[i])];
  };
  Probes p;
  p.a = n - 1;  // ties go to the end of the needle, where a mismatch is likelier
  for (std::size_t i = n - 1; i-- > 0;)
    if (rank(i) < rank(p.a)) p.a = i;
  p.b = p.a == 0 ? 1 : 0;
  bool bDiffers = needle[p.b] != needle[p.a];
  for (std::size_t i = 0; i < n; ++i) {
    if (i == p.a) continue;
    const bool differs = needle[i] != needle[p.a];
    if ((differs && !bDiffers) || (differs == bDiffers && rank(i) < rank(p.b))) {
      p.b = i;
      bDiffers = differs;
    }
  }
  return p;
}

// Whether the needle stands at text. Short needles are compared inline: a
// library call costs more than the few bytes, and a common query meets many
// candidates.
inline bool NeedleAt(const char* text, std::string_view needle) {
  const std::size_t n = needle.size();
  if (n > 16) return std::memcmp(text, needle.data(), n) == 0;
  for (std::size_t j = 0; j < n; ++j)
    if (text[j] != needle[j]) return false;
  return true;
}

const char* FindScalar(const char* begin, const char* end, std::string_view needle) {
  const std::size_t n = needle.size();
  if (static_cast<std::size_t>(end - begin) < n) return end;
  const char first = needle[0];
  const char* lastStart = end - n;
  for (const char* p = begin; p <= lastStart; ++p) {
    p = static_cast<const char*>(
        std::memchr(p, first, static_cast<std::size_t>(lastStart - p) + 1));
    if (p == nullptr) return end;
    if (std::memcmp(p + 1, needle.data() + 1, n - 1) == 0) return p;
  }
  return end;
}

#ifdef VERBANOX_X86
// Compares two bytes of the needle against a whole block of candidate
// positions at once and checks the full needle only where both agree; on text
// this filters out nearly every position without a byte-by-byte comparison.
// Every load stays within [begin, end): a block of candidates is taken only
// while the needle, placed at the last of them, still ends inside the range.
const char* FindSse2(const char* begin, const char* end, std::string_view needle, Probes probes) {
  const std::size_t n = needle.size();
  const std::size_t len = static_cast<std::size_t>(end - begin);
  if (len < n) return end;
  const __m128i va = _mm_set1_epi8(needle[probes.a]);
  const __m128i vb = _mm_set1_epi8(needle[probes.b]);
  std::size_t i = 0;
  for (; i + n - 1 + 16 <= len; i += 16) {
    const __m128i ba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + i + probes.a));
    const __m128i bb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + i + probes.b));
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(va, ba), _mm_cmpeq_epi8(vb, bb))));
    while (mask != 0) {
      const unsigned bit = static_cast<unsigned>(__builtin_ctz(mask));
      if (NeedleAt(begin + i + bit, needle)) return begin + i + bit;
      mask &= mask - 1;
    }
  }
  return FindScalar(begin + i, end, needle);
}

__attribute__((target("avx2"))) const char* FindAvx2(const char* begin, const char* end,
                                                     std::string_view needle, Probes probes) {
  const std::size_t n = needle.size();
  const std::size_t len = static_cast<std::size_t>(end - begin);
  if (len < n) return end;
  const __m256i va = _mm256_set1_epi8(needle[probes.a]);
  const __m256i vb = _mm256_set1_epi8(needle[probes.b]);
  const char* pa = begin + probes.a;
  const char* pb = begin + probes.b;
  std::size_t i = 0;
  // Two blocks per round: most rounds find no candidate at all, and one test
  // of both masks keeps the loop short. A third pass takes a last single block.
  while (i + n - 1 + 32 <= len) {
    std::uint64_t mask;
    std::size_t step;
    if (i + n - 1 + 64 <= len) {
      const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pa + i));
      const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pb + i));
      const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pa + i + 32));
      const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pb + i + 32));
      const __m256i m0 = _mm256_and_si256(_mm256_cmpeq_epi8(va, a0), _mm256_cmpeq_epi8(vb, b0));
      const __m256i m1 = _mm256_and_si256(_mm256_cmpeq_epi8(va, a1), _mm256_cmpeq_epi8(vb, b1));
      step = 64;
      if (_mm256_testz_si256(_mm256_or_si256(m0, m1), _mm256_or_si256(m0, m1))) {
        i += step;
        continue;
      }
      mask =
          static_cast<std::uint32_t>(_mm256_movemask_epi8(m0)) |
          (static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(m1))) << 32);
    } else {
      const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pa + i));
      const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pb + i));
      mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(
          _mm256_and_si256(_mm256_cmpeq_epi8(va, a0), _mm256_cmpeq_epi8(vb, b0))));
      step = 32;
    }
    while (mask != 0) {
      const std::size_t bit = static_cast<std::size_t>(__builtin_ctzll(mask));
      if (NeedleAt(begin + i + bit, needle)) return begin + i + bit;
      mask &= mask - 1;
    }
    i += step;
  }
  return FindSse2(begin + i, end, needle, probes);
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

BytePattern::BytePattern(std::string_view needle) : needle_(needle) {
#ifdef VERBANOX_X86
  if (needle.size() >= 2) {
    const Probes probes = ChooseProbes(needle);
    probeA_ = probes.a;
    probeB_ = probes.b;
  }
#endif
}

const char* BytePattern::FindIn(const char* begin, const char* end) const {
  if (needle_.empty() || begin >= end) return end;
  if (needle_.size() == 1) {
    const void* p = std::memchr(begin, needle_[0], static_cast<std::size_t>(end - begin));
    return p ? static_cast<const char*>(p) : end;
  }
#ifdef VERBANOX_X86
  const Probes probes{probeA_, probeB_};
  return HasAvx2() ? FindAvx2(begin, end, needle_, probes) : FindSse2(begin, end, needle_, probes);
#else
  return FindScalar(begin, end, needle_);
#endif
}

}  // namespace verbanox
