#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/value.h"

/// The files of the content folder, by names such as "halls/food/bakery/art.svg". Any thread may read.
namespace Content {

/// Found from the program's own place, whatever the working directory. Throws if there is none.
const std::filesystem::path& Folder();

bool Exists(const std::string& name);
/// The file's bytes; none if it cannot be read.
std::optional<std::string> Read(const std::string& name);
/// The names of all files below that folder ("" for all) that end so, sorted.
std::vector<std::string> List(const std::string& folder, std::string_view ending = {});

/// Adds a file that exists only in memory, such as one out of a bundle, or hides the one on disk.
void Provide(const std::string& name, std::string bytes);

/// How often `Provide` has given that file: what was read from it before may have changed since.
unsigned Revision(const std::string& name);

/// A YAML file, parsed once, until it is given anew or let go. Throws a `ContentError`, which blames
/// `askedBy` for a missing file. Main thread only.
const ContentValue& Document(const std::string& name, const ContentValue* askedBy = nullptr);

/// Lets go of every document parsed: what asks for one again has it parsed again. What was built or read out
/// of them stays; a reference to one does not. Main thread only.
void LetGoOfDocuments();

}  // namespace Content
