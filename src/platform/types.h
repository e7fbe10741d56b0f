#pragma once

#include <cstdint>

namespace vexmira {

// Opaque window handle: the platform's HWND value, or 0 for none.
using WindowId = std::uintptr_t;

// Show commands handed to the shell, with the platform's numbers.
enum class ShowCommand : int {
  Hide = 0,
  ShowNormal = 1,
  Show = 5,
};

}  // namespace vexmira
