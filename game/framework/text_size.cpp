/*
 * Measures text by adding up the widths of its characters, and uses the sums to put line breaks
 * between words. Each character is measured once by setting it in the renderer, then kept in
 * `_characterWidths`, so later changes to the renderer's font or scale do not reach widths already
 * kept.
 */
#include "game/framework/text_size.h"

#include "engine/core/text.h"

namespace {

constexpr int kNoLimit = -1;

/// The bytes of the first UTF-8 character.
std::string_view FirstCharacter(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
  return text.substr(0, length);
}

}  // namespace

TextSize::TextSize(Ref<TextRenderer> textMesh) : _textMesh(textMesh) {
  // A space draws nothing that could be measured by itself.
  const float letter = WidthOf("a");
  // If "a a" is 2.5 wide and "a" is 1, the space is 0.5.
  _characterWidths[" "] = Measure("a a") - 2 * letter;
}

void TextSize::FitToWidth(float wantedWidth, int maxLines) {
  const std::string text = _textMesh->text;
  std::string fitted;
  int index = 0;
  for (const std::string_view line : Split(text, "\n")) {
    if (index > 0) fitted += '\n';
    fitted += WrapLine(line, wantedWidth, maxLines == kNoLimit ? kNoLimit : maxLines - index);
    if (++index >= maxLines && maxLines != kNoLimit) break;
  }
  _textMesh->text = std::move(fitted);
}

float TextSize::WidthOf(std::string_view text) {
  float width = 0;
  for (std::string rest(text); !rest.empty();) {
    const std::string character(FirstCharacter(rest));
    if (!_characterWidths.contains(character)) _characterWidths[character] = Measure(character);
    width += _characterWidths[character];
    rest.erase(0, character.size());
  }
  return width;
}

float TextSize::Measure(std::string text) const {
  // The renderer itself does the measuring, so its text is swapped out and must be swapped back.
  std::swap(text, _textMesh->text);
  const float width = _textMesh->Size().x * std::abs(_textMesh->GetNode().Scale().x);
  std::swap(text, _textMesh->text);
  return width;
}

std::string TextSize::WrapLine(std::string_view line, float wantedWidth, int maxBreaks) {
  if (wantedWidth == 0) return std::string(line);
  if (line.ends_with(' ')) line.remove_suffix(1);

  std::string wrapped;
  float lineWidth = 0;
  int breaks = 0;
  while (!line.empty()) {
    // Each word but the first begins with its space.
    std::string word(line.substr(0, line.find(' ', 1)));
    line.remove_prefix(word.size());
    const float wordWidth = WidthOf(word);
    lineWidth += wordWidth;
    // With a width of 5 and characters 1 wide, "aa bb" reaches the limit and becomes "aa" and "bb"
    // on two lines.
    if (lineWidth >= wantedWidth) {
      // The count never equals -1, so without a limit this never stops the loop.
      if (breaks++ == maxBreaks) break;
      if (word.front() == ' ') word.front() = '\n';
      lineWidth = wordWidth;
    }
    wrapped += word;
  }
  return wrapped;
}
