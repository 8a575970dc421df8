// Readers of the word-list sources: dictd dictionaries (FreeDict), the
// Apertium bilingual dictionary dumped by lt-print, gettext catalogues and JSON
// lists of iso-codes, CLDR locale files, and our own tab-separated lists.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wordgen {

struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string ReadWholeFile(const std::string& path);       // throws SourceError
std::string ReadGzipFile(const std::string& path);        // dictd .dict.dz is plain gzip to zlib

// One article of a dictd dictionary.
struct DictArticle {
  std::string headword;  // as the index names it
  std::string text;      // the article as stored
};
// index: lines "headword TAB offset TAB length", numbers in base-64 digits.
// Articles that several index lines point at are returned once; the
// dictionary's own "00database..." articles are left out.
std::vector<DictArticle> ParseDictd(std::string_view index, std::string_view data);

// The first line of a FreeDict article: "hundo /hˈundo/ <v>" -> "hundo", "v".
struct HeadLine {
  std::string headword;
  std::string mark;
};
HeadLine ParseHeadLine(std::string_view line);

// A FreeDict article: head line, then the translations, numbered "1. x" when
// there are several. Continuation lines (indented) join the line before.
struct Article {
  HeadLine head;
  std::vector<std::string> senses;
};
Article ParseArticle(std::string_view text);

// Paths of a transducer in AT&T text form (lt-print): input and output strings
// of every path from state 0 whose input starts with a lower-case letter. States
// on cycles (the bilingual dictionary's regular expressions) are not entered.
struct TransducerPath {
  std::string input, output;
};
std::vector<TransducerPath> ReadAttPaths(std::string_view att);

// An Apertium bilingual entry "hundo<n>" -> "dog<n>": lemmas without tags, with
// "#" (the mark of a separable particle) removed.
struct ApertiumPair {
  std::string esperanto, english;
  std::string tag;  // the first tag of the English side: "n", "vblex", "adj", ...
};
std::vector<ApertiumPair> ApertiumPairs(const std::vector<TransducerPath>& paths);

// A GNU gettext .mo catalogue: msgid -> msgstr (the header entry left out).
std::map<std::string, std::string> ParseMoCatalog(std::string_view mo);

// The records of an iso-codes JSON list ({"3166-1": [{"alpha_2": "AD", ...}, ...]}):
// each record's string fields.
std::vector<std::map<std::string, std::string>> ParseIsoJson(std::string_view json);

// The first element that starts with openTag ("<calendar type=\"gregorian\">"),
// up to its closing tag; empty when there is none.
std::string_view XmlElement(std::string_view xml, std::string_view openTag);

// CLDR: the texts of elements <tag type="X">text</tag> without an alt attribute,
// inside the first element named `within` (or the whole file when empty).
std::map<std::string, std::string> ParseCldrNames(std::string_view xml, std::string_view tag,
                                                  std::string_view within = {});

// Tab-separated lists of our own: UTF-8, lines starting with '#' and empty
// lines ignored; every line split into its fields.
std::vector<std::vector<std::string>> ParseTsv(std::string_view text);

}  // namespace wordgen
