/*
 * Implements the text services over Windows-1250 bytes with ICU. Containment upper-cases both
 * texts through the code page and searches bytes; comparison and sort keys decode each byte to one
 * UTF-16 unit through a table built once, then use a single process-wide collator opened at
 * secondary strength. SetCollationLocale pins a locale id and reopens that collator, and
 * CollationLocale falls back to the environment's locale, or to hu_HU for C/POSIX, when none is
 * pinned.
 */
#include "text_services.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>

#include "byte_search.h"
#include "cp1250.h"

namespace verbanox {
namespace {

struct CollatorCloser {
  // Lets unique_ptr release the ICU collator through ucol_close.
  void operator()(UCollator* c) const { ucol_close(c); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorCloser>;

std::string& PinnedLocale() {
  static std::string pinned;
  return pinned;
}

std::string UserLocale() {
  std::string id = uloc_getDefault();
  std::string lower = id;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The test runs on a lower-cased copy so C, POSIX and en_US_POSIX match in any case; rfind at
  // position 0 is a prefix test.
  if (id.empty() || lower == "c" || lower == "posix" || lower.rfind("en_us_posix", 0) == 0)
    return "hu_HU";
  return id;
}

CollatorPtr OpenCollator(const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  CollatorPtr c(ucol_open(locale.c_str(), &status));
  if (U_FAILURE(status)) return nullptr;
  // Secondary strength: base letters and accents count, case does not.
  ucol_setStrength(c.get(), UCOL_SECONDARY);
  // Non-ignorable alternate handling makes blanks and punctuation count, so jó kutya and jókutya
  // differ.
  ucol_setAttribute(c.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
  ucol_setAttribute(c.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
  // Both attribute calls share status, so a failure in either is caught here.
  if (U_FAILURE(status)) return nullptr;
  return c;
}

// One collator for the whole process, opened on first use and reused by every
// comparison; only a change of the pinned locale opens another.
CollatorPtr& Collator() {
  static CollatorPtr collator = OpenCollator(CollationLocale());
  return collator;
}

// The code page's code points, all in the Basic Multilingual Plane.
const std::array<char16_t, 256>& Utf16Table() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(cp1250::ToUnicode(static_cast<unsigned char>(b)));
    return t;
  }();
  return table;
}

void DecodeInto(std::string_view text, std::u16string& out) {
  const auto& table = Utf16Table();
  out.resize(text.size());
  // Each byte gives one UTF-16 unit, so the output has exactly as many units as the text has
  // bytes.
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = table[static_cast<unsigned char>(text[i])];
}

}  // namespace

bool ContainsText(std::string_view text, std::string_view query) {
  if (text.empty() || query.empty() || query.size() > text.size()) return false;
  // Per-thread buffers are reused across calls, so no allocation is needed once they are large
  // enough.
  thread_local std::string upperText, upperQuery;
  upperText.resize(text.size());
  upperQuery.resize(query.size());
  cp1250::UpperInto(text, upperText.data());
  cp1250::UpperInto(query, upperQuery.data());
  const char* end = upperText.data() + upperText.size();
  return FindBytes(upperText.data(), end, upperQuery) != end;
}

TextOrder CompareText(std::string_view a, std::string_view b) {
  UCollator* c = Collator().get();
  if (c == nullptr) return TextOrder::Failed;
  thread_local std::u16string ua, ub;
  DecodeInto(a, ua);
  DecodeInto(b, ub);
  switch (ucol_strcoll(c, reinterpret_cast<const UChar*>(ua.data()), static_cast<int32_t>(ua.size()),
                       reinterpret_cast<const UChar*>(ub.data()), static_cast<int32_t>(ub.size()))) {
    case UCOL_LESS:
      return TextOrder::Less;
    case UCOL_EQUAL:
      return TextOrder::Equal;
    case UCOL_GREATER:
      return TextOrder::Greater;
  }
  return TextOrder::Failed;
}

std::string CollationKey(std::string_view text) {
  UCollator* c = Collator().get();
  if (c == nullptr) return {};
  thread_local std::u16string u;
  DecodeInto(text, u);
  std::string key(64, '\0');
  for (;;) {
    const int32_t need = ucol_getSortKey(c, reinterpret_cast<const UChar*>(u.data()),
                                         static_cast<int32_t>(u.size()),
                                         reinterpret_cast<uint8_t*>(key.data()),
                                         static_cast<int32_t>(key.size()));
    // ucol_getSortKey reports the full key length including its terminating zero; when that
    // exceeds the buffer the buffer grows to it and the call repeats, so a 100-byte key needs a
    // second call with room for 101.
    if (need <= 0) return {};
    if (static_cast<std::size_t>(need) <= key.size()) {
      key.resize(static_cast<std::size_t>(need) - 1);  // drop the terminating zero
      return key;
    }
    key.resize(static_cast<std::size_t>(need));
  }
}

bool HaveCollator() { return Collator() != nullptr; }

std::string CollationLocale() {
  const std::string& pinned = PinnedLocale();
  return pinned.empty() ? UserLocale() : pinned;
}

void SetCollationLocale(std::string_view localeId) {
  PinnedLocale() = std::string(localeId);
  // A locale that fails to open leaves the collator null, so CompareText then returns Failed and
  // CollationKey an empty string.
  Collator() = OpenCollator(CollationLocale());
}

}  // namespace verbanox
