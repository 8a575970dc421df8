// The dictionary scan against two yardsticks measured in the same run: a naive
// case-ignoring "contains" that upper-cases fresh copies of both texts for every
// pair, and a floor, one memchr pass over the same bytes for a byte that is not
// there. Every row checks its hit count, so a broken scan cannot look fast.
//
// Rows per query: naive/<query>, floor/<query>, scan/<query>; the scan row shows
// naive_x (how many times faster than naive) and floor_x (how many times slower
// than the floor). Also: the search with filing, and ordering a full list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cp1250.h"
#include "scan.h"
#include "text_services.h"
#include "zb_common.h"

#include "bench_table.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Query {
  const char* name;
  bool esperanto;
  std::string text;
  std::size_t expectedHits = 0;  // by the naive reference, once, before timing
};

struct Table {
  verbanox::WordTableView view;
  std::size_t pairs = 0;
};

const Table& TheTable() {
  static const Table table{bench::BenchTable(), bench::BenchTable().PairCount()};
  return table;
}

std::string_view SearchedText(const Table& t, std::size_t k, bool esperanto) {
  return t.view.cells[2 * k + (esperanto ? 1 : 0)];
}

const verbanox::FoldedSide& Side(const Table& t, bool esperanto) {
  return esperanto ? t.view.esperanto : t.view.hungarian;
}

// The naive reference: what a typical library "contains, ignoring case" costs
// when it is called per pair on fresh upper-cased copies.
std::size_t NaiveCount(const Table& t, std::string_view query, bool esperanto) {
  const unsigned char* upper = verbanox::cp1250::UpperTable();
  std::size_t hits = 0;
  for (std::size_t k = 0; k < t.pairs; ++k) {
    std::string text(SearchedText(t, k, esperanto));
    for (char& c : text) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    std::string q(query);
    for (char& c : q) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    if (!text.empty() && !q.empty() && text.find(q) != std::string::npos) ++hits;
  }
  return hits;
}

// A byte that the folded side does not hold, so that memchr runs to the end.
char AbsentByte(const verbanox::FoldedSide& side, std::size_t bytes) {
  bool seen[256] = {};
  for (std::size_t i = 0; i < bytes; ++i) seen[static_cast<unsigned char>(side.bytes[i])] = true;
  for (int b = 1; b < 256; ++b)
    if (!seen[b]) return static_cast<char>(b);
  return '\0';
}

std::size_t SideBytes(const Table& t, bool esperanto) {
  return Side(t, esperanto).starts[t.pairs];
}

// Seconds per iteration of the last run of each row, for the ratios.
std::map<std::string, double>& Timings() {
  static std::map<std::string, double> timings;
  return timings;
}

template <typename Body>
void TimedLoop(benchmark::State& state, const std::string& key, Body body) {
  const auto start = Clock::now();
  for (auto _ : state) body();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  if (state.iterations() > 0) Timings()[key] = seconds / static_cast<double>(state.iterations());
}

