// Differential fuzzing of the whole-word test and its normalisation against a
// direct reading of the rule: separators become blanks, both texts are framed
// with blanks, and the framed query must be contained, case ignored.
//
// Input: one flag byte, two bytes of query length (up to 1,000), the query, and
// the rest as the searched text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "reference.h"
#include "zb_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzref::Reader in(data, size);
  const std::uint8_t flags = in.Byte();
  const std::string query = in.Take(in.Word() % 1001);
  const std::string text = in.Rest();

  // Normalisation: two longer, framed by blanks, byte i of the text at i + 1.
  const std::string normalized = NormalizeForWordSearch(text);
  if (normalized.size() != text.size() + 2) fuzzref::Fail("normalised length");
  if (normalized.front() != ' ' || normalized.back() != ' ') fuzzref::Fail("normalised frame");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char want = fuzzref::IsWordSeparator(text[i]) ? ' ' : text[i];
    if (normalized[i + 1] != want) fuzzref::Fail("normalised byte");
  }
  if (normalized != fuzzref::Normalize(text)) fuzzref::Fail("NormalizeForWordSearch");

  const zerbin_tipus pair{(flags & 1) ? text : query, (flags & 1) ? query : text};
  const bool want = fuzzref::WholeWord(text, query);

  WholeWordMatchCount = 0;
  const bool filed = AddWholeWordMatch(pair, query, text);
  if (filed != want) fuzzref::Fail("AddWholeWordMatch answer");
  if (WholeWordMatchCount != (want ? 1 : 0)) fuzzref::Fail("AddWholeWordMatch count");
  if (filed && (WholeWordMatches[1].magyar != pair.magyar ||
                WholeWordMatches[1].eszperanto != pair.eszperanto))
    fuzzref::Fail("AddWholeWordMatch entry");

  // A full list takes nothing and keeps what it holds.
  if (flags & 2) {
    WholeWordMatches[MaxMatchesPerList] = zerbin_tipus{"kept", "tenata"};
    WholeWordMatchCount = MaxMatchesPerList;
    if (AddWholeWordMatch(pair, query, text)) fuzzref::Fail("full list took a pair");
    if (WholeWordMatchCount != MaxMatchesPerList ||
        WholeWordMatches[MaxMatchesPerList].magyar != "kept" ||
        WholeWordMatches[MaxMatchesPerList].eszperanto != "tenata")
      fuzzref::Fail("full list changed");
  }
  WholeWordMatchCount = 0;
  return 0;
}
