// The order of the word table: ICU's Hungarian collation (the Hungarian
// alphabet: cs after c, dzs after dz, long vowels with short ones), with case
// ignored, blanks and punctuation significant. Texts equal under it are put in
// a fixed order by case and then by code point, so the order is total and the
// generated table the same on every run.
#pragma once

#include <string>
#include <string_view>

struct UCollator;

namespace wordgen {

class TableCollation {
 public:
  TableCollation();
  ~TableCollation();
  TableCollation(const TableCollation&) = delete;
  TableCollation& operator=(const TableCollation&) = delete;

  // Sort keys of a Windows-1250 text: CaseBlindKey orders as the table
  // collation (equal keys: equal texts with case ignored); FullKey refines it
  // into a total order.
  std::string CaseBlindKey(std::string_view cp1250) const;
  std::string FullKey(std::string_view cp1250) const;

 private:
  UCollator* caseBlind_;
  UCollator* full_;
};

// The sort key of a pair: the Esperanto-only section by its Esperanto text; the
// bilingual section by the Hungarian text, then the Esperanto text (case
// ignored), then case and code points.
std::string EsperantoOnlySortKey(const TableCollation& c, std::string_view esperanto);
std::string BilingualSortKey(const TableCollation& c, std::string_view hungarian, std::string_view esperanto);

}  // namespace wordgen
