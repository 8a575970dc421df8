// Differential fuzzing of the case-ignoring containment test against a naive
// search over texts upper-cased byte by byte through ICU.
//
// Input: two bytes giving the query length (up to 1,000), the query, and the
// rest as the text. Every byte value may appear in either.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cp1250.h"
#include "reference.h"
#include "text_services.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The code page's capitals, byte for byte, before any text is compared.
  const auto& want = fuzzref::UpperTable();
  for (int b = 0; b < 256; ++b) {
    if (verbanox::cp1250::Upper(static_cast<unsigned char>(b)) != want[b]) {
      std::fprintf(stderr, "byte 0x%02X: engine 0x%02X, ICU 0x%02X\n", b,
                   verbanox::cp1250::Upper(static_cast<unsigned char>(b)), want[b]);
      fuzzref::Fail("upper-case table");
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzref::Reader in(data, size);
  const std::string query = in.Take(in.Word() % 1001);
  const std::string text = in.Rest();

  if (verbanox::ContainsText(text, query) != fuzzref::Contains(text, query))
    fuzzref::Fail("ContainsText(text, query)");
  // The other way round exercises a long query in a short text.
  if (verbanox::ContainsText(query, text) != fuzzref::Contains(query, text))
    fuzzref::Fail("ContainsText(query, text)");
  // A text contains itself and any of its own pieces, whatever their case.
  if (verbanox::ContainsText(text, text) != !text.empty())
    fuzzref::Fail("ContainsText(text, text)");
  if (!text.empty()) {
    const std::size_t from = query.size() % text.size();
    const std::size_t len =
        1 + (query.empty() ? 0 : static_cast<unsigned char>(query[0])) % (text.size() - from);
    const std::string piece = fuzzref::Upper(text.substr(from, len));
    if (!verbanox::ContainsText(text, piece)) fuzzref::Fail("ContainsText(text, piece of text)");
  }
  return 0;
}
