#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One pixel; its colour is not multiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first, as files and video decoders hold it.
struct Bitmap {
  /// Larger pictures are refused before they are decoded: they may come from the network.
  static constexpr int kMaxSide = 4096;

  /// Reads the bytes of a PNG or JPEG file. None if they are anything else, damaged or too large.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 85) const;

  Pixel At(int x, int y) const { return pixels.at(y * width + x); }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};
