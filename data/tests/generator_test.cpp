// The generator's parsers and conversions on small fixtures.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pivot.h"
#include "sources.h"
#include "table.h"
#include "text.h"

using namespace wordgen;

// The single-digit cases fix points of the alphabet (A=0, b=27, /=63), BA shows the place value of
// 64, and the four-digit ones are offsets: Zlr3 is 25*262144 + 37*4096 + 43*64 + 55 = 6707959.
TEST(Base64Number, DecodesDictdOffsets) {
  const struct {
    const char* digits;
    unsigned long long value;
  } cases[] = {{"A", 0}, {"B", 1}, {"b", 27}, {"/", 63}, {"BA", 64}, {"ED5a", 1064538}, {"Zlr3", 6707959}};
  for (const auto& c : cases) EXPECT_EQ(Base64Number(c.digits), c.value) << c.digits;
  // An empty string and a character outside the base-64 alphabet both give no number.
  EXPECT_FALSE(Base64Number(""));
  EXPECT_FALSE(Base64Number("A-B"));
}

TEST(ParseDictd, ReadsArticlesOnceAndSkipsTheDatabaseEntries) {
  // INFO fills the first four bytes, so the first article starts at offset 4 and the whole data is
  // 31 bytes long.
  const std::string data = "INFOhundo /x/\ndog\nkato /y/\ncat\n";
  // "hundo" at 4, length 14 ("O"); "kato" at 18 ("S"), length 13 ("N"); indexed twice.
  const std::string index = "00databaseinfo\tA\tE\nhundo\tE\tO\nkato\tS\tN\nkato\tS\tN\nbroken\tZZZZ\tB\n";
  // The 00databaseinfo entry, the second kato line and the broken line, whose offset ZZZZ lies far
  // past the 31 bytes, are each expected to give no article.
  const auto articles = ParseDictd(index, data);
  ASSERT_EQ(articles.size(), 2u);
  EXPECT_EQ(articles[0].headword, "hundo");
  EXPECT_EQ(articles[0].text, "hundo /x/\ndog\n");
  EXPECT_EQ(articles[1].text, "kato /y/\ncat\n");
}

TEST(ParseArticle, SplitsHeadLineAndNumberedSenses) {
  // The head line carries the headword, a pronunciation between slashes and a mark in angle
  // brackets, and the senses follow as numbered lines.
  const Article a = ParseArticle("iri /ˈiri/ <v>\n1. go\n2. walk, move\n   on foot\n");
  EXPECT_EQ(a.head.headword, "iri");
  EXPECT_EQ(a.head.mark, "v");
  ASSERT_EQ(a.senses.size(), 2u);
  EXPECT_EQ(a.senses[0], "go");
  EXPECT_EQ(a.senses[1], "walk, move on foot");  // an indented line continues the one before
  // A slash inside the headword, as in and/or, is expected to stay part of it.
  EXPECT_EQ(ParseArticle("and/or /x/\nés/vagy\n").head.headword, "and/or");
}

TEST(HSystem, ReplacesEveryDiacriticLetter) {
  // Each of the six letters is checked alone, then as a capital at the start of a word, where only
  // the first letter of the digraph is upper-case.
  EXPECT_EQ(ToHSystem("ĉĝĥĵŝŭ"), "chghhhjhshu");
  EXPECT_EQ(ToHSystem("Ĉu Ĝi Ĥoro Ĵaŭdo Ŝi Ŭo"), "Chu Ghi Hhoro Jhaudo Shi Uo");
  EXPECT_EQ(ToHSystem("antaŭ fiŝo"), "antau fisho");
  EXPECT_EQ(ToHSystem("Zürich"), "Zürich");  // other letters stay
}

TEST(RepairHungarianAccents, TurnsCircumflexLookalikesIntoDoubleAcute) {
  // Only the four circumflex look-alikes change, and kéz shows that other accented letters stay.
  EXPECT_EQ(RepairHungarianAccents("menesztô"), "menesztő");
  EXPECT_EQ(RepairHungarianAccents("tûzikutya"), "tűzikutya");
  EXPECT_EQ(RepairHungarianAccents("ÔSZ ÛR"), "ŐSZ ŰR");
  EXPECT_EQ(RepairHungarianAccents("kéz"), "kéz");
}

