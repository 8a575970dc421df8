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

namespace {

// Finds the pair whose text holds a byte offset of the folded side: the last k
// with starts[k] <= offset. Hits come in ascending order, so each search starts
// from the previous pair. Texts are of similar length, so the offset divided by
// the mean length lands within a few pairs of the answer; a walk from there,
// galloping when it runs long, finishes the job without the dozen mispredicted
// branches of a bisection over the rest of the table.
class PairLocator {
 public:
  PairLocator(const std::uint32_t* starts, std::size_t firstPair, std::size_t endPair)
      : starts_(starts), endPair_(endPair) {
    const std::size_t bytes = starts[endPair] - starts[firstPair];
    pairsPerByte_ =
        bytes == 0 ? 0.0 : static_cast<double>(endPair - firstPair) / static_cast<double>(bytes);
  }

  // from: a pair with starts[from] <= offset (the previous answer or the first pair).
  std::size_t Locate(std::size_t from, std::uint32_t offset) const {
    // A query as common as one blank hits nearly every pair: try the next two.
    if (from + 1 >= endPair_ || starts_[from + 1] > offset) return from;
    if (from + 2 >= endPair_ || starts_[from + 2] > offset) return from + 1;
    const double ahead = static_cast<double>(offset - starts_[from]) * pairsPerByte_;
    std::size_t guess = from + static_cast<std::size_t>(ahead);
    if (guess >= endPair_) guess = endPair_ - 1;
    if (starts_[guess] <= offset) return Up(guess, offset);
    return Down(from, guess, offset);
  }

 private:
  // lo with starts[lo] <= offset: the answer is lo or after it.
  std::size_t Up(std::size_t lo, std::uint32_t offset) const {
    for (int steps = 0; steps < 8; ++steps) {
      if (lo + 1 >= endPair_ || starts_[lo + 1] > offset) return lo;
      ++lo;
    }
    std::size_t step = 8;
    std::size_t hi = lo + 1;
    while (hi < endPair_ && starts_[hi] <= offset) {
      lo = hi;
      step *= 2;
      hi = lo + step;
    }
    if (hi > endPair_) hi = endPair_;
    return Last(lo, hi, offset);
  }

  // from < hi, starts[from] <= offset < starts[hi]: the answer is before hi.
  std::size_t Down(std::size_t from, std::size_t hi, std::uint32_t offset) const {
    for (int steps = 0; steps < 8; ++steps) {
      --hi;
      if (starts_[hi] <= offset) return hi;
    }
    std::size_t step = 8;
    while (true) {
      const std::size_t lo = hi - from > step ? hi - step : from;
      if (starts_[lo] <= offset) return Last(lo, hi, offset);
      hi = lo;
      step *= 2;
    }
  }

  // The last k in [lo, hi) with starts[k] <= offset, given starts[lo] <= offset.
  std::size_t Last(std::size_t lo, std::size_t hi, std::uint32_t offset) const {
    return static_cast<std::size_t>(std::upper_bound(starts_ + lo + 1, starts_ + hi, offset) -
                                    starts_) -
           1;
  }

  const std::uint32_t* starts_;
  std::size_t endPair_;
  double pairsPerByte_;
};

}  // namespace

void ForEachContainingPair(const FoldedSide& side, std::size_t firstPair, std::size_t endPair,
                           std::string_view foldedQuery,
                           const std::function<void(std::size_t)>& onHit) {
  if (foldedQuery.empty() || firstPair >= endPair) return;
  const std::uint32_t* starts = side.starts;
  const char* p = side.bytes + starts[firstPair];
  const char* end = side.bytes + starts[endPair];
  const PairLocator locator(starts, firstPair, endPair);
  const BytePattern pattern(foldedQuery);
  std::size_t k = firstPair;
  const std::size_t n = foldedQuery.size();
  while (p < end) {
    const char* hit = pattern.FindIn(p, end);
    if (hit == end) return;
    const auto offset = static_cast<std::uint32_t>(hit - side.bytes);
    k = locator.Locate(k, offset);
    const std::uint32_t textEnd = starts[k + 1] - 1;  // the NUL after text k
    if (offset + n <= textEnd) {
      onHit(k);
      p = side.bytes + starts[k + 1];  // one hit per pair is enough
    } else {
      p = hit + 1;  // ran over the end of text k
    }
  }
}

std::size_t CountContainingPairs(const WordTableView& table, std::string_view query,
                                 bool esperanto) {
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
