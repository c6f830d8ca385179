/*
 * Gives every Object a numbered slot in one table, by which ObjectId and Ref can tell whether it
 * still exists. The constructor takes a slot and its current generation; the destructor raises the
 * generation and hands the slot back, so old ids stop matching even when the slot is used again.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// `objects` and `generations` run in parallel, indexed by slot; `unused` is a stack of free slots.
struct Slots {
  std::vector<Object*> objects;
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> unused;
};

Slots& TheSlots() {
  // Never destroyed: static objects and references may outlive any other static.
  static auto& slots = *new Slots;
  return slots;
}

}  // namespace

Object* ObjectId::Find() const { return IsAlive() ? TheSlots().objects[slot] : nullptr; }

Object::Object() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) {
    slots.unused.push_back(static_cast<std::uint32_t>(slots.objects.size()));
    slots.objects.push_back(nullptr);
    // Starts at 1 because generation 0 means an id that was never set.
    slots.generations.push_back(1);
    // The vector may have moved its data while growing, and IsAlive reads through this raw
    // pointer.
    ObjectId::generations = slots.generations.data();
  }
  _id.slot = slots.unused.back();
  _id.generation = slots.generations[_id.slot];
  slots.unused.pop_back();
  slots.objects[_id.slot] = this;
}

Object::~Object() {
  Slots& slots = TheSlots();
  slots.objects[_id.slot] = nullptr;
  // An id of slot 3, generation 1 is dead from here on; the slot's next object gets generation 2.
  ++slots.generations[_id.slot];
  slots.unused.push_back(_id.slot);
}

std::string Object::Describe() const { return TypeName(typeid(*this)); }

std::size_t Object::Count() { return TheSlots().objects.size() - TheSlots().unused.size(); }

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

void ThrowEmptyRef(bool wasDestroyed) {
  throw std::logic_error(wasDestroyed ? "followed a reference to a destroyed object"
                                      : "followed a reference that was never set");
}
