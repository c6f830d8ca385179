#pragma once

#include <string>

#include "engine/scene/node.h"

/// A template out of a bundle: a zip or tar archive in the content folder. The archive's files appear as a
/// folder of the archive's name, so they name each other and the rest of the content as any files do.
/// None, after a warning, if the archive cannot be read or has no such template.
Ref<Node> LoadFromBundle(const std::string& bundle, const std::string& templateName);
