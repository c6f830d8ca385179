#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

class SvgOutline;

/// An SVG file whose top-level groups are sprites. Opening one only reads its structure: a sprite is measured
/// when its size is first asked for, and rasterised when it is about to be shown.
class Sheet {
 public:
  using SpritesById = std::map<std::string, Sprite, std::less<>>;

  /// Reads a file of the content folder on first use and keeps it, so that a sprite has one identity for the
  /// whole run.
  static const Sheet& Open(const std::string& file);
  /// Lets go of the ink measured on the sprites of the sheets that were opened, and of their outlines, but
  /// for those in `inUse` (sorted): a scene that shows them again has its ink measured again, and the file
  /// parsed again when a sprite of it is rasterised. The sheets and their sprites stay.
  static void LetGoBut(std::span<const Sheet* const> inUse);

  /// Throws an error with file and line if the text is faulty. A sheet must outlive its sprites.
  Sheet(std::string file, std::string_view text);
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  /// Throws if there is no such sprite.
  const Sprite& Get(std::string_view id) const;
  const SpritesById& Sprites() const { return _sprites; }
  /// The artworks of its sprites, in the order of their ids.
  std::span<const std::shared_ptr<const Artwork>> Arts() const { return _arts; }

  /// The file taken apart, parsed again from the content folder if it was let go. Any thread may ask.
  std::shared_ptr<const SvgOutline> Outline() const;

 private:
  std::string _file;
  /// Set by `Open`: a sheet made from text of its own cannot read it again.
  bool _isReadAgain = false;
  /// The file's revision when it was read, and how many elements it had.
  unsigned _revision = 0;
  std::size_t _elements = 0;
  mutable std::mutex _outlineMutex;
  mutable std::shared_ptr<const SvgOutline> _outline;
  SpritesById _sprites;
  std::vector<std::shared_ptr<const Artwork>> _arts;
};
