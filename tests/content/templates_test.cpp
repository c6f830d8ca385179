#include <set>

#include "engine/content/files.h"
#include "engine/render/sheet.h"
#include "tests/support/world.h"

namespace {

void CollectUsedFiles(const ContentValue& value, std::string_view ending, std::set<std::string>& used) {
  if (!ending.empty() && value.IsText()) used.insert(value.ResolveFile(value.text) + std::string(ending));
  for (const ContentValue& item : value.items) {
    const std::string_view itemEnding = item.key == "use"      ? ".yaml"
                                        : item.key == "_clips" ? ".clips.yaml"
                                        : value.IsList()       ? ending
                                                               : "";
    CollectUsedFiles(item, itemEnding, used);
  }
}

// A template that others use, or that needs values from them, is built as a part of those. Clips are read by
// the animators that name them, and may build on the clips of files listed before them, so each clip file
// must be named by a template. Each sheet is read on its own, whether a template shows it yet or not.
TEST(Content, EveryTemplateSheetAndClipLoads) {
  const auto files = Content::List("", ".yaml");
  std::set<std::string> used;
  for (const std::string& file : files) CollectUsedFiles(Content::Document(file), "", used);

  for (const std::string& file : files) {
    const auto* parameters = Content::Document(file).Find("params");
    const bool needsValues = parameters && std::ranges::any_of(parameters->Entries(), &ContentValue::IsNull);
    if (used.contains(file) || needsValues || file.ends_with(".clips.yaml")) continue;
    EXPECT_NO_THROW(Templates::Load(file.substr(0, file.rfind('.')))) << file;
  }

  for (const std::string& file : Content::List("", ".clips.yaml"))
    EXPECT_TRUE(used.contains(file)) << file << " is named by no animator";
  for (const std::string& file : Content::List("", ".svg")) {
    try {
      for (const auto& [id, sprite] : Sheet::Open(file).Sprites())
        EXPECT_GT(sprite.Size().x, 0) << file << "#" << id;
    } catch (const ContentError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
