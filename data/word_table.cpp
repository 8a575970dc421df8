#include "word_table.h"

// Generated beside the table: each side's texts upper-cased, NUL after each, and
// where each text starts.
extern const char WordTableFoldedHungarian[];
extern const std::uint32_t WordTableStartsHungarian[WordPairCount + 1];
extern const char WordTableFoldedEsperanto[];
extern const std::uint32_t WordTableStartsEsperanto[WordPairCount + 1];

verbanox::WordTableView BuiltInWordTable() {
  verbanox::WordTableView view;
  view.cells = WordTable;
  view.cellCount = WordTableCells;
  view.hungarian = {WordTableFoldedHungarian, WordTableStartsHungarian};
  view.esperanto = {WordTableFoldedEsperanto, WordTableStartsEsperanto};
  return view;
}
