// Tests write their fixtures in UTF-8; the engine works on Windows-1250 bytes.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "cp1250.h"

inline std::string W(std::string_view utf8) {
  auto text = verbanox::cp1250::FromUtf8(utf8);
  if (!text) throw std::invalid_argument("not representable in Windows-1250");
  return *text;
}
