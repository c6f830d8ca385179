#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/text_renderer.h"

/// Measures and wraps a renderer's text character by character, without kerning. Widths are in the world's
/// units, as though the text were not turned.
class TextSize {
 public:
  explicit TextSize(Ref<TextRenderer> textMesh);

  float Width() { return WidthOf(_textMesh->text); }
  /// Breaks the text's lines between words. With `maxLines` other than -1, what needs more breaks than that
  /// is dropped.
  void FitToWidth(float wantedWidth, int maxLines = -1);

 private:
  float WidthOf(std::string_view text);
  float Measure(std::string text) const;
  std::string WrapLine(std::string_view line, float wantedWidth, int maxBreaks);

  Ref<TextRenderer> _textMesh;
  std::map<std::string, float> _characterWidths;
};
