/*
 * Builds byte-string sort keys from ICU's Hungarian collation for Windows-1250 texts, so that
 * table pairs can be ordered by plain string comparison. A TableCollation opens two collators when
 * it is built and closes both when it is destroyed. Key converts the text to UTF-16 and fills a
 * buffer that grows on demand. The section keys join several such keys with zero bytes.
 */
#include "table_collation.h"

#include <unicode/ucol.h>

#include <stdexcept>

#include "cp1250.h"

namespace wordgen {
namespace {

UCollator* Open(UColAttributeValue strength) {
  UErrorCode status = U_ZERO_ERROR;
  UCollator* c = ucol_open("hu", &status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU has no Hungarian collation");
  // Secondary strength ignores case, while identical strength goes on to case and then code
  // points; non-ignorable handling keeps blanks and punctuation significant.
  ucol_setStrength(c, strength);
  ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
  ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU rejects the collation settings");
  return c;
}

std::string Key(UCollator* c, std::string_view text) {
  const std::u16string u = verbanox::cp1250::ToUtf16(text);
  std::string key(u.size() * 4 + 16, '\0');
  for (;;) {
    const int32_t need =
        ucol_getSortKey(c, reinterpret_cast<const UChar*>(u.data()), static_cast<int32_t>(u.size()),
                        reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    // The returned length counts the terminating zero; when it exceeds the buffer, the buffer
    // grows to that length and the call repeats.
    if (static_cast<std::size_t>(need) <= key.size()) {
      key.resize(static_cast<std::size_t>(need) - 1);  // without the terminating zero
      return key;
    }
    key.resize(static_cast<std::size_t>(need));
  }
}

}  // namespace

TableCollation::TableCollation() : caseBlind_(Open(UCOL_SECONDARY)), full_(Open(UCOL_IDENTICAL)) {}

TableCollation::~TableCollation() {
  ucol_close(caseBlind_);
  ucol_close(full_);
}

std::string TableCollation::CaseBlindKey(std::string_view t) const { return Key(caseBlind_, t); }
std::string TableCollation::FullKey(std::string_view t) const { return Key(full_, t); }

// Sort keys hold no zero byte, so a zero separates the parts of a composite key.
std::string EsperantoOnlySortKey(const TableCollation& c, std::string_view eo) {
  // Zero is the smallest byte, so a case-blind key that is a prefix of another still sorts first,
  // and the full key decides only between case-blind ties.
  return c.CaseBlindKey(eo) + '\0' + c.FullKey(eo);
}

std::string BilingualSortKey(const TableCollation& c, std::string_view hu, std::string_view eo) {
  return c.CaseBlindKey(hu) + '\0' + c.CaseBlindKey(eo) + '\0' + c.FullKey(hu) + '\0' + c.FullKey(eo);
}

}  // namespace wordgen
