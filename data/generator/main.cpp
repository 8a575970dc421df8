// word_table_gen: builds the dictionary's word table from the installed
// word-list sources and writes it as C++ constant data.
//
//   word_table_gen --out DIR --espdic PREFIX --eng-hun PREFIX --hun-eng PREFIX
//                  --apertium-att FILE --iso-json DIR --iso-locale DIR --cldr DIR
//                  --core DIR --vocabulary DIR --review DIR
//
// A dictd PREFIX names PREFIX.index and PREFIX.dict.dz.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cp1250.h"
#include "pivot.h"
#include "sources.h"
#include "table.h"
#include "text.h"

namespace fs = std::filesystem;
using namespace wordgen;

namespace {

// Reason-to-count tallies that the readers and main add to and GenerateReport receives at the end;
// most lines increment, a few assign totals outright.
std::map<std::string, std::size_t> g_counts;  // extra report lines: reason -> count

// Compares the whole existing file byte for byte with the new content and writes only on a
// difference; a file that is missing or unreadable fails the open and is written.
void WriteIfChanged(const fs::path& path, const std::string& content) {
  // Unchanged outputs keep their time stamps, so nothing downstream rebuilds.
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::ostringstream old;
    old << in.rdbuf();
    if (old.str() == content) return;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // Truncating replaces the old file wholly, so a shorter new content leaves no stale tail.
  out << content;
  // A stream that failed to open or to write tests false here, so either failure throws.
  if (!out) throw SourceError("cannot write " + path.string());
}

// The index is read as plain text and the data through gzip, then both go to ParseDictd together.
std::vector<DictArticle> ReadDictd(const std::string& prefix) {
  const std::string index = ReadWholeFile(prefix + ".index");
  const std::string data = ReadGzipFile(prefix + ".dict.dz");
  return ParseDictd(index, data);
}

// ---- Esperanto-English ----
std::vector<EsperantoEntry> ReadEsperanto(const std::string& espdic, const std::string& att) {
  // Keyed by headword, so several articles for one head merge into one entry, and the output comes
  // out in headword order.
  std::map<std::string, EsperantoEntry> byHead;
  // Only the first article's joined senses are kept per head; IsInflectedForm reads them below.
  std::map<std::string, std::string> firstGloss;
  for (const DictArticle& a : ReadDictd(espdic)) {
    const Article art = ParseArticle(a.text);
    const std::string& head = art.head.headword;
    if (head.empty()) continue;
    std::string list;
    // Senses joined with ", ", e.g. senses "dog" and "hound" give "dog, hound", which SplitGlosses
    // then splits again.
    for (const std::string& s : art.senses) list += (list.empty() ? "" : ", ") + s;
    EsperantoEntry& e = byHead[head];
    e.headword = head;
    // Sticky: once any article for the head carries the mark "v", the entry stays a verb.
    e.verbMark = e.verbMark || art.head.mark == "v";
    if (!firstGloss.count(head)) firstGloss[head] = list;
    for (Gloss& g : SplitGlosses(list)) {
      // A gloss counts as a duplicate only when both text and hint match; the linear search is
      // fine for the few glosses a head has.
      const bool dup = std::any_of(e.glosses.begin(), e.glosses.end(),
                                   [&](const Gloss& x) { return x.text == g.text && x.hint == g.hint; });
      if (!dup) e.glosses.push_back(std::move(g));
    }
  }
  for (const ApertiumPair& p : ApertiumPairs(ReadAttPaths(ReadWholeFile(att)))) {
    // These Apertium tags mark the English side as a verb in the key.
    const bool verb = p.tag == "vblex" || p.tag == "vbser" || p.tag == "vaux" || p.tag == "vbmod" ||
                      p.tag == "vbhaver" || p.tag == "vbdo";
    EsperantoEntry& e = byHead[p.esperanto];
    // Apertium may name heads the dictd source lacks; operator[] created an empty entry, so the
    // headword is filled and counted.
    if (e.headword.empty()) {
      e.headword = p.esperanto;
      ++g_counts["Esperanto headwords only in Apertium (kept)"];
    }
    // English is lower-cased so keys compare without regard to case; the set drops repeats.
    e.apertium.insert(EnglishKey{LowerUtf8(p.english), verb});
  }
  std::vector<EsperantoEntry> out;
  for (auto& [head, e] : byHead) {
    // A leading or trailing hyphen marks a prefix or suffix such as "mal-", which is left out.
    if (head.front() == '-' || head.back() == '-') {
      ++g_counts["Esperanto: affix, not a word"];
      continue;
    }
    // Apertium-only heads have no first gloss, so operator[] supplies an empty one; the predicate
    // still finds entries already moved out, because moving leaves their keys in byHead.
    if (IsInflectedForm(head, firstGloss[head], [&](const std::string& b) { return byHead.count(b) > 0; })) {
      ++g_counts["Esperanto: plain inflected form of a listed word"];
      continue;
    }
    out.push_back(std::move(e));
  }
  return out;
}

// ---- English <-> Hungarian ----
std::vector<HungarianPair> ReadHungarian(const std::string& engHun, const std::string& hunEng) {
  // A set, so a pair given by both directions collapses to one, ordered by Hungarian then English.
  std::set<std::pair<std::string, std::string>> raw;  // hungarian, english
  for (const DictArticle& a : ReadDictd(engHun)) {
    const Article art = ParseArticle(a.text);
    for (const std::string& h : art.senses) {
      // In eng-hun the senses are Hungarian; only this side gets its accents repaired.
      raw.insert({RepairHungarianAccents(h), art.head.headword});
    }
  }
  // The set size before hun-eng is added lets the count below be the pairs hun-eng alone
  // contributes.
  const std::size_t afterEngHun = raw.size();
  for (const DictArticle& a : ReadDictd(hunEng)) {
    const Article art = ParseArticle(a.text);
    for (const std::string& e : art.senses) {
      // hun-eng is the other way round: the headword is Hungarian and the senses are English.
      raw.insert({art.head.headword, e});
    }
  }
  g_counts["English-Hungarian pairs found only in hun-eng (info)"] = raw.size() - afterEngHun;
  std::vector<HungarianPair> out;
  std::set<std::pair<std::string, EnglishKey>> seen;
  for (const auto& [h, e] : raw) {
    // Spaces are collapsed before the usability test and the duplicate check, so spacing variants
    // meet.
    const std::string hu = CollapseSpaces(h);
    if (!IsUsableHungarian(hu)) {
      ++g_counts["English-Hungarian: Hungarian side unusable (placeholder, prefix form, sentence, description)"];
      continue;
    }
    EnglishKey key = NormalizeEnglishHeadword(e);
    if (key.text.empty()) continue;
    // Normalising can turn distinct raw pairs into the same Hungarian and key, so this second set
    // keeps only the first.
    if (seen.insert({hu, key}).second) out.push_back({hu, key});
  }
  return out;
}

// ---- our own lists ----
struct CoreEntry {
  std::string esperanto, hungarian;
};

// Reviewed lists of our own (the core vocabulary, the translated vocabulary):
// only the lines that a second reader passed or corrected go in.
std::vector<CoreEntry> ReadReviewedList(const std::string& dir, const std::string& label) {
  // A missing folder yields no files, so that list simply adds nothing.
  std::vector<fs::path> files;
  if (fs::is_directory(dir))
    for (const auto& f : fs::directory_iterator(dir))
      if (f.path().extension() == ".tsv") files.push_back(f.path());
  // Sorting fixes the order of rows across file systems, so the output does not depend on
  // directory order.
  std::sort(files.begin(), files.end());
  std::vector<CoreEntry> out;
  for (const fs::path& f : files) {
    for (const std::vector<std::string>& row : ParseTsv(ReadWholeFile(f.string()))) {
      // The fourth column holds the review; a shorter row reads as not yet reviewed.
      const std::string review = row.size() >= 4 ? Trim(row[3]) : std::string();
      // Only verdicts beginning "ok" or "corrected" pass; anything else is counted as rejected.
      if (!StartsWith(review, "ok") && !StartsWith(review, "corrected")) {
        ++g_counts[label + (review.empty() ? ": not yet reviewed" : ": rejected in review")];
        continue;
      }
      // A nonempty review needs four columns, so indexing columns 0 and 1 is in range here.
      const std::string eo = Trim(row[0]), hu = Trim(row[1]);
      if (eo.empty() || hu.empty()) {
        ++g_counts[label + ": empty column"];
        continue;
      }
      out.push_back({eo, hu});
    }
  }
  return out;
}

// Verdicts of the pivot's review: every .tsv file of the folder, lines
// hungarian, esperanto, verdict[, note]. A later file's verdict wins.
std::map<std::pair<std::string, std::string>, std::string> ReadPivotReview(const std::string& dir) {
  std::vector<fs::path> files;
  if (fs::is_directory(dir))
    for (const auto& f : fs::directory_iterator(dir))
      if (f.path().extension() == ".tsv") files.push_back(f.path());
  // Files are read in sorted name order, and a later verdict for the same pair overwrites an
  // earlier one.
  std::sort(files.begin(), files.end());
  std::map<std::pair<std::string, std::string>, std::string> out;
  for (const fs::path& f : files) {
    for (const std::vector<std::string>& row : ParseTsv(ReadWholeFile(f.string()))) {
      // Rows without a verdict column are skipped without being counted.
      if (row.size() < 3) continue;
      const std::string verdict = Trim(row[2]);
      // Accepted verdicts: exactly "ok" or "wrong", or any text starting "better:".
      if (verdict != "ok" && verdict != "wrong" && !StartsWith(verdict, "better:")) {
        ++g_counts["pivot review: unreadable verdict"];
        continue;
      }
      // Keys are trimmed, so they match the pivot's pairs even when the file has stray blanks.
      out[{Trim(row[0]), Trim(row[1])}] = verdict;
    }
  }
  return out;
}

// ---- iso-codes and CLDR ----
struct Catalogues {
  std::map<std::string, std::string> eo, hu;
};

// Loads one domain's Esperanto and Hungarian catalogues; the English name in each iso record is
// the key into both.
Catalogues ReadCatalogues(const std::string& localeDir, const std::string& domain) {
  return {ParseMoCatalog(ReadWholeFile(localeDir + "/eo/LC_MESSAGES/" + domain + ".mo")),
          ParseMoCatalog(ReadWholeFile(localeDir + "/hu/LC_MESSAGES/" + domain + ".mo"))};
}

// Text before the first ';', trimmed, or the whole string when there is none; e.g. "Spanish;
// Castilian" gives "Spanish".
std::string FirstName(const std::string& names) { return Trim(names.substr(0, names.find(';'))); }

// Returns an empty string for a missing key; every caller treats empty as absent.
std::string Lookup(const std::map<std::string, std::string>& m, const std::string& key) {
  const auto it = m.find(key);
  return it == m.end() ? std::string() : it->second;
}

// A deterministic generator for the review sample (the standard library's
// distributions differ between implementations).
struct SplitMix {
  std::uint64_t state;
  // Adds a fixed step to the state and mixes it, so one seed always gives one sequence on every
  // platform.
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> opt;
  // Arguments are read as key-value pairs; a lone trailing argument is ignored and a repeated key
  // keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) opt[argv[i]] = argv[i + 1];
  for (const char* need : {"--out", "--espdic", "--eng-hun", "--hun-eng", "--apertium-att", "--iso-json",
                           "--iso-locale", "--cldr", "--core", "--vocabulary", "--review"}) {
    // Every option is required, so a missing one ends the run with status 2 before any source is
    // read.
    if (!opt.count(need)) {
      std::cerr << "word_table_gen: missing option " << need << "\n";
      return 2;
    }
  }
  // Any standard exception from a reader or writer ends the run with its message and status 1.
  try {
    // Core vocabulary first: it outranks every other source.
    const std::vector<CoreEntry> core = ReadReviewedList(opt["--core"], "core");
    std::set<std::string> coreHeads;
    // coreHeads later keeps pivot candidates away from any headword the core already covers.
    for (const CoreEntry& c : core) coreHeads.insert(c.esperanto);

    std::vector<SourcePair> bilingual, esperantoOnly;
    // Pairs are Hungarian first, then Esperanto, source and tier; bilingual collects core,
    // vocabulary, iso-codes, CLDR and pivot in that order.
    for (const CoreEntry& c : core) bilingual.push_back({c.hungarian, c.esperanto, "core", "core"});
    // Our translations of further headwords, written from the sources' English
    // glosses and checked by a second reader.
    for (const CoreEntry& c : ReadReviewedList(opt["--vocabulary"], "vocabulary"))
      bilingual.push_back({c.hungarian, c.esperanto, "vocabulary", "translated"});

    // Direct pairs: countries, languages and currencies of iso-codes.
    const std::string isoJson = opt["--iso-json"], locale = opt["--iso-locale"];
    const Catalogues countries = ReadCatalogues(locale, "iso_3166-1");
    const Catalogues languages = ReadCatalogues(locale, "iso_639-2");
    const Catalogues currencies = ReadCatalogues(locale, "iso_4217");
    const auto countryRecords = ParseIsoJson(ReadWholeFile(isoJson + "/iso_3166-1.json"));
    const auto languageRecords = ParseIsoJson(ReadWholeFile(isoJson + "/iso_639-2.json"));
    const auto currencyRecords = ParseIsoJson(ReadWholeFile(isoJson + "/iso_4217.json"));
    // Drops and counts a pair with either side empty; otherwise stores it with the Esperanto
    // turned into the h-system.
    auto direct = [&](const std::string& hu, const std::string& eo, const char* source) {
      if (hu.empty() || eo.empty()) {
        ++g_counts[std::string(source) + ": no Esperanto or no Hungarian name"];
        return;
      }
      bilingual.push_back({hu, ToHSystem(eo), source, "direct"});
    };
    for (const auto& r : countryRecords) {
      const std::string name = Lookup(r, "name");
      const std::string eo = Lookup(countries.eo, name), hu = Lookup(countries.hu, name);
      direct(hu, eo, "iso-codes");
      // The common name ("Bolivia" beside "Bolivia, Plurinational State of").
      const std::string common = Lookup(r, "common_name");
      // Both translations are checked first, so a common name with no translation is skipped
      // quietly instead of counted as missing.
      if (!common.empty()) {
        const std::string ceo = Lookup(countries.eo, common), chu = Lookup(countries.hu, common);
        if (!ceo.empty() && !chu.empty()) direct(chu, ceo, "iso-codes");
      }
      const std::string code = Lookup(r, "alpha_2");
      // The code entry has a single blank on the Hungarian side; e.g. alpha_2 "DE" gives "DE
      // (landokodo)>" followed by the h-system name.
      if (!code.empty() && !eo.empty())
        esperantoOnly.push_back({" ", code + " (landokodo)>" + ToHSystem(eo), "iso-codes", "esperanto-only"});
      else if (!code.empty())
        ++g_counts["iso-codes: country code without an Esperanto name"];
    }
    for (const auto& r : languageRecords) {
      const std::string name = Lookup(r, "name");
      // Only the Esperanto name gets its first letter lowered; the Hungarian one stays as the
      // catalogue gives it.
      const std::string eo = LowerFirstUtf8(FirstName(Lookup(languages.eo, name)));
      const std::string hu = FirstName(Lookup(languages.hu, name));
      // Qualified names ("Provençal, Old (to 1500)") are descriptions, not names.
      if (name.find(',') != std::string::npos || name.find('(') != std::string::npos) {
        ++g_counts["iso-codes: qualified language name left out"];
        continue;
      }
      direct(hu, eo, "iso-codes");
      const std::string code = Lookup(r, "alpha_2");
      if (!code.empty() && !eo.empty())
        esperantoOnly.push_back({" ", code + " (lingvokodo)>" + ToHSystem(eo), "iso-codes", "esperanto-only"});
      else if (!code.empty())
        ++g_counts["iso-codes: language code without an Esperanto name"];
    }
    for (const auto& r : currencyRecords) {
      const std::string name = Lookup(r, "name");
      const std::string hu = Lookup(currencies.hu, name), eo = Lookup(currencies.eo, name);
      // Units of account and reserved codes are described, not named.
      if (hu.find_first_of("0123456789(") != std::string::npos || WordCount(hu) > 4 ||
          eo.find_first_of("0123456789(") != std::string::npos) {
        ++g_counts["iso-codes: currency described rather than named, left out"];
        continue;
      }
      direct(hu, eo, "iso-codes");
    }
    // CLDR: months, days, languages and territories.
    const std::string eoXml = ReadWholeFile(opt["--cldr"] + "/eo.xml");
    const std::string huXml = ReadWholeFile(opt["--cldr"] + "/hu.xml");
    // Walks the Esperanto names, keeps the types that keep accepts and that Hungarian also names,
    // and lowers the Esperanto first letter on request.
    auto cldr = [&](const std::map<std::string, std::string>& eo, const std::map<std::string, std::string>& hu,
                    bool lowerEsperanto, auto&& keep) {
      for (const auto& [type, eoName] : eo) {
        if (!keep(type)) continue;
        const auto h = hu.find(type);
        if (h == hu.end()) continue;
        direct(h->second, lowerEsperanto ? LowerFirstUtf8(eoName) : eoName, "cldr");
      }
    };
    const std::string_view eoGregorian = XmlElement(eoXml, "<calendar type=\"gregorian\">");
    const std::string_view huGregorian = XmlElement(huXml, "<calendar type=\"gregorian\">");
    // Narrows the calendar to the format context, then to its wide width, then reads the named
    // tags.
    auto wide = [](std::string_view cal, const char* ctx, const char* width, const char* tag) {
      return ParseCldrNames(XmlElement(XmlElement(cal, ctx), width), tag);
    };
    auto any = [](const std::string&) { return true; };
    cldr(wide(eoGregorian, "<monthContext type=\"format\">", "<monthWidth type=\"wide\">", "month"),
         wide(huGregorian, "<monthContext type=\"format\">", "<monthWidth type=\"wide\">", "month"), false, any);
    cldr(wide(eoGregorian, "<dayContext type=\"format\">", "<dayWidth type=\"wide\">", "day"),
         wide(huGregorian, "<dayContext type=\"format\">", "<dayWidth type=\"wide\">", "day"), false, any);
    // Language types containing an underscore are skipped, so only plain language types remain.
    cldr(ParseCldrNames(eoXml, "language", "<languages>"), ParseCldrNames(huXml, "language", "<languages>"), true,
         [](const std::string& t) { return t.find('_') == std::string::npos; });
    cldr(ParseCldrNames(eoXml, "territory", "<territories>"),
         ParseCldrNames(huXml, "territory", "<territories>"), false,
         [](const std::string& t) { return t.size() == 2 && t[0] >= 'A' && t[0] <= 'Z'; });

    // The pivot.
    const std::vector<EsperantoEntry> esperanto = ReadEsperanto(opt["--espdic"], opt["--apertium-att"]);
    const std::vector<HungarianPair> hungarian = ReadHungarian(opt["--eng-hun"], opt["--hun-eng"]);
    PivotStats stats;
    // Pivot fills stats with its drop reasons and its candidate count, merged into the report
    // below.
    const std::vector<PivotPair> pivot = Pivot(esperanto, hungarian, stats);

    // The review of the pivot: every candidate judged by a reader, one verdict a
    // line: ok, wrong, or better:<Hungarian> for a right sense with a better word.
    const std::map<std::pair<std::string, std::string>, std::string> verdicts = ReadPivotReview(opt["--review"]);

    // Glosses of each headword, for the readers of the candidate list.
    std::map<std::string, std::string> glossesOf;
    for (const EsperantoEntry& e : esperanto) {
      std::string list;
      for (const Gloss& g : e.glosses) {
        // The cap is tested before each append, so the list can pass 160 characters by one last
        // gloss.
        if (list.size() > 160) break;
        list += (list.empty() ? "" : "; ") + g.text + (g.hint.empty() ? "" : " [" + g.hint + "]");
      }
      // Keyed by the h-system headword, the same form the candidate loop looks up.
      glossesOf[ToHSystem(e.headword)] = list;
    }

    // A core headword takes no pivot candidates: the reviewed core gives its
    // senses, and a pivot word beside them would bring back the noise that the
    // core replaces. Unreviewed candidates of the two strong tiers go in; those
    // of the single-gloss "specific" tier (about two in three right in a
    // sample) only once a reader has passed them.
    std::vector<SourcePair> pivotPairs;
    std::ostringstream candidates;
    candidates << "# hungarian\tesperanto\ttier\tvia English\tEsperanto glosses\n";
    // One pass over the pivot per tier, so the candidate file and pivotPairs come out grouped by
    // tier in this order.
    for (Tier t : {Tier::Consulted, Tier::Agreed, Tier::Specific}) {
      for (const PivotPair& p : pivot) {
        if (p.tier != t) continue;
        const std::string eo = ToHSystem(p.esperanto);
        // Skipped before anything is written, so core headwords never appear in the candidate file
        // either.
        if (coreHeads.count(eo)) {
          ++g_counts["pivot: headword covered by the core vocabulary"];
          continue;
        }
        // Written before the verdict check, so the file lists every candidate, including those
        // later held back or judged wrong.
        candidates << p.hungarian << '\t' << eo << '\t' << TierName(t) << '\t';
        for (std::size_t i = 0; i < p.via.size(); ++i) candidates << (i ? ", " : "") << p.via[i];
        candidates << '\t' << glossesOf[eo] << '\n';

        std::string hu = p.hungarian;
        // The lookup uses the h-system Esperanto, so review files must give the Esperanto column
        // in that form.
        const auto v = verdicts.find({hu, eo});
        if (v == verdicts.end()) {
          // Unreviewed candidates of the two stronger tiers go in; a Specific one waits for a
          // verdict.
          if (t == Tier::Specific) {
            ++g_counts["pivot: weak tier (pivot-specific) not yet reviewed, held back"];
            continue;
          }
          ++g_counts["pivot: not yet reviewed (info)"];
        } else if (v->second == "wrong") {
          ++g_counts["pivot: judged wrong in review"];
          continue;
        } else if (StartsWith(v->second, "better:")) {
          // Skips the seven characters of "better:" and trims, e.g. "better: kutya" gives "kutya".
          hu = Trim(v->second.substr(7));
          ++g_counts["pivot: Hungarian word bettered in review (info)"];
        } else {
          ++g_counts["pivot: passed in review (info)"];
        }
        pivotPairs.push_back({hu, eo, "pivot", TierName(t)});
      }
    }
    bilingual.insert(bilingual.end(), pivotPairs.begin(), pivotPairs.end());
    // Pivot's drop reasons are added to any counts already under the same reason.
    for (const auto& [reason, n] : stats.dropped) g_counts[reason] += n;
    g_counts["pivot: candidates considered (info)"] = stats.candidates;

    const BuiltTable table = BuildTable(esperantoOnly, bilingual);
    const fs::path out = opt["--out"];
    fs::create_directories(out);
    // Each output goes through WriteIfChanged, so an unchanged table leaves its files untouched.
    WriteIfChanged(out / "word_table_size.h", GenerateSizeHeader(table));
    WriteIfChanged(out / "word_table_data.cpp", GenerateSource(table, "word_table_gen"));
    WriteIfChanged(out / "word_table.tsv", GenerateTsv(table));
    WriteIfChanged(out / "word_table_report.txt", GenerateReport(table, g_counts));

    // A fixed random sample of the pivot's pairs for judging its precision.
    std::vector<const TablePair*> pool;
    // Pointers into table.bilingual stay valid because the table is const and lives to the end of
    // this block.
    for (const TablePair& p : table.bilingual)
      if (p.source == "pivot") pool.push_back(&p);
    // A fixed seed gives the same sample each run as long as the table is unchanged.
    SplitMix rng{20240607};
    std::ostringstream sample;
    sample << "# hungarian\tesperanto\ttier\n";
    for (std::size_t i = 0; i < 100 && i < pool.size(); ++i) {
      // Partial shuffle: j is drawn from i up to the end, so the first picks are distinct; e.g.
      // 250 pairs give 250 choices, then 249.
      const std::size_t j = i + static_cast<std::size_t>(rng.Next() % (pool.size() - i));
      std::swap(pool[i], pool[j]);
      // Table text is Windows-1250, so the sample is converted to UTF-8 for its readers.
      sample << verbanox::cp1250::ToUtf8(pool[i]->hungarian) << '\t' << verbanox::cp1250::ToUtf8(pool[i]->esperanto)
             << '\t' << pool[i]->tier << '\n';
    }
    WriteIfChanged(out / "pivot_sample.tsv", sample.str());
    WriteIfChanged(out / "pivot_candidates.tsv", candidates.str());
  } catch (const std::exception& e) {
    std::cerr << "word_table_gen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
