#pragma once

#include <map>
#include <span>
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
  /// Lets go of the ink measured on the sprites of the sheets that were opened, but for those in `inUse`
  /// (sorted): a scene that shows them again has it measured again.
  static void LetGoOfInkBut(std::span<const Sheet* const> inUse);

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
