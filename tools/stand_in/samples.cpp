/*
 * Answers requests for configuration, pictures and videos out of a folder on disk. ServeSamples
 * registers handlers, which find and read the folder afresh for each request, so an edited sample
 * shows without a restart. Videos and the configuration are loaded whole, while pictures are
 * rendered to PNG at the size that the path asks for. A missing file becomes a 404.
 */
#include "tools/stand_in/samples.h"

#include <librsvg/rsvg.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

const StandIn::Reply kNotFound{.status = 404};
constexpr int kUnsizedPixels = 256;

/// In the checkout that the program was built in.
std::filesystem::path Folder() {
  constexpr const char* kSamples = "tools/stand_in/samples";
  // Climbs from the executable: for /src/build/bin/app it tries /src/build/bin, /src/build and
  // then /src. With no match it ends at the root, which is not tested itself.
  auto above = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  while (above != above.root_path() && !exists(above / kSamples)) above = above.parent_path();
  return above / kSamples;
}

StandIn::Reply File(const std::filesystem::path& name) {
  const std::ifstream file(Folder() / name.filename(), std::ios::binary);
  if (!file) return kNotFound;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return {bytes.str()};
}

/// A drawing's view box is its subject, which always fits. Its scenery runs on to fill any other shape.
StandIn::Reply Draw(const std::string& name, int width, int height) {
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
      rsvg_handle_new_from_file((Folder() / (name + ".svg")).c_str(), nullptr), g_object_unref);
  if (!drawing) return kNotFound;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, nullptr);

  StandIn::Reply png;
  // Cairo hands over the PNG in pieces. The lambda captures nothing because it must convert to a C
  // function pointer, so the body comes in through the first argument.
  const auto append = [](void* body, const unsigned char* bytes, unsigned count) {
    static_cast<std::string*>(body)->append(bytes, bytes + count);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(surface.get(), append, &png.body);
  return png;
}

StandIn::Reply Picture(const StandIn::Request& request) {
  // /images/cat_640x480.png gives cat, 640 and 480, while /images/cat.png leaves the size
  // unmatched. At most four digits keep std::stoi within range.
  static const std::regex kName(R"(/images/([a-z]+)(?:_(\d{1,4})x(\d{1,4}))?\.png)");
  std::smatch name;
  if (!std::regex_match(request.path, name, kName)) return kNotFound;
  if (!name[2].matched) return Draw(name[1], kUnsizedPixels, kUnsizedPixels);
  return Draw(name[1], std::stoi(name[2]), std::stoi(name[3]));
}

}  // namespace

void ServeSamples(StandIn& standIn) {
  for (const char* path : {"/api/init", "/api/gs", "/stat/init/"}) {
    standIn.AnswerWith(path, [](const StandIn::Request&) { return File("reply.json"); });
  }
  standIn.AnswerWith("/images/", Picture);
  standIn.AnswerWith("/videos/", [](const StandIn::Request& request) { return File(request.path); });
}
