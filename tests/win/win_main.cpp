#include <gtest/gtest.h>

#include <cstdio>

#include "platform/win32/com_init.h"

// The program initialises COM once on its UI thread; the tests do the same here.
int wmain(int argc, wchar_t** argv) {
  testing::InitGoogleTest(&argc, argv);
  const vexmira::win32::ComInit com;
  if (!com.ok()) {
    std::fprintf(stderr, "CoInitializeEx failed: 0x%08lx\n", static_cast<unsigned long>(com.result()));
    return 1;
  }
  return RUN_ALL_TESTS();
}
