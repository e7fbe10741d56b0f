#pragma once

#include <string>
#include <vector>

namespace vexmira {

// The languages the user has put first in Windows, most preferred first, as
// tags such as "de-AT"; empty when Windows says none.
class UserLanguages {
 public:
  virtual ~UserLanguages() = default;
  virtual std::vector<std::string> Preferred() = 0;
};

}  // namespace vexmira
