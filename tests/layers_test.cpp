/*
 * Reads the include lines of the files under the layers' folders as plain text and asks MayInclude
 * about each. The order of kLayers is itself the rule: a header may come from the file's own layer
 * or from one listed earlier, with narrower rules inside `game/`.
 */
#include <fstream>
#include <regex>

#include "engine/content/files.h"
#include "engine/core/text.h"
#include "tests/support/world.h"

namespace {

namespace fs = std::filesystem;

/// From the bottom up.
constexpr std::string_view kLayers[] = {"engine/",    "service/",    "game/framework/",
                                        "game/mall/", "game/halls/", "app/"};

auto LayerOf(std::string_view file) {
  return std::ranges::find_if(kLayers, [file](std::string_view layer) { return file.starts_with(layer); });
}

bool MayInclude(const std::string& file, const std::string& header) {
  static const std::regex kEnginesOwn(
      "^(SDL|GLES|EGL|box2d|librsvg|cairo|pango|curl|yaml-cpp|sndfile|libav).*");
  // A header outside the layers, such as `vector`, is open to everyone; the libraries named above
  // are for `engine/` alone.
  if (LayerOf(header) == std::end(kLayers))
    return file.starts_with("engine/") || !std::regex_match(header, kEnginesOwn);
  // Both are places in kLayers: for an engine file and a service header 1 > 0, so it is refused.
  if (LayerOf(header) > LayerOf(file)) return false;
  if (file.starts_with("game/") && header.starts_with("service/"))
    return header.starts_with("service/facade/");
  if (file.starts_with("game/halls/") && header.starts_with("game/halls/")) {
    const bool isTheClawsToyTask =
        file.starts_with("game/halls/attractions/") && header.find("toy") != header.npos;
    // In `game/halls/attractions/a.h` part 2 is `attractions`: but for the one exception, a hall
    // includes nothing of another.
    return Split(file, "/")[2] == Split(header, "/")[2] || isTheClawsToyTask;
  }
  return true;
}

TEST(Layers, IncludesRunOneWay) {
  const fs::path project = Content::Folder().parent_path();
  for (const std::string_view layer : kLayers) {
    for (const auto& entry : fs::recursive_directory_iterator(project / layer)) {
      const std::string file = entry.path().lexically_relative(project);
      std::ifstream source(entry.path());
      for (std::string line; std::getline(source, line);) {
        if (!line.starts_with("#include ")) continue;
        const auto first = line.find_first_of("\"<") + 1;
        const std::string header = line.substr(first, line.find_first_of("\">", first) - first);
        EXPECT_TRUE(MayInclude(file, header)) << file << " includes " << header;
      }
    }
  }
}

}  // namespace
