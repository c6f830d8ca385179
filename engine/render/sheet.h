#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

/// An SVG file whose top-level groups are sprites. Opening one only reads its structure: a sprite is measured
/// when its size is first asked for, and rasterised when it is about to be shown.
class Sheet {
 public:
  using SpritesById = std::map<std::string, Sprite, std::less<>>;

  /// Reads a file of the content folder on first use and keeps it, so that a sprite has one identity for the
  /// whole run.
  static const Sheet& Open(const std::string& file);

  /// Throws an error with file and line if the text is faulty. A sheet must outlive its sprites.
  Sheet(std::string file, std::string_view text);
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  /// Throws if there is no such sprite.
  const Sprite& Get(std::string_view id) const;
  const SpritesById& Sprites() const { return _sprites; }

 private:
  std::string _file;
  SpritesById _sprites;
};