// When a yardstick's row was filtered away, measure it here so that the ratio
// still compares like with like in this run.
template <typename Body>
double SecondsPerRun(const std::string& key, Body body) {
  auto it = Timings().find(key);
  if (it != Timings().end()) return it->second;
  std::vector<double> runs;
  const auto until = Clock::now() + std::chrono::milliseconds(200);
  body();  // warm the caches as the row's own repetitions would
  while (runs.size() < 5 || (runs.size() < 10000 && Clock::now() < until)) {
    const auto start = Clock::now();
    body();
    runs.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::sort(runs.begin(), runs.end());
  return Timings()[key] = runs[runs.size() / 2];
}

void Naive(benchmark::State& state, const Query* q) {
  const Table& t = TheTable();
  std::size_t hits = 0;
  TimedLoop(state, std::string("naive/") + q->name, [&] {
    hits = NaiveCount(t, q->text, q->esperanto);
    benchmark::DoNotOptimize(hits);
  });
  if (hits != q->expectedHits) state.SkipWithError("naive hit count changed");
  state.counters["hits"] = static_cast<double>(hits);
}

void Floor(benchmark::State& state, const Query* q) {
  const Table& t = TheTable();
  const verbanox::FoldedSide& side = Side(t, q->esperanto);
  const std::size_t bytes = SideBytes(t, q->esperanto);
  const char absent = AbsentByte(side, bytes);
  const void* found = nullptr;
  TimedLoop(state, std::string("floor/") + q->name, [&] {
    found = std::memchr(side.bytes, absent, bytes);
    benchmark::DoNotOptimize(found);
  });
  if (found != nullptr) state.SkipWithError("the floor's byte is in the table");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void Scan(benchmark::State& state, const Query* q) {
  const Table& t = TheTable();
  std::size_t hits = 0;
  TimedLoop(state, std::string("scan/") + q->name, [&] {
    hits = verbanox::CountContainingPairs(t.view, q->text, q->esperanto);
    benchmark::DoNotOptimize(hits);
  });
  if (hits != q->expectedHits) {
    state.SkipWithError("scan hit count differs from the naive reference");
    return;
  }
  const double scan = Timings()[std::string("scan/") + q->name];
  const double naive = SecondsPerRun(std::string("naive/") + q->name, [&] {
    benchmark::DoNotOptimize(NaiveCount(t, q->text, q->esperanto));
  });
  const verbanox::FoldedSide& side = Side(t, q->esperanto);
  const std::size_t bytes = SideBytes(t, q->esperanto);
  const char absent = AbsentByte(side, bytes);
  const double floor = SecondsPerRun(std::string("floor/") + q->name, [&] {
    benchmark::DoNotOptimize(std::memchr(side.bytes, absent, bytes));
  });
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["naive_x"] = naive / scan;
  state.counters["floor_x"] = scan / floor;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The whole search as the window runs it: scan, cascade of filing, yield points.
void Search(benchmark::State& state, const Query* q) {
  const Table& t = TheTable();
  const int interval = verbanox::ComputeMessageInterval(t.view.cellCount, 100);
  std::size_t filed = 0;
  for (auto _ : state) {
    ExactMatchCount = 0;
    WholeWordMatchCount = 0;
    PartialMatchCount = 0;
    EsperantoSelected = q->esperanto;
    verbanox::ScanWordTable(t.view, q->text, q->esperanto, interval, [] { return true; });
    filed = std::size_t{ExactMatchCount} + WholeWordMatchCount + PartialMatchCount;
    benchmark::DoNotOptimize(filed);
  }
  // Every hit is filed while the lists have room; at most 600 are kept.
  const std::size_t hits = q->expectedHits;
  const bool ok =
      hits <= 200 ? filed == hits : (filed >= 200 && filed <= std::min<std::size_t>(hits, 600));
  if (!ok) state.SkipWithError("the search filed a wrong number of pairs");
  state.counters["filed"] = static_cast<double>(filed);
}

// Ordering a full list of 200 pairs: about 20,000 locale comparisons.
void SortFullList(benchmark::State& state) {
  const Table& t = TheTable();
  std::vector<zerbin_tipus> pairs;
  const std::size_t step = t.pairs / MaxMatchesPerList;
  for (int i = 0; i < MaxMatchesPerList; ++i) {
    const std::size_t k = static_cast<std::size_t>(i) * step + step / 2;
    pairs.push_back({std::string(t.view.cells[2 * k]), std::string(t.view.cells[2 * k + 1])});
  }
  EsperantoSelected = true;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < MaxMatchesPerList; ++i)
      PartialMatches[i + 1] = pairs[static_cast<std::size_t>(i)];
    state.ResumeTiming();
    SortPartialMatches(MaxMatchesPerList);
  }
  for (int i = 1; i < MaxMatchesPerList; ++i) {
    if (verbanox::CompareText(PartialMatches[i].eszperanto, PartialMatches[i + 1].eszperanto) ==
        verbanox::TextOrder::Greater) {
      state.SkipWithError("the list came out unordered");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  verbanox::SetCollationLocale("hu_HU");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  const Table& t = TheTable();
  static std::vector<Query> queries = {
      {"eo_common_kaj", true, "kaj"},
      {"eo_rare", true, "shtrump"},
      {"hu_common_seg", false, "s\xE9g"},
      {"hu_rare", false, "harisny"},
      {"hu_one_blank", false, " "},
      {"eo_long_absent", true, "nenia teksto de la vortaro enhavas chi tiun longan frazon"},
  };
  for (Query& q : queries) q.expectedHits = NaiveCount(t, q.text, q.esperanto);
  std::printf("table: %zu pairs, %zu Hungarian and %zu Esperanto folded bytes (%s)\n", t.pairs,
              SideBytes(t, false), SideBytes(t, true), bench::BenchTableName());

  for (const Query& q : queries) {
    benchmark::RegisterBenchmark((std::string("naive/") + q.name).c_str(), Naive, &q)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("floor/") + q.name).c_str(), Floor, &q)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("scan/") + q.name).c_str(), Scan, &q)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const Query& q : queries)
    benchmark::RegisterBenchmark((std::string("search/") + q.name).c_str(), Search, &q)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("sort/partial_200_eo", SortFullList)->Unit(benchmark::kMicrosecond);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
