// The search state and the matching procedures: the search direction and stop
// flags, the three result lists (exact, whole-word, partial) with their counts,
// the tests that file a hit into the first list that takes it, and the ordering
// of the whole-word and partial lists.
//
// All of it is process-wide state used from the user-interface thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One dictionary pair. Texts are 8-bit Windows-1250 strings held by value; an
// absent text is the empty string.
struct zerbin_tipus {
  std::string magyar;      // the Hungarian text
  std::string eszperanto;  // the Esperanto text
};

inline constexpr int MaxMatchesPerList = 200;

// 200 pairs at positions 1 to 200. A list is its entries 1 to its count; the
// entries above the count may still hold pairs of an earlier search and are
// never read.
struct MatchList {
  std::array<zerbin_tipus, MaxMatchesPerList> entries;

  zerbin_tipus& operator[](int position) { return entries[static_cast<std::size_t>(position - 1)]; }
  const zerbin_tipus& operator[](int position) const {
    return entries[static_cast<std::size_t>(position - 1)];
  }
};

// Declared in this order so that the end of the process releases them in the
// reverse one: partial, whole-word, exact.
extern MatchList ExactMatches;
extern std::uint8_t ExactMatchCount;
extern MatchList WholeWordMatches;
extern std::uint8_t WholeWordMatchCount;
extern MatchList PartialMatches;
extern std::uint8_t PartialMatchCount;

// True: queries are Esperanto and the eszperanto texts are searched.
extern bool EsperantoSelected;
// Set by the stop button during a search; cleared when the search ends.
extern bool StopRequested;

// Files a copy of Pair into ExactMatches when the list has room and SearchedText
// equals Query under the locale comparison with case ignored.
bool AddExactMatch(const zerbin_tipus& Pair, std::string_view Query, std::string_view SearchedText);

// Files a copy of Pair into WholeWordMatches when the list has room and Query
// stands in SearchedText as a whole word (see NormalizeForWordSearch).
bool AddWholeWordMatch(const zerbin_tipus& Pair, std::string_view Query,
                       std::string_view SearchedText);

// Files a copy of Pair into PartialMatches while the list has room; drops it
// silently once the list is full.
void AddPartialMatch(const zerbin_tipus& Pair);

// The characters that end a word besides the blank.
inline constexpr std::string_view WordSeparators = "-?!.,\";~>'";

// The text with a blank before and after it and every word separator replaced
// by a blank; nothing is collapsed or trimmed.
std::string NormalizeForWordSearch(std::string_view Text);

// Put entries 1 to Count of the list in ascending order of the searched
// language's text (the locale comparison, case ignored). The passes are those of
// a selection sort that moves the first of the greatest keys to the end, so pairs
// with equal keys land where those passes put them.
void SortWholeWordMatches(std::uint8_t Count);
void SortPartialMatches(std::uint8_t Count);
