/*
 * Shapes a text to measure it, cuts the area of its ink into bands, and paints a band when its
 * raster is asked for. The constructor keeps no Pango layout: each strip holds the shared source
 * and shapes the whole text anew. Both go through `Shape`, because a strip's corner and band are
 * measured in the layout that it returns.
 */
#include "engine/render/text_layout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/render/gobject_ptr.h"

namespace {

constexpr const char* kFamilies =
    "Andika, Noto Sans, Noto Sans Arabic, Noto Sans Thai, Noto Sans CJK SC, sans-serif";
constexpr float kStripHeight = 512;
constexpr float kClearMargin = 2;
/// In ems. Andika leaves room above for stacked accents: its own lines are too airy, and its letters sit low.
constexpr float kLineHeight = 1.3f;
// Lowers the box of the lines under the ink, so the letters sit higher in it: by 3 pixels at a
// size of 50.
constexpr float kLift = 0.06f;

/// Without hinting a text has one shape at every scale, so its measures hold on every screen.
GObjectPtr<PangoContext> UnhintedContext() {
  GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
  const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
      cairo_font_options_create(), cairo_font_options_destroy);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context.get(), options.get());
  pango_context_set_round_glyph_positions(context.get(), false);
  return context;
}

/// Pango's objects belong to one thread, so each user shapes the text for itself.
GObjectPtr<PangoLayout> Shape(const TextSource& source) {
  GObjectPtr<PangoLayout> layout(pango_layout_new(UnhintedContext().get()));
  g_autoptr(PangoFontDescription) font = pango_font_description_new();
  pango_font_description_set_family_static(font, kFamilies);
  // Absolute sizes are in Pango's units, 1024 to a pixel, and do not depend on a resolution as
  // points do.
  pango_font_description_set_absolute_size(font, source.size * PANGO_SCALE);
  pango_font_description_set_weight(font, source.isBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout.get(), font);
  pango_layout_set_alignment(layout.get(), source.alignment < 0   ? PANGO_ALIGN_LEFT
                                           : source.alignment > 0 ? PANGO_ALIGN_RIGHT
                                                                  : PANGO_ALIGN_CENTER);
  if (source.wrapWidth > 0) pango_layout_set_width(layout.get(), pango_units_from_double(source.wrapWidth));
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);

  // Texts may come from a server: bad bytes are replaced, and faulty markup is shown as it stands.
  const g_autofree char* text = g_utf8_make_valid(source.text.data(), source.text.size());
  g_autofree char* unmarked = nullptr;
  g_autoptr(PangoAttrList) attributes = nullptr;
  // `unmarked` is set only by markup that parses; otherwise `text` is shown, with a fresh list of
  // attributes.
  if (!source.isMarkup || !pango_parse_markup(text, -1, 0, &attributes, &unmarked, nullptr, nullptr)) {
    attributes = pango_attr_list_new();
  }
  // An absolute height spaces the lines alike, 26 pixels at a size of 20, even where a fallback
  // font or `<big>` would make some taller.
  pango_attr_list_insert_before(attributes,
                                pango_attr_line_height_new_absolute(kLineHeight * source.size * PANGO_SCALE));
  pango_layout_set_text(layout.get(), unmarked ? unmarked : text, -1);
  pango_layout_set_attributes(layout.get(), attributes);
  return layout;
}

Rect ToPixels(const PangoRectangle& rect) {
  constexpr float kScale = PANGO_SCALE;
  return {rect.x / kScale, rect.y / kScale, rect.width / kScale, rect.height / kScale};
}

/// A horizontal band of a text.
class TextStrip : public Artwork {
 public:
  TextStrip(std::shared_ptr<const TextSource> source, Vec2 corner, const Rect& band)
      : _source(std::move(source)), _corner(corner), _band(band) {}

  Rect Box() const override { return FlipY(_band); }

  Raster Rasterise(float texelsPerPixel) const override {
    return Raster::Paint(_band, texelsPerPixel, [this](cairo_t* cairo) {
      const auto layout = Shape(*_source);
      const auto ink = [cairo](const Color& color) {
        cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
      };
      // Moves the text's corner to the origin, from which the band is measured.
      cairo_translate(cairo, -_corner.x, -_corner.y);
      if (_source->outline > 0) {
        pango_cairo_layout_path(cairo, layout.get());
        // A stroke is centred on its path: an outline of 3 needs a width of 6, and the inner half
        // lies under the letters, which are therefore drawn afterwards.
        cairo_set_line_width(cairo, 2 * _source->outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        ink(_source->outlineColor);
        cairo_stroke(cairo);
      }
      ink(_source->color);
      pango_cairo_show_layout(cairo, layout.get());
    });
  }

 private:
  std::shared_ptr<const TextSource> _source;
  Vec2 _corner;  ///< The text's top left corner in Pango's layout.
  Rect _band;    ///< From that corner, y down.
};

}  // namespace

TextLayout::TextLayout(const TextSource& source) : source(source) {
  // Written so that a size of NaN also ends here, with no strips.
  if (source.text.empty() || !(source.size > 0)) return;
  PangoRectangle inkUnits;
  PangoRectangle lineUnits;
  pango_layout_get_extents(Shape(source).get(), &inkUnits, &lineUnits);
  const Rect ink = ToPixels(inkUnits);
  Rect lines = ToPixels(lineUnits);
  lines.y += kLift * source.size;
  size = lines.Size();
  // Blank text has a size but nothing to paint.
  if (ink.width <= 0) return;

  const auto shared = std::make_shared<const TextSource>(source);
  const float margin = std::ceil(kClearMargin + source.outline);
  const float left = std::floor(ink.x - lines.x) - margin;
  // The left edge was rounded down by up to a pixel, which the extra one makes up for: ink from
  // 0.9 to 11.4 is 10.5 wide, and 11 from 0 would fall short of its end.
  const float width = std::ceil(ink.width) + 2 * margin + 1;
  const float bottom = std::ceil(ink.y - lines.y + ink.height) + margin;
  // The bands abut: from -4 to 1100 they begin at -4, 508 and 1020, and the last is 80 high.
  for (float top = std::floor(ink.y - lines.y) - margin; top < bottom; top += kStripHeight) {
    const Rect band{left, top, width, std::min(kStripHeight, bottom - top)};
    strips.push_back(std::make_shared<TextStrip>(shared, lines.Min(), band));
  }
}
