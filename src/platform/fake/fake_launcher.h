#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/launcher.h"
#include "platform/text.h"

namespace vexmira::fake {

class FakeLauncher : public Launcher {
 public:
  struct Launch {
    std::string command_line;
    ShowCommand show;
    bool operator==(const Launch&) const = default;
  };

  // An empty command line fails, as it does on the platform.
  bool Start(const std::string& command_line, ShowCommand show) override {
    starts.push_back({command_line, show});
    return succeed && !command_line.empty();
  }

  // File names compare case-insensitively, as the platform's do.
  bool FileExists(const std::string& path) override {
    existence_checks.push_back(path);
    return files.count(ToUpper(path)) != 0;
  }
  void AddFile(const std::string& path) { files.insert(ToUpper(path)); }

  std::vector<Launch> starts;
  std::vector<std::string> existence_checks;
  bool succeed = true;

 private:
  std::set<std::string> files;
};

}  // namespace vexmira::fake
