#include "query_text.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "cp1250.h"

namespace verbanox {
namespace {

// The h-system spelling of an Esperanto letter with a circumflex or breve, or
// nullptr for any other code unit.
const char16_t* HSystem(char16_t c) {
  switch (c) {
    case u'\u0108': return u"Ch";
    case u'\u0109': return u"ch";
    case u'\u011C': return u"Gh";
    case u'\u011D': return u"gh";
    case u'\u0124': return u"Hh";
    case u'\u0125': return u"hh";
    case u'\u0134': return u"Jh";
    case u'\u0135': return u"jh";
    case u'\u015C': return u"Sh";
    case u'\u015D': return u"sh";
    case u'\u016C': return u"U";
    case u'\u016D': return u"u";
    default: return nullptr;
  }
}

}  // namespace

std::optional<std::string> QueryFromTyped(std::u16string_view typed) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::nullopt;
  const icu::UnicodeString source(false, typed.data(), static_cast<int32_t>(typed.size()));
  const icu::UnicodeString composed = nfc->normalize(source, status);
  if (U_FAILURE(status)) return std::nullopt;

  std::u16string spelled;
  spelled.reserve(static_cast<std::size_t>(composed.length()) + 8);
  for (int32_t i = 0; i < composed.length(); ++i) {
    const char16_t c = composed.charAt(i);
    if (const char16_t* h = HSystem(c))
      spelled += h;
    else
      spelled.push_back(c);
  }
  return cp1250::FromUtf16(spelled);
}

}  // namespace verbanox
