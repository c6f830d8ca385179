/*
 * Settles once per process whether drawing goes through GL or the processor, and makes the canvas
 * and the page store to match. Whichever of Choose and TheWay runs first fixes the answer for
 * both.
 */
#include "engine/render/canvas.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/cpu_canvas.h"
#include "engine/render/cpu_page_store.h"
#include "engine/render/gl_canvas.h"
#include "engine/render/gl_page_store.h"

namespace {

std::mutex choosing;
std::optional<Canvas::Way> chosen;

}  // namespace

std::optional<Canvas::Way> Canvas::Asked() {
  // An empty variable counts as unset; another unknown word throws.
  const char* asked = std::getenv("MALL_DRAWING");
  if (!asked || !*asked) return std::nullopt;
  const std::string_view way = asked;
  if (way == "gl") return Way::Gl;
  if (way == "processor") return Way::Processor;
  throw std::runtime_error("MALL_DRAWING is \"gl\" or \"processor\", not \"" + std::string(way) + '"');
}

Canvas::Way Canvas::TheWay() {
  const std::lock_guard lock(choosing);
  // If Asked throws, nothing is stored, and the next call reads the environment again.
  if (!chosen) chosen = Asked().value_or(Way::Gl);
  return *chosen;
}

bool Canvas::Choose(Way way) {
  const std::lock_guard lock(choosing);
  // A later call changes nothing and only reports whether its wish agrees.
  if (!chosen) chosen = way;
  return *chosen == way;
}

std::unique_ptr<Canvas> Canvas::Make() {
  if (TheWay() == Way::Gl) return std::make_unique<GlCanvas>();
  // The cast holds because Shared picks its store by the same settled way.
  return std::make_unique<CpuCanvas>(static_cast<CpuPageStore&>(PageStore::Shared()));
}

PageStore& PageStore::Shared() {
  // Never destroyed: pages held by what outlives it let go of their textures through it.
  static PageStore* const store =
      Canvas::TheWay() == Canvas::Way::Gl ? static_cast<PageStore*>(new GlPageStore) : new CpuPageStore;
  return *store;
}