TEST(NormalizeEnglishHeadword, SplitsVerbsAndIrregularForms) {
  const struct {
    const char* in;
    const char* text;
    bool verb;
  } cases[] = {
      {"to go, went, gone", "go", true},
      {"woman, women", "woman", false},
      {"to sell, sold", "sell", true},
      {"to take sy under one`s wings", "take sy under one's wings", true},
      {"since you wish it, it shall be done", "since you wish it, it shall be done", false},
      {"Turkey", "turkey", false},
  };
  // The cases cover a verb with two forms and one with one form, a backtick turned into an
  // apostrophe, a comma list whose parts hold blanks and so stays whole, and plain lower-casing.
  for (const auto& c : cases) {
    const EnglishKey k = NormalizeEnglishHeadword(c.in);
    EXPECT_EQ(k.text, c.text) << c.in;
    EXPECT_EQ(k.verb, c.verb) << c.in;
  }
}

TEST(SplitGlosses, SeparatesHintsVariantsAndArticles) {
  // The list splits into five pieces at its top-level commas and semicolons, and good(s) yields
  // two glosses, so six are expected.
  const auto g = SplitGlosses("crotch [of a tree], good(s), a moment; to walk, cause (something) to fall");
  ASSERT_EQ(g.size(), 6u);
  EXPECT_EQ(g[0].text, "crotch");
  EXPECT_EQ(g[0].hint, "of a tree");
  EXPECT_EQ(g[1].text, "good");
  EXPECT_EQ(g[2].text, "goods");
  EXPECT_EQ(g[3].text, "moment");
  EXPECT_EQ(g[4].text, "walk");
  // The parenthesised remark is removed, and the double blank it leaves is collapsed.
  EXPECT_EQ(g[5].text, "cause to fall");
  // A comma inside brackets does not split.
  EXPECT_EQ(SplitGlosses("nondisclosure [agreement, contract]").size(), 1u);
}

