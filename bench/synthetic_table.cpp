#include "synthetic_table.h"

#include <array>
#include <cstdint>

namespace bench {
namespace {

// splitmix64: the same numbers on every platform, unlike the standard
// distributions, so every machine benchmarks the same table.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }
  bool Chance(unsigned percent) { return Below(100) < percent; }
  // Skewed towards the front of a list, as word frequencies are.
  std::size_t Skewed(std::size_t n) {
    const std::size_t a = Below(n), b = Below(n);
    return a < b ? a : b;
  }

 private:
  std::uint64_t state_;
};

// Esperanto in the h-system (ch, gh, hh, jh, sh, u for the letters with
// diacritics), as the table stores it.
constexpr std::array<const char*, 96> kEoRoots = {
    "hund",   "kat",    "dom",  "libr",   "skrib",   "leg",    "parol",   "mangh", "trink",
    "dorm",   "ir",     "ven",  "labor",  "lern",    "instru", "bel",     "bon",   "grand",
    "mal",    "long",   "akv",  "fajr",   "ter",     "arb",    "flor",    "herb",  "gharden",
    "cheval", "bov",    "ship", "vetur",  "flug",    "nag",    "kur",     "salt",  "kant",
    "danc",   "lud",    "sci",  "pens",   "vid",     "aud",    "send",    "port",  "tir",
    "pus",    "kresk",  "viv",  "mort",   "nask",    "hom",    "vir",     "infan", "patr",
    "frat",   "amik",   "urb",  "vilagh", "mont",    "river",  "lag",     "mar",   "chiel",
    "sun",    "lun",    "stel", "nub",    "pluv",    "neg",    "vent",    "temp",  "jar",
    "monat",  "semajn", "tag",  "nokt",   "hor",     "minut",  "jhurnal", "gazet", "lingv",
    "vort",   "fraz",   "nom",  "demand", "respond", "far",    "dir",     "don",   "pren",
    "ruz",    "sagh",   "fort", "febl",   "rapid",   "sekv"};
constexpr std::array<const char*, 14> kEoSuffixes = {"",    "",   "",   "",   "ej", "ist", "ig",
                                                     "igh", "ul", "et", "eg", "ar", "an",  "in"};
constexpr std::array<const char*, 10> kEoEndings = {"o",  "o",  "a",  "i",  "e",
                                                    "oj", "aj", "on", "as", "is"};
constexpr std::array<const char*, 14> kEoSmall = {"la",  "de", "al",  "en",  "por", "kun", "pri",
                                                  "sur", "el", "per", "tre", "ne",  "pli", "kaj"};

// Hungarian, bytes of Windows-1250: á E1, é E9, í ED, ó F3, ö F6, ő F5, ú FA,
// ü FC, ű FB.
constexpr std::array<const char*, 72> kHuRoots = {
    "kuty",     "h\xE1z",   "v\xEDz",    "keny\xE9r",  "sz\xE9p",  "j\xF3",     "nagy",
    "kics",     "f\xF6ld",  "erd\xF5",   "f\xFB",      "t\xFBz",   "k\xF5",     "k\xF6nyv",
    "\xEDr",    "olvas",    "besz\xE9l", "ember",      "id\xF5",   "munk",      "fej",
    "k\xE9z",   "szem",     "sz\xE1j",   "\xFAt",      "v\xE1ros", "falu",      "hegy",
    "foly\xF3", "t\xF3",    "\xE9g",     "nap",        "hold",     "csillag",   "fel\xFCl",
    "ker\xEDt", "tan\xEDt", "tanul",     "dolg",       "j\xE1t",   "fut",       "\xFAsz",
    "rep\xFCl", "l\xE1t",   "hall",      "gondol",     "tud",      "mond",      "k\xE9r",
    "ad",       "vesz",     "visz",      "hoz",        "\xE9l",    "hal",       "sz\xFClet",
    "gyerek",   "any",      "apa",       "testv\xE9r", "bar\xE1t", "orsz\xE1g", "tenger",
    "foly",     "felh\xF5", "es\xF5",    "sz\xE9l",    "h\xF3",    "\xE9v",     "h\xF3nap",
    "h\xE9t",   "\xE9jjel"};
constexpr std::array<const char*, 24> kHuSuffixes = {
    "",       "",   "",      "a",     "ni",    "\xE1s", "\xE9s", "s\xE1g",
    "s\xE9g", "os", "es",    "\xF6s", "\xE1l", "\xE9l", "talan", "telen",
    "\xEDt",  "ul", "\xFCl", "ka",    "ke",    "i",     "\xF3",  "\xF5"};
constexpr std::array<const char*, 12> kHuSmall = {"a",  "az", "\xE9s", "nem", "meg", "el",
                                                  "ki", "be", "fel",   "le",  "egy", "valami"};
constexpr std::array<const char*, 6> kHuMarks = {" [\xE1tv]",         " [mat]",    " [biol]",
                                                 " (kuty\xE1r\xF3l)", " [n\xF6v]", " [fiz]"};

void Capitalise(std::string& word) {
  // ASCII only; the accented capitals come in through the texts that start with
  // an accented vowel as they are, which is fine for a benchmark.
  if (!word.empty() && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 32);
}

std::string EoWord(Random& r) {
  std::string w;
  if (r.Chance(8)) w += "mal";
  w += kEoRoots[r.Skewed(kEoRoots.size())];
  w += kEoSuffixes[r.Below(kEoSuffixes.size())];
  w += kEoEndings[r.Below(kEoEndings.size())];
  return w;
}

std::string HuWord(Random& r) {
  std::string w = kHuRoots[r.Skewed(kHuRoots.size())];
  w += kHuSuffixes[r.Below(kHuSuffixes.size())];
  if (r.Chance(25)) w += kHuSuffixes[r.Below(kHuSuffixes.size())];
  return w;
}

std::string EoText(Random& r, std::size_t k) {
  // A handful of pairs carry the rare word the benchmarks search for.
  if (k % 9973 == 4242) return "shtrumpo";
  std::string t = EoWord(r);
  const std::size_t words = r.Chance(58) ? 1 : 2 + r.Below(2);
  for (std::size_t i = 1; i < words; ++i) {
    t += r.Chance(70) ? " " : (r.Chance(50) ? ", " : "-");
    if (r.Chance(30)) t += std::string(kEoSmall[r.Below(kEoSmall.size())]) + " ";
    t += EoWord(r);
  }
  if (r.Chance(5)) t += "!";
  if (r.Chance(4)) t = "(" + t + ")";
  if (r.Chance(10)) Capitalise(t);
  return t;
}

std::string HuText(Random& r, std::size_t k) {
  if (k % 9973 == 4242) return "harisnya";
  std::string t = HuWord(r);
  const std::size_t words = 1 + r.Below(4);
  for (std::size_t i = 1; i < words; ++i) {
    t += r.Chance(80) ? " " : ", ";
    if (r.Chance(40)) t += std::string(kHuSmall[r.Below(kHuSmall.size())]) + " ";
    t += HuWord(r);
  }
  if (r.Chance(12)) t += kHuMarks[r.Below(kHuMarks.size())];
  if (r.Chance(10)) Capitalise(t);
  return t;
}

}  // namespace

std::vector<std::string> MakeSyntheticCells(std::size_t pairs, unsigned long long seed) {
  Random r(seed);
  std::vector<std::string> cells;
  cells.reserve(2 * pairs);
  for (std::size_t k = 0; k < pairs; ++k) {
    // The real table opens with pairs whose Hungarian text is one blank.
    cells.push_back(k < 1810 ? std::string(" ") : HuText(r, k));
    cells.push_back(r.Chance(2) ? std::string() : EoText(r, k));
  }
  return cells;
}

}  // namespace bench
