// The generated word table: layout, sections, order, text rules and a few
// pairs that must be there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cp1250.h"
#include "scan.h"
#include "table_collation.h"
#include "text_services.h"
#include "word_table.h"
#include "zb_common.h"

namespace {

std::string_view Hu(std::size_t k) { return WordTable[2 * k]; }
std::string_view Eo(std::size_t k) { return WordTable[2 * k + 1]; }
std::string Cp(const char* utf8) { return *verbanox::cp1250::FromUtf8(utf8); }

// The Esperanto-only section comes first: its Hungarian cells hold one blank.
std::size_t BilingualStart() {
  std::size_t k = 0;
  while (k < WordPairCount && Hu(k) == " ") ++k;
  return k;
}

bool HasPair(const char* hu, const char* eo) {
  const std::string h = Cp(hu), e = Cp(eo);
  for (std::size_t k = 0; k < WordPairCount; ++k)
    if (Hu(k) == h && Eo(k) == e) return true;
  return false;
}

TEST(WordTable, CountsAndCellRead) {
  static_assert(WordTableCells == 2 * WordPairCount);
  EXPECT_GT(WordPairCount, 10000u);
  // A cell is a view into the constant data: reading it twice gives the same bytes.
  EXPECT_EQ(WordTable[WordTableCells - 1].data(), Eo(WordPairCount - 1).data());
  const verbanox::WordTableView view = BuiltInWordTable();
  EXPECT_EQ(view.cells, WordTable);
  EXPECT_EQ(view.PairCount(), WordPairCount);
}

TEST(WordTable, SectionsHoldWhatTheyShould) {
  const std::size_t start = BilingualStart();
  ASSERT_GT(start, 400u);  // country and language codes at least
  ASSERT_LT(start, WordPairCount);
  for (std::size_t k = 0; k < start; ++k) {
    const std::string_view eo = Eo(k);
    EXPECT_NE(eo.find('>'), std::string_view::npos) << eo;
  }
  for (std::size_t k = start; k < WordPairCount; ++k) {
    ASSERT_FALSE(Hu(k).empty()) << k;
    ASSERT_NE(Hu(k), " ") << k;
    ASSERT_FALSE(Eo(k).empty()) << k;
  }
}

TEST(WordTable, OrderFollowsTheTableCollation) {
  const wordgen::TableCollation c;
  const std::size_t start = BilingualStart();
  for (std::size_t k = 1; k < start; ++k)
    ASSERT_LT(wordgen::EsperantoOnlySortKey(c, Eo(k - 1)), wordgen::EsperantoOnlySortKey(c, Eo(k))) << k;
  for (std::size_t k = start + 1; k < WordPairCount; ++k)
    ASSERT_LT(wordgen::BilingualSortKey(c, Hu(k - 1), Eo(k - 1)), wordgen::BilingualSortKey(c, Hu(k), Eo(k)))
        << k;
}

TEST(WordTable, HungarianOrderAgreesWithTheProgramsComparison) {
  // The program compares texts by the Hungarian collation, case ignored; the
  // table must never step backwards under it.
  verbanox::SetCollationLocale("hu_HU");
  const std::size_t start = BilingualStart();
  for (std::size_t k = start + 1; k < WordPairCount; ++k)
    ASSERT_NE(verbanox::CompareText(Hu(k - 1), Hu(k)), verbanox::TextOrder::Greater)
        << verbanox::cp1250::ToUtf8(Hu(k - 1)) << " / " << verbanox::cp1250::ToUtf8(Hu(k));
  verbanox::SetCollationLocale("");
}

TEST(WordTable, TextsKeepTheEncodingRules) {
  for (std::size_t i = 0; i < WordTableCells; ++i) {
    const std::string_view t = WordTable[i];
    ASSERT_LE(t.size(), 255u) << i;
    for (unsigned char b : t) {
      ASSERT_GE(b, 0x20) << i;
      ASSERT_NE(b, 0x7F) << i;
      ASSERT_NE(b, 0xA0) << i;  // no-break space
      for (unsigned char undefined : {0x81, 0x83, 0x88, 0x90, 0x98}) ASSERT_NE(b, undefined) << i;
    }
    if (i % 2 == 1) {
      // The h-system: no Esperanto letter with a diacritic can even be stored,
      // and no x-system or caret spelling creeps in from a source.
      for (std::string_view bad : {"cx", "gx", "sx", "jx", "c^", "g^", "s^", "u^"})
        ASSERT_EQ(t.find(bad), std::string_view::npos) << verbanox::cp1250::ToUtf8(t);
    }
  }
}

TEST(WordTable, NoPairTwice) {
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (std::size_t k = 0; k < WordPairCount; ++k) ASSERT_TRUE(seen.insert({Hu(k), Eo(k)}).second) << k;
}

TEST(WordTable, FoldedSidesMatchTheScansOwnFolding) {
  const verbanox::WordTableView view = BuiltInWordTable();
  std::span<const std::string_view> cells(WordTable, WordTableCells);
  for (bool esperanto : {false, true}) {
    std::string bytes;
    std::vector<std::uint32_t> starts;
    verbanox::BuildFoldedSide(cells, esperanto, bytes, starts);
    const verbanox::FoldedSide& side = esperanto ? view.esperanto : view.hungarian;
    ASSERT_EQ(starts.size(), WordPairCount + 1);
    ASSERT_TRUE(std::equal(starts.begin(), starts.end(), side.starts));
    ASSERT_EQ(std::string_view(side.bytes, starts.back()), bytes);
  }
}

TEST(WordTable, KnownPairsArePresent) {
  // Direct pairs from iso-codes and CLDR, and the code sections.
  EXPECT_TRUE(HasPair("Magyarország", "Hungario"));
  EXPECT_TRUE(HasPair("Franciaország", "Francio"));
  EXPECT_TRUE(HasPair("január", "januaro"));
  EXPECT_TRUE(HasPair("hétfő", "lundo"));
  EXPECT_TRUE(HasPair(" ", "AD (landokodo)>Andoro"));
  EXPECT_TRUE(HasPair(" ", "aa (lingvokodo)>afara"));
  // Common words, in the h-system where the Esperanto needs it.
  EXPECT_TRUE(HasPair("kutya", "hundo"));
  EXPECT_TRUE(HasPair("szép", "bela"));
  EXPECT_TRUE(HasPair("hal", "fisho"));
}

}  // namespace

