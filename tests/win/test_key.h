#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexmira::testing {

// A registry key for one test, set up and inspected with the raw API. A key the
// test had to create is removed with its contents afterwards; in a key that was
// already there every value the test touched gets its old data back, or goes.
class TestKey {
 public:
  struct Value {
    DWORD type;
    std::vector<std::uint8_t> data;
  };

  TestKey(HKEY root, std::wstring path) : root_(root), path_(std::move(path)) {
    DWORD disposition = 0;
    RegCreateKeyExW(root_, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                    &disposition);
    created_ = disposition == REG_CREATED_NEW_KEY;
  }
  ~TestKey() {
    for (const auto& [name, old] : tracked_) {
      if (old) {
        RegSetValueExW(key_, name.c_str(), 0, old->type, old->data.data(),
                       static_cast<DWORD>(old->data.size()));
      } else {
        RegDeleteValueW(key_, name.c_str());
      }
    }
    if (key_ != nullptr) RegCloseKey(key_);
    if (created_) {
      RegDeleteTreeW(root_, path_.c_str());
      RegDeleteKeyW(root_, path_.c_str());
    }
  }
  TestKey(const TestKey&) = delete;
  TestKey& operator=(const TestKey&) = delete;

  bool created() const { return created_; }
  bool open() const { return key_ != nullptr; }

  // A value the test or the code under test may change, put back afterwards.
  void Track(const std::wstring& name) {
    for (const auto& [tracked, old] : tracked_) {
      if (tracked == name) return;
    }
    tracked_.emplace_back(name, Get(name));
  }

  void SetBytes(const std::wstring& name, DWORD type, const void* data, DWORD size) {
    Track(name);
    RegSetValueExW(key_, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
  }
  void SetText(const std::wstring& name, const std::wstring& text, DWORD type = REG_SZ,
               bool with_zero = true) {
    SetBytes(name, type, text.c_str(),
             static_cast<DWORD>((text.size() + (with_zero ? 1 : 0)) * sizeof(wchar_t)));
  }
  void SetDword(const std::wstring& name, DWORD number) {
    SetBytes(name, REG_DWORD, &number, sizeof number);
  }

  std::optional<Value> Get(const std::wstring& name) const {
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(key_, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
      return std::nullopt;
    Value value{type, std::vector<std::uint8_t>(size)};
    if (RegQueryValueExW(key_, name.c_str(), nullptr, &type, value.data.data(), &size) !=
        ERROR_SUCCESS)
      return std::nullopt;
    value.data.resize(size);
    return value;
  }

  static bool Exists(HKEY root, const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
  }

 private:
  HKEY root_;
  std::wstring path_;
  HKEY key_ = nullptr;
  bool created_ = false;
  std::vector<std::pair<std::wstring, std::optional<Value>>> tracked_;
};

// String data as a REG_SZ holds it: UTF-16 with its terminating zero.
inline std::vector<std::uint8_t> StringBytes(const std::wstring& text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.c_str());
  return {bytes, bytes + (text.size() + 1) * sizeof(wchar_t)};
}

}  // namespace vexmira::testing
