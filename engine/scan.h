// The scan of a word table: every pair in table order, each hit filed through
// the exact -> whole-word -> partial cascade, with yield points at which the
// caller may process window messages and end the scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verbanox {

// One language side of a table, upper-cased by the code page's mapping: the
// texts of pairs 0, 1, ... each followed by one NUL byte, and the offset of each
// text's first byte; starts[pairCount] is the size of bytes.
struct FoldedSide {
  const char* bytes = nullptr;
  const std::uint32_t* starts = nullptr;
};

// What a scan needs of a table: the cells (pair k is cells 2k, Hungarian, and
// 2k + 1, Esperanto) and the folded copy of each side.
struct WordTableView {
  const std::string_view* cells = nullptr;
  std::size_t cellCount = 0;
  FoldedSide hungarian;
  FoldedSide esperanto;

  std::size_t PairCount() const { return cellCount / 2; }
};

// The folded sides of a table that comes without them (tests, benchmarks); the
// built-in table has them generated at build time.
class FoldedTableCopy {
 public:
  explicit FoldedTableCopy(std::span<const std::string_view> cells);
  WordTableView View() const;

 private:
  std::span<const std::string_view> cells_;
  std::string hungarian_, esperanto_;
  std::vector<std::uint32_t> hungarianStarts_, esperantoStarts_;
};

// The folded side of one language (esperanto: cells 2k + 1; else cells 2k).
void BuildFoldedSide(std::span<const std::string_view> cells, bool esperanto, std::string& bytes,
                     std::vector<std::uint32_t>& starts);

// Pairs between two yield points: tableCells / progressMax / 2, rounded to the
// nearest integer with halves to even (559 for 111,756 cells and a maximum of 100).
int ComputeMessageInterval(std::size_t tableCells, int progressMax);

// Calls onHit(k) for every pair k in [firstPair, endPair) whose text on the
// folded side contains foldedQuery (already upper-cased), in ascending order.
void ForEachContainingPair(const FoldedSide& side, std::size_t firstPair, std::size_t endPair,
                           std::string_view foldedQuery, const std::function<void(std::size_t)>& onHit);

// Number of pairs whose searched text contains query, case ignored.
std::size_t CountContainingPairs(const WordTableView& table, std::string_view query, bool esperanto);

enum class ScanEnd { Completed, LeftAtYieldPoint };

// The search scan. For every pair k in table order whose searched text (the
// Esperanto cell when esperanto is true, else the Hungarian one) contains query,
// the pair is offered to AddExactMatch, then AddWholeWordMatch, then
// AddPartialMatch. After each pair k with k % messageInterval == 0, yieldPoint()
// runs; when it returns false the scan ends there. The result counts are not
// reset here.
ScanEnd ScanWordTable(const WordTableView& table, std::string_view query, bool esperanto,
                      int messageInterval, const std::function<bool()>& yieldPoint);

}  // namespace verbanox
