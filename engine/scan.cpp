#include "scan.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "byte_search.h"
#include "cp1250.h"
#include "zb_common.h"

namespace verbanox {

void BuildFoldedSide(std::span<const std::string_view> cells, bool esperanto, std::string& bytes,
                     std::vector<std::uint32_t>& starts) {
  const std::size_t pairs = cells.size() / 2;
  bytes.clear();
  starts.assign(pairs + 1, 0);
  for (std::size_t k = 0; k < pairs; ++k) {
    starts[k] = static_cast<std::uint32_t>(bytes.size());
    bytes += cp1250::UpperCopy(cells[2 * k + (esperanto ? 1 : 0)]);
    bytes.push_back('\0');
  }
  starts[pairs] = static_cast<std::uint32_t>(bytes.size());
}

FoldedTableCopy::FoldedTableCopy(std::span<const std::string_view> cells) : cells_(cells) {
  BuildFoldedSide(cells, false, hungarian_, hungarianStarts_);
  BuildFoldedSide(cells, true, esperanto_, esperantoStarts_);
}

WordTableView FoldedTableCopy::View() const {
  WordTableView v;
  v.cells = cells_.data();
  v.cellCount = cells_.size() - cells_.size() % 2;
  v.hungarian = {hungarian_.data(), hungarianStarts_.data()};
  v.esperanto = {esperanto_.data(), esperantoStarts_.data()};
  return v;
}

int ComputeMessageInterval(std::size_t tableCells, int progressMax) {
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const long double q =
      static_cast<long double>(tableCells) / static_cast<long double>(progressMax) / 2.0L;
  const long double r = std::nearbyint(q);
  std::fesetround(saved);
  return static_cast<int>(r);
}

void ForEachContainingPair(const FoldedSide& side, std::size_t firstPair, std::size_t endPair,
                           std::string_view foldedQuery,
                           const std::function<void(std::size_t)>& onHit) {
  if (foldedQuery.empty() || firstPair >= endPair) return;
  const std::uint32_t* starts = side.starts;
  const char* p = side.bytes + starts[firstPair];
  const char* end = side.bytes + starts[endPair];
  std::size_t k = firstPair;
  const std::size_t n = foldedQuery.size();
  while (p < end) {
    const char* hit = FindBytes(p, end, foldedQuery);
    if (hit == end) return;
    const auto offset = static_cast<std::uint32_t>(hit - side.bytes);
    // The pair whose text holds the hit: the last start at or before it.
    k = static_cast<std::size_t>(std::upper_bound(starts + k, starts + endPair, offset) - starts) - 1;
    const std::uint32_t textEnd = starts[k + 1] - 1;  // the NUL after text k
    if (offset + n <= textEnd) {
      onHit(k);
      p = side.bytes + starts[k + 1];  // one hit per pair is enough
    } else {
      p = hit + 1;  // ran over the end of text k
    }
  }
}

std::size_t CountContainingPairs(const WordTableView& table, std::string_view query, bool esperanto) {
  const std::string folded = cp1250::UpperCopy(query);
  std::size_t count = 0;
  ForEachContainingPair(esperanto ? table.esperanto : table.hungarian, 0, table.PairCount(), folded,
                        [&count](std::size_t) { ++count; });
  return count;
}

ScanEnd ScanWordTable(const WordTableView& table, std::string_view query, bool esperanto,
                      int messageInterval, const std::function<bool()>& yieldPoint) {
  const std::size_t pairs = table.PairCount();
  const std::size_t interval = messageInterval > 0 ? static_cast<std::size_t>(messageInterval) : 1;
  const std::string folded = cp1250::UpperCopy(query);
  const FoldedSide& side = esperanto ? table.esperanto : table.hungarian;
  zerbin_tipus hit;
  auto file = [&](std::size_t k) {
    // Once every list is full a hit is dropped anyway; skip the copying.
    if (ExactMatchCount >= MaxMatchesPerList && WholeWordMatchCount >= MaxMatchesPerList &&
        PartialMatchCount >= MaxMatchesPerList)
      return;
    const std::string_view hu = table.cells[2 * k];
    const std::string_view eo = table.cells[2 * k + 1];
    hit.magyar.assign(hu);
    hit.eszperanto.assign(eo);
    const std::string_view searched = esperanto ? eo : hu;
    if (!AddExactMatch(hit, query, searched) && !AddWholeWordMatch(hit, query, searched))
      AddPartialMatch(hit);
  };
  // Runs of pairs between yield points: pair k is followed by a yield point when
  // k is a multiple of the interval, so the runs are [0, 0], [1, interval], ...
  std::size_t k = 0;
  while (k < pairs) {
    const std::size_t yieldPair = ((k + interval - 1) / interval) * interval;
    const std::size_t runEnd = std::min(pairs, yieldPair + 1);
    ForEachContainingPair(side, k, runEnd, folded, file);
    k = runEnd;
    if (yieldPair < pairs && !yieldPoint()) return ScanEnd::LeftAtYieldPoint;
  }
  return ScanEnd::Completed;
}

}  // namespace verbanox
