/*
 * Reads an SVG once with expat and makes small documents that each draw one of its elements. The
 * parser's callbacks rebuild the markup of each top-level element or definition, noting the ids
 * within it and the ids that it refers to. The constructor checks the references only after the
 * parse, since they may point forward. `Isolate` relies on that check as it follows them to gather
 * what an element needs.
 */
#include "engine/render/svg_outline.h"

#include <expat.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>

#include "engine/content/value.h"

namespace {

using Attributes = std::map<std::string, std::string>;

// Expat hands over text and attribute values with their entities resolved, so they have to be
// escaped again. A single quote can stay, because `AppendStartTag` puts values in double quotes.
void AppendEscaped(std::string& markup, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&':
        markup += "&amp;";
        break;
      case '<':
        markup += "&lt;";
        break;
      case '"':
        markup += "&quot;";
        break;
      default:
        markup += c;
    }
  }
}

void AppendStartTag(std::string& markup, std::string_view tag, const Attributes& attributes) {
  markup.append("<").append(tag);
  for (const auto& [name, value] : attributes) {
    markup.append(" ").append(name).append("=\"");
    AppendEscaped(markup, value);
    markup += '"';
  }
  markup += '>';
}

void AppendElement(std::string& markup, const SvgOutline::Element& element, const Attributes& attributes) {
  AppendStartTag(markup, element.tag, attributes);
  markup.append(element.content).append("</").append(element.tag).append(">");
}

bool Has(const Attributes& attributes, const std::string& name, std::string_view value) {
  const auto found = attributes.find(name);
  return found != attributes.end() && found->second == value;
}

/// librsvg paints anything with `opacity` on a layer as large as the whole sprite, which costs a room
/// milliseconds for each soft shadow. A shape with only a fill or only a stroke looks the same without one.
void AvoidLayer(std::string_view tag, Attributes& attributes, bool mayBeStroked) {
  constexpr std::array kShapes{"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"};
  if (!attributes.contains("opacity") || std::ranges::find(kShapes, tag) == kShapes.end()) return;
  if (attributes.contains("fill-opacity") || attributes.contains("stroke-opacity")) return;
  // Where a fill and a stroke overlap, separate opacities would let the fill show through the
  // stroke, so such a shape keeps its layer.
  if (mayBeStroked && !Has(attributes, "fill", "none")) return;
  attributes["fill-opacity"] = attributes["stroke-opacity"] = attributes.extract("opacity").mapped();
}

}  // namespace

/// Fills an outline from expat's events.
class SvgOutline::Parser {
 public:
  explicit Parser(SvgOutline& outline) : _outline(outline) {}

  void Parse(std::string_view text) {
    XML_SetUserData(_expat.get(), this);
    XML_SetElementHandler(
        _expat.get(),
        [](void* self, const char* tag, const char** pairs) { static_cast<Parser*>(self)->Open(tag, pairs); },
        [](void* self, const char* tag) { static_cast<Parser*>(self)->Close(tag); });
    XML_SetCharacterDataHandler(_expat.get(), [](void* self, const char* characters, int length) {
      static_cast<Parser*>(self)->Text(std::string_view(characters, length));
    });
    if (XML_Parse(_expat.get(), text.data(), text.size(), true) != XML_STATUS_OK) {
      _outline.Fail(Line(), XML_ErrorString(XML_GetErrorCode(_expat.get())));
    }
    // `Open` only records a repeated id, and it is thrown here, once `XML_Parse` has returned, not
    // through expat's C frames.
    if (_repeatedId) _outline.Fail(_repeatedId->second, "the id '" + _repeatedId->first + "' is used twice");
  }

 private:
  int Line() const { return XML_GetCurrentLineNumber(_expat.get()); }
  Element& Current() { return _outline._elements.back(); }

  void Open(std::string_view tag, const char** pairs) {
    Attributes attributes;
    for (; *pairs; pairs += 2) attributes[pairs[0]] = pairs[1];
    // Taken before the push, so the root has depth 0 and its children 1. `MayBeStroked` too has to
    // look at the parent's entry before this tag's own is added.
    const std::size_t depth = _mayBeStroked.size();
    _mayBeStroked.push_back(MayBeStroked(attributes));

    if (depth == 0) {
      _outline._rootAttributes = std::move(attributes);
    } else if (_elementDepth) {
      NoteIds(attributes);
      AvoidLayer(tag, attributes, _mayBeStroked.back());
      AppendStartTag(Current().content, tag, attributes);
    } else if (tag != "defs") {
      // A `<defs>` outside any element is passed over, so that its children become elements of
      // their own, at depth 2 or more. The element is pushed before `NoteIds` is called, which
      // writes to the last one.
      _elementDepth = depth;
      _outline._elements.push_back({std::string(tag), attributes, Line(), depth > 1, {}, {}});
      NoteIds(attributes);
    }
  }

