// The query box's text as the word table spells it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace verbanox {

// Converts what the user typed into the table's Windows-1250 text. The text is
// first composed (NFC), so a letter typed with a combining accent counts as the
// precomposed letter; then the Esperanto letters that the code page lacks are
// written the way the table writes them (ĉ ĝ ĥ ĵ ŝ as ch gh hh jh sh, ŭ as u, a
// capital giving a capital first letter). Nothing else is changed: no trimming,
// no case folding. Returns nothing when any other character has no place in the
// code page; such a query must match nothing rather than turn into "?".
std::optional<std::string> QueryFromTyped(std::u16string_view typed);

}  // namespace verbanox
