// Exact byte-string search, the inner loop of every dictionary scan.
#pragma once

#include <string_view>

namespace verbanox {

// The first position in [begin, end) where needle occurs byte for byte, or end
// when it does not occur. An empty needle is found nowhere (end).
const char* FindBytes(const char* begin, const char* end, std::string_view needle);

}  // namespace verbanox
