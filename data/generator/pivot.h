// The Esperanto -> English -> Hungarian pivot: candidates from the two
// Esperanto-English sources meet the English-Hungarian dictionary, and each
// candidate is accepted into a tier by the evidence for it, or dropped.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "text.h"

namespace wordgen {

// One Esperanto headword of the Esperanto-English sources (UTF-8, with its own letters).
struct EsperantoEntry {
  std::string headword;
  bool verbMark = false;           // the dictionary marks it as a verb
  std::vector<Gloss> glosses;      // from ESPDIC
  std::set<EnglishKey> apertium;   // English lemmas of the Apertium dictionary
};

// The English-Hungarian dictionary as pairs.
struct HungarianPair {
  std::string hungarian;  // UTF-8, ő and ű repaired
  EnglishKey english;
};

enum class Tier {
  // At least two different English glosses of the Esperanto word lead to the
  // Hungarian word (inverse consultation).
  Consulted,
  // One gloss, but the Hungarian word means nothing else in English, the gloss
  // has no sense note and few Hungarian equivalents.
  Specific,
  // One gloss, given by both Esperanto sources, and the Hungarian word has at
  // most one other English meaning.
  Agreed,
};
const char* TierName(Tier t);

struct PivotPair {
  std::string esperanto;  // UTF-8 headword
  std::string hungarian;  // UTF-8
  Tier tier;
  std::vector<std::string> via;  // the English glosses that led to it
};

struct PivotStats {
  std::map<std::string, std::size_t> dropped;  // reason -> candidates
  std::size_t candidates = 0;
};

// True when the Hungarian word can translate an Esperanto word of this class:
// an adverb needs an adverb ending, "-igi" is no intransitive "-ik" verb and
// "-iĝi" no causative "-ít"/"-tat" verb. hungarianIsVerb: it translates an English "to ..." verb.
bool ClassesAgree(EoClass eo, std::string_view hungarian, bool hungarianIsVerb);

std::vector<PivotPair> Pivot(const std::vector<EsperantoEntry>& esperanto,
                             const std::vector<HungarianPair>& hungarian, PivotStats& stats);

}  // namespace wordgen
