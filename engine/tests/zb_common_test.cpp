/*
 * Tests the process-wide match lists and their procedures directly: exact filing under the
 * case-insensitive collation, whole-word filing through the separator normalization, partial
 * filing, the 200-entry cap on each list, what a reset of a count leaves behind, and the
 * selection-sort ordering of the whole-word and partial lists, including where equal keys end up.
 * A fixture resets the shared counts, direction and stop flag before each test, and pairs are
 * written in UTF-8 and converted to the code page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_text.h"
#include "text_services.h"
#include "zb_common.h"

namespace {

// Every test starts from a fresh search: counts at 0, Esperanto direction.
class Matching : public ::testing::Test {
 protected:
  void SetUp() override {
    verbanox::SetCollationLocale("hu_HU");
    ExactMatchCount = WholeWordMatchCount = PartialMatchCount = 0;
    EsperantoSelected = true;
    StopRequested = false;
  }
  // OrderingKeysFollowTheDirectionAndIgnoreCase switches to the Hungarian direction, so the flag
  // is restored for whatever runs next.
  void TearDown() override { EsperantoSelected = true; }
};

// Both texts go through W, which throws for text the code page cannot hold.
zerbin_tipus Pair(const char* hu, const char* eo) { return {W(hu), W(eo)}; }

}  // namespace

TEST_F(Matching, ExactMatchIgnoresCaseButNotAccentsOrBlanks) {
  struct Case {
    const char* text;
    const char* query;
    bool equal;
  } cases[] = {
      {"Japán", "japán", true}, {"Állj!", "állj!", true}, {"HUNDO", "hundo", true},
      {"bór", "bor", false},    {"bőr", "bór", false},    {"hundo ", "hundo", false},
      {"", "", true},           {"", "a", false},
  };
  for (const auto& c : cases) {
    ExactMatchCount = 0;
    const zerbin_tipus p = Pair("x", c.text);
    // The searched text is passed apart from the pair; hundo with a trailing blank differs from
    // hundo because blanks are not ignorable in the collation.
    EXPECT_EQ(AddExactMatch(p, W(c.query), W(c.text)), c.equal) << c.text << " / " << c.query;
    EXPECT_EQ(ExactMatchCount, c.equal ? 1 : 0);
  }
}

TEST_F(Matching, ExactListStopsAtTwoHundredAndKeepsFilingOrder) {
  for (int i = 0; i < MaxMatchesPerList; ++i) {
    const zerbin_tipus p{std::to_string(i), "sama"};
    // Query and text differ in case only, so every call passes until the list is full.
    ASSERT_TRUE(AddExactMatch(p, "SAMA", p.eszperanto));
  }
  EXPECT_EQ(ExactMatchCount, 200);
  // The 201st pair equals the query but is refused because the count has reached
  // MaxMatchesPerList.
  EXPECT_FALSE(AddExactMatch({"201", "sama"}, "sama", "sama"));
  EXPECT_EQ(ExactMatchCount, 200);
  EXPECT_EQ(ExactMatches[1].magyar, "0");
  EXPECT_EQ(ExactMatches[200].magyar, "199");
}

TEST_F(Matching, PartialListDropsPairsOnceFull) {
  for (int i = 0; i < MaxMatchesPerList; ++i) AddPartialMatch({std::to_string(i), "x"});
  const zerbin_tipus last = PartialMatches[200];
  AddPartialMatch({"late", "x"});
  EXPECT_EQ(PartialMatchCount, 200);
  EXPECT_EQ(PartialMatches[200].magyar, last.magyar);
}

TEST_F(Matching, ResetOnlyCutsTheCountAndNewPairsOverwriteFromPositionOne) {
  for (const char* hu : {"a", "b", "c", "d", "e"}) AddPartialMatch({hu, "x"});
  PartialMatchCount = 0;
  AddPartialMatch({"f", "y"});
  AddPartialMatch({"g", "y"});
  EXPECT_EQ(PartialMatchCount, 2);
  EXPECT_EQ(PartialMatches[1].magyar, "f");
  EXPECT_EQ(PartialMatches[2].magyar, "g");
  EXPECT_EQ(PartialMatches[3].magyar, "c");  // stale, above the count
}

TEST_F(Matching, FiledPairIsACopyIncludingAnEmptyEsperantoText) {
  zerbin_tipus p = Pair("keresztülharap", "");
  AddPartialMatch(p);
  p.magyar = "changed";
  EXPECT_EQ(PartialMatches[1].magyar, W("keresztülharap"));
  EXPECT_EQ(PartialMatches[1].eszperanto, "");
}

TEST_F(Matching, NormalizationReplacesEachSeparatorByOneBlank) {
  struct Case {
    const char* text;
    const char* normalized;
  } cases[] = {
      {"", "  "},
      {"Halt'!", " Halt   "},
      {"malsata, kiel hundo", " malsata  kiel hundo "},
      {"-?!.,\";~>'", "            "},
      {"(kutya) [mat] a/b <c> 1^2", " (kutya) [mat] a/b <c  1^2 "},
      {"Pekin-hundo", " Pekin hundo "},
  };
  // Each separator becomes one blank and a blank frames each end; Halt'! gives a blank, Halt, two
  // blanks for ' and !, and the closing blank, while brackets, parentheses, slash, caret and < are
  // kept and > is replaced.
  for (const auto& c : cases) EXPECT_EQ(NormalizeForWordSearch(W(c.text)), W(c.normalized)) << c.text;
  // Typographic marks of the code page are no separators.
  const std::string marks = W("a–b”c’d…e„f");
  // WordSeparators holds only ASCII characters, so these marks pass through unchanged.
  EXPECT_EQ(NormalizeForWordSearch(marks), " " + marks + " ");
}

TEST_F(Matching, WholeWordTest) {
  struct Case {
    const char* query;
    const char* text;
    bool passes;
  } cases[] = {
      {"hundo", "bona hundo!", true},
      {"hundo", "Pekin-hundo", true},
      {"hundo", "malsata, kiel hundo", true},
      {"HUNDO", "bona hundo!", true},
      {"hundo", "afganhundo", false},
      {"hundo", "sang(o)hundo", false},
      {"hundo", "azilo por hundoj", false},
      {"kutya", "dalmát kutya", true},
      {"kutya", "nagy kutya [átv]", true},
      {"kutya", "bernáthegyi (kutya)", false},
      {"kutya", "német juhász(kutya)", false},
      {"kutya", "morog (mint a kutya)", false},
      {"mat", "(maradék nélkül) oszt [mat]", false},
      {"mat", "valami [átv kém mat med]", true},
      {"halt", "Halt'!", true},
      {"halt", "haltu!", false},
      {"védő", "őrző-védő kutya", true},
      {"védő", "ernyő; védő(eszköz); ellenző", false},
      {"őrző-védő", "őrző-védő kutya", false},
      {"jó kutya!", "jó kutya!", false},
      {"hundo", "hundo", true},
      {" kutya", "Pénz beszél, kutya ugat", true},
      {" kutya", "dalmát kutya", false},
      {"kutya ", "kutya mancsa", false},
      {"mint a kutya", "fáradt, mint a kutya", true},
      {"mint a kutya", "morog (mint a kutya)", false},
      {"fáradt mint", "fáradt, mint a kutya", false},  // comma and blank: two blanks
      {"fáradt mint", "fáradt-mint", true},
      {" ", " ", true},
  };
  for (const auto& c : cases) {
    WholeWordMatchCount = 0;
    const zerbin_tipus p = Pair("hu", c.text);
    // The query is framed by blanks but not normalized, so a separator inside it, as in őrző-védő
    // or jó kutya!, never matches; a query with a leading blank needs two blanks in the normalized
    // text, as a comma followed by a blank gives.
    EXPECT_EQ(AddWholeWordMatch(p, W(c.query), W(c.text)), c.passes)
        << "query '" << c.query << "' text '" << c.text << "'";
    EXPECT_EQ(WholeWordMatchCount, c.passes ? 1 : 0);
    if (c.passes) {
      EXPECT_EQ(WholeWordMatches[1].eszperanto, W(c.text));
    }
  }
}

TEST_F(Matching, WholeWordListRefusesEveryPairOnceFull) {
  // These 199 pairs fill the list to one below the cap, so the next call still succeeds.
  for (int i = 0; i < MaxMatchesPerList - 1; ++i) AddWholeWordMatch({"", "a hundo"}, "hundo", "a hundo");
  EXPECT_TRUE(AddWholeWordMatch({"200", "hundo"}, "hundo", "hundo"));
  EXPECT_EQ(WholeWordMatchCount, 200);
  EXPECT_FALSE(AddWholeWordMatch({"201", "hundo"}, "hundo", "hundo"));
  EXPECT_EQ(WholeWordMatchCount, 200);
  EXPECT_EQ(WholeWordMatches[200].magyar, "200");
}

namespace {

// Fills the partial list with pairs whose Esperanto text is the key and whose
// Hungarian text tells equal keys apart.
void FillPartial(const std::vector<std::string>& labels) {
  PartialMatchCount = 0;
  // Only the label's first character becomes the Esperanto key, so x1 and x2 tie while the full
  // label stays in the Hungarian text to tell them apart.
  for (const auto& label : labels) AddPartialMatch({label, label.substr(0, 1)});
}

std::vector<std::string> PartialLabels() {
  std::vector<std::string> out;
  for (int i = 1; i <= PartialMatchCount; ++i) out.push_back(PartialMatches[i].magyar);
  return out;
}

}  // namespace

TEST_F(Matching, OrderingPlacesTiesAsTheSelectionPassesDo) {
  struct Case {
    std::vector<std::string> before, after;
  } cases[] = {
      {{"x1", "x2"}, {"x2", "x1"}},
      {{"x1", "x2", "x3"}, {"x2", "x3", "x1"}},
      {{"p1", "p2", "p3", "p4", "p5"}, {"p2", "p3", "p4", "p5", "p1"}},
      {{"x1", "z", "x2"}, {"x2", "x1", "z"}},
      {{"x1", "x2", "z"}, {"x2", "x1", "z"}},
      {{"z", "x1", "x2"}, {"x1", "x2", "z"}},
      {{"b1", "a", "b2", "c", "b3"}, {"a", "b2", "b3", "b1", "c"}},
      {{"a", "b"}, {"a", "b"}},
      {{"b", "a"}, {"a", "b"}},
      {{"q"}, {"q"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    FillPartial(c.before);
    // Ties reverse because each pass keeps the first of the greatest keys and swaps it to the end;
    // for b1 a b2 c b3 the passes give b1 a b2 b3 c, then b3 a b2 b1 c, then b2 a b3 b1 c, and
    // finally a b2 b3 b1 c.
    SortPartialMatches(PartialMatchCount);
    EXPECT_EQ(PartialLabels(), c.after);
  }
}

TEST_F(Matching, OrderingKeysFollowTheDirectionAndIgnoreCase) {
  // Hungarian keys decide when Hungarian is searched; Esperanto texts differ but play no part.
  EsperantoSelected = false;
  WholeWordMatchCount = 0;
  const zerbin_tipus pairs[] = {Pair("zebra", "a1"), Pair("alma", "z"), Pair("ALMA", "b"),
                                Pair("cukor", "c"), Pair("csak", "d")};
  for (const auto& p : pairs) {
    ++WholeWordMatchCount;
    // Pairs are stored directly, bypassing AddWholeWordMatch, so only the ordering is tested.
    WholeWordMatches[WholeWordMatchCount] = p;
  }
  SortWholeWordMatches(WholeWordMatchCount);
  std::vector<std::string> got;
  for (int i = 1; i <= WholeWordMatchCount; ++i) got.push_back(WholeWordMatches[i].eszperanto);
  // alma and ALMA are a tie, placed by the passes; cukor before csak (cs is a letter of its own).
  EXPECT_EQ(got, (std::vector<std::string>{"z", "b", "c", "d", "a1"}));

  EsperantoSelected = true;
  // The same list, now z, b, c, d, a1 in Esperanto, is ordered by its Esperanto texts.
  SortWholeWordMatches(WholeWordMatchCount);
  got.clear();
  for (int i = 1; i <= WholeWordMatchCount; ++i) got.push_back(WholeWordMatches[i].eszperanto);
  EXPECT_EQ(got, (std::vector<std::string>{"a1", "b", "c", "d", "z"}));
}

TEST_F(Matching, OrderingTouchesNothingAboveTheCount) {
  FillPartial({"c", "b", "a", "z"});
  // Sorting three of four entries orders c, b, a and leaves z at position 4.
  SortPartialMatches(3);
  EXPECT_EQ(PartialLabels(), (std::vector<std::string>{"a", "b", "c", "z"}));
  FillPartial({"c", "b", "a"});
  ExactMatchCount = 0;
  for (const char* e : {"c", "a", "b"}) AddExactMatch({e, e}, e, e);
  // Counts of 0 and 1 return at once, so the partial list keeps c, b, a.
  SortPartialMatches(0);
  SortPartialMatches(1);
  EXPECT_EQ(PartialLabels(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(ExactMatches[1].magyar, "c");  // the exact list is never reordered
}
