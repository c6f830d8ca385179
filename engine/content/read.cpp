/*
 * Turns parsed content values into the fields of components and records. Each ReadContent reports
 * a mismatch through the value's Fail, which must not return, since the code after it relies on
 * the check having passed. Records go through their ContentClass, whose field readers lead back to
 * ReadContent. For references, NodesAt walks a path to its nodes, and ResolveAll then picks the
 * nodes and components that the wanted type accepts.
 */
#include "engine/content/read.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/content/registry.h"
#include "engine/content/templates.h"
#include "engine/core/text.h"

namespace {

/// A list of numbers; those from `required` on may be left out, and then keep their values.
void ReadNumbers(const ContentValue& value, std::size_t required, std::initializer_list<float*> numbers) {
  if (value.List().size() < required || value.items.size() > numbers.size()) {
    value.Fail(required == numbers.size()
                   ? fmt::format("expected {} numbers", required)
                   : fmt::format("expected {} or {} numbers", required, numbers.size()));
  }
  for (std::size_t i = 0; i < value.items.size(); ++i) ReadContent(value.items[i], *numbers.begin()[i]);
}

/// The nodes that one name of a path leads to from `from`.
void Follow(Node& from, std::string_view name, std::vector<Node*>& reached) {
  // A plain name leads to what Find gives, if anything. "Bag*" takes the direct children whose
  // names begin with "Bag"; a lone "*" has an empty prefix and so takes all of them.
  if (!name.ends_with('*')) {
    if (const auto node = from.Find(name)) reached.push_back(node.Get());
    return;
  }
  for (const auto& child : from.Children()) {
    if (name == "**") {
      child->ForEachNode([&](Node& below) { reached.push_back(&below); });
    } else if (child->Name().starts_with(name.substr(0, name.size() - 1))) {
      reached.push_back(child.Get());
    }
  }
}

std::vector<Node*> NodesAt(const ContentValue& value, std::string_view path) {
  if (!value.node) value.Fail("a path has no meaning outside a template");
  std::vector<Node*> nodes{path.starts_with('/') ? value.root.Get() : value.node.Get()};
  for (const std::string_view name : Split(path, "/")) {
    // Takes out the nodes reached so far and leaves the vector empty for those that the next name
    // leads to. A branch that leads nowhere just drops out; the path fails only when no branch is
    // left.
    for (Node* from : std::exchange(nodes, {})) Follow(*from, name, nodes);
  }
  if (nodes.empty()) value.Fail(fmt::format("there is no node \"{}\" from {}", path, value.node->Path()));
  return nodes;
}

bool IsOfClass(const Component& component, const ContentClass& wanted) {
  // typeid gives the component's actual class, not the static type. A class that is not registered
  // matches nothing.
  const ContentClass* own = ContentClass::Find(typeid(component));
  return own && own->IsOrDerivesFrom(wanted);
}

}  // namespace

void ReadContent(const ContentValue& value, bool& out) {
  if (value.Text() != "true" && value.text != "false")
    value.Fail("expected true or false, not " + value.text);
  out = value.text == "true";
}

void ReadContent(const ContentValue& value, int& out) {
  const auto number = ParseInt(value.Text());
  if (!number) value.Fail("expected a whole number, not " + value.text);
  out = *number;
}

void ReadContent(const ContentValue& value, float& out) {
  const auto number = ParseFloat(value.Text());
  if (!number) value.Fail("expected a number, not " + value.text);
  out = *number;
}

void ReadContent(const ContentValue& value, std::string& out) { out = value.Text(); }

void ReadContent(const ContentValue& value, Vec2& out) {
  if (value.IsList()) return ReadNumbers(value, 2, {&out.x, &out.y});
  out.x = out.y = value.As<float>();
}

void ReadContent(const ContentValue& value, Vec3& out) { ReadNumbers(value, 2, {&out.x, &out.y, &out.z}); }

void ReadContent(const ContentValue& value, Rect& out) {
  ReadNumbers(value, 4, {&out.x, &out.y, &out.width, &out.height});
}

