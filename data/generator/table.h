// Assembling the word table from accepted pairs: conversion to the table's
// code page, the text rules, duplicates, the two sections and their order, and
// the generated files.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wordgen {

// A pair before conversion: UTF-8, Esperanto already in the h-system.
struct SourcePair {
  std::string hungarian;  // " " in the Esperanto-only section
  std::string esperanto;
  std::string source;     // "core", "iso-codes", "cldr", "pivot"
  std::string tier;       // "core", "direct", "pivot-consulted", ...
};

// A pair of the table: Windows-1250 bytes.
struct TablePair {
  std::string hungarian, esperanto, source, tier;
};

// Why a text cannot stand in the table, or nothing when it can.
std::optional<std::string> TextProblem(const std::string& cp1250);

struct BuiltTable {
  std::vector<TablePair> esperantoOnly;
  std::vector<TablePair> bilingual;
  std::map<std::string, std::size_t> dropped;  // reason -> entries
};

// Converts, checks and orders the pairs. Pairs come in order of precedence:
// of two equal pairs the first is kept with its source and tier.
BuiltTable BuildTable(const std::vector<SourcePair>& esperantoOnly, const std::vector<SourcePair>& bilingual);

// The generated C++ source (word_table_data.cpp) and header (word_table_size.h).
std::string GenerateSource(const BuiltTable& table, const std::string& toolName);
std::string GenerateSizeHeader(const BuiltTable& table);
// The UTF-8 listing and the statistics report for people to read.
std::string GenerateTsv(const BuiltTable& table);
std::string GenerateReport(const BuiltTable& table, const std::map<std::string, std::size_t>& extraCounts);

}  // namespace wordgen
