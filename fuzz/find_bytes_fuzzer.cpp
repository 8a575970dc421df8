// Differential fuzzing of the block-filtered byte search against a naive search,
// with the haystack placed at every alignment and ending exactly at the end of
// its allocation, so that any read past the end is caught by AddressSanitizer.
//
// Input: one mode byte, two bytes of needle length, the needle (or, in the
// second mode, a needle cut out of the haystack), and the rest as the haystack.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "byte_search.h"
#include "reference.h"

namespace {

// The first occurrence at or after from, by the naive list, or npos.
std::size_t FirstAtOrAfter(const std::vector<std::size_t>& all, std::size_t from) {
  for (std::size_t p : all)
    if (p >= from) return p;
  return std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzref::Reader in(data, size);
  const std::uint8_t mode = in.Byte();
  const std::size_t needleLen = in.Word() % 1001;
  std::string needle;
  std::string haystack;
  if (mode & 1) {
    // A needle taken from the haystack, so that hits are common; its last byte
    // may be bent so that only the first byte matches.
    haystack = in.Rest();
    if (!haystack.empty()) {
      const std::size_t from = (static_cast<std::size_t>(mode) * 7) % haystack.size();
      needle = haystack.substr(from, needleLen == 0 ? 1 : needleLen);
      if ((mode & 2) && !needle.empty()) needle.back() = static_cast<char>(needle.back() ^ 1);
    }
  } else {
    needle = in.Take(needleLen);
    haystack = in.Rest();
  }

  const std::vector<std::size_t> all = fuzzref::AllOccurrences(haystack, needle);
  const std::size_t n = haystack.size();
  for (std::size_t shift = 0; shift < 32; ++shift) {
    // The buffer ends where the haystack ends: nothing may be read beyond it.
    std::unique_ptr<char[]> buffer(new char[shift + n]);
    char* begin = buffer.get() + shift;
    if (n > 0) std::memcpy(begin, haystack.data(), n);
    const char* end = begin + n;
    const char* got = verbanox::FindBytes(begin, end, needle);
    const std::size_t want = all.empty() ? n : all.front();
    if (static_cast<std::size_t>(got - begin) != want) fuzzref::Fail("FindBytes from the start");
    // Searches that start inside the haystack, at a few places.
    for (std::size_t from : {std::size_t{1}, std::size_t{15}, std::size_t{31}, n / 2, n - n / 3}) {
      if (from > n) continue;
      const char* g = verbanox::FindBytes(begin + from, end, needle);
      const std::size_t w = FirstAtOrAfter(all, from);
      if (static_cast<std::size_t>(g - begin) != (w == std::string::npos ? n : w))
        fuzzref::Fail("FindBytes from inside");
    }
  }
  return 0;
}
