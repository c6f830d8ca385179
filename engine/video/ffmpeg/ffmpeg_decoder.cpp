/*
 * Turns a video file in memory into RGBA pictures, each with the stretch of 16-bit stereo sound to
 * queue along with it. A Pass reads pictures and sound through two separate tracks over the same
 * bytes and pulls sound until it is far enough ahead of the picture. Rewinding replaces the whole
 * Pass, so times, scaler and resampler start afresh.
 */
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/video/ffmpeg/track.h"
#include "engine/video/video_decoder.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

/// A file's time stamps may leap. The sound that it then takes with one picture stays bounded.
constexpr std::size_t kMaxSamplesPerFrame = 2 * VideoFrame::kSampleRate * VideoFrame::kChannels;

// FreeWith hands over a pointer to the pointer, but sws_freeContext wants the pointer itself.
void FreeScaler(SwsContext** scaler) { sws_freeContext(*scaler); }

/// One pass over a file, from its start to its end.
class Pass {
 public:
  explicit Pass(std::string_view bytes)
      : _pictures(bytes, AVMEDIA_TYPE_VIDEO), _sound(bytes, AVMEDIA_TYPE_AUDIO) {
    if (!_pictures.Exists()) throw std::runtime_error("the file has no pictures");
  }

  std::optional<VideoFrame> Next() {
    const AVFrame* picture = _pictures.Next();
    if (!picture) return std::nullopt;
    VideoFrame frame{.endTime = _pictures.EndTime(*picture), .picture = ToBitmap(*picture)};
    // Sound is pulled up to the lead beyond the picture's end. For a first picture that ends at
    // 0.033 s the goal is 0.233 s, which takes eleven sound frames of 1024 samples (0.235 s). The
    // limit is tested before each append, so the last one may overshoot it. A file without sound
    // leaves the loop at once.
    while (_soundTime < frame.endTime + VideoFrame::kSoundLeadSeconds &&
           frame.samples.size() < kMaxSamplesPerFrame) {
      const AVFrame* sound = _sound.Next();
      if (!sound) break;
      AppendSamples(*sound, frame.samples);
    }
    return frame;
  }

 private:
  Bitmap ToBitmap(const AVFrame& picture) {
    // Including kMaxSide in the maximum keeps small pictures at their size. 1920x1080 gives a long
    // side of 1920 and becomes 1280x720; a very thin picture keeps at least one pixel.
    const int longSide = std::max({picture.width, picture.height, VideoDecoder::kMaxSide});
    const auto scaled = [longSide](std::int64_t side) {
      return std::max(1, static_cast<int>(side * VideoDecoder::kMaxSide / longSide));
    };
    // The scaler wants padded rows, so it cannot write into the bitmap itself.
    const Owned<AVFrame, av_frame_free> rgba(av_frame_alloc());
    Bitmap bitmap{.width = scaled(picture.width), .height = scaled(picture.height)};
    // sws_getCachedContext returns the old context if the parameters still fit, and otherwise
    // frees it. It must therefore be released first, or it would be freed twice.
    _scaler.reset(sws_getCachedContext(
        _scaler.release(), picture.width, picture.height, static_cast<AVPixelFormat>(picture.format),
        bitmap.width, bitmap.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) throw std::runtime_error("the pictures are in an unknown format");
    Checked(sws_scale_frame(_scaler.get(), rgba.get(), &picture));

    bitmap.pixels.resize(bitmap.width * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
      // Row by row, because linesize may be greater than the bytes of one row of pixels.
      std::memcpy(&bitmap.pixels[y * bitmap.width], rgba->data[0] + y * rgba->linesize[0],
                  bitmap.width * sizeof(Pixel));
    }
    return bitmap;
  }

  void AppendSamples(const AVFrame& sound, std::vector<std::int16_t>& samples) {
    const Owned<AVFrame, av_frame_free> converted(av_frame_alloc());
    av_channel_layout_default(&converted->ch_layout, VideoFrame::kChannels);
    converted->sample_rate = VideoFrame::kSampleRate;
    converted->format = AV_SAMPLE_FMT_S16;
    // The first call sets up the resampler from the formats of both frames; the call also
    // allocates the output's buffer.
    Checked(swr_convert_frame(_resampler.get(), converted.get(), &sound));

    const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    samples.insert(samples.end(), first, first + converted->nb_samples * VideoFrame::kChannels);
    // Counts the samples handed out, not the file's time stamps; nb_samples is per channel.
    _soundTime += static_cast<double>(converted->nb_samples) / VideoFrame::kSampleRate;
  }

  Track _pictures;
  Track _sound;
  Owned<SwsContext, FreeScaler> _scaler;
  Owned<SwrContext, swr_free> _resampler{swr_alloc()};
  /// Seconds of sound that have been handed out.
  double _soundTime = 0;
};

/// The decoder that the module offers.
class FfmpegDecoder final : public VideoDecoder {
 public:
  explicit FfmpegDecoder(std::string bytes) : _bytes(std::move(bytes)) { Rewind(); }

  std::optional<VideoFrame> Next() override { return _pass->Next(); }
  void Rewind() override { _pass.emplace(_bytes); }

 private:
  // The tracks in _pass only view these bytes, so they are declared first and destroyed last.
  const std::string _bytes;
  std::optional<Pass> _pass;
};

}  // namespace

void MallOpenVideo(std::string bytes, std::unique_ptr<VideoDecoder>& decoder) {
  // What matters comes back as an error code.
  [[maybe_unused]] static const bool isQuiet = (av_log_set_level(AV_LOG_QUIET), true);
  decoder = std::make_unique<FfmpegDecoder>(std::move(bytes));
}
