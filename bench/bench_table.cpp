/*
 * Hands every benchmark one shared word-table view, built on first use and kept for the run: the
 * built-in table when VERBANOX_BENCH_REAL_TABLE is defined, else a folded copy of generated cells.
 */
#include "bench_table.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifdef VERBANOX_BENCH_REAL_TABLE
#include "word_table.h"
#else
#include "synthetic_table.h"
#endif

namespace bench {

#ifdef VERBANOX_BENCH_REAL_TABLE
const verbanox::WordTableView& BenchTable() {
  static const verbanox::WordTableView view = BuiltInWordTable();
  return view;
}
const char* BenchTableName() { return "the built-in table"; }
#else
namespace {
struct Synthetic {
  std::vector<std::string> storage = MakeSyntheticCells();
  // Members initialise in declaration order, each from the one above, so reordering them would
  // read a member not yet built.
  std::vector<std::string_view> cells{storage.begin(), storage.end()};
  verbanox::FoldedTableCopy folded{std::span<const std::string_view>(cells)};
  verbanox::WordTableView view = folded.View();
};
}  // namespace

const verbanox::WordTableView& BenchTable() {
  static const Synthetic table;
  return table.view;
}
const char* BenchTableName() { return "synthetic"; }
#endif

}  // namespace bench
