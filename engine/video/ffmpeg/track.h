#pragma once

#include <memory>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

/// FFmpeg frees most objects through a pointer to their pointer.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(&object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

/// Passes on a result that is no error code, and throws for one that is.
int Checked(int result);

/// The pictures or the sound of a file in memory. Each track reads the file for itself, so it does not matter
/// how the two are interleaved.
class Track {
 public:
  /// The bytes must outlive the track.
  Track(std::string_view bytes, AVMediaType type);
  Track(const Track&) = delete;
  Track& operator=(const Track&) = delete;

  /// Whether the file has such a track.
  bool Exists() const { return _stream != nullptr; }
  /// Valid until the next call; null after the last.
  const AVFrame* Next();
  /// Seconds from the track's start to the end of that picture.
  double EndTime(const AVFrame& picture) const;

 private:
  static int Read(void* track, std::uint8_t* buffer, int size);
  static std::int64_t Seek(void* track, std::int64_t offset, int whence);
  static void FreeInput(AVIOContext** input);

  void OpenFile();
  void OpenCodec(const AVCodec& codec);
  void FeedCodec();

  std::string_view _bytes;
  std::size_t _position = 0;
  Owned<AVIOContext, FreeInput> _input;
  Owned<AVFormatContext, avformat_close_input> _file;
  Owned<AVCodecContext, avcodec_free_context> _codec;
  Owned<AVPacket, av_packet_free> _packet{av_packet_alloc()};
  Owned<AVFrame, av_frame_free> _frame{av_frame_alloc()};
  AVStream* _stream = nullptr;
};
