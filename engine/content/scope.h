#pragma once

#include <map>
#include <string>

#include "engine/content/value.h"

/// What the text of a template means at the place where it is being built: the values of its `$` names,
/// and the node that its file's top became.
class Scope {
 public:
  explicit Scope(Node& root) : _root(&root) {}

  void Set(const std::string& name, ContentValue value) { _values[name] = std::move(value); }

  /// What a lone `$name` stands for; any other value is itself.
  const ContentValue& Lookup(const ContentValue& value) const;
  /// The text with its `$` names spelled out. Unknown ones stay.
  std::string Substitute(std::string_view text) const;
  /// A copy with all `$` names replaced, whose paths start at `node`. Those that came in through a name
  /// still start where they were written.
  ContentValue Bind(const ContentValue& value, Node& node) const;

 private:
  Node* _root;
  std::map<std::string, ContentValue, std::less<>> _values;
};
