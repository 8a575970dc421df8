// A stand-in word table for the benchmarks: as many pairs as the real one, with
// Hungarian- and Esperanto-like texts of realistic length and letters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

inline constexpr std::size_t SyntheticPairCount = 55878;

// Cells in table order (pair k: cell 2k Hungarian, cell 2k + 1 Esperanto),
// always the same for the same seed.
std::vector<std::string> MakeSyntheticCells(std::size_t pairs = SyntheticPairCount,
                                            unsigned long long seed = 0x5eedf00d);

}  // namespace bench