TEST(IsInflectedForm, FindsPluralsAccusativesAndFiniteVerbs) {
  // ĝi and mini are listed so that ĝis and minus are rejected by the stem-length and own-gloss
  // rules rather than by a missing base, and hejme gives hejmen a base that no listed ending
  // reaches.
  const std::set<std::string> heads = {"urbo", "bela", "ebli", "vidi", "ĝi", "mini", "kahelo", "hejme"};
  auto exists = [&](const std::string& w) { return heads.count(w) > 0; };
  const struct {
    const char* word;
    const char* gloss;
    bool inflected;
  } cases[] = {
      {"urboj", "cities, towns", true},
      {"belaj", "beautiful", true},
      {"kahelojn", "tiles", true},
      {"urbon", "city", true},
      {"eblas", "it is possible", true},
      {"vidu", "see", true},
      {"ĝis", "till, until", false},     // the stem is too short to be a word's
      {"minus", "minus", false},         // a loan that is its own gloss
      {"hejmen", "home(wards)", false},  // direction is no inflection we drop
      {"bovoj", "oxen", false},          // no base form listed
      {"rekta objekto", "direct object", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsInflectedForm(c.word, c.gloss, exists), c.inflected) << c.word;
}

TEST(ClassOfEsperanto, ReadsTheEndings) {
  // The last vowel decides the class, with -igi and -iĝi split off as the transitive and
  // intransitive verbs.
  EXPECT_EQ(ClassOfEsperanto("hundo"), EoClass::Noun);
  EXPECT_EQ(ClassOfEsperanto("bela"), EoClass::Adjective);
  EXPECT_EQ(ClassOfEsperanto("rapide"), EoClass::Adverb);
  EXPECT_EQ(ClassOfEsperanto("iri"), EoClass::Verb);
  EXPECT_EQ(ClassOfEsperanto("fermigi"), EoClass::TransitiveVerb);
  EXPECT_EQ(ClassOfEsperanto("fermiĝi"), EoClass::IntransitiveVerb);
  // A capital first letter and an inner blank each give Other before any ending is read.
  EXPECT_EQ(ClassOfEsperanto("Parizo"), EoClass::Other);
  EXPECT_EQ(ClassOfEsperanto("rekta objekto"), EoClass::Other);
}

TEST(ClassesAgree, RejectsMismatchedWordClassesAndTransitivity) {
  // Each Esperanto class is checked against Hungarian words the expectations accept and reject,
  // such as bezár and bezáródik for the two verb classes.
  EXPECT_TRUE(ClassesAgree(EoClass::TransitiveVerb, "bezár", true));
  EXPECT_FALSE(ClassesAgree(EoClass::TransitiveVerb, "bezáródik", true));
  EXPECT_TRUE(ClassesAgree(EoClass::IntransitiveVerb, "bezáródik", true));
  EXPECT_FALSE(ClassesAgree(EoClass::IntransitiveVerb, "megváltoztat", true));
  EXPECT_TRUE(ClassesAgree(EoClass::Adverb, "gyorsan", false));
  EXPECT_FALSE(ClassesAgree(EoClass::Adverb, "gyors", false));
  EXPECT_FALSE(ClassesAgree(EoClass::Noun, "megy", true));
  EXPECT_FALSE(ClassesAgree(EoClass::Adjective, "szépség", false));
}

TEST(IsUsableHungarian, KeepsEquivalentsAndDropsTheRest) {
  // Parenthesised notes and texts of up to three words pass, while each rejected text trips one
  // rule: placeholders in the first two, then a trailing hyphen, an exclamation mark, more than
  // three words, and digits.
  for (const char* ok : {"kutya", "száj (marháé)", "szépen csomagol", "Egyesült Királyság"})
    EXPECT_TRUE(IsUsableHungarian(ok)) << ok;
  for (const char* bad : {"lényege vminek", "szárnyai alá vesz vkit", "víz-", "remek!",
                          "közelgő vihart jelző fény a látóhatár szélén", "1,136 liter (gb)"})
    EXPECT_FALSE(IsUsableHungarian(bad)) << bad;
}

TEST(Pivot, AcceptsByEvidenceAndDropsAnAmbiguousSingleGloss) {
  auto entry = [](std::string head, std::vector<Gloss> glosses) {
    EsperantoEntry e;
    e.headword = std::move(head);
    e.glosses = std::move(glosses);
    return e;
  };
  const std::vector<EsperantoEntry> eo = {
      entry("bela", {{"beautiful", ""}, {"pretty", ""}}),
      entry("lernejo", {{"school", ""}}),
      entry("fiŝaro", {{"school", "of fish"}}),
  };
  std::vector<HungarianPair> hu = {
      {"szép", {"beautiful", false}}, {"szép", {"pretty", false}}, {"csinos", {"pretty", false}},
      {"csinos", {"neat", false}},    {"iskola", {"school", false}}, {"halraj", {"school", false}},
      {"halraj", {"shoal", false}},
  };
  PivotStats stats;
  // Only two pairs are expected: bela=szép, where both of bela's glosses lead to szép, and
  // lernejo=iskola; csinos shares just one of bela's glosses, and fiŝaro, with school as its
  // single gloss, is expected to get none.
  const auto pairs = Pivot(eo, hu, stats);
  std::set<std::string> got;
  for (const PivotPair& p : pairs) got.insert(p.esperanto + "=" + p.hungarian + "/" + TierName(p.tier));
  EXPECT_EQ(got, (std::set<std::string>{"bela=szép/pivot-consulted", "lernejo=iskola/pivot-specific"}));
}

TEST(ParseMoCatalog, ReadsALittleEndianCatalogue) {
  // Two entries: the header ("" -> "h") and "Afar" -> "Afara".
  std::string mo;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) mo.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  // The header words are the magic number, revision 0, two strings, the originals' table at 28,
  // the translations' table at 44 and an empty hash table, and these seven words end at byte 28.
  u32(0x950412de); u32(0); u32(2); u32(28); u32(44); u32(0); u32(0);
  // originals at 28: (len, off) x2; translations at 44
  u32(0); u32(60); u32(4); u32(61);
  // The translations' table lists h, one byte at 66, and Afara, five bytes at 68; the strings
  // begin at 60, right after the two 16-byte tables.
  u32(1); u32(66); u32(5); u32(68);
  mo += '\0';            // 60: ""
  mo += "Afar";          // 61
  mo += '\0';            // 65
  mo += "h";             // 66
  mo += '\0';            // 67
  mo += "Afara";         // 68
  mo += '\0';
  const auto catalog = ParseMoCatalog(mo);
  // The header entry, whose original is empty, is expected to be left out of the catalogue.
  ASSERT_EQ(catalog.size(), 1u);
  EXPECT_EQ(catalog.at("Afar"), "Afara");
}

