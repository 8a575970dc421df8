// Exact byte-string search, the inner loop of every dictionary scan.
#pragma once

#include <cstddef>
#include <string_view>

namespace verbanox {

// A needle prepared for searching: which two of its bytes the block filter
// compares is chosen once, so a scan that searches for the same needle after
// every hit does not choose again. The needle's bytes must outlive the pattern.
class BytePattern {
 public:
  explicit BytePattern(std::string_view needle);

  // The first position in [begin, end) where the needle occurs byte for byte,
  // or end when it does not occur. An empty needle is found nowhere (end).
  const char* FindIn(const char* begin, const char* end) const;

 private:
  std::string_view needle_;
  std::size_t probeA_ = 0, probeB_ = 0;
};

// The same for a needle searched once.
inline const char* FindBytes(const char* begin, const char* end, std::string_view needle) {
  return BytePattern(needle).FindIn(begin, end);
}

}  // namespace verbanox