  void Close(std::string_view tag) {
    _mayBeStroked.pop_back();
    // After the pop the size is the depth of the closing tag: an element opened at depth 1 closes
    // at size 1, while a tag within it leaves 2 or more and only writes its end tag.
    if (_elementDepth == _mayBeStroked.size()) {
      _elementDepth.reset();
    } else if (_elementDepth) {
      Current().content.append("</").append(tag).append(">");
    }
  }

  void Text(std::string_view text) {
    if (!_elementDepth) return;
    NoteUrls(text);
    AppendEscaped(Current().content, text);
  }

  // CSS is not read, so a class or style counts as a possible stroke. Otherwise the tag's own
  // `stroke` decides, and without one it inherits the parent's answer.
  bool MayBeStroked(const Attributes& attributes) const {
    if (attributes.contains("class") || attributes.contains("style")) return true;
    if (attributes.contains("stroke")) return !Has(attributes, "stroke", "none");
    return !_mayBeStroked.empty() && _mayBeStroked.back();
  }

  void NoteIds(const Attributes& attributes) {
    for (const auto& [name, value] : attributes) {
      if (name == "id") {
        // An id deep inside maps to the enclosing top-level element, so that a reference to it
        // brings that element whole.
        const bool isNew = _outline._elementOfId.emplace(value, _outline._elements.size() - 1).second;
        if (!isNew && !_repeatedId) _repeatedId = {value, Line()};
      } else if (name.ends_with("href") && value.starts_with('#')) {
        Current().references.emplace(value.substr(1), Line());
      } else {
        NoteUrls(value);
      }
    }
  }

  void NoteUrls(std::string_view text) {
    // In `url(#glow)` the hash is at 4, and the id runs from there to the bracket, quote or space:
    // `glow`.
    for (auto at = text.find("url("); at != text.npos; at = text.find("url(", at + 1)) {
      const auto hash = text.find('#', at);
      if (hash == text.npos) return;
      const std::string_view id = text.substr(hash + 1);
      Current().references.emplace(id.substr(0, id.find_first_of(")'\" ")), Line());
    }
  }

  SvgOutline& _outline;
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> _expat{XML_ParserCreate(nullptr),
                                                                      XML_ParserFree};
  std::vector<bool> _mayBeStroked;           ///< For each open tag.
  std::optional<std::size_t> _elementDepth;  ///< Set while one of the outline's elements is open.
  std::optional<std::pair<std::string, int>> _repeatedId;
};

SvgOutline::SvgOutline(std::string file, std::string_view text) : _file(std::move(file)) {
  Parser(*this).Parse(text);
  for (const Element& element : _elements) {
    for (const auto& [id, line] : element.references) {
      if (!_elementOfId.contains(id)) Fail(line, "nothing has the id '" + id + "'");
    }
  }
  for (const char* placement : {"viewBox", "width", "height"}) _rootAttributes.erase(placement);
}

std::string SvgOutline::Isolate(const Element& element, const std::string& viewBox) const {
  // Ordered by address, which for elements of one vector is document order, so style rules keep
  // their order.
  std::set<const Element*> needed;
  const auto need = [&](const auto& self, const Element& user) -> void {
    // Stops at what is already there, which also ends circles of references.
    if (!needed.insert(&user).second) return;
    for (const auto& [id, line] : user.references) self(self, _elements[_elementOfId.at(id)]);
  };
  need(need, element);
  // Styles apply through selectors, so no reference leads to them.
  for (const Element& other : _elements) {
    if (other.tag == "style") need(need, other);
  }
  needed.erase(&element);

  Attributes root = _rootAttributes;
  if (!viewBox.empty()) root["viewBox"] = viewBox;
  std::string markup;
  AppendStartTag(markup, "svg", root);
  markup += "<defs>";
  for (const Element* definition : needed) AppendElement(markup, *definition, definition->attributes);
  markup += "</defs>";

  Attributes attributes = element.attributes;
  // Only the leading translation is undone: `translate(12,7) scale(2)` becomes `translate(0)
  // scale(2)`, the old closing bracket staying in place.
  if (const auto transform = attributes.find("transform");
      transform != attributes.end() && transform->second.starts_with("translate")) {
    transform->second.replace(0, transform->second.find(')'), "translate(0");
  }
  AppendElement(markup, element, attributes);
  return markup + "</svg>";
}

void SvgOutline::Fail(int line, std::string_view message) const {
  throw ContentError(_file + ":" + std::to_string(line) + ": " + std::string(message));
}
