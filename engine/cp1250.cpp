/*
 * Builds three tables once, on first use, from ICU's windows-1250 converter and case mapping: byte
 * to code point, code point to byte, and byte to upper-cased byte. Each public function reads
 * these tables. Decoding maps byte by byte, and encoding fails on the first code point that has no
 * byte.
 */
#include "cp1250.h"

#include <unicode/ucnv.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace verbanox::cp1250 {
namespace {

struct Tables {
  std::array<char32_t, 256> toUnicode{};
  // Holds only bytes that decode to a real character, so U+FFFD never has a byte and any text
  // containing it fails to encode.
  std::unordered_map<char32_t, unsigned char> fromUnicode;
  // Each byte maps to itself unless ICU's upper case of its character also has a byte here.
  std::array<unsigned char, 256> upper{};

  Tables() {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("windows-1250", &status);
    if (U_FAILURE(status)) {
      // Without the converter no text could be read at all; ICU's data is part of
      // the libicu package, so this only happens on a broken installation.
      std::fprintf(stderr, "ICU cannot open windows-1250: %s\n", u_errorName(status));
      std::abort();
    }
    // Undefined bytes must come out as U+FFFD, not as C1 controls.
    ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (int b = 0; b < 256; ++b) {
      char in = static_cast<char>(b);
      UChar out[4];
      status = U_ZERO_ERROR;
      // Each byte is converted on its own, so no state is left over from the previous byte.
      ucnv_reset(conv);
      int32_t n = ucnv_toUChars(conv, out, 4, &in, 1, &status);
      char32_t cp = U'\uFFFD';
      // ICU maps the five bytes that Windows leaves undefined to C1 controls;
      // they are no characters of the code page.
      if (U_SUCCESS(status) && n == 1 && (out[0] < 0x80 || out[0] > 0x9F)) cp = out[0];
      toUnicode[b] = cp;
      // emplace keeps the first byte if two bytes ever decode to the same code point.
      if (cp != U'\uFFFD') fromUnicode.emplace(cp, static_cast<unsigned char>(b));
    }
    ucnv_close(conv);
    for (int b = 0; b < 256; ++b) {
      upper[b] = static_cast<unsigned char>(b);
      char32_t cp = toUnicode[b];
      if (cp == U'\uFFFD') continue;
      char32_t up = static_cast<char32_t>(u_toupper(static_cast<UChar32>(cp)));
      auto it = fromUnicode.find(up);
      if (it != fromUnicode.end()) upper[b] = it->second;
    }
  }
};

const Tables& GetTables() {
  // A function-local static is built once on first call, and the language makes that first build
  // thread-safe.
  static const Tables tables;
  return tables;
}

}  // namespace

char32_t ToUnicode(unsigned char byte) { return GetTables().toUnicode[byte]; }

std::optional<unsigned char> FromUnicode(char32_t codePoint) {
  const auto& map = GetTables().fromUnicode;
  auto it = map.find(codePoint);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

const unsigned char* UpperTable() { return GetTables().upper.data(); }

void UpperInto(std::string_view text, char* out) {
  const unsigned char* table = UpperTable();
  for (std::size_t i = 0; i < text.size(); ++i)
    out[i] = static_cast<char>(table[static_cast<unsigned char>(text[i])]);
}

std::string UpperCopy(std::string_view text) {
  std::string out(text.size(), '\0');
  UpperInto(text, out.data());
  return out;
}

std::u16string ToUtf16(std::string_view text) {
  const auto& t = GetTables().toUnicode;
  std::u16string out;
  out.reserve(text.size());
  for (unsigned char c : text) out.push_back(static_cast<char16_t>(t[c]));
  return out;
}

std::string ToUtf8(std::string_view text) {
  std::u16string u = ToUtf16(text);
  std::string out;
  // This UnicodeString aliases u's buffer without copying; u lives until the function returns.
  icu::UnicodeString(false, u.data(), static_cast<int32_t>(u.size())).toUTF8String(out);
  return out;
}

std::optional<std::string> FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp;
    // An unpaired surrogate comes out as itself, has no byte, and so makes the conversion return
    // nothing.
    U16_NEXT(text.data(), i, text.size(), cp);
    auto b = FromUnicode(cp);
    if (!b) return std::nullopt;
    out.push_back(static_cast<char>(*b));
  }
  return out;
}

std::optional<std::string> FromUtf8(std::string_view text) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // ICU turns ill-formed UTF-8 into U+FFFD, which has no byte, so such input yields nothing.
  return FromUtf16(std::u16string_view(u.getBuffer(), static_cast<std::size_t>(u.length())));
}

}  // namespace verbanox::cp1250
