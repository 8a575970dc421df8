// Differential fuzzing of the table scan: a small table is built from the input,
// folded the way the scan expects, and every pair the scan reports is checked
// against the containment test of that pair alone and against the naive
// reference.
//
// Input: two bytes of query length (up to 1,000), the query, two bytes choosing
// the range of pairs, then cells, each one length byte and its text. Texts hold
// any bytes, NUL included.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cp1250.h"
#include "reference.h"
#include "scan.h"
#include "text_services.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzref::Reader in(data, size);
  const std::string query = in.Take(in.Word() % 1001);
  const std::uint8_t rangeA = in.Byte();
  const std::uint8_t rangeB = in.Byte();
  std::vector<std::string> texts;
  while (in.Left() > 0) {
    const std::uint8_t len = in.Byte();
    // Short texts mostly, so that many pairs fit and hits cross their ends.
    texts.push_back(in.Take(len % 64));
  }
  if (texts.size() % 2) texts.emplace_back();
  std::vector<std::string_view> cells(texts.begin(), texts.end());
  const std::size_t pairs = cells.size() / 2;

  const verbanox::FoldedTableCopy copy{std::span<const std::string_view>(cells)};
  const verbanox::WordTableView view = copy.View();
  if (view.PairCount() != pairs) fuzzref::Fail("PairCount");

  const std::string folded = verbanox::cp1250::UpperCopy(query);
  for (bool esperanto : {false, true}) {
    std::vector<std::size_t> want;
    for (std::size_t k = 0; k < pairs; ++k) {
      const std::string_view text = cells[2 * k + (esperanto ? 1 : 0)];
      const bool hit = fuzzref::Contains(text, query);
      if (hit != verbanox::ContainsText(text, query)) fuzzref::Fail("ContainsText on a cell");
      if (hit) want.push_back(k);
    }
    if (verbanox::CountContainingPairs(view, query, esperanto) != want.size())
      fuzzref::Fail("CountContainingPairs");

    // A range of pairs, as the scan walks the table between two yield points.
    std::size_t first = pairs == 0 ? 0 : rangeA % (pairs + 1);
    std::size_t last = pairs == 0 ? 0 : rangeB % (pairs + 1);
    if (first > last) std::swap(first, last);
    const verbanox::FoldedSide& side = esperanto ? view.esperanto : view.hungarian;
    std::vector<std::size_t> got;
    verbanox::ForEachContainingPair(side, first, last, folded,
                                    [&got](std::size_t k) { got.push_back(k); });
    std::vector<std::size_t> wantInRange;
    for (std::size_t k : want)
      if (k >= first && k < last) wantInRange.push_back(k);
    if (got != wantInRange) fuzzref::Fail("ForEachContainingPair");
  }
  return 0;
}
