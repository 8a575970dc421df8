/*
 * Turns raw source files into plain structures for the word generator. File bytes come from
 * ReadWholeFile or, for the gzip-compressed dictd data, ReadGzipFile, and each parser takes a
 * string view of them: ParseDictd splits a dictd dictionary into articles and ParseArticle splits
 * one article into head line and senses, ReadAttPaths lists the paths of an lt-print transducer
 * and ApertiumPairs reduces them to lemmas and tags, and the rest read gettext catalogues,
 * iso-codes JSON, CLDR XML and tab-separated lists. The parsers share no state. Unreadable files
 * and malformed .mo catalogues throw SourceError, while the line-based parsers skip lines they
 * cannot use.
 */
#include "sources.h"

#include <unicode/uchar.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "text.h"

namespace wordgen {

// Binary mode hands the bytes over unchanged, with no newline translation.
std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SourceError("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// gzread fills the 64 KiB buffer repeatedly: a negative count is an error, zero is the end of the
// data.
std::string ReadGzipFile(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (f == nullptr) throw SourceError("cannot open " + path);
  std::string out;
  char buffer[1 << 16];
  for (;;) {
    const int n = gzread(f, buffer, sizeof buffer);
    if (n < 0) {
      // The handle is closed before throwing so that it is released on the error path too.
      gzclose(f);
      throw SourceError("cannot decompress " + path);
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  gzclose(f);
  return out;
}

std::vector<DictArticle> ParseDictd(std::string_view index, std::string_view data) {
  std::vector<DictArticle> articles;
  // Keyed by (offset, length): when several index lines point at the same bytes, only the first
  // line's headword is kept.
  std::set<std::pair<unsigned long long, unsigned long long>> seen;
  std::size_t pos = 0;
  while (pos < index.size()) {
    std::size_t end = index.find('\n', pos);
    if (end == std::string_view::npos) end = index.size();
    const std::string_view line = index.substr(pos, end - pos);
    pos = end + 1;
    const std::vector<std::string> f = Split(line, '\t');
    if (f.size() != 3) continue;
    if (StartsWith(f[0], "00database") || StartsWith(f[0], "00-database")) continue;
    const auto offset = Base64Number(f[1]);
    const auto length = Base64Number(f[2]);
    // A number that does not parse, or a range reaching past the end of the data, drops the line.
    if (!offset || !length || *offset + *length > data.size()) continue;
    if (!seen.insert({*offset, *length}).second) continue;
    articles.push_back({f[0], std::string(data.substr(*offset, *length))});
  }
  return articles;
}

HeadLine ParseHeadLine(std::string_view line) {
  HeadLine h;
  std::string s = Trim(line);
  // "hundo /hˈundo/ <v>" gives mark "v" (the text between " <" and the closing '>') and leaves
  // "hundo /hˈundo/".
  if (!s.empty() && s.back() == '>') {
    const std::size_t open = s.rfind(" <");
    if (open != std::string::npos) {
      h.mark = s.substr(open + 2, s.size() - open - 3);
      s = Trim(s.substr(0, open));
    }
  }
  // The pronunciation between slashes.
  if (s.size() >= 2 && s.back() == '/') {
    // Cuts at the last " /" before the closing slash, so "hundo /hˈundo/" gives "hundo"; without
    // such a blank-slash the slashes stay in the headword.
    const std::size_t open = s.rfind(" /", s.size() - 2);
    if (open != std::string::npos) s = Trim(s.substr(0, open));
  }
  h.headword = s;
  return h;
}

Article ParseArticle(std::string_view text) {
  Article a;
  std::vector<std::string> lines = Split(text, '\n');
  if (lines.empty()) return a;
  a.head = ParseHeadLine(lines[0]);
  std::vector<std::string> joined;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& raw = lines[i];
    const std::string t = Trim(raw);
    if (t.empty()) continue;
    // An indented line joins the line before it; an indented line right after the head line starts
    // a new sense, because nothing has been joined yet.
    if (!raw.empty() && (raw[0] == ' ' || raw[0] == '\t') && !joined.empty()) {
      joined.back() += ' ' + t;
    } else {
      joined.push_back(t);
    }
  }
  for (std::string& s : joined) {
    // "12. gyorsan": drop the sense number.
    std::size_t k = 0;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    // "12. gyorsan" gives k = 2, then '.' and ' ' follow, so "gyorsan" remains; "12." alone or
    // "1.5" keep their digits because the dot-blank test fails.
    if (k > 0 && k + 1 < s.size() && s[k] == '.' && s[k + 1] == ' ') s = s.substr(k + 2);
    s = CollapseSpaces(s);
    if (!s.empty()) a.senses.push_back(s);
  }
  return a;
}

std::vector<TransducerPath> ReadAttPaths(std::string_view att) {
  struct Arc {
    int to;
    std::string in, out;
  };
  std::unordered_map<int, std::vector<Arc>> arcs;
  std::set<int> finals;
  std::size_t pos = 0;
  while (pos < att.size()) {
    std::size_t end = att.find('\n', pos);
    if (end == std::string_view::npos) end = att.size();
    const std::string_view line = att.substr(pos, end - pos);
    pos = end + 1;
    if (line == "--") break;  // later sections are other transducers (proper names)
    std::vector<std::string> f = Split(line, '\t');
    while (!f.empty() && f.back().empty()) f.pop_back();
    // Lines of one or two fields name a final state (with an optional weight); three-field lines
    // fall through to the check below and are skipped.
    if (f.size() <= 2) {
      if (!f.empty() && !f[0].empty()) finals.insert(std::stoi(f[0]));
      continue;
    }
    if (f.size() < 4) continue;
    // Epsilon symbols become empty strings, so appending them to a path adds nothing.
    auto sym = [](const std::string& s) { return s == "ε" || s == "@0@" ? std::string() : s; };
    arcs[std::stoi(f[0])].push_back({std::stoi(f[1]), sym(f[2]), sym(f[3])});
  }
  // States on cycles (Tarjan's strongly connected components, iteratively).
  std::unordered_map<int, int> index, low;
  std::set<int> onStack, cyclic;
  std::vector<int> stack;
  int counter = 0;
  std::vector<int> all;
  for (const auto& [s, list] : arcs) {
    all.push_back(s);
    for (const Arc& a : list) all.push_back(a.to);
  }
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  for (int root : all) {
    if (index.count(root)) continue;
    // Iterative Tarjan: each work entry is a state and the index of its next arc to try, and an
    // index of 0 marks the first visit.
    std::vector<std::pair<int, std::size_t>> work{{root, 0}};
    while (!work.empty()) {
      auto [v, i] = work.back();
      work.pop_back();
      if (i == 0) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        onStack.insert(v);
      }
      const auto it = arcs.find(v);
      static const std::vector<Arc> none;
      const std::vector<Arc>& list = it == arcs.end() ? none : it->second;
      bool descended = false;
      while (i < list.size()) {
        const int w = list[i].to;
        ++i;
        // A self-loop makes its state cyclic even though its component has a single member.
        if (w == v) cyclic.insert(v);
        if (!index.count(w)) {
          work.push_back({v, i});
          work.push_back({w, 0});
          descended = true;
          break;
        }
        if (onStack.count(w)) low[v] = std::min(low[v], index[w]);
      }
      if (descended) continue;
      if (low[v] == index[v]) {
        std::vector<int> component;
        int w;
        do {
          w = stack.back();
          stack.pop_back();
          onStack.erase(w);
          component.push_back(w);
        } while (w != v);
        // Only components of two or more states are cycles; single states were handled by the
        // self-loop test.
        if (component.size() > 1) cyclic.insert(component.begin(), component.end());
      }
      // The parent frame was pushed just before the child, so it is now on top and takes the
      // child's low value.
      if (!work.empty()) {
        const int u = work.back().first;
        low[u] = std::min(low[u], low[v]);
      }
    }
  }
  std::vector<TransducerPath> paths;
  // Depth-first walk that records a path at every final state it reaches, including finals with
  // further arcs. Skipping cyclic states keeps the recursion finite. The in and out buffers are
  // shared and are cut back after each arc.
  std::function<void(int, std::string&, std::string&)> walk = [&](int s, std::string& in, std::string& out) {
    if (finals.count(s)) paths.push_back({in, out});
    const auto it = arcs.find(s);
    if (it == arcs.end()) return;
    for (const Arc& a : it->second) {
      if (cyclic.count(a.to)) continue;
      const std::size_t li = in.size(), lo = out.size();
      in += a.in;
      out += a.out;
      walk(a.to, in, out);
      in.resize(li);
      out.resize(lo);
    }
  };
  const auto start = arcs.find(0);
  if (start != arcs.end()) {
    for (const Arc& a : start->second) {
      if (cyclic.count(a.to) || a.in.empty()) continue;
      // Lower-case words only: capitals and digits start the proper names and the
      // regular expressions (numbers, acronyms).
      const std::u32string first = DecodeUtf8(a.in);
      // Each arc carries one symbol, so a multi-character symbol such as a tag fails the size
      // test, and only a single lower-case code point can open a path.
      if (first.size() != 1 || !u_islower(static_cast<UChar32>(first[0]))) continue;
      std::string in = a.in, out = a.out;
      walk(a.to, in, out);
    }
  }
  return paths;
}

std::vector<ApertiumPair> ApertiumPairs(const std::vector<TransducerPath>& paths) {
  std::vector<ApertiumPair> pairs;
  // "hundo<n>" gives "hundo": the text before the first '<', with '#' removed and blanks
  // collapsed.
  auto lemma = [](const std::string& s) {
    std::string l = s.substr(0, s.find('<'));
    l.erase(std::remove(l.begin(), l.end(), '#'), l.end());
    return CollapseSpaces(l);
  };
  for (const TransducerPath& p : paths) {
    ApertiumPair a{lemma(p.input), lemma(p.output), {}};
    const std::size_t open = p.output.find('<');
    if (open != std::string::npos) {
      const std::size_t close = p.output.find('>', open);
      // Only the first tag of the output is kept: "dog<n><sg>" gives "n".
      if (close != std::string::npos) a.tag = p.output.substr(open + 1, close - open - 1);
    }
    // A path whose input or output lemma is empty is dropped.
    if (!a.esperanto.empty() && !a.english.empty()) pairs.push_back(std::move(a));
  }
  return pairs;
}

std::map<std::string, std::string> ParseMoCatalog(std::string_view mo) {
  std::map<std::string, std::string> catalog;
  // The header holds seven 32-bit words, 28 bytes, before any table.
  if (mo.size() < 28) throw SourceError("not a gettext catalogue");
  auto u32 = [&](std::size_t at, bool little) -> std::uint32_t {
    if (at + 4 > mo.size()) throw SourceError("truncated gettext catalogue");
    const auto* b = reinterpret_cast<const unsigned char*>(mo.data() + at);
    return little ? (b[0] | b[1] << 8 | b[2] << 16 | static_cast<std::uint32_t>(b[3]) << 24)
                  : (b[3] | b[2] << 8 | b[1] << 16 | static_cast<std::uint32_t>(b[0]) << 24);
  };
  bool little;
  // The magic number, read in both byte orders, fixes the byte order of every later read.
  if (u32(0, true) == 0x950412de) little = true;
  else if (u32(0, false) == 0x950412de) little = false;
  else throw SourceError("not a gettext catalogue");
  const std::uint32_t n = u32(8, little), originals = u32(12, little), translations = u32(16, little);
  auto string_at = [&](std::uint32_t table, std::uint32_t i) {
    // Each table entry is 8 bytes, length then offset, and the string must lie inside the file.
    const std::uint32_t len = u32(table + 8 * i, little), off = u32(table + 8 * i + 4, little);
    if (static_cast<std::size_t>(off) + len > mo.size()) throw SourceError("truncated gettext catalogue");
    return std::string(mo.substr(off, len));
  };
  for (std::uint32_t i = 0; i < n; ++i) {
    std::string id = string_at(originals, i);
    // The empty msgid is the catalogue's header entry.
    if (id.empty()) continue;
    std::string str = string_at(translations, i);
    // Plural forms and contexts: keep the first form, drop the context.
    id = id.substr(0, id.find('\0'));
    const std::size_t eot = id.find('\x04');
    if (eot != std::string::npos) id = id.substr(eot + 1);
    str = str.substr(0, str.find('\0'));
    if (!str.empty()) catalog.emplace(id, str);
  }
  return catalog;
}

namespace {
// A JSON string at s[i] == '"'; returns its value, leaves i after it.
std::string JsonString(std::string_view s, std::size_t& i) {
  std::string out;
  ++i;
  while (i < s.size() && s[i] != '"') {
    if (s[i] == '\\' && i + 1 < s.size()) {
      ++i;
      switch (s[i]) {
        case 'n': out.push_back('\n'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
          // With fewer than four hex digits left, the escape adds nothing.
          if (i + 4 >= s.size()) break;
          char32_t cp = static_cast<char32_t>(std::stoul(std::string(s.substr(i + 1, 4)), nullptr, 16));
          i += 4;
          if (cp >= 0xD800 && cp < 0xDC00 && i + 6 < s.size() && s[i + 1] == '\\' && s[i + 2] == 'u') {
            const auto lo = static_cast<char32_t>(std::stoul(std::string(s.substr(i + 3, 4)), nullptr, 16));
            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
            i += 6;
          }
          out += EncodeUtf8(std::u32string(1, cp));
          break;
        }
        default: out.push_back(s[i]);
      }
    } else {
      out.push_back(s[i]);
    }
    ++i;
  }
  // Steps past the closing quote, or past the end when the string is unterminated.
  ++i;
  return out;
}
}  // namespace

std::vector<std::map<std::string, std::string>> ParseIsoJson(std::string_view json) {
  // The lists are one array of flat objects whose values are strings.
  std::vector<std::map<std::string, std::string>> records;
  // Depth 1 is the outer object and depth 2 a record; arrays are not counted, and strings outside
  // records are ignored.
  int depth = 0;
  std::map<std::string, std::string> current;
  std::string key;
  bool expectValue = false;
  for (std::size_t i = 0; i < json.size();) {
    const char c = json[i];
    if (c == '"') {
      std::string s = JsonString(json, i);
      if (depth == 2) {
        // A string after ':' is the value of the last key; any other string at depth 2 is taken as
        // a key.
        if (expectValue) {
          current[key] = s;
          expectValue = false;
        } else {
          key = s;
        }
      }
      continue;
    }
    if (c == '{') {
      ++depth;
      if (depth == 2) current.clear();
    } else if (c == '}') {
      if (depth == 2) records.push_back(current);
      --depth;
    } else if (c == ':' && depth == 2) {
      expectValue = true;
    }
    ++i;
  }
  return records;
}

std::string_view XmlElement(std::string_view xml, std::string_view openTag) {
  const std::size_t start = xml.find(openTag);
  if (start == std::string_view::npos) return {};
  // The element name runs from after '<' to the first blank or '>': "<calendar type=...>" gives
  // "calendar". Without a closing tag, the rest of the text is returned.
  const std::string name(openTag.substr(1, openTag.find_first_of(" >") - 1));
  const std::size_t end = xml.find("</" + name + ">", start);
  return xml.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::map<std::string, std::string> ParseCldrNames(std::string_view xml, std::string_view tag,
                                                  std::string_view within) {
  // Narrows the search to the `within` element, which is empty when that element is missing.
  if (!within.empty()) xml = XmlElement(xml, within);
  std::map<std::string, std::string> names;
  const std::string open = "<" + std::string(tag) + " ";
  const std::string close = "</" + std::string(tag) + ">";
  std::size_t pos = 0;
  while ((pos = xml.find(open, pos)) != std::string_view::npos) {
    const std::size_t gt = xml.find('>', pos);
    const std::size_t end = xml.find(close, gt);
    if (gt == std::string_view::npos || end == std::string_view::npos) break;
    const std::string_view attrs = xml.substr(pos, gt - pos);
    pos = end;
    // Elements with an alt attribute are skipped, and so are elements whose start tag ends in '/'.
    if (attrs.find(" alt=") != std::string_view::npos || attrs.back() == '/') continue;
    const std::size_t t = attrs.find("type=\"");
    if (t == std::string_view::npos) continue;
    const std::size_t q = attrs.find('"', t + 6);
    // The type value lies between the quote after `type=` and the next quote.
    const std::string type(attrs.substr(t + 6, q - t - 6));
    std::string text(xml.substr(gt + 1, end - gt - 1));
    // The few entities CLDR uses.
    for (auto [from, to] : {std::pair{"&amp;", "&"}, {"&apos;", "'"}, {"&quot;", "\""}}) {
      std::size_t at;
      while ((at = text.find(from)) != std::string::npos) text.replace(at, std::string_view(from).size(), to);
    }
    // When a type occurs twice, the first text is kept.
    names.emplace(type, text);
  }
  return names;
}

std::vector<std::vector<std::string>> ParseTsv(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  for (std::string line : Split(text, '\n')) {
    // A trailing carriage return is removed so that lists with CRLF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    rows.push_back(Split(line, '\t'));
  }
  return rows;
}

}  // namespace wordgen
