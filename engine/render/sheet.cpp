/*
 * Turns the groups of an SVG file into sprites and paints them through librsvg on demand.
 * Constructing a sheet only walks the parsed outline and makes a drawing for each group that
 * qualifies; measuring and rasterising come later, through the drawing's reference back to its
 * sheet. Both cut the group's markup out of the outline, which may have been let go meanwhile and
 * is then read again. Opened sheets stay in one map for the whole run.
 */
#include "engine/render/sheet.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <sstream>

#include "engine/content/files.h"
#include "engine/render/artwork.h"
#include "engine/render/gobject_ptr.h"
#include "engine/render/svg_outline.h"

namespace {

// In the drawing's own pixels, added on each side of measured ink. A box given in the file gets no
// margin.
constexpr float kClearMargin = 3;
/// Small drawings are shown shrunk, as particles and lines. Their margin must still span a pixel then.
constexpr float kSmallSide = 64;
constexpr float kSmallClearMargin = 8;

/// One group of a sheet.
class Drawing : public Artwork {
 public:
  /// `element` is the group's place among the elements of the sheet's outline.
  Drawing(const Sheet& sheet, std::size_t element, int line, std::optional<Rect> box, float usualScale)
      : _sheet(sheet), _element(element), _line(line), _givenBox(box), _usualScale(usualScale) {}

  // `call_once` lets several threads ask at once while one measures. If measuring throws, the flag
  // stays unset and the next caller tries again.
  Rect Box() const override {
    if (_givenBox) return *_givenBox;
    std::call_once(_measured, [this] { _inkBox = MeasureInk(); });
    return _inkBox;
  }

  Rect Area() const override {
    if (_givenBox) return *_givenBox;
    // On whole pixels, so that a sprite at rest is not blurred by filtering.
    const Rect ink = Box();
    // The longer side decides. Ink from 10.2 to 100.5 is 90.3 long and gets 3, so the area runs
    // from floor(7.2) = 7 to ceil(103.5) = 104.
    const float margin = std::max(ink.width, ink.height) <= kSmallSide ? kSmallClearMargin : kClearMargin;
    return Rect::Between({std::floor(ink.Left() - margin), std::floor(ink.Bottom() - margin)},
                         {std::ceil(ink.Right() + margin), std::ceil(ink.Top() + margin)});
  }

  float UsualScale() const override { return _usualScale; }
  const Sheet* Home() const override { return &_sheet; }

  Raster Rasterise(float texelsPerPixel) const override {
    return RasteriseRows(texelsPerPixel, 0, Raster::SideFor(Area().height * texelsPerPixel));
  }

  bool PaintsInBands() const override { return true; }

  Raster RasteriseRows(float texelsPerPixel, int first, int count) const override {
    const Rect area = FlipY(Area());
    std::ostringstream viewBox;
    viewBox << area.x << ' ' << area.y << ' ' << area.width << ' ' << area.height;
    return Raster::PaintRows(area, texelsPerPixel, first, count, [&](cairo_t* cairo) {
      // The viewport is as large as the view box, so librsvg adds no scale of its own; the
      // translation puts its corner on the area's corner.
      const RsvgRectangle viewport{0, 0, area.width, area.height};
      cairo_translate(cairo, area.x, area.y);
      g_autoptr(GError) error = nullptr;
      // Parsed for this call alone, so that bands painted at the same time share no handle.
      rsvg_handle_render_document(Parse(viewBox.str()).get(), cairo, &viewport, &error);
      if (error) _sheet.Outline()->Fail(_line, error->message);
    });
  }

 private:
  GObjectPtr<RsvgHandle> Parse(const std::string& viewBox = "") const {
    // Holding the pointer keeps the outline alive through the parse, even if the sheet lets go of
    // it on another thread.
    const auto outline = _sheet.Outline();
    const std::string markup = outline->Isolate(outline->Elements()[_element], viewBox);
    g_autoptr(GError) error = nullptr;
    GObjectPtr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error));
    if (error) outline->Fail(_line, error->message);
    return handle;
  }

  Rect MeasureInk() const {
    // Ink outside the viewport counts too, and the layers that librsvg makes on the way are only that large.
    constexpr RsvgRectangle kViewport{0, 0, 8, 8};
    RsvgRectangle ink{};
    // The null id asks for the whole document, which `Parse` has already cut down to this one
    // group.
    rsvg_handle_get_geometry_for_layer(Parse().get(), nullptr, &kViewport, &ink, nullptr, nullptr);
    return FlipY(Rect(ink.x, ink.y, ink.width, ink.height));
  }

  const Sheet& _sheet;
  // A position rather than a pointer, since the outline may be dropped and parsed anew between two
  // uses.
  std::size_t _element;
  int _line;
  std::optional<Rect> _givenBox;
  float _usualScale;
  mutable std::once_flag _measured;
  mutable Rect _inkBox;
};

// Numbers may be parted by commas or blanks: "1,2,3,4" and "1 2 3 4" read alike. Only a missing
// attribute gives none; a malformed one is reported.
std::optional<std::array<float, 4>> FourNumbers(const SvgOutline& outline, const SvgOutline::Element& group,
                                                const std::string& attribute) {
  if (!group.attributes.contains(attribute)) return std::nullopt;
  std::string text = group.attributes.at(attribute);
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::array<float, 4> numbers{};
  for (float& number : numbers) stream >> number;
  // Trailing blanks pass, but "0 0 10 10 5" does not: the 5 is left over, so the end is not
  // reached.
  if (stream.fail() || !(stream >> std::ws).eof())
    outline.Fail(group.line, attribute + " needs four numbers");
  return numbers;
}

