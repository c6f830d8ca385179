/*
 * Keeps one ContentClass for each registered type, through which objects are read and copied field
 * by field. Register runs during static initialisation, by way of Registration::kDone. A class
 * holds only its own fields, so the methods climb through Base to reach the inherited ones.
 */
#include "engine/content/registry.h"

#include <fmt/core.h>

#include <map>
#include <typeindex>

#include "engine/core/text.h"

namespace {

struct Registry {
  std::unordered_map<std::type_index, ContentClass> byType;
  // Points into byType, which works because an unordered_map keeps its elements in place as it
  // grows.
  std::map<std::string_view, const ContentClass*> componentsByName;
};

Registry& TheRegistry() {
  // Made on first use, since registrations in different .cpp files run in no fixed order.
  static Registry registry;
  return registry;
}

}  // namespace

bool ContentClass::Register(ContentClass added, std::string_view fieldNames) {
  added.name = Split(added.name, "::").back();
  const auto names = Split(fieldNames, ",");
  // The names arrive as one text, such as "_jelly, _breadsType", in the order of the member
  // pointers, so the index pairs them up.
  for (std::size_t i = 0; i < added.fields.size(); ++i) added.fields[i].name = Trim(names.at(i));

  const std::type_index type(*added.type);
  const ContentClass& held = TheRegistry().byType.emplace(type, std::move(added)).first->second;
  // Records have void as their base and stay out of the names, so two of them may share one.
  const bool isRecord = *held.base == typeid(void);
  if (!isRecord && !TheRegistry().componentsByName.emplace(held.name, &held).second) {
    throw std::logic_error(fmt::format("two components are called {}", held.name));
  }
  return true;
}

const ContentClass* ContentClass::Find(const std::type_info& type) {
  const auto found = TheRegistry().byType.find(type);
  return found == TheRegistry().byType.end() ? nullptr : &found->second;
}

const ContentClass* ContentClass::FindComponent(std::string_view name) {
  const auto found = TheRegistry().componentsByName.find(name);
  return found == TheRegistry().componentsByName.end() ? nullptr : found->second;
}

const ContentClass* ContentClass::Base() const {
  if (*base == typeid(Component) || *base == typeid(void)) return nullptr;
  // Looked up on use and not in Register, as a base may be registered after the classes derived
  // from it.
  const ContentClass* found = Find(*base);
  if (!found)
    throw std::logic_error(fmt::format("{}, the base of {}, is not registered", TypeName(*base), name));
  return found;
}

bool ContentClass::IsOrDerivesFrom(const ContentClass& other) const {
  return this == &other || (Base() && Base()->IsOrDerivesFrom(other));
}

const ContentField* ContentClass::FirstField() const {
  if (!fields.empty()) return &fields.front();
  return Base() ? Base()->FirstField() : nullptr;
}

void ContentClass::ReadField(const ContentValue& entry, void* object) const {
  std::string known;
  for (const ContentClass* level = this; level; level = level->Base()) {
    for (const ContentField& field : level->fields) {
      // The search starts at the class itself, so its own field hides one of the same name in a
      // base.
      if (field.name == entry.key) return field.read(entry, object);
      known.append(" ").append(field.name);
    }
  }
  entry.Fail(
      fmt::format("{} has no field \"{}\"; it has{}", name, entry.key, known.empty() ? " none" : known));
}

void ContentClass::CopyFields(const void* from, void* to, const Copies& copies) const {
  for (const ContentClass* level = this; level; level = level->Base()) {
    // Relink passes one record as both source and target; the assignments then change nothing, and
    // only its references are pointed at the copies.
    for (const ContentField& field : level->fields) field.copy(from, to, copies);
  }
}
