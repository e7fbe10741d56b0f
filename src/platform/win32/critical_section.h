#pragma once

#include <windows.h>

namespace vexmira::win32 {

// A lock between the threads of this process. Recursive: the thread that holds
// it may take it again, and must let go as often. Neither taking nor creating
// it can fail (since Windows Vista), so it needs no error path.
class CriticalSection {
 public:
  CriticalSection() noexcept { InitializeCriticalSection(&section_); }
  ~CriticalSection() { DeleteCriticalSection(&section_); }
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  void Enter() noexcept { EnterCriticalSection(&section_); }
  bool TryEnter() noexcept { return TryEnterCriticalSection(&section_) != 0; }
  void Leave() noexcept { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};

// Holds the section for the guard's scope.
class SectionLock {
 public:
  explicit SectionLock(CriticalSection& section) noexcept : section_(section) { section_.Enter(); }
  ~SectionLock() { section_.Leave(); }
  SectionLock(const SectionLock&) = delete;
  SectionLock& operator=(const SectionLock&) = delete;

 private:
  CriticalSection& section_;
};

// Holds the section for the guard's scope if it was free (or this thread's).
class SectionTryLock {
 public:
  explicit SectionTryLock(CriticalSection& section) noexcept
      : section_(section), owns_(section.TryEnter()) {}
  ~SectionTryLock() {
    if (owns_) section_.Leave();
  }
  SectionTryLock(const SectionTryLock&) = delete;
  SectionTryLock& operator=(const SectionTryLock&) = delete;
  bool owns() const { return owns_; }

 private:
  CriticalSection& section_;
  bool owns_;
};

}  // namespace vexmira::win32
