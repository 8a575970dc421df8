/*
 * Drives ScanWordTable over small tables of Hungarian/Esperanto cell pairs through a fixture that
 * builds the folded table copy, resets the global match counts and pins the Hungarian collation
 * before every run. The tests check which of the three lists each hit is filed into, that hits
 * never cross cell boundaries, that the lists stop at 200 entries, where yield points fall and how
 * a false yield ends the scan early, and that CountContainingPairs agrees with a pair-by-pair
 * ContainsText count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scan.h"
#include "test_text.h"
#include "text_services.h"
#include "zb_common.h"

using verbanox::FoldedTableCopy;
using verbanox::ScanEnd;
using verbanox::ScanWordTable;

namespace {

class Scan : public ::testing::Test {
 protected:
  // The match lists and counts are process-wide, so each test starts from empty counts and the
  // Esperanto direction.
  void SetUp() override {
    verbanox::SetCollationLocale("hu_HU");
    ExactMatchCount = WholeWordMatchCount = PartialMatchCount = 0;
    EsperantoSelected = true;
  }

  // cells in UTF-8, Hungarian first in each pair.
  void UseTable(const std::vector<const char*>& utf8Cells) {
    std::vector<std::string> texts;
    for (const char* c : utf8Cells) texts.push_back(W(c));
    UseCells(std::move(texts));
  }
  // cells already in the code page.
  void UseCells(std::vector<std::string> texts) {
    // texts_ owns the strings, cells_ holds views into them and copy_ is built from those views,
    // so texts_ must be replaced first and must outlive every use of copy_.
    texts_ = std::move(texts);
    cells_.assign(texts_.begin(), texts_.end());
    copy_ = std::make_unique<FoldedTableCopy>(cells_);
  }

  ScanEnd Run(const char* query, bool esperanto, int interval,
              const std::function<bool()>& yield = [] { return true; }) {
    // Counts are reset before each run because filing always continues after whatever the lists
    // already hold.
    ExactMatchCount = WholeWordMatchCount = PartialMatchCount = 0;
    return ScanWordTable(copy_->View(), W(query), esperanto, interval, yield);
  }

  std::vector<std::string> texts_;
  std::vector<std::string_view> cells_;
  std::unique_ptr<FoldedTableCopy> copy_;
};

}  // namespace

TEST(MessageInterval, RoundsHalfToEven) {
  // The expected values equal the first argument divided by twice the second, rounded half to
  // even: 111756/200 = 558.78 gives 559, 500/200 = 2.5 gives 2 and 700/200 = 3.5 gives 4.
  EXPECT_EQ(verbanox::ComputeMessageInterval(111756, 100), 559);  // 558.78
  EXPECT_EQ(verbanox::ComputeMessageInterval(1000, 100), 5);
  EXPECT_EQ(verbanox::ComputeMessageInterval(500, 100), 2);   // 2.5 -> 2
  EXPECT_EQ(verbanox::ComputeMessageInterval(700, 100), 4);   // 3.5 -> 4
  EXPECT_EQ(verbanox::ComputeMessageInterval(111756, 1), 55878);
}

TEST_F(Scan, FilesEachHitIntoTheFirstListThatTakesIt) {
  UseTable({"kutya", "hundo",          // exact
            "ugat", "la hundo bojas",  // whole word
            "agár", "afganhundo",      // partial
            "macska", "kato",          // no hit
            "jó kutya", "bona HUNDO!"});
  // Pair (kutya, hundo) is exact, (ugat, la hundo bojas) and (jó kutya, bona HUNDO!) are
  // whole-word, (agár, afganhundo) is partial and (macska, kato) holds no hit.
  EXPECT_EQ(Run("Hundo", true, 559), ScanEnd::Completed);
  ASSERT_EQ(ExactMatchCount, 1);
  ASSERT_EQ(WholeWordMatchCount, 2);
  ASSERT_EQ(PartialMatchCount, 1);
  EXPECT_EQ(ExactMatches[1].magyar, "kutya");
  EXPECT_EQ(WholeWordMatches[1].eszperanto, "la hundo bojas");
  EXPECT_EQ(WholeWordMatches[2].magyar, W("jó kutya"));
  EXPECT_EQ(PartialMatches[1].magyar, W("agár"));

  // The other direction searches the Hungarian texts.
  EXPECT_EQ(Run("KUTYA", false, 559), ScanEnd::Completed);
  EXPECT_EQ(ExactMatchCount, 1);
  EXPECT_EQ(WholeWordMatchCount, 1);
  EXPECT_EQ(PartialMatchCount, 0);
}

TEST_F(Scan, EmptyTextsContainNothingAndHitsDoNotSpanTwoTexts) {
  UseTable({"átharap", "", "ab", "cd", "x", "ab"});
  // The pairs are (átharap, empty), (ab, cd) and (x, ab); no single Esperanto text contains bc.
  EXPECT_EQ(Run("bc", true, 559), ScanEnd::Completed);  // "ab" + "cd" must not join
  EXPECT_EQ(ExactMatchCount + WholeWordMatchCount + PartialMatchCount, 0);
  EXPECT_EQ(Run("átharap", false, 559), ScanEnd::Completed);
  ASSERT_EQ(ExactMatchCount, 1);
  EXPECT_EQ(ExactMatches[1].eszperanto, "");
  EXPECT_EQ(Run("ab", true, 559), ScanEnd::Completed);
  EXPECT_EQ(ExactMatchCount, 1);
  EXPECT_EQ(ExactMatches[1].magyar, "x");
}

TEST_F(Scan, OneBlankFillsAllThreeListsInTableOrderAndDropsTheRest) {
  std::vector<std::string> own;
  for (int k = 0; k < 700; ++k) {
    own.push_back(" ");
    own.push_back("eo" + std::to_string(k));
  }
  UseCells(own);
  int yields = 0;
  // Each Hungarian text is a single blank, so every pair matches: pairs 0 to 199 go to the exact
  // list, 200 to 399 to the whole-word list, 400 to 599 to the partial list, and pairs 600 to 699
  // are dropped.
  EXPECT_EQ(Run(" ", false, 7, [&] { ++yields; return true; }), ScanEnd::Completed);
  EXPECT_EQ(ExactMatchCount, 200);
  EXPECT_EQ(WholeWordMatchCount, 200);
  EXPECT_EQ(PartialMatchCount, 200);
  EXPECT_EQ(ExactMatches[1].eszperanto, "eo0");
  EXPECT_EQ(WholeWordMatches[1].eszperanto, "eo200");
  EXPECT_EQ(PartialMatches[200].eszperanto, "eo599");
  EXPECT_EQ(yields, 100);  // pairs 0, 7, ..., 693: the scan runs to the end
}

TEST_F(Scan, YieldPointsFollowPairNumbersAndCanEndTheScan) {
  std::vector<std::string> own;
  for (int k = 0; k < 10; ++k) {
    own.push_back("hu");
    own.push_back("hundo");
  }
  UseCells(own);

  // An even interval: yield after pairs 0, 4 and 8 only, never twice as often.
  int yields = 0;
  EXPECT_EQ(Run("hundo", true, 4, [&] { ++yields; return true; }), ScanEnd::Completed);
  EXPECT_EQ(yields, 3);
  EXPECT_EQ(ExactMatchCount, 10);

  // Leaving at the first yield point: only pair 0 was looked at.
  EXPECT_EQ(Run("hundo", true, 4, [] { return false; }), ScanEnd::LeftAtYieldPoint);
  EXPECT_EQ(ExactMatchCount, 1);

  // Leaving at the second: pairs 0 to 4.
  yields = 0;
  EXPECT_EQ(Run("hundo", true, 4, [&] { return ++yields < 2; }), ScanEnd::LeftAtYieldPoint);
  EXPECT_EQ(ExactMatchCount, 5);
}

TEST_F(Scan, CountMatchesPerPairContainment) {
  UseTable({"a", "abcabc", "b", "ABC", "c", "xabx", "d", "", "e", "bc"});
  const auto view = copy_->View();
  for (const char* q : {"a", "ab", "bc", "abc", "x", "cab", "zz", "abcabc", "abcabcd"}) {
    std::size_t expected = 0;
    for (std::size_t k = 0; k < view.PairCount(); ++k)
      expected += verbanox::ContainsText(cells_[2 * k + 1], q) ? 1 : 0;
    // The expected count comes from testing each pair's Esperanto cell, at index 2k+1, with
    // ContainsText.
    EXPECT_EQ(verbanox::CountContainingPairs(view, q, true), expected) << q;
  }
}
