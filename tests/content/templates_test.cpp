#include <set>

#include "engine/content/files.h"
#include "tests/support/world.h"

namespace {

void CollectUsedFiles(const ContentValue& value, bool isUse, std::set<std::string>& used) {
  if (isUse && value.IsText()) used.insert(value.ResolveFile(value.text) + ".yaml");
  for (const ContentValue& item : value.items)
    CollectUsedFiles(item, item.key == "use" || (isUse && value.IsList()), used);
}

// A template that others use, or that needs values from them, is built as a part of those. Clips are read by
// the animators that name them.
TEST(Content, EveryTemplateAndClipLoads) {
  const auto files = Content::List("", ".yaml");
  std::set<std::string> used;
  for (const std::string& file : files) CollectUsedFiles(Content::Document(file), false, used);

  for (const std::string& file : files) {
    const auto* parameters = Content::Document(file).Find("params");
    const bool needsValues = parameters && std::ranges::any_of(parameters->Entries(), &ContentValue::IsNull);
    if (used.contains(file) || needsValues || file.ends_with(".clips.yaml")) continue;
    EXPECT_NO_THROW(Templates::Load(file.substr(0, file.rfind('.')))) << file;
  }
}

}  // namespace
