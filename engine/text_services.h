// The two text tests the dictionary rests on, both over Windows-1250 texts:
// containment with case ignored, and the locale's collation with case ignored.
#pragma once

#include <string>
#include <string_view>

namespace verbanox {

// True when query, upper-cased by the code page's mapping, occurs byte for byte
// in text upper-cased the same way. An empty text contains nothing, and an empty
// query is contained in nothing.
bool ContainsText(std::string_view text, std::string_view query);

enum class TextOrder { Less, Equal, Greater, Failed };

// The user's locale collation with case ignored and accents, blanks and
// punctuation significant. Failed when no collator could be had; callers treat
// it as "not equal" and "not greater".
TextOrder CompareText(std::string_view a, std::string_view b);

inline bool SameText(std::string_view a, std::string_view b) {
  return CompareText(a, b) == TextOrder::Equal;
}

// A byte string whose order under std::string comparison is the order of
// CompareText: sorting by keys computed once costs far less than collating every
// pair of texts. Empty when no collator could be had.
std::string CollationKey(std::string_view text);
bool HaveCollator();

// The ICU locale whose collation CompareText uses. By default it is the user's
// locale from the environment; where the environment names none (the C/POSIX
// locale) the Hungarian collation is used, the language of the interface.
std::string CollationLocale();

// Pins the collation to a given ICU locale id (tests pin "hu_HU" so that results
// do not depend on the machine). An empty id returns to the user's locale.
void SetCollationLocale(std::string_view localeId);

}  // namespace verbanox
