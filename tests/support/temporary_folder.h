/*
 * Gives a test its own directory below the system's temporary one, where files are written and
 * read by relative name.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

/// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "mall-test-XXXXXX";
    // Replaces the X's in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
  }
  // A copy would remove the same folder a second time, and leave the other object without it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(_path); }

  const std::filesystem::path& Path() const { return _path; }

  /// Returns the file's path.
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    // The name may hold folders, as in "a/b.txt", and a stream does not create them.
    create_directories((_path / name).parent_path());
    std::ofstream(_path / name) << text;
    return _path / name;
  }

  /// Empty for a missing file.
  std::string Read(const std::string& name) const {
    std::ostringstream text;
    text << std::ifstream(_path / name).rdbuf();
    return text.str();
  }

 private:
  std::filesystem::path _path;
};
