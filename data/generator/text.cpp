/*
 * Text helpers for the generator, built around a UTF-8 decoder and encoder that case mapping,
 * h-system conversion and accent repair all pass through, plus ASCII white-space trimming,
 * collapsing and splitting and a dictd base-64 reader. On top of these sit the clean-up rules for
 * source entries. English headwords become a lower-cased key, Esperanto-English gloss lists are
 * split into glosses with sense hints, Esperanto headwords are classed by their ending, and
 * Hungarian equivalents are screened. The functions keep no state except the static regex of
 * IsUsableHungarian, which is built on its first call.
 */
#include "text.h"

#include "h_system.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <regex>

namespace wordgen {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The top bits of the lead byte give the number of continuation bytes: 0xxxxxxx none, 110xxxxx
    // one, 1110xxxx two, 11110xxx three; a stray continuation byte or 0xF8 and above give -1.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A bad lead byte, or a sequence that would run past the end, becomes one U+FFFD and consumes
    // only that byte, so the next byte is read afresh as a lead.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    // The lead keeps its payload bits and each continuation byte adds six more: C3 A9 starts at
    // 0x03, then (0x03 << 6) | 0x29 = 0xE9, which is é.
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // A broken sequence also yields U+FFFD for the lead byte alone, and the byte that broke it is
    // read next as a new lead.
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) {
    // The byte count follows the code point's range: ő, 0x151, is below 0x800 and becomes 0xC0 | 5
    // = C5, then 0x80 | 0x11 = 91.
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

namespace {
// Only ASCII white space counts, so a no-break space stays as text for Trim, CollapseSpaces and
// everything built on them.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string Trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsSpace(text[b])) ++b;
  while (e > b && IsSpace(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

std::string CollapseSpaces(std::string_view text) {
  std::string out;
  bool space = false;
  for (char c : text) {
    if (IsSpace(c)) {
      space = true;
      continue;
    }
    // A blank is written only before the next non-blank character and never at the start, which
    // drops leading and trailing runs in the same pass.
    if (space && !out.empty()) out.push_back(' ');
    space = false;
    out.push_back(c);
  }
  return out;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    // Each separator ends a part, so n separators give n+1 parts, adjacent separators give empty
    // parts, and an empty text gives one empty part.
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string LowerUtf8(std::string_view text) {
  std::u32string u = DecodeUtf8(text);
  for (char32_t& c : u) c = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
  return EncodeUtf8(u);
}

std::string LowerFirstUtf8(std::string_view text) {
  std::u32string u = DecodeUtf8(text);
  if (!u.empty()) u[0] = static_cast<char32_t>(u_tolower(static_cast<UChar32>(u[0])));
  return EncodeUtf8(u);
}

bool FirstIsUpper(std::string_view text) {
  // Four bytes hold the longest UTF-8 sequence, so only the first character is decoded.
  const std::u32string u = DecodeUtf8(text.substr(0, std::min<std::size_t>(text.size(), 4)));
  return !u.empty() && u_isupper(static_cast<UChar32>(u[0]));
}

std::optional<unsigned long long> Base64Number(std::string_view digits) {
  // Ten digits come to at most 60 bits, so the value cannot overflow; an empty or longer string,
  // or any byte outside the alphabet, gives no number.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  unsigned long long value = 0;
  for (char c : digits) {
    int d;
    if (c >= 'A' && c <= 'Z') d = c - 'A';
    else if (c >= 'a' && c <= 'z') d = c - 'a' + 26;
    else if (c >= '0' && c <= '9') d = c - '0' + 52;
    else if (c == '+') d = 62;
    else if (c == '/') d = 63;
    else return std::nullopt;
    // With the most significant digit first, ED5a is ((4*64+3)*64+57)*64+26 = 1064538.
    value = value * 64 + static_cast<unsigned long long>(d);
  }
  return value;
}

std::string ToHSystem(std::string_view utf8) {
  std::u32string out;
  for (char32_t c : DecodeUtf8(utf8)) {
    // A letter that has an h-system spelling is replaced by that spelling's bytes, one code point
    // each; any other code point passes through unchanged.
    if (const char* h = verbanox::HSystemSpelling(c)) {
      for (; *h != '\0'; ++h) out.push_back(static_cast<char32_t>(*h));
    } else {
      out.push_back(c);
    }
  }
  return EncodeUtf8(out);
}

std::string RepairHungarianAccents(std::string_view utf8) {
  std::u32string u = DecodeUtf8(utf8);
  for (char32_t& c : u) {
    if (c == U'ô') c = U'ő';
    else if (c == U'û') c = U'ű';
    else if (c == U'Ô') c = U'Ő';
    else if (c == U'Û') c = U'Ű';
  }
  return EncodeUtf8(u);
}

EnglishKey NormalizeEnglishHeadword(std::string_view text) {
  std::string t = CollapseSpaces(text);
  std::replace(t.begin(), t.end(), '`', '\'');
  EnglishKey key;
  // Only a lower-case "to " marks a verb, and it is removed before the forms are looked for.
  if (StartsWith(t, "to ")) {
    key.verb = true;
    t.erase(0, 3);
  }
  // "go, went, gone" and "woman, women": a word with its irregular forms.
  const std::vector<std::string> parts = Split(t, ',');
  // The list counts as a word with its forms only if it has two or three parts, each a single word
  // after trimming, with every part after the first starting with a blank: "go, went, gone" keeps
  // "go", while "since you wish it, it shall be done" has blanks inside its parts and stays whole.
  if (parts.size() >= 2 && parts.size() <= 3) {
    bool forms = true;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::string p = Trim(parts[i]);
      if (p.empty() || p.find(' ') != std::string::npos) forms = false;
      if (i > 0 && (parts[i].empty() || parts[i][0] != ' ')) forms = false;
    }
    if (forms) t = Trim(parts[0]);
  }
  key.text = LowerUtf8(t);
  return key;
}

std::vector<Gloss> SplitGlosses(std::string_view glossList) {
  // Split at commas and semicolons outside brackets and parentheses.
  std::vector<std::string> pieces;
  std::string current;
  int depth = 0;
  for (char c : glossList) {
    // Brackets and parentheses share one depth counter, and a closer without an opener is ignored,
    // so only top-level commas and semicolons split.
    if (c == '[' || c == '(') ++depth;
    if ((c == ']' || c == ')') && depth > 0) --depth;
    if ((c == ',' || c == ';') && depth == 0) {
      pieces.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  pieces.push_back(current);

  std::vector<Gloss> glosses;
  for (const std::string& piece : pieces) {
    std::string hint, rest;
    // Square brackets hold notes: they say which sense is meant, never part of the gloss.
    for (std::size_t i = 0; i < piece.size(); ++i) {
      if (piece[i] == '[') {
        const std::size_t close = piece.find(']', i);
        // An unclosed bracket ends the piece, and the text after it becomes neither hint nor
        // gloss.
        if (close == std::string::npos) break;
        if (!hint.empty()) hint += ' ';
        hint += Trim(std::string_view(piece).substr(i + 1, close - i - 1));
        i = close;
      } else {
        rest.push_back(piece[i]);
      }
    }
    rest = CollapseSpaces(rest);
    if (rest.empty()) continue;
    std::vector<std::string> variants;
    // "good(s)", "on(ward)": the word with and without the optional letters.
    const std::size_t open = rest.find('(');
    const std::size_t close = rest.find(')');
    // The optional-letters reading applies only to a single parenthesised group inside one word;
    // "good(s)" gives "good" and then "goods", both with the piece's hint.
    if (open != std::string::npos && close != std::string::npos && close > open &&
        rest.find(' ') == std::string::npos && rest.find('(', open + 1) == std::string::npos) {
      variants.push_back(rest.substr(0, open) + rest.substr(close + 1));
      variants.push_back(rest.substr(0, open) + rest.substr(open + 1, close - open - 1) + rest.substr(close + 1));
    } else {
      // Other parentheses are remarks ("cause (something) to fall").
      std::string plain;
      int d = 0;
      for (char c : rest) {
        if (c == '(') ++d;
        else if (c == ')' && d > 0) --d;
        else if (d == 0) plain.push_back(c);
      }
      variants.push_back(CollapseSpaces(plain));
    }
    for (std::string v : variants) {
      v = LowerUtf8(v);
      std::replace(v.begin(), v.end(), '`', '\'');
      // The leads are tried in this order, each at most once, so "to a walk" loses both and
      // becomes "walk".
      for (std::string_view lead : {"to ", "a ", "an ", "the "})
        if (StartsWith(v, lead) && v.size() > lead.size()) v.erase(0, lead.size());
      v = Trim(v);
      if (!v.empty()) glosses.push_back({v, hint});
    }
  }
  return glosses;
}

EoClass ClassOfEsperanto(std::string_view w) {
  // Multi-word texts, affix forms with a leading or trailing hyphen, and capitalised names get no
  // class.
  if (w.empty() || w.find(' ') != std::string_view::npos || w.front() == '-' || w.back() == '-' ||
      FirstIsUpper(w))
    return EoClass::Other;
  // EndsWith compares UTF-8 bytes, so "iĝi" matches its encoded form; both causative endings are
  // tested before the length limit and before the plain -i case, which would call them Verb.
  if (EndsWith(w, "iĝi")) return EoClass::IntransitiveVerb;
  if (EndsWith(w, "igi")) return EoClass::TransitiveVerb;
  // The length is in bytes: "ni" has two and stays Other, while "iri" has three and reaches the
  // switch as Verb.
  if (w.size() < 3) return EoClass::Other;  // "ni", "la", "ke": small words
  switch (w.back()) {
    case 'i': return EoClass::Verb;
    case 'o': return EoClass::Noun;
    case 'a': return EoClass::Adjective;
    case 'e': return EoClass::Adverb;
    default: return EoClass::Other;
  }
}

bool IsUsableHungarian(std::string_view h) {
  if (h.empty()) return false;
  // A placeholder abbreviation at the start of the text or after a non-word character rejects it,
  // whatever ending follows: "lényege vminek" matches vmi followed by "nek".
  static const std::regex placeholder(
      R"((^|[^\w])(vmi|vki|vmely|vhol|vhova|vhová|vhonnan|vmikor|vmennyi|vmilyen|vhogy|valamely)\w*)");
  const std::string s(h);
  if (std::regex_search(s, placeholder)) return false;
  if (h.front() == '-' || h.back() == '-') return false;  // prefix and suffix forms: "víz-"
  for (char c : h) {
    if (c >= '0' && c <= '9') return false;
    if (c == '!' || c == '?' || c == ';' || c == ':' || c == '=' || c == '"' || c == '[' || c == ']' ||
        c == '/' || c == '+' || c == '&' || c == '*')
      return false;
  }
  // The word limit counts the text without its parenthesised notes: "száj (marháé)" has one word,
  // while the seven-word "közelgő vihart jelző fény a látóhatár szélén" is rejected.
  if (WordCount(HungarianCore(h)) > 3) return false;  // descriptions, not equivalents
  if (HungarianCore(h).empty()) return false;
  return true;
}

std::string HungarianCore(std::string_view h) {
  std::string out;
  int depth = 0;
  for (char c : h) {
    // Nested parentheses are dropped whole, but a closing parenthesis with no opener is kept as
    // text.
    if (c == '(') ++depth;
    else if (c == ')' && depth > 0) --depth;
    else if (depth == 0) out.push_back(c);
  }
  return CollapseSpaces(out);
}

std::size_t WordCount(std::string_view text) {
  std::size_t n = 0;
  bool in = false;
  for (char c : text) {
    // Only the blank separates words, so a tab does not start a new word, and an empty text has
    // none.
    if (c == ' ') in = false;
    else if (!in) {
      in = true;
      ++n;
    }
  }
  return n;
}

}  // namespace wordgen
