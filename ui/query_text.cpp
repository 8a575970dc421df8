/*
 * Turns typed UTF-16 text into the table's code page: ICU composes it to NFC, each unit
 * HSystemSpelling spells becomes that spelling's chars, one unit each, and cp1250::FromUtf16
 * converts the result or gives nothing.
 */
#include "query_text.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "cp1250.h"
#include "h_system.h"

namespace verbanox {
std::optional<std::string> QueryFromTyped(std::u16string_view typed) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  // A read-only alias of typed's units, so typed must stay alive until normalize returns.
  const icu::UnicodeString source(false, typed.data(), static_cast<int32_t>(typed.size()));
  const icu::UnicodeString composed = nfc->normalize(source, status);
  if (U_FAILURE(status)) return std::nullopt;

  std::u16string spelled;
  spelled.reserve(static_cast<std::size_t>(composed.length()) + 8);
  for (int32_t i = 0; i < composed.length(); ++i) {
    const char16_t c = composed.charAt(i);
    if (const char* h = HSystemSpelling(c)) {
      for (; *h != '\0'; ++h) spelled.push_back(static_cast<char16_t>(*h));
    } else {
      spelled.push_back(c);
    }
  }
  return cp1250::FromUtf16(spelled);
}

}  // namespace verbanox
