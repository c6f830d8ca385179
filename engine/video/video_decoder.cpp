/*
 * Has the module's function build each decoder; the function is looked up once, on the first
 * successful call.
 */
#include "engine/video/video_decoder.h"

#include "engine/platform/module.h"

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string bytes) {
  static const auto& open = LoadModule<decltype(MallOpenVideo)>("mall-video.so", "MallOpenVideo");
  std::unique_ptr<VideoDecoder> decoder;
  open(std::move(bytes), decoder);
  return decoder;
}
