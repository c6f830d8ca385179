#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"

class Node;

/// A fault in the content. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// A piece of a YAML file that remembers where it was written. Asking it for what it is not throws a
/// `ContentError`.
struct ContentValue {
  enum class Kind { Null, Text, List, Map };

  Kind kind = Kind::Null;
  std::string text;
  /// A list's items, or a map's values in the order of the file.
  std::vector<ContentValue> items;
  /// This value's key, if it stands in a map.
  std::string key;

  /// The file's name within the content folder.
  std::shared_ptr<const std::string> file;
  int line = 0;
  /// In a template: the node under which the value was written, and the node that the file's top became.
  Ref<Node> node;
  Ref<Node> root;

  /// `fileName` serves errors and relative names.
  static ContentValue Parse(const std::string& yaml, std::string fileName);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const std::string& Text() const;
  const std::vector<ContentValue>& List() const;
  /// A map's values, each with its `key`. Null counts as an empty map.
  const std::vector<ContentValue>& Entries() const;
  /// Null if the map lacks the key.
  const ContentValue* Find(std::string_view wanted) const;
  const ContentValue& At(std::string_view wanted) const;
  /// Fails on a map with any other key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// Needs "engine/content/read.h".
  template <class T>
  T As() const {
    T result{};
    ReadContent(*this, result);
    return result;
  }

  /// The name within the content folder of a file that this value mentions. A bare name ("art") and one
  /// that starts with "./" or "../" lie beside the value's own file; any other starts at the folder's top.
  std::string ResolveFile(std::string_view name) const;

  [[noreturn]] void Fail(std::string_view problem) const;
};
