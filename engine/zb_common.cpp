/*
 * Holds the process-wide search state and files hits into the three 1-based match lists, each
 * count also being the position of its list's last entry. The exact test uses the case-insensitive
 * collation equality, the whole-word test looks for the blank-framed query in the
 * separator-normalized text, and ordering sorts a list's entries by the searched language's text,
 * through collation keys when a collator exists.
 */
#include "zb_common.h"

#include <array>
#include <string>
#include <utility>

#include "text_services.h"

MatchList ExactMatches;
std::uint8_t ExactMatchCount = 0;
MatchList WholeWordMatches;
std::uint8_t WholeWordMatchCount = 0;
MatchList PartialMatches;
std::uint8_t PartialMatchCount = 0;

bool EsperantoSelected = true;
bool StopRequested = false;

bool AddExactMatch(const zerbin_tipus& Pair, std::string_view Query, std::string_view SearchedText) {
  // The cap is checked before the comparison, so a full list refuses every pair.
  if (ExactMatchCount >= MaxMatchesPerList) return false;
  if (!verbanox::SameText(SearchedText, Query)) return false;
  // The count is raised first because positions start at 1.
  ++ExactMatchCount;
  ExactMatches[ExactMatchCount] = Pair;
  return true;
}

std::string NormalizeForWordSearch(std::string_view Text) {
  std::string result;
  result.reserve(Text.size() + 2);
  result.push_back(' ');
  for (char c : Text) result.push_back(WordSeparators.find(c) == std::string_view::npos ? c : ' ');
  result.push_back(' ');
  return result;
}

bool AddWholeWordMatch(const zerbin_tipus& Pair, std::string_view Query,
                       std::string_view SearchedText) {
  if (WholeWordMatchCount >= MaxMatchesPerList) return false;
  const std::string normalized = NormalizeForWordSearch(SearchedText);
  std::string framed;
  framed.reserve(Query.size() + 2);
  framed.push_back(' ');
  framed.append(Query);
  framed.push_back(' ');
  // Both sides end in blanks, so a word at the start or end of the text also matches; ContainsText
  // ignores case.
  if (!verbanox::ContainsText(normalized, framed)) return false;
  ++WholeWordMatchCount;
  WholeWordMatches[WholeWordMatchCount] = Pair;
  return true;
}

void AddPartialMatch(const zerbin_tipus& Pair) {
  if (PartialMatchCount >= MaxMatchesPerList) return;
  ++PartialMatchCount;
  PartialMatches[PartialMatchCount] = Pair;
}

namespace {

// The direction is read at every comparison; it cannot change during a sort.
const std::string& SortKey(const zerbin_tipus& pair) {
  return EsperantoSelected ? pair.eszperanto : pair.magyar;
}

void SortMatchList(MatchList& list, std::uint8_t count) {
  if (count <= 1) return;
  // Each pair's collation key is computed once and travels with the pair; keys
  // compare exactly as the texts do, so every pass picks the same candidate.
  const bool keyed = verbanox::HaveCollator();
  // Index 0 is unused so keys share the list's 1-based positions; keys are swapped together with
  // their pairs to stay aligned.
  std::array<std::string, MaxMatchesPerList + 1> keys;
  if (keyed)
    for (int j = 1; j <= count; ++j) keys[j] = verbanox::CollationKey(SortKey(list[j]));
  auto greater = [&](int a, int b) {
    if (keyed) return keys[a] > keys[b];
    // Without a collator, a Failed result from CompareText counts as not greater.
    return verbanox::CompareText(SortKey(list[a]), SortKey(list[b])) ==
           verbanox::TextOrder::Greater;
  };
  for (int i = count; i >= 2; --i) {
    int candidate = 1;
    for (int j = 2; j <= i; ++j)
      if (greater(j, candidate)) candidate = j;
    if (candidate != i) {
      std::swap(list[candidate], list[i]);
      std::swap(keys[candidate], keys[i]);
    }
  }
}

}  // namespace

void SortWholeWordMatches(std::uint8_t Count) { SortMatchList(WholeWordMatches, Count); }

void SortPartialMatches(std::uint8_t Count) { SortMatchList(PartialMatches, Count); }
