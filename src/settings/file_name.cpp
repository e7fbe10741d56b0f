#include "settings/file_name.h"

namespace vexmira {

std::string GetFileName(const std::string& path) {
  const auto slash = path.rfind('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace vexmira
