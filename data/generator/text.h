// Small text tools of the word-table generator: UTF-8 walking, the spelling
// conventions of the table and the clean-up of the source dictionaries' entries.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordgen {

// UTF-8 <-> code points. Decoding replaces malformed bytes with U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

std::string Trim(std::string_view text);
// Runs of white space become one blank; the ends are trimmed.
std::string CollapseSpaces(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
// Lower-cases letters by Unicode's simple case mapping.
std::string LowerUtf8(std::string_view text);
// The text with its first letter lower-cased (Esperanto language names).
std::string LowerFirstUtf8(std::string_view text);
bool FirstIsUpper(std::string_view text);

// The numbers of a dictd index: base-64 digits, most significant first.
std::optional<unsigned long long> Base64Number(std::string_view digits);

// The h-system: ĉ ĝ ĥ ĵ ŝ become ch gh hh jh sh, ŭ a plain u; capitals too (Ĉ -> Ch).
std::string ToHSystem(std::string_view utf8);

// The English-Hungarian dictionary writes ő and ű as ô and û (the Latin-1 look-alikes).
std::string RepairHungarianAccents(std::string_view utf8);

// An English headword of the English-Hungarian dictionaries: "to go, went, gone"
// names the verb "go", "woman, women" the noun "woman". Lower-cased.
struct EnglishKey {
  std::string text;
  bool verb = false;
  bool operator<(const EnglishKey& o) const { return verb != o.verb ? verb < o.verb : text < o.text; }
  bool operator==(const EnglishKey& o) const { return verb == o.verb && text == o.text; }
};
EnglishKey NormalizeEnglishHeadword(std::string_view text);

// One English gloss of the Esperanto-English dictionary, split from its list:
// "crotch [of a tree]" gives "crotch" with the hint "of a tree"; "good(s)" gives
// "good" and "goods". Lower-cased; a leading article or "to " is dropped.
struct Gloss {
  std::string text;
  std::string hint;
};
std::vector<Gloss> SplitGlosses(std::string_view glossList);

// Word classes that the Esperanto endings tell.
enum class EoClass { Other, Noun, Adjective, Adverb, Verb, TransitiveVerb, IntransitiveVerb };
EoClass ClassOfEsperanto(std::string_view utf8Headword);

// True for a plain inflected form of a word that the dictionary also lists in
// its base form: a plural or accusative ("urboj", "kahelojn") or a finite verb
// ("eblas", "vidu"). headwordExists answers for the base forms.
template <class Exists>
bool IsInflectedForm(std::string_view headword, const std::string& gloss, Exists&& headwordExists);

// Hungarian texts that cannot stand as a dictionary equivalent: placeholders
// (vmi, vki), prefix forms ("víz-"), sentences, long descriptions, numbers.
bool IsUsableHungarian(std::string_view utf8);
// The Hungarian text without its parenthesised notes, trimmed.
std::string HungarianCore(std::string_view utf8);
std::size_t WordCount(std::string_view text);

// ---- template definition ----
template <class Exists>
bool IsInflectedForm(std::string_view headword, const std::string& gloss, Exists&& headwordExists) {
  if (headword.empty() || headword.find(' ') != std::string_view::npos || headword.front() == '-')
    return false;
  struct Ending {
    std::string_view suffix, base;
    bool verb;
  };
  static constexpr Ending endings[] = {
      {"ojn", "o", false}, {"ajn", "a", false}, {"oj", "o", false}, {"aj", "a", false},
      {"on", "o", false},  {"an", "a", false},  {"as", "i", true},  {"is", "i", true},
      {"os", "i", true},   {"us", "i", true},   {"u", "i", true},
  };
  for (const Ending& e : endings) {
    if (!EndsWith(headword, e.suffix)) continue;
    const std::string_view stem = headword.substr(0, headword.size() - e.suffix.size());
    // Short function words only look inflected: "ĝis", "plu", "ĉu", "kian".
    if (stem.size() < 3) return false;
    const std::string base = std::string(stem) + std::string(e.base);
    if (!headwordExists(base)) return false;
    // A loan that is its own gloss ("minus", "plus") is a word of its own.
    if (LowerUtf8(gloss) == std::string(headword)) return false;
    return true;
  }
  return false;
}

}  // namespace wordgen