// The most common words of the core vocabulary must be found, with a right
// equivalent, as an exact or whole-word match: a dictionary that misses its
// basic words is no use whatever else it holds.
namespace coverage {

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

// Reviewed core pairs (UTF-8), Esperanto first.
std::vector<std::pair<std::string, std::string>> CorePairs() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& entry : std::filesystem::directory_iterator(VERBANOX_DATA_DIR "/core")) {
    if (entry.path().extension() != ".tsv") continue;
    for (const std::string& line : ReadLines(entry.path().string())) {
      std::vector<std::string> cols;
      std::size_t start = 0;
      for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cols.push_back(line.substr(start, tab - start));
      cols.push_back(line.substr(start));
      if (cols.size() >= 4 && (cols[3].rfind("ok", 0) == 0 || cols[3].rfind("corrected", 0) == 0))
        out.emplace_back(cols[0], cols[1]);
    }
  }
  return out;
}

// The searched text matches the query exactly or as a whole word.
bool Finds(std::string_view text, std::string_view query) {
  return verbanox::SameText(text, query) ||
         verbanox::ContainsText(NormalizeForWordSearch(text), " " + std::string(query) + " ");
}

// Share of the listed words for which some pair matches the word on its side
// and one of the core's equivalents on the other; misses are reported.
double Coverage(const std::string& listFile, bool esperantoSide, std::size_t count,
                std::string& misses) {
  std::vector<std::string> words = ReadLines(listFile);
  if (words.size() > count) words.resize(count);
  const auto core = CorePairs();
  std::size_t found = 0;
  for (const std::string& word : words) {
    std::vector<std::string> equivalents;
    for (const auto& [eo, hu] : core)
      if ((esperantoSide ? eo : hu) == word) equivalents.push_back(Cp((esperantoSide ? hu : eo).c_str()));
    const std::string query = Cp(word.c_str());
    bool ok = false;
    for (std::size_t k = 0; k < WordPairCount && !ok; ++k) {
      const std::string_view searched = esperantoSide ? Eo(k) : Hu(k);
      const std::string_view other = esperantoSide ? Hu(k) : Eo(k);
      if (!verbanox::ContainsText(searched, query) || !Finds(searched, query)) continue;
      for (const std::string& e : equivalents) ok = ok || Finds(other, e);
    }
    if (ok) {
      ++found;
    } else {
      misses += " " + word;
    }
  }
  return words.empty() ? 0.0 : static_cast<double>(found) / static_cast<double>(words.size());
}

TEST(WordTable, MostCommonEsperantoWordsAreFound) {
  verbanox::SetCollationLocale("hu_HU");
  std::string misses;
  EXPECT_GE(Coverage(VERBANOX_DATA_DIR "/core/most_common_eo.txt", true, 300, misses), 0.98)
      << "missing:" << misses;
}

TEST(WordTable, MostCommonHungarianWordsAreFound) {
  verbanox::SetCollationLocale("hu_HU");
  std::string misses;
  EXPECT_GE(Coverage(VERBANOX_DATA_DIR "/core/most_common_hu.txt", false, 150, misses), 0.98)
      << "missing:" << misses;
}

}  // namespace coverage
