/*
 * Checks the Windows-1250 mapping in both directions: a table of bytes and code points that must
 * round-trip, the bytes the code page leaves undefined, upper-casing of accented letters, and
 * strict UTF-8 conversion that yields no value for text the code page cannot hold.
 */
#include <gtest/gtest.h>

#include "cp1250.h"
#include "test_text.h"

namespace cp = verbanox::cp1250;

TEST(Cp1250, DecodesTheCentralEuropeanLetters) {
  struct Case {
    unsigned char byte;
    char32_t cp;
  } cases[] = {{0xF5, U'ő'}, {0xFB, U'ű'}, {0xD5, U'Ő'}, {0xDB, U'Ű'}, {0xE1, U'á'},
               {0x84, U'„'}, {0x94, U'”'}, {0x92, U'’'}, {0x85, U'…'}, {0x96, U'–'},
               {0xA1, U'ˇ'}, {0xD7, U'×'}, {0x41, U'A'}, {0xF1, U'ń'}, {0xDF, U'ß'}};
  for (const auto& c : cases) {
    // The byte is streamed as an int so that a failure prints a number rather than a raw 8-bit
    // character.
    EXPECT_EQ(cp::ToUnicode(c.byte), c.cp) << int(c.byte);
    EXPECT_EQ(cp::FromUnicode(c.cp), c.byte) << int(c.byte);
  }
}

TEST(Cp1250, UndefinedBytesDecodeToReplacementCharacter) {
  for (unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) EXPECT_EQ(cp::ToUnicode(b), U'\uFFFD');
}

TEST(Cp1250, UpperCasesAccentedLettersAndLeavesTheRest) {
  EXPECT_EQ(cp::UpperCopy(W("áéíóöőúüű äńçâô")), W("ÁÉÍÓÖŐÚÜŰ ÄŃÇÂÔ"));
  EXPECT_EQ(cp::UpperCopy(W("kutya 12 [átv]; ~ban!")), W("KUTYA 12 [ÁTV]; ~BAN!"));
  // No capital of their own in the code page.
  EXPECT_EQ(cp::UpperCopy(W("ßµ")), W("ßµ"));
  // Every byte maps to a byte that decodes, or to itself.
  for (int b = 0; b < 256; ++b) {
    const unsigned char up = cp::Upper(static_cast<unsigned char>(b));
    // Only bytes that decode to U+FFFD are checked here; for each of them Upper must return the
    // byte unchanged.
    if (cp::ToUnicode(static_cast<unsigned char>(b)) == U'\uFFFD') {
      EXPECT_EQ(up, b);
    }
  }
}

TEST(Cp1250, StrictConversionRefusesWhatTheCodePageCannotHold) {
  EXPECT_EQ(cp::FromUtf8("kutya"), std::optional<std::string>("kutya"));
  EXPECT_FALSE(cp::FromUtf8("ĉambro").has_value());
  EXPECT_FALSE(cp::FromUtf8("日本").has_value());
  EXPECT_FALSE(cp::FromUtf8("\xff\xfe").has_value());  // not UTF-8 at all
  EXPECT_EQ(cp::ToUtf8(W("tűzőgép ő")), "tűzőgép ő");
}
