#pragma once

#include "platform/user_languages.h"

namespace vexmira::fake {

class FakeUserLanguages : public UserLanguages {
 public:
  std::vector<std::string> Preferred() override { return preferred; }
  std::vector<std::string> preferred{"en-US"};
};

}  // namespace vexmira::fake
