#include "byte_search.h"

#include <cstring>

#if defined(__x86_64__) || defined(_M_X64)
#include <immintrin.h>
#define VERBANOX_X86 1
#endif

namespace verbanox {
namespace {

const char* FindScalar(const char* begin, const char* end, std::string_view needle) {
  const std::size_t n = needle.size();
  if (static_cast<std::size_t>(end - begin) < n) return end;
  const char first = needle[0];
  const char* lastStart = end - n;
  for (const char* p = begin; p <= lastStart; ++p) {
    p = static_cast<const char*>(std::memchr(p, first, static_cast<std::size_t>(lastStart - p) + 1));
    if (p == nullptr) return end;
    if (std::memcmp(p + 1, needle.data() + 1, n - 1) == 0) return p;
  }
  return end;
}

#ifdef VERBANOX_X86
// Compares the needle's first and last bytes against a whole block of candidate
// positions at once and checks the full needle only where both agree; on text
// this filters out nearly every position without a byte-by-byte comparison.
const char* FindSse2(const char* begin, const char* end, std::string_view needle) {
  const std::size_t n = needle.size();
  const std::size_t len = static_cast<std::size_t>(end - begin);
  if (len < n) return end;
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i last = _mm_set1_epi8(needle[n - 1]);
  std::size_t i = 0;
  for (; i + n - 1 + 16 <= len; i += 16) {
    const __m128i bf = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + i));
    const __m128i bl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin + i + n - 1));
    unsigned mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(first, bf), _mm_cmpeq_epi8(last, bl))));
    while (mask != 0) {
      const unsigned bit = static_cast<unsigned>(__builtin_ctz(mask));
      if (std::memcmp(begin + i + bit + 1, needle.data() + 1, n - 2) == 0) return begin + i + bit;
      mask &= mask - 1;
    }
  }
  return FindScalar(begin + i, end, needle);
}

__attribute__((target("avx2"))) const char* FindAvx2(const char* begin, const char* end,
                                                     std::string_view needle) {
  const std::size_t n = needle.size();
  const std::size_t len = static_cast<std::size_t>(end - begin);
  if (len < n) return end;
  const __m256i first = _mm256_set1_epi8(needle[0]);
  const __m256i last = _mm256_set1_epi8(needle[n - 1]);
  std::size_t i = 0;
  for (; i + n - 1 + 32 <= len; i += 32) {
    const __m256i bf = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(begin + i));
    const __m256i bl = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(begin + i + n - 1));
    unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_cmpeq_epi8(first, bf), _mm256_cmpeq_epi8(last, bl))));
    while (mask != 0) {
      const unsigned bit = static_cast<unsigned>(__builtin_ctz(mask));
      if (std::memcmp(begin + i + bit + 1, needle.data() + 1, n - 2) == 0) return begin + i + bit;
      mask &= mask - 1;
    }
  }
  return FindSse2(begin + i, end, needle);
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

const char* FindBytes(const char* begin, const char* end, std::string_view needle) {
  if (needle.empty() || begin >= end) return end;
  if (needle.size() == 1) {
    const void* p = std::memchr(begin, needle[0], static_cast<std::size_t>(end - begin));
    return p ? static_cast<const char*>(p) : end;
  }
#ifdef VERBANOX_X86
  return HasAvx2() ? FindAvx2(begin, end, needle) : FindSse2(begin, end, needle);
#else
  return FindScalar(begin, end, needle);
#endif
}

}  // namespace verbanox