void ReadContent(const ContentValue& value, Color& out) {
  // A list of three numbers leaves alpha out; the reset gives it Color's default instead of what
  // the field held before.
  out = {};
  if (value.IsList()) return ReadNumbers(value, 3, {&out.r, &out.g, &out.b, &out.a});

  // std::size counts the literal's closing zero, which here makes up for the "#": 7 for "#rrggbb"
  // and 9 with alpha. The short form gets "ff" and so is opaque.
  const std::string digits = value.Text().size() == std::size("rrggbb") ? value.text + "ff" : value.text;
  const char* const end = digits.data() + digits.size();
  unsigned rgba = 0;
  if (digits.size() != std::size("rrggbbaa") || digits[0] != '#' ||
      std::from_chars(digits.data() + 1, end, rgba, 16).ptr != end) {
    value.Fail("expected a colour such as \"#ff6f66\", not " + value.text);
  }
  // For "#ff6f6680", the shift leaves 0xff6f66 as the colour. The lowest byte, 0x80, sits where
  // Hex expects blue, so it is read from there as the alpha.
  out = Color::Hex(rgba >> 8).WithAlpha(Color::Hex(rgba).b);
}

int ReadEnumerator(const ContentValue& value, std::span<const Enumerator> enumerators) {
  const auto named = std::ranges::find(enumerators, value.Text(), &Enumerator::name);
  if (named != enumerators.end()) return named->value;

  // Keeps the message short: of 13 enumerators it names 12 and ends in " ...".
  constexpr std::size_t kMostListed = 12;
  std::string known;
  for (const auto& enumerator : enumerators.first(std::min(enumerators.size(), kMostListed))) {
    known += fmt::format(" {}", enumerator.name);
  }
  value.Fail(fmt::format("\"{}\" is none of{}{}", value.text, known,
                         enumerators.size() > kMostListed ? " ..." : ""));
}

void ReadRecord(const ContentValue& value, const std::type_info& type, void* record) {
  const ContentClass* known = ContentClass::Find(type);
  if (!known) value.Fail(TypeName(type) + " needs a REGISTER_RECORD or a ReadContent");
  // A lone text sets the first field only, and the others keep their values.
  if (value.IsText()) return known->fields.at(0).read(value, record);
  if (!value.IsList()) {
    for (const ContentValue& entry : value.Entries()) known->ReadField(entry, record);
    return;
  }
  if (value.items.size() > known->fields.size())
    value.Fail(fmt::format("too many values for {}", known->name));
  // Values go to the fields in the order of registration. A shorter list leaves the remaining
  // fields as they are.
  for (std::size_t i = 0; i < value.items.size(); ++i) known->fields[i].read(value.items[i], record);
}

std::vector<Object*> ResolveAll(const ContentValue& value, WantedClass wanted) {
  // Null gives an empty result, and a list gives the finds of its items one after another. A lone
  // path or template must find something, or it fails.
  std::vector<Object*> found;
  if (value.IsNull() || value.IsList()) {
    for (const ContentValue& item : value.items)
      std::ranges::copy(ResolveAll(item, wanted), back_inserter(found));
    return found;
  }

  const auto pathAndClass = Split(value.text, ":");
  const ContentClass* picked =
      pathAndClass.size() > 1 ? ContentClass::FindComponent(pathAndClass[1]) : nullptr;
  if (pathAndClass.size() > 1 && !picked) value.Fail(fmt::format("unknown component {}", pathAndClass[1]));

  const auto nodes =
      value.IsMap() ? std::vector{Templates::FromValue(value).Get()} : NodesAt(value, pathAndClass[0]);
  for (Node* node : nodes) {
    if (wanted.accepts(*node)) found.push_back(node);
    for (const auto& component : node->Components()) {
      if (wanted.accepts(*component) && (!picked || IsOfClass(*component, *picked)))
        found.push_back(component.get());
    }
  }
  // Nodes without a match are passed over as long as another has one. There is a front node to
  // name, as NodesAt fails by itself when it reaches none.
  if (found.empty()) value.Fail(fmt::format("{} has no {}", nodes.front()->Path(), TypeName(wanted.type)));
  return found;
}

Object* ResolveOne(const ContentValue& value, WantedClass wanted) {
  if (value.IsList()) value.Fail("expected one path");
  // A pattern may match several objects, and the first one found is taken. ResolveAll fails rather
  // than return an empty vector for a single value, so front() has an element.
  return value.IsNull() ? nullptr : ResolveAll(value, wanted).front();
}