TEST(ParseIsoJsonAndCldr, ReadTheFieldsTheTableNeeds) {
  const auto records = ParseIsoJson(R"({"3166-1": [{"alpha_2": "AD", "name": "Andorra"},
      {"alpha_2": "CI", "name": "C\u00f4te d'Ivoire"}]})");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].at("alpha_2"), "AD");
  EXPECT_EQ(records[1].at("name"), "Côte d'Ivoire");

  const std::string xml =
      "<calendar type=\"buddhist\"><month type=\"1\">x</month></calendar>"
      "<calendar type=\"gregorian\"><monthWidth type=\"abbreviated\"><month type=\"1\">jan.</month></monthWidth>"
      "<monthWidth type=\"wide\"><month type=\"1\">januaro</month><month type=\"2\" alt=\"variant\">y</month>"
      "</monthWidth></calendar>";
  // The gregorian opening tag and the wide width keep out the buddhist and abbreviated months, and
  // the month marked alt="variant" is also expected to be skipped.
  const auto months =
      ParseCldrNames(XmlElement(xml, "<calendar type=\"gregorian\">"), "month", "<monthWidth type=\"wide\">");
  ASSERT_EQ(months.size(), 1u);
  EXPECT_EQ(months.at("1"), "januaro");
}

TEST(ReadAttPaths, EnumeratesWordsAndSkipsCycles) {
  // 0 -a-> 1 -b-> 2 (final) with outputs; 0 -x-> 3 -x-> 3 a cycle; 0 -C-> 2 a capital.
  const std::string att =
      "0\t1\ta\tA\t0.0\n1\t2\t<n>\t<n>\t0.0\n2\t0.0\n0\t3\tx\tx\t0.0\n3\t3\tx\tx\t0.0\n3\t2\tε\tε\t0.0\n"
      "0\t2\tC\tC\t0.0\n--\n0\t1\tz\tz\t0.0\n1\t0.0\n";
  // Although the ε arc leads from the looping state to the final one, that state is expected to
  // yield no path, and the transducer after the -- line gives none either.
  const auto paths = ReadAttPaths(att);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].input, "a<n>");
  EXPECT_EQ(paths[0].output, "A<n>");
  // The # on the English side is removed, leaving close down, and the tag is read from the angle
  // brackets.
  const auto pairs = ApertiumPairs({{"fermi<vblex>", "close# down<vblex>"}});
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].english, "close down");
  EXPECT_EQ(pairs[0].tag, "vblex");
}

TEST(TextProblem, EnforcesTheTableTextRules) {
  // A plain word has no problem, while a tab, a no-break space (0xA0) and the undefined byte 0x81
  // each have one; 255 bytes is the longest text allowed.
  EXPECT_FALSE(TextProblem("kutya"));
  EXPECT_TRUE(TextProblem("a\tb"));
  EXPECT_TRUE(TextProblem("a\xA0" "b"));
  EXPECT_TRUE(TextProblem("\x81"));
  EXPECT_TRUE(TextProblem(std::string(256, 'a')));
  EXPECT_FALSE(TextProblem(std::string(255, 'a')));
}
