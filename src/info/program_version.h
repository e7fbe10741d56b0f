#pragma once

namespace vexmira {

// The program's version numbers: major, minor, revision.
struct ProgramVersion {
  int major = 1;
  int minor = 0;
  int revision = 0;
};

inline constexpr ProgramVersion kProgramVersion{};

}  // namespace vexmira
