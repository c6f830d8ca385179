/*
 * Serves content by name from two places: files held in memory, which come first, and the folder
 * on disk. Parsed documents are cached by name; Provide drops the cached one and counts up the
 * revision, so that users of the old bytes can tell. The mutex guards the files in memory and the
 * revisions, while Document and LetGoOfDocuments use the cache without it.
 */
#include "engine/content/files.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace Content {
namespace {

namespace fs = std::filesystem;

std::mutex providedMutex;
std::map<std::string, std::string> provided;
std::map<std::string, ContentValue> documents;
std::map<std::string, unsigned> revisions;

/// Above the program: "content" in a checkout, "share/mall/content" where it is installed.
fs::path FindFolder() {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  // For /usr/bin/mall this tries /usr/bin, then /usr, where share/mall/content fits, and at the
  // very last the root.
  for (fs::path above = program; above != above.root_path();) {
    above = above.parent_path();
    for (const fs::path& candidate : {above / "content", above / "share/mall/content"}) {
      // Asking for "scenes" passes over an unrelated folder that happens to be called "content".
      if (fs::is_directory(candidate / "scenes")) return candidate;
    }
  }
  throw ContentError("there is no content folder above " + program.string());
}

std::optional<std::string> ReadProvided(const std::string& name) {
  const std::scoped_lock lock(providedMutex);
  const auto file = provided.find(name);
  return file == provided.end() ? std::nullopt : std::optional(file->second);
}

}  // namespace

const fs::path& Folder() {
  // Never destroyed: a raster worker that outlives the statics made after it reads sheets again from here.
  static const auto& folder = *new fs::path(FindFolder());
  return folder;
}

bool Exists(const std::string& name) { return fs::is_regular_file(Folder() / name) || ReadProvided(name); }

std::optional<std::string> Read(const std::string& name) {
  if (auto bytes = ReadProvided(name)) return bytes;
  const std::ifstream file(Folder() / name, std::ios::binary);
  // On Linux a directory can be opened as a stream too; Exists turns it away.
  if (!file || !Exists(name)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> List(const std::string& folder, std::string_view ending) {
  std::set<std::string> names;
  std::error_code missingFolder;
  // With the error code, a missing folder gives an empty list instead of an exception. Files that
  // exist only in memory are not listed.
  for (const auto& entry : fs::recursive_directory_iterator(Folder() / folder, missingFolder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(ending)) {
      names.insert(entry.path().lexically_relative(Folder()));
    }
  }
  return {names.begin(), names.end()};
}

void Provide(const std::string& name, std::string bytes) {
  const std::scoped_lock lock(providedMutex);
  provided[name] = std::move(bytes);
  // Ends the life of references to the old document. Document takes no lock, so this too belongs
  // on the main thread.
  documents.erase(name);
  ++revisions[name];
}

unsigned Revision(const std::string& name) {
  const std::scoped_lock lock(providedMutex);
  const auto found = revisions.find(name);
  return found == revisions.end() ? 0 : found->second;
}

const ContentValue& Document(const std::string& name, const ContentValue* askedBy) {
  if (const auto known = documents.find(name); known != documents.end()) return known->second;
  const auto yaml = Read(name);
  if (!yaml && askedBy) askedBy->Fail("there is no file " + name);
  if (!yaml) throw ContentError(name + ": there is no such file");
  // Parsing comes before the insertion, so a file that fails to parse leaves nothing in the cache.
  // A map keeps its elements in place, so references outlast later insertions.
  return documents.emplace(name, ContentValue::Parse(*yaml, name)).first->second;
}

void LetGoOfDocuments() { documents.clear(); }

}  // namespace Content
