/*
 * Table-driven checks of verbanox::QueryFromTyped, which turns typed UTF-16 text into the byte
 * string a search matches with, or into no query at all. Each Case row gives a test name, the
 * typed text and the expected result, and the parametrized test compares the two.
 */
#include "query_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
  const char* name;
  std::u16string typed;
  // std::nullopt means the typed text cannot be spelled as a query; empty input expects an empty
  // string, not nullopt.
  std::optional<std::string> expected;  // Windows-1250 bytes
};

class QueryFromTypedTest : public ::testing::TestWithParam<Case> {};

TEST_P(QueryFromTypedTest, SpellsTheQueryAsTheTable) {
  EXPECT_EQ(verbanox::QueryFromTyped(GetParam().typed), GetParam().expected);
}

// The rows show that Esperanto letters become the h-system whether precomposed or built with
// combining marks, that the breve is dropped, and that any single character without a code-page
// form voids the whole query.
const Case kCases[] = {
    {"plain_ascii_kept_as_typed", u"  Hundo ", std::string("  Hundo ")},
    {"hungarian_letters_to_code_page", u"kutyaól ő ű", std::string("kutya\xF3l \xF5 \xFB")},
    {"hungarian_capitals", u"ŐSZ ÚT", std::string("\xD5SZ \xDAT")},
    {"all_small_esperanto_letters", u"ĉĝĥĵŝŭ", std::string("chghhhjhshu")},
    {"all_capital_esperanto_letters", u"ĈĜĤĴŜŬ", std::string("ChGhHhJhShU")},
    {"esperanto_word", u"ĉambro", std::string("chambro")},
    {"combining_circumflex", u"c\u0302ambro", std::string("chambro")},
    {"combining_breve", u"au\u0306", std::string("au")},
    {"combining_capitals", u"S\u0302U\u0306", std::string("ShU")},
    {"combining_acute_composes_to_code_page_letter", u"ha\u0301z", std::string("h\xE1z")},
    {"code_page_punctuation", u"„idézet” – …", std::string("\x84id\xE9zet\x94 \x96 \x85")},
    {"cjk_cannot_be_held", u"日本", std::nullopt},
    {"one_foreign_letter_spoils_the_query", u"hundo ñ", std::nullopt},
    {"lone_combining_mark", u"\u0302", std::nullopt},
    {"circumflex_on_a_letter_without_h_form", u"a\u0302", std::string("\xE2")},  // â is in the code page
    {"circumflex_without_code_page_form", u"z\u0302", std::nullopt},
    {"lone_surrogate", std::u16string(1, char16_t(0xD800)), std::nullopt},
    {"empty_stays_empty", u"", std::string()},
};

// The name generator uses Case::name as the test suffix, so every name must be unique and made
// only of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Queries, QueryFromTypedTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
