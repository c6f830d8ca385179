/*
 * Plays a video in step with the engine's fixed frames. Preparing runs as a background job that
 * reads the bytes and builds a Feed, whose own thread then keeps a short queue of decoded frames.
 * Each onFrame collects a finished preparation, advances the clock, and takes the frames that are
 * due, writing their sound and showing the last picture. Failures from either step end in Stop and
 * OnError.
 */
#include "engine/video/video_player.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/content/files.h"
#include "engine/content/registry.h"
#include "engine/scene/time.h"
#include "engine/video/video_decoder.h"

REGISTER_COMPONENT(VideoPlayer, Component, isLooping);

/// Keeps a few frames decoded ahead of the player, on a thread of its own.
class VideoPlayer::Feed {
 public:
  /// Decodes the first frame before it returns.
  Feed(std::unique_ptr<VideoDecoder> decoder, bool isLooping)
      : _decoder(std::move(decoder)), _isLooping(isLooping) {
    auto first = _decoder->Next();
    if (!first) throw std::runtime_error("the video is empty");
    // A copy, because the frame itself still goes into the queue with its sound and end time.
    _firstPicture = first->picture;
    _lastEndTime = first->endTime;
    _frames.push_back(std::move(*first));
    // Started last, when all that the thread uses is in place. From here on the decoder and the
    // loop times belong to that thread.
    _thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  }

  const Bitmap& FirstPicture() const { return _firstPicture; }

  /// None while the decoder lags, and at the end. Throws where the file turned out to be damaged.
  std::optional<VideoFrame> Take() {
    const std::scoped_lock lock(_mutex);
    // Frames decoded before the failure are still handed out first.
    if (_frames.empty() && _failure) std::rethrow_exception(_failure);
    if (_frames.empty()) return std::nullopt;
    VideoFrame frame = std::move(_frames.front());
    _frames.pop_front();
    _hasRoom.notify_one();
    return frame;
  }

  bool IsOver() {
    const std::scoped_lock lock(_mutex);
    // Both are needed: decoding can have ended while frames still wait in the queue.
    return _hasEnded && _frames.empty();
  }

 private:
  // Work decodes one more and holds it until there is room.
  static constexpr std::size_t kFramesAhead = 4;

  // Decoding happens outside the lock, so Take need not wait for it. The locks of the body are
  // released before the handler runs, so it can lock again.
  void Work(const std::stop_token& stop) try {
    while (auto frame = Decode()) {
      std::unique_lock lock(_mutex);
      // Destroying the jthread requests a stop, which also ends this wait.
      _hasRoom.wait(lock, stop, [this] { return _frames.size() < kFramesAhead; });
      if (stop.stop_requested()) return;
      _frames.push_back(std::move(*frame));
    }
    const std::scoped_lock lock(_mutex);
    _hasEnded = true;
  } catch (const std::exception&) {
    const std::scoped_lock lock(_mutex);
    _failure = std::current_exception();
  }

  /// The times run on from one loop to the next.
  std::optional<VideoFrame> Decode() {
    auto frame = _decoder->Next();
    if (!frame && _isLooping) {
      // After a pass that ended at 2 s, a frame that ends at 0.04 s in the file gets 2.04 s, so
      // the player's clock never has to go back.
      _loopStartTime = _lastEndTime;
      _decoder->Rewind();
      frame = _decoder->Next();
    }
    if (frame) _lastEndTime = frame->endTime += _loopStartTime;
    return frame;
  }

  const std::unique_ptr<VideoDecoder> _decoder;
  const bool _isLooping;
  Bitmap _firstPicture;
  double _loopStartTime = 0;
  double _lastEndTime = 0;

  std::mutex _mutex;
  std::condition_variable_any _hasRoom;
  std::deque<VideoFrame> _frames;
  bool _hasEnded = false;
  std::exception_ptr _failure;
  // Must stay the last member: it is destroyed first, which stops and joins the thread while the
  // mutex, queue and decoder still exist.
  std::jthread _thread;
};

