// The table the benchmarks search: the built-in word table where the build has
// one, else a synthetic table of the same size.
#pragma once

#include "scan.h"

namespace bench {

const verbanox::WordTableView& BenchTable();
const char* BenchTableName();

}  // namespace bench
