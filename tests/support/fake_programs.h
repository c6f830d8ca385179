#pragma once

#include <string>

#include "tests/support/real_time.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"

/// While it lives, the PATH holds only programs that write their arguments down, so no real one can start.
class FakePrograms {
 public:
  void Add(const std::string& name) const {
    const auto script =
        _folder.Write(name, "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$0.tmp\"\n/bin/mv \"$0.tmp\" \"$0.ran\"\n");
    permissions(script, std::filesystem::perms::owner_all);
  }

  /// Waits until the program has run, and returns its arguments as "[first][second]".
  std::string TakeRun(const std::string& name) const {
    const auto record = _folder.Path() / (name + ".ran");
    WaitInRealTime([&] { return exists(record); });
    const std::string arguments = _folder.Read(name + ".ran");
    remove(record);
    return arguments;
  }

 private:
  TemporaryFolder _folder;
  ScopedEnvironment _path{"PATH", _folder.Path()};
};
