#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/wide.h"

// The Windows tree links with -municode, so the entry point is wmain.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> narrow;
  for (int i = 0; i < argc; ++i) narrow.push_back(vexmira::win32::Narrow(argv[i]));
  std::vector<char*> pointers;
  for (std::string& arg : narrow) pointers.push_back(arg.data());
  int count = argc;
  testing::InitGoogleTest(&count, pointers.data());
  return RUN_ALL_TESTS();
}
