// Slow, plainly correct versions of the engine's text tests, written
// independently of the engine so that the fuzz targets can compare the two.
#pragma once

#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzref {

// The upper-case form of one Windows-1250 byte, asked of ICU directly: decode
// the byte, upper-case the code point, encode it again and keep the result only
// when it is one byte that decodes back to that same capital. Anything else
// (undefined bytes, capitals the code page lacks) stays as it is.
inline unsigned char UpperByteFromIcu(UConverter* conv, unsigned char byte) {
  UErrorCode status = U_ZERO_ERROR;
  const char in = static_cast<char>(byte);
  UChar decoded[4];
  ucnv_resetToUnicode(conv);
  const int32_t n = ucnv_toUChars(conv, decoded, 4, &in, 1, &status);
  if (U_FAILURE(status) || n != 1) return byte;
  const UChar32 up = u_toupper(decoded[0]);
  if (up > 0xFFFF) return byte;
  const UChar upUnit = static_cast<UChar>(up);
  char encoded[8];
  status = U_ZERO_ERROR;
  ucnv_resetFromUnicode(conv);
  const int32_t m = ucnv_fromUChars(conv, encoded, 8, &upUnit, 1, &status);
  if (U_FAILURE(status) || m != 1) return byte;
  UChar back[4];
  status = U_ZERO_ERROR;
  ucnv_resetToUnicode(conv);
  const int32_t k = ucnv_toUChars(conv, back, 4, encoded, 1, &status);
  if (U_FAILURE(status) || k != 1 || back[0] != upUnit) return byte;
  return static_cast<unsigned char>(encoded[0]);
}

// All 256 answers, asked once per process.
inline const std::array<unsigned char, 256>& UpperTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open("windows-1250", &status);
    if (U_FAILURE(status)) {
      std::fprintf(stderr, "cannot open windows-1250: %s\n", u_errorName(status));
      std::abort();
    }
    // Fail instead of substituting, so that nothing unmappable sneaks in as '?'.
    ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(conv, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) std::abort();
    for (int b = 0; b < 256; ++b) t[b] = UpperByteFromIcu(conv, static_cast<unsigned char>(b));
    ucnv_close(conv);
    return t;
  }();
  return table;
}

inline std::string Upper(std::string_view text) {
  const auto& table = UpperTable();
  std::string out;
  for (char c : text) out.push_back(static_cast<char>(table[static_cast<unsigned char>(c)]));
  return out;
}

// Every position at which needle starts in haystack, byte for byte, by trying
// each position in turn.
inline std::vector<std::size_t> AllOccurrences(std::string_view haystack, std::string_view needle) {
  std::vector<std::size_t> found;
  if (needle.empty() || needle.size() > haystack.size()) return found;
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    bool same = true;
    for (std::size_t j = 0; j < needle.size(); ++j) {
      if (haystack[i + j] != needle[j]) {
        same = false;
        break;
      }
    }
    if (same) found.push_back(i);
  }
  return found;
}

inline bool NaiveFind(std::string_view haystack, std::string_view needle) {
  if (needle.empty() || needle.size() > haystack.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    std::size_t j = 0;
    while (j < needle.size() && haystack[i + j] == needle[j]) ++j;
    if (j == needle.size()) return true;
  }
  return false;
}

// Case-ignoring containment: an empty text or an empty query never matches.
inline bool Contains(std::string_view text, std::string_view query) {
  if (text.empty() || query.empty()) return false;
  return NaiveFind(Upper(text), Upper(query));
}

inline bool IsWordSeparator(char c) {
  switch (c) {
    case '-':
    case '?':
    case '!':
    case '.':
    case ',':
    case '"':
    case ';':
    case '~':
    case '>':
    case '\'':
      return true;
    default:
      return false;
  }
}

inline std::string Normalize(std::string_view text) {
  std::string out = " ";
  for (char c : text) out.push_back(IsWordSeparator(c) ? ' ' : c);
  out.push_back(' ');
  return out;
}

inline bool WholeWord(std::string_view text, std::string_view query) {
  return Contains(Normalize(text), " " + std::string(query) + " ");
}

// Splits fuzz input into pieces without losing any byte value: reads a length
// from the front, then hands out that many bytes (or what is left).
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Left() const { return size_ - pos_; }

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  std::uint16_t Word() {
    const std::uint16_t lo = Byte();
    return static_cast<std::uint16_t>(lo | (Byte() << 8));
  }

  std::string Take(std::size_t n) {
    n = n < Left() ? n : Left();
    std::string s(reinterpret_cast<const char*>(data_ + pos_), n);
    pos_ += n;
    return s;
  }

  std::string Rest() { return Take(Left()); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "MISMATCH: %s\n", what);
  std::abort();
}

}  // namespace fuzzref
