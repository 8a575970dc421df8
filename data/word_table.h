// The built-in word table: Hungarian-Esperanto pairs as constant data, generated
// at build time from the word-list sources and compiled into the program.
//
// Pair k is cell 2k (its Hungarian text) and cell 2k + 1 (its Esperanto text).
// Texts are Windows-1250 bytes in the h-system for the Esperanto letters with
// diacritics; a cell without text reads as the empty string.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scan.h"
#include "word_table_size.h"  // generated: WordPairCount, WordTableCells

extern const std::string_view WordTable[WordTableCells];

// The table with the upper-cased copy of each side that the scan searches.
verbanox::WordTableView BuiltInWordTable();
