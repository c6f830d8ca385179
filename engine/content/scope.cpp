/*
 * Fills a template's values in from the scope: a text that is nothing but a "$name" takes on the
 * whole value, even a map or list, while names within a longer text are replaced by text.
 */
#include "engine/content/scope.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/node.h"

const ContentValue& Scope::Lookup(const ContentValue& value) const {
  if (!value.text.starts_with('$')) return value;
  const auto known = _values.find(std::string_view(value.text).substr(1));
  return known == _values.end() ? value : known->second;
}

std::string Scope::Substitute(std::string_view text) const {
  std::string result;
  for (auto sign = text.find('$'); sign != text.npos; sign = text.find('$')) {
    result += text.substr(0, sign);
    text.remove_prefix(sign);

    const std::size_t brackets = text.starts_with("$(") ? 1 : 0;
    const auto first = text.begin() + 1 + brackets;
    // A name ends at the first character that is no letter or digit; brackets set it off from
    // letters that follow, as in "$(size)px".
    const std::string_view name(first, std::find_if_not(first, text.end(), [](unsigned char letter) {
                                  return std::isalnum(letter);
                                }));
    // "$(size)" makes 1 + 4 + 2 = 7 characters. An unknown name leaves them as they stand, and
    // what is put in is not searched again.
    const std::string_view mention = text.substr(0, 1 + name.size() + 2 * brackets);
    const auto known = _values.find(name);
    result += known == _values.end() ? mention : known->second.Text();
    text.remove_prefix(mention.size());
  }
  return result += text;
}

ContentValue Scope::Bind(const ContentValue& value, Node& node) const {
  // Lookup returns its argument when it finds nothing, so another address means a hit. The given
  // value keeps its own file, line and node; only the key comes from here.
  if (const ContentValue& given = Lookup(value); &given != &value) {
    ContentValue bound = given;
    bound.key = Substitute(value.key);
    return bound;
  }
  ContentValue bound{.kind = value.kind,
                     .text = Substitute(value.text),
                     .key = Substitute(value.key),
                     .file = value.file,
                     .line = value.line,
                     .node = &node,
                     .root = _root};
  bound.items.reserve(value.items.size());
  for (const ContentValue& item : value.items) bound.items.push_back(Bind(item, node));
  return bound;
}
