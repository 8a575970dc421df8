#include "pivot.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace wordgen {

const char* TierName(Tier t) {
  switch (t) {
    case Tier::Consulted: return "pivot-consulted";
    case Tier::Specific: return "pivot-specific";
    case Tier::Agreed: return "pivot-agreed";
  }
  return "?";
}

namespace {

// Thresholds of the single-gloss tiers: an English word with more Hungarian
// equivalents than this is too ambiguous to pick one of them by itself.
constexpr std::size_t kMaxHungarianPerGloss = 6;
// How many of a word's first glosses count as its main senses.
constexpr std::size_t kMainSenses = 3;

std::string LastWord(std::string_view h) {
  const std::string core = HungarianCore(h);
  const std::size_t blank = core.rfind(' ');
  return blank == std::string::npos ? core : core.substr(blank + 1);
}

bool IsVerbClass(EoClass c) {
  return c == EoClass::Verb || c == EoClass::TransitiveVerb || c == EoClass::IntransitiveVerb;
}

struct KeyHash {
  std::size_t operator()(const EnglishKey& k) const { return std::hash<std::string>()(k.text) * 2 + k.verb; }
};

}  // namespace

bool ClassesAgree(EoClass eo, std::string_view hungarian, bool hungarianIsVerb) {
  const std::string last = LastWord(hungarian);
  if (IsVerbClass(eo) != hungarianIsVerb && eo != EoClass::Other) return false;
  if (eo == EoClass::TransitiveVerb && EndsWith(last, "ik")) return false;
  if (eo == EoClass::IntransitiveVerb &&
      (EndsWith(last, "ít") || EndsWith(last, "it") || EndsWith(last, "tat") || EndsWith(last, "tet")))
    return false;
  if (eo == EoClass::Adverb) {
    static const char* const endings[] = {"an", "en", "ul", "ül", "lag", "leg", "ként", "ig", "on", "ön",
                                          "ott", "ött", "ett", "ben", "ban", "ból", "ből", "ra", "re",
                                          "ról", "ről", "nál", "nél", "tól", "től", "hoz", "hez", "höz",
                                          "szor", "szer", "ször", "kor", "va", "ve", "ni"};
    bool ok = false;
    for (const char* e : endings) ok = ok || EndsWith(last, e);
    if (!ok) return false;
  }
  if ((eo == EoClass::Noun || eo == EoClass::Adjective) && EndsWith(last, "ik")) return false;
  // Endings that make nouns of actions and qualities: no adjective translates so.
  if (eo == EoClass::Adjective) {
    for (const char* e : {"ás", "és", "ság", "ség", "ály", "ély", "ment", "zat", "zet"})
      if (EndsWith(last, e)) return false;
  }
  // Endings that make adjectives: no noun translates so.
  if (eo == EoClass::Noun) {
    for (const char* e : {"talan", "telen", "tlan", "tlen", "beli", "szerű", "nyi", "ható", "hető"})
      if (EndsWith(last, e)) return false;
  }
  return true;
}

std::vector<PivotPair> Pivot(const std::vector<EsperantoEntry>& esperanto,
                             const std::vector<HungarianPair>& hungarian, PivotStats& stats) {
  // English -> Hungarian words, and each Hungarian word's English meanings.
  std::unordered_map<EnglishKey, std::vector<std::string>, KeyHash> toHungarian;
  std::unordered_map<std::string, std::set<EnglishKey>> meanings;
  for (const HungarianPair& p : hungarian) {
    auto& list = toHungarian[p.english];
    if (std::find(list.begin(), list.end(), p.hungarian) == list.end()) list.push_back(p.hungarian);
    meanings[p.hungarian].insert(p.english);
  }

  std::vector<PivotPair> out;
  for (const EsperantoEntry& e : esperanto) {
    const EoClass cls = ClassOfEsperanto(e.headword);
    const bool verb = IsVerbClass(cls) || (cls == EoClass::Other && e.verbMark);
    // The English keys of this word, each with its sense note and whether the
    // Apertium dictionary gives it too.
    struct Evidence {
      std::string hint;
      bool espdic = false, apertium = false;
      std::size_t rank = 0;  // place among the dictionary's glosses: the first are the main senses
    };
    std::map<EnglishKey, Evidence> keys;
    for (std::size_t i = 0; i < e.glosses.size(); ++i) {
      const Gloss& g = e.glosses[i];
      Evidence& ev = keys[EnglishKey{g.text, verb}];
      if (!ev.espdic) ev.rank = i;
      ev.espdic = true;
      if (!g.hint.empty()) ev.hint = g.hint;
    }
    for (const EnglishKey& k : e.apertium) {
      if (k.verb != verb) continue;
      keys[k].apertium = true;
    }
    // Hungarian candidates with the keys that reach them.
    std::map<std::string, std::vector<EnglishKey>> candidates;
    for (const auto& [key, ev] : keys) {
      const auto it = toHungarian.find(key);
      if (it == toHungarian.end()) continue;
      for (const std::string& h : it->second) candidates[h].push_back(key);
    }
    for (const auto& [h, via] : candidates) {
      ++stats.candidates;
      if (!ClassesAgree(cls, h, verb)) {
        ++stats.dropped["pivot: word classes disagree"];
        continue;
      }
      if (FirstIsUpper(e.headword) != FirstIsUpper(h)) {
        ++stats.dropped["pivot: a proper name on one side only"];
        continue;
      }
      std::optional<Tier> tier;
      const std::set<EnglishKey>& hMeanings = meanings[h];
      if (via.size() >= 2) {
        tier = Tier::Consulted;
      } else {
        const EnglishKey& k = via.front();
        const Evidence& ev = keys[k];
        const std::size_t alternatives = toHungarian[k].size();
        // A Hungarian description of a one-word gloss is an explanation, not an equivalent.
        const bool shortEnough = WordCount(HungarianCore(h)) <= WordCount(k.text);
        const bool mainSense = ev.espdic && ev.rank < kMainSenses;
        if (hMeanings.size() == 1 && ev.hint.empty() && mainSense && alternatives <= kMaxHungarianPerGloss &&
            shortEnough)
          tier = Tier::Specific;
        else if (mainSense && ev.apertium && hMeanings.size() <= 2 && alternatives <= kMaxHungarianPerGloss &&
                 shortEnough)
          tier = Tier::Agreed;
      }
      if (!tier) {
        ++stats.dropped["pivot: weak evidence (one ambiguous gloss)"];
        continue;
      }
      PivotPair p{e.headword, h, *tier, {}};
      for (const EnglishKey& k : via) p.via.push_back(k.text);
      out.push_back(std::move(p));
    }
  }
  return out;
}

}  // namespace wordgen
