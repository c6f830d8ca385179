#include "engine/video/video_decoder.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace {

constexpr char kModuleFile[] = "mall-video.so";

/// It lies beside the program in a build folder, and in lib/games/mall beside the games folder where that is
/// installed. It is never unloaded.
decltype(&MallOpenVideo) LoadModule() {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto file =
      exists(folder / kModuleFile) ? folder / kModuleFile : folder / "../lib/games/mall" / kModuleFile;
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? dlsym(module, "MallOpenVideo") : nullptr;
  if (!entry) throw std::runtime_error("the video module does not load");
  return reinterpret_cast<decltype(&MallOpenVideo)>(entry);
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string bytes) {
  static const auto open = LoadModule();
  std::unique_ptr<VideoDecoder> decoder;
  open(std::move(bytes), decoder);
  return decoder;
}
