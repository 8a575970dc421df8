/*
 * Exercises the locale text services with the collation pinned to hu_HU: case-insensitive
 * containment over code-page bytes, the collation comparison that ignores case but keeps accents,
 * blanks and punctuation, the Hungarian alphabet order, the fallback when no locale is pinned, and
 * the agreement of collation keys with CompareText.
 */
#include <gtest/gtest.h>

#include "test_text.h"
#include "text_services.h"

using verbanox::CompareText;
using verbanox::ContainsText;
using verbanox::TextOrder;

class TextServices : public ::testing::Test {
 protected:
  void SetUp() override { verbanox::SetCollationLocale("hu_HU"); }
};

TEST_F(TextServices, ContainmentIgnoresCaseIncludingAccentedLetters) {
  struct Case {
    const char* text;
    const char* query;
    bool contains;
  } cases[] = {
      {"Pekin-hundo", "HUNDO", true},
      {"őrző-védő kutya", "VÉDŐ", true},
      {"ŐRZŐ", "rző", true},
      {"bor", "bőr", false},
      {"bőr", "bor", false},
      {"hundo", "hundoj", false},
      {"abc", "", false},
      {"", "a", false},
      {"", "", false},
      {" ", " ", true},
  };
  // An empty text or query gives false even when both are empty, while a lone blank contains
  // itself; bor and bőr differ because upper-casing keeps the accent.
  for (const auto& c : cases)
    EXPECT_EQ(ContainsText(W(c.text), W(c.query)), c.contains) << c.text << " / " << c.query;
}

TEST_F(TextServices, ComparisonIgnoresCaseOnly) {
  EXPECT_EQ(CompareText(W("Japán"), W("japán")), TextOrder::Equal);
  EXPECT_EQ(CompareText(W("Állj!"), W("állj!")), TextOrder::Equal);
  EXPECT_EQ(CompareText(W("ŐSZ"), W("ősz")), TextOrder::Equal);
  // Secondary strength keeps accents, so o, ó and ő stay three distinct letters.
  EXPECT_NE(CompareText(W("bor"), W("bór")), TextOrder::Equal);
  EXPECT_NE(CompareText(W("bór"), W("bőr")), TextOrder::Equal);
  EXPECT_NE(CompareText(W("bor"), W("bőr")), TextOrder::Equal);
  // Blanks and punctuation count.
  EXPECT_NE(CompareText(W("jó kutya"), W("jókutya")), TextOrder::Equal);
  EXPECT_NE(CompareText(W("kutya!"), W("kutya")), TextOrder::Equal);
  EXPECT_EQ(CompareText("", ""), TextOrder::Equal);
  EXPECT_EQ(CompareText("", "a"), TextOrder::Less);
}

TEST_F(TextServices, HungarianCollationOrdersTheAlphabet) {
  // cs after c, ö after o, long vowels with short ones.
  EXPECT_EQ(CompareText(W("cukor"), W("csak")), TextOrder::Less);
  EXPECT_EQ(CompareText(W("ozmózis"), W("öt")), TextOrder::Less);
  EXPECT_EQ(CompareText(W("alma"), W("álom")), TextOrder::Less);
  EXPECT_EQ(CompareText(W("Zebra"), W("alma")), TextOrder::Greater);
}

TEST_F(TextServices, UnpinnedLocaleFallsBackToHungarianWithoutUserLocale) {
  verbanox::SetCollationLocale("");
  // UserLocale never returns an empty id, since an empty default is replaced by hu_HU.
  EXPECT_FALSE(verbanox::CollationLocale().empty());
  EXPECT_EQ(CompareText(W("Japán"), W("japán")), TextOrder::Equal);
}

TEST_F(TextServices, CollationKeysOrderAsTheComparisonDoes) {
  const char* texts[] = {"alma", "ALMA", "álom", "cukor", "csak", "ccs", "Zebra", "zsák",
                         "bor", "bór", "bőr", "jó kutya", "jókutya", "kutya!", "", " ",
                         "(meg)les", "~ban", "1984", "ő", "Ő", "ů", "o"};
  for (const char* a : texts)
    for (const char* b : texts) {
      const std::string ka = verbanox::CollationKey(W(a)), kb = verbanox::CollationKey(W(b));
      // The key order comes from plain std::string comparison of the two byte strings; all 23 x 23
      // ordered pairs, each text with itself included, are checked.
      const TextOrder byKey = ka < kb ? TextOrder::Less : ka == kb ? TextOrder::Equal : TextOrder::Greater;
      EXPECT_EQ(byKey, CompareText(W(a), W(b))) << a << " / " << b;
    }
}
