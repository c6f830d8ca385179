/*
 * Unpacks an archive wholly into memory and hands its files to Content only once all of them have
 * been read and the template is among them, so that a failed load leaves the content as it was.
 */
#include "engine/content/bundle.h"

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/content/files.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"

namespace {

/// Bytes by name.
using Files = std::map<std::string, std::string>;

/// None if any of the archive is damaged.
std::optional<Files> Unpack(const std::string& bytes) {
  const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), &archive_read_free);
  archive_read_support_format_zip(reader.get());
  archive_read_support_format_tar(reader.get());
  archive_read_support_filter_gzip(reader.get());
  if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) return {};

  Files files;
  for (archive_entry* entry = nullptr;;) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) return files;
    if (status != ARCHIVE_OK || !archive_entry_pathname(entry)) return {};
    if (archive_entry_filetype(entry) != AE_IFREG) continue;

    // Normalising turns a tar's "./hat.yaml" into "hat.yaml", the form in which the template is
    // looked up.
    std::string& file = files[std::filesystem::path(archive_entry_pathname(entry)).lexically_normal()];
    std::array<char, 16384> chunk;
    // Zero bytes end the entry and a negative size means damage. An empty file still has its place
    // in the map.
    while (const la_ssize_t size = archive_read_data(reader.get(), chunk.data(), chunk.size())) {
      if (size < 0) return {};
      file.append(chunk.data(), size);
    }
  }
}

}  // namespace

Ref<Node> LoadFromBundle(const std::string& bundle, const std::string& templateName) {
  const auto bytes = Content::Read(bundle);
  auto files = bytes ? Unpack(*bytes) : std::nullopt;
  if (!files || !files->contains(templateName + ".yaml")) {
    Log::Warning("Cannot read {} from the bundle {}", templateName, bundle);
    return {};
  }
  // From a bundle "hats.zip", "hat.yaml" becomes "hats.zip/hat.yaml". This comes before the load,
  // since the template may name the other files.
  for (auto& [name, file] : *files) Content::Provide(bundle + "/" + name, std::move(file));
  return Templates::Load(bundle + "/" + templateName);
}
