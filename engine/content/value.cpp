/*
 * Turns YAML text into a tree of `ContentValue`s and answers questions about them. `Parse` lets
 * the YAML library read the text and `Convert` copies the result recursively, giving each value
 * its line and a shared file name. The accessors check the kind first and report a mismatch
 * through `Fail`, which names that place.
 */
#include "engine/content/value.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>

namespace {

// `line` is used for an empty value only; the parser counts from 0, hence the + 1 elsewhere.
ContentValue Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file, int line) {
  // The parser places an empty value at whatever follows it.
  ContentValue value{.file = file, .line = yaml.IsNull() ? line : yaml.Mark().line + 1};
  if (yaml.IsScalar()) {
    value.kind = ContentValue::Kind::Text;
    value.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    value.kind = ContentValue::Kind::List;
    for (const auto& item : yaml) value.items.push_back(Convert(item, file, value.line));
  } else if (yaml.IsMap()) {
    value.kind = ContentValue::Kind::Map;
    for (const auto& pair : yaml) {
      const int keyLine = pair.first.Mark().line + 1;
      ContentValue entry = Convert(pair.second, file, keyLine);
      entry.key = pair.first.Scalar();
      // Errors point at the key, even if its value begins further down.
      entry.line = keyLine;
      if (value.Find(entry.key)) entry.Fail(fmt::format("\"{}\" is written twice", entry.key));
      value.items.push_back(std::move(entry));
    }
  }
  return value;
}

}  // namespace

ContentValue ContentValue::Parse(const std::string& yaml, std::string fileName) {
  const auto file = std::make_shared<const std::string>(std::move(fileName));
  try {
    return Convert(YAML::Load(yaml), file, 1);
  } catch (const YAML::Exception& error) {
    // Faults of the parser become `ContentError`s too, so callers need to catch only one type.
    ContentValue{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
  }
}

const std::string& ContentValue::Text() const {
  // In YAML a # after a space starts a comment, so `color: #ff0000` arrives as null.
  if (!IsText()) Fail(IsNull() ? "a value is missing (a leading # needs quotes)" : "expected a single value");
  return text;
}

const std::vector<ContentValue>& ContentValue::List() const {
  if (!IsList()) Fail("expected a list");
  return items;
}

const std::vector<ContentValue>& ContentValue::Entries() const {
  if (!IsMap() && !IsNull()) Fail("expected a map");
  return items;
}

// Fails on text and lists, through `Entries`. The pointer leads into `items` and is good only
// while these stay unchanged.
const ContentValue* ContentValue::Find(std::string_view wanted) const {
  const auto entry = std::ranges::find(Entries(), wanted, &ContentValue::key);
  return entry == items.end() ? nullptr : &*entry;
}

const ContentValue& ContentValue::At(std::string_view wanted) const {
  const ContentValue* entry = Find(wanted);
  if (!entry) Fail(fmt::format("\"{}\" is missing", wanted));
  return *entry;
}

void ContentValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const ContentValue& entry : Entries()) {
    if (std::ranges::count(keys, entry.key) == 0) entry.Fail(fmt::format("unknown key \"{}\"", entry.key));
  }
}

std::string ContentValue::ResolveFile(std::string_view name) const {
  // In rooms/hall.yaml, "lamp" and "./lamp" give rooms/lamp, "../art/lamp" gives art/lamp, and
  // "ui/button" stays as it is.
  const bool liesBeside = name.starts_with("./") || name.starts_with("../") || name.find('/') == name.npos;
  const auto folder = liesBeside && file ? std::filesystem::path(*file).parent_path() : "";
  return (folder / name).lexically_normal().relative_path();
}

void ContentValue::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}:{}: {}", file ? *file : "content", line, problem));
}