// Defined here because the unique_ptr to Feed needs the complete class.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::PrepareBytes(std::string bytes) {
  Prepare([bytes = std::move(bytes)]() mutable { return std::move(bytes); });
}

void VideoPlayer::PrepareFile(std::filesystem::path file) {
  Prepare([file = std::move(file)]() -> std::optional<std::string> {
    std::error_code error;
    if (!is_regular_file(file, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
  });
}

void VideoPlayer::PrepareResource(std::string name) {
  Prepare([name = std::move(name)] { return Content::Read(name); });
}

void VideoPlayer::Prepare(std::function<std::optional<std::string>()> read) {
  Stop();
  // The job captures copies and not the player, so later changes to isLooping do not reach it.
  _preparing.emplace([read = std::move(read), isLooping = isLooping] {
    auto bytes = read();
    if (!bytes) throw std::runtime_error("there is no such file");
    return std::make_unique<Feed>(VideoDecoder::Open(std::move(*bytes)), isLooping);
  });
}

// Without effect until the video is prepared. After the last frame it does not start over: the
// next Advance finds the feed over and pauses again.
void VideoPlayer::Play() { _isPlaying = IsPrepared(); }

void VideoPlayer::Pause() {
  _isPlaying = false;
  _sound.reset();
}

void VideoPlayer::Stop() {
  Pause();
  _preparing.reset();
  _feed.reset();
  _picture = {};
  _time = _frameEndTime = 0;
}

void VideoPlayer::SetMuted(bool isMuted) {
  _isMuted = isMuted;
  // Only the volume changes. Samples are still written, so unmuting comes in at the right place.
  if (_sound) _sound->SetVolume(isMuted ? 0 : 1);
}

void VideoPlayer::onFrame() {
  // Noted beforehand, since FinishPreparing clears _preparing.
  const bool isPreparationDone = _preparing && _preparing->IsDone();
  try {
    if (isPreparationDone) FinishPreparing();
    if (_isPlaying) Advance();
  } catch (const std::exception& failure) {
    // Stops before the notice, so that a handler may prepare another video at once. OnPrepared is
    // called outside the try, so what its handler throws is not taken for a failure of the video.
    Stop();
    return OnError(failure.what());
  }
  if (isPreparationDone) OnPrepared();
}

void VideoPlayer::FinishPreparing() {
  _feed = _preparing->Take();
  _preparing.reset();
  _picture = Sprite::FromPixels(_feed->FirstPicture());
}

void VideoPlayer::Advance() {
  // The clock waits for a decoder that lags.
  _time = std::min(_time, _frameEndTime) + Time::kStep;
  std::optional<VideoFrame> due;
  // At 25 pictures a second, the first is taken at 0.017 s and ends at 0.04 s; the second follows
  // at 0.05 s. Where several are due in one step, the sound of each is written but only the last
  // picture is shown.
  while (_frameEndTime < _time) {
    auto frame = _feed->Take();
    if (!frame) break;
    // Must come before _frameEndTime moves on, because OpenSound takes 0 to mean the start of the
    // video.
    if (!_sound && !frame->samples.empty()) OpenSound();
    if (_sound) _sound->Write(frame->samples);
    _frameEndTime = frame->endTime;
    due = std::move(frame);
  }
  if (due) {
    _picture.SetPixels(due->picture);
  } else if (_frameEndTime < _time && _feed->IsOver()) {
    Pause();
  }
}

void VideoPlayer::OpenSound() {
  _sound.emplace(VideoFrame::kSampleRate, VideoFrame::kChannels);
  // Gives the new stream the volume that matches the present setting.
  SetMuted(_isMuted);
  if (_frameEndTime == 0) return;
  // A pause dropped the sound that was queued ahead. Silence in its place keeps the rest in step.
  constexpr auto kLeadFrames = static_cast<int>(VideoFrame::kSoundLeadSeconds * VideoFrame::kSampleRate);
  _sound->Write(std::vector<std::int16_t>(kLeadFrames * VideoFrame::kChannels));
}