std::optional<Rect> GivenBox(const SvgOutline& outline, const SvgOutline::Element& group) {
  const auto numbers = FourNumbers(outline, group, "data-box");
  if (!numbers) return std::nullopt;
  const auto [x, y, width, height] = *numbers;
  if (width <= 0 || height <= 0) outline.Fail(group.line, "data-box is empty");
  return FlipY({x, y, width, height});
}

SpriteBorder GivenBorder(const SvgOutline& outline, const SvgOutline::Element& group) {
  // The attribute goes left, top, right, bottom, while `SpriteBorder` goes left, bottom, right,
  // top. "1 2 3 4" thus returns {1, 4, 3, 2}.
  const auto [left, top, right, bottom] =
      FourNumbers(outline, group, "data-border").value_or(std::array<float, 4>{});
  return {left, bottom, right, top};
}

float GivenUsualScale(const SvgOutline& outline) {
  const auto given = outline.RootAttributes().find("data-shown");
  if (given == outline.RootAttributes().end()) return 1;
  // Text that is no number leaves 0 here, which the check below refuses along with negative
  // scales.
  float scale = 0;
  std::istringstream(given->second) >> scale;
  if (scale <= 0) outline.Fail(1, "data-shown needs a scale above 0");
  return scale;
}

// A map keeps its entries in place as others are added, so references to sheets stay valid.
std::map<std::string, Sheet>& OpenSheets() {
  // Never destroyed: a drawing refers to its sheet, and a raster worker that outlives the statics made after
  // it, such as one of an offscreen easel stopped at exit, may still be rasterising one.
  static auto& sheets = *new std::map<std::string, Sheet>;
  return sheets;
}

}  // namespace

const Sheet& Sheet::Open(const std::string& file) {
  auto& sheets = OpenSheets();
  if (const auto known = sheets.find(file); known != sheets.end()) return known->second;
  // Taken before the text is read: should the file change in between, the older number is
  // recorded, and `LetGoBut` then sees a difference and keeps the outline.
  const unsigned revision = Content::Revision(file);
  const auto text = Content::Read(file);
  if (!text) throw ContentError("there is no sheet " + file);
  // Built in place, as a sheet can be neither copied nor moved. If the constructor throws, nothing
  // is inserted and the next call starts afresh.
  Sheet& sheet = sheets.try_emplace(file, file, *text).first->second;
  sheet._isReadAgain = true;
  sheet._revision = revision;
  return sheet;
}

void Sheet::LetGoBut(std::span<const Sheet* const> inUse) {
  for (const auto& [file, sheet] : OpenSheets()) {
    // The search needs `inUse` sorted by address.
    if (std::ranges::binary_search(inUse, &sheet)) continue;
    for (const auto& [id, sprite] : sheet._sprites) sprite.Art()->LetGoOfInk();
    // A file given anew since would not be the one that the sprites were made from.
    if (!sheet._isReadAgain || Content::Revision(file) != sheet._revision) continue;
    // `Outline` may be running on another thread. Whoever already holds the outline keeps it until
    // done.
    const std::scoped_lock lock(sheet._outlineMutex);
    sheet._outline.reset();
  }
}

Sheet::Sheet(std::string file, std::string_view text)
    : _file(std::move(file)), _outline(std::make_shared<const SvgOutline>(_file, text)) {
  const SvgOutline& outline = *_outline;
  _elements = outline.Elements().size();
  const float usualScale = GivenUsualScale(outline);
  for (std::size_t element = 0; element < _elements; ++element) {
    const SvgOutline::Element& group = outline.Elements()[element];
    // Groups in definitions or without an id can still serve others in the file, but become no
    // sprites.
    if (group.isDefinition || group.tag != "g" || !group.attributes.contains("id")) continue;
    const std::string& id = group.attributes.at("id");
    const auto drawing =
        std::make_shared<Drawing>(*this, element, group.line, GivenBox(outline, group), usualScale);
    // `emplace` keeps the first of two groups with the same id.
    _sprites.emplace(id, Sprite(drawing, id, kArtPixelsPerUnit, GivenBorder(outline, group)));
  }
  _arts.reserve(_sprites.size());
  for (const auto& [id, sprite] : _sprites) _arts.push_back(sprite.Art());
}

std::shared_ptr<const SvgOutline> Sheet::Outline() const {
  // Held during the parse too, so that threads asking together wait for one parse instead of each
  // making their own.
  const std::scoped_lock lock(_outlineMutex);
  if (_outline) return _outline;
  const auto text = Content::Read(_file);
  if (!text) throw ContentError("there is no sheet " + _file);
  auto outline = std::make_shared<const SvgOutline>(_file, *text);
  // Drawings find their group by position, which would point elsewhere after elements were added
  // or removed. The check comes before the outline is stored, so a refused one is not kept.
  if (outline->Elements().size() != _elements) throw ContentError(_file + " has changed since it was read");
  _outline = std::move(outline);
  return _outline;
}

const Sprite& Sheet::Get(std::string_view id) const {
  const auto found = _sprites.find(id);
  if (found == _sprites.end()) throw ContentError(_file + " has no sprite '" + std::string(id) + "'");
  return found->second;
}
