// Windows-1250, the code page of every text the dictionary stores and compares.
//
// The byte <-> Unicode mapping and the upper-case mapping are derived once from
// ICU's own converter and case tables, so there is no hand-typed code-page table
// to drift from the standard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verbanox::cp1250 {

// The code point of a byte, or U+FFFD for the five bytes the code page leaves undefined.
char32_t ToUnicode(unsigned char byte);

// The byte that holds a code point, or nothing when the code page cannot hold it.
std::optional<unsigned char> FromUnicode(char32_t codePoint);

// 256 entries: the code page's upper-case mapping of every byte. A letter whose
// capital the code page cannot hold (ß, µ) maps to itself, as do all non-letters.
const unsigned char* UpperTable();

inline unsigned char Upper(unsigned char byte) { return UpperTable()[byte]; }

// Upper-cases text into out, which has room for text.size() bytes.
void UpperInto(std::string_view text, char* out);
std::string UpperCopy(std::string_view text);

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::string_view text);

// Strict conversions into the code page: nothing when any character has no byte
// of its own (nothing is replaced by '?').
std::optional<std::string> FromUtf16(std::u16string_view text);
std::optional<std::string> FromUtf8(std::string_view text);

}  // namespace verbanox::cp1250
