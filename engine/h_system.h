// The h-system: how the word table writes the Esperanto letters that the code
// page does not have (ĉ ĝ ĥ ĵ ŝ as ch gh hh jh sh, ŭ as a plain u).
#pragma once

namespace verbanox {

// The h-system spelling of an Esperanto letter with a circumflex or breve, in
// either case ("Ch" for Ĉ), or nullptr for any other character.
constexpr const char* HSystemSpelling(char32_t c) {
  switch (c) {
    case U'\u0108': return "Ch";
    case U'\u0109': return "ch";
    case U'\u011C': return "Gh";
    case U'\u011D': return "gh";
    case U'\u0124': return "Hh";
    case U'\u0125': return "hh";
    case U'\u0134': return "Jh";
    case U'\u0135': return "jh";
    case U'\u015C': return "Sh";
    case U'\u015D': return "sh";
    case U'\u016C': return "U";
    case U'\u016D': return "u";
    default: return nullptr;
  }
}

}  // namespace verbanox
