#include <set>

#include "engine/content/files.h"
#include "tests/support/world.h"

namespace {

void CollectUsedFiles(const ContentValue& value, bool isUse, std::set<std::string>& used) {
  if (isUse && value.IsText()) used.insert(value.ResolveFile(value.text) + ".yaml");
  for (const ContentValue& item : value.items) CollectUsedFiles(item, item.key == "use" || (isUse && value.IsList()), used);
}

// A template that others use may need their parameters, and is built as a part of them. Clips are read by
// the animators that name them.
TEST(Content, EveryTemplateAndClipLoads) {
  const auto files = Content::List("", ".yaml");
  std::set<std::string> used;
  for (const std::string& file : files) CollectUsedFiles(Content::Document(file), false, used);

  for (const std::string& file : files) {
    if (used.contains(file) || file.ends_with(".clips.yaml")) continue;
    EXPECT_NO_THROW(Templates::Load(file.substr(0, file.rfind('.')))) << file;
  }
}

}  // namespace
