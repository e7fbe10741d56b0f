#pragma once

#include <windows.h>

#include <utility>

namespace vexmira::win32 {

// Owns one handle and closes it exactly once. Traits give the null value and
// the close function, so every handle kind shares one move-only wrapper.
template <typename Traits>
class UniqueHandle {
 public:
  using Handle = typename Traits::Handle;

  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  ~UniqueHandle() { reset(); }

  UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Traits::Null(); }

  // For out-parameters: closes any current handle and hands out the slot.
  Handle* put() {
    reset();
    return &handle_;
  }

  Handle release() { return std::exchange(handle_, Traits::Null()); }

  void reset(Handle handle = Traits::Null()) {
    const Handle old = std::exchange(handle_, handle);
    if (old != Traits::Null()) Traits::Close(old);
  }

 private:
  Handle handle_ = Traits::Null();
};

struct KernelHandleTraits {
  using Handle = HANDLE;
  static Handle Null() { return nullptr; }
  static void Close(Handle h) { CloseHandle(h); }
};

struct RegistryKeyTraits {
  using Handle = HKEY;
  static Handle Null() { return nullptr; }
  static void Close(Handle h) { RegCloseKey(h); }
};

struct GlobalMemoryTraits {
  using Handle = HGLOBAL;
  static Handle Null() { return nullptr; }
  static void Close(Handle h) { GlobalFree(h); }
};

// Memory the system allocated with LocalAlloc for us, e.g. CommandLineToArgvW's array.
template <typename Pointer>
struct LocalMemoryTraits {
  using Handle = Pointer;
  static Handle Null() { return nullptr; }
  static void Close(Handle h) { LocalFree(h); }
};

// Kernel objects whose failure value is null (OpenProcess, CreateEvent, ...).
// Functions that fail with INVALID_HANDLE_VALUE (CreateFile) need their own check.
using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueHKey = UniqueHandle<RegistryKeyTraits>;
// Memory for the clipboard: released from the wrapper once the clipboard owns it.
using UniqueHGlobal = UniqueHandle<GlobalMemoryTraits>;
using UniqueArgv = UniqueHandle<LocalMemoryTraits<LPWSTR*>>;

}  // namespace vexmira::win32
