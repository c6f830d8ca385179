#include "engine/core/named_enum.h"

#include "engine/core/text.h"

std::vector<Enumerator> ParseEnumerators(std::string_view text) {
  std::vector<Enumerator> enumerators;
  int next = 0;
  for (const std::string_view declaration : Split(text, ",")) {
    if (Trim(declaration).empty()) continue;
    const auto sides = Split(declaration, "=");
    if (sides.size() > 1) next = ParseInt(Trim(sides[1])).value();
    enumerators.push_back({Trim(sides[0]), next++});
  }
  return enumerators;
}
