#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// An SVG file taken apart into its top-level elements and definitions. librsvg is slow on a large document
/// and one of its handles serves one thread, so each sprite gets a small document of its own.
class SvgOutline {
 public:
  /// A child of the root or of its <defs>.
  struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    int line = 0;
    bool isDefinition = false;
    std::string content;                    ///< The markup between its tags.
    std::map<std::string, int> references;  ///< The ids that it uses, each with a line that does.
  };

  /// Throws an error with file and line for faulty XML, an id used twice and a reference to nothing.
  SvgOutline(std::string file, std::string_view text);

  const std::map<std::string, std::string>& RootAttributes() const { return _rootAttributes; }
  const std::vector<Element>& Elements() const { return _elements; }

  /// A document that draws only `element`, moved back to the origin, with the styles and shapes that it
  /// needs. Without a `viewBox` it is shown one to one.
  std::string Isolate(const Element& element, const std::string& viewBox) const;

  [[noreturn]] void Fail(int line, std::string_view message) const;

 private:
  class Parser;

  std::string _file;
  std::map<std::string, std::string> _rootAttributes;
  std::vector<Element> _elements;
  std::map<std::string, std::size_t> _elementOfId;
};
