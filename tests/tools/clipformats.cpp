// Puts a file list and an HTML fragment on the clipboard, or writes down what it holds,
// for the tests of what the selection hotkey leaves on the clipboard:
//   clipformats put <html fragment> <file>...   CF_HDROP with the files and "HTML Format"
//   clipformats show <output file>              one JSON object (UTF-8):
//     {"formats": [15, "HTML Format", ...], "files": ["C:\\...", ...], "html": "...",
//      "marks": {"CanIncludeInClipboardHistory": 0, ...}}
//   standard formats by number, registered ones by name, in the clipboard's order; "files"
//   and "html" null when the format is missing; a mark's DWORD, or null when it is missing.
// Exit code 0: done; 1: the clipboard could not be opened, written or read; 2: bad arguments.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "json_text.h"
#include "platform/win32/unique_handle.h"

namespace {

using vexmira::tools::JsonString;
using vexmira::win32::UniqueArgv;
using vexmira::win32::UniqueHGlobal;

constexpr const wchar_t* kMarks[] = {L"ExcludeClipboardContentFromMonitorProcessing",
                                     L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"};

struct WindowTraits {
  using Handle = HWND;
  static Handle Null() { return nullptr; }
  static void Close(Handle h) { DestroyWindow(h); }
};

// The clipboard opened for a window of ours, trying for a few seconds.
class OpenClipboardFor {
 public:
  explicit OpenClipboardFor(HWND owner) {
    for (int tries = 0; tries < 500 && !open_; ++tries) {
      open_ = OpenClipboard(owner) != FALSE;
      if (!open_) Sleep(10);
    }
  }
  ~OpenClipboardFor() {
    if (open_) CloseClipboard();
  }
  bool open() const { return open_; }

 private:
  bool open_ = false;
};

bool Place(UINT format, const void* bytes, std::size_t size) {
  UniqueHGlobal memory(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!memory) return false;
  std::memcpy(GlobalLock(memory.get()), bytes, size);
  GlobalUnlock(memory.get());
  if (SetClipboardData(format, memory.get()) == nullptr) return false;
  memory.release();
  return true;
}

// CF_HTML: a header of byte offsets before the UTF-8 document.
std::string HtmlFormat(const std::string& fragment) {
  const std::string before = "<html><body><!--StartFragment-->";
  const std::string after = "<!--EndFragment--></body></html>";
  const char* header =
      "Version:0.9\r\nStartHTML:%010zu\r\nEndHTML:%010zu\r\nStartFragment:%010zu\r\n"
      "EndFragment:%010zu\r\n";
  char probe[256];
  const std::size_t header_size = static_cast<std::size_t>(std::snprintf(
      probe, sizeof probe, header, std::size_t{0}, std::size_t{0}, std::size_t{0}, std::size_t{0}));
  const std::size_t start = header_size;
  const std::size_t start_fragment = start + before.size();
  const std::size_t end_fragment = start_fragment + fragment.size();
  const std::size_t end = end_fragment + after.size();
  char filled[256];
  std::snprintf(filled, sizeof filled, header, start, end, start_fragment, end_fragment);
  return std::string(filled) + before + fragment + after;
}

std::string Utf8Of(const wchar_t* text) { return vexmira::tools::Utf8(text); }

int Put(HWND owner, int argc, wchar_t** argv) {
  // DROPFILES, then each path with its zero, then one more zero.
  std::wstring paths;
  for (int i = 3; i < argc; ++i) paths += std::wstring(argv[i]) + L'\0';
  paths += L'\0';
  std::vector<char> drop(sizeof(DROPFILES) + paths.size() * sizeof(wchar_t));
  auto* header = reinterpret_cast<DROPFILES*>(drop.data());
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  std::memcpy(drop.data() + sizeof(DROPFILES), paths.data(), paths.size() * sizeof(wchar_t));
  const std::string html = HtmlFormat(Utf8Of(argv[2]));

  const OpenClipboardFor clipboard(owner);
  if (!clipboard.open() || !EmptyClipboard()) return 1;
  const bool placed =
      Place(CF_HDROP, drop.data(), drop.size()) &&
      Place(RegisterClipboardFormatW(L"HTML Format"), html.c_str(), html.size() + 1);
  return placed ? 0 : 1;
}

std::string FilesJson() {
  const HANDLE data = GetClipboardData(CF_HDROP);
  if (data == nullptr) return "null";
  const auto drop = static_cast<HDROP>(data);
  std::string files = "[";
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
    files += (i ? ", " : "") + JsonString(path);
  }
  return files + "]";
}

std::string HtmlJson() {
  const HANDLE data = GetClipboardData(RegisterClipboardFormatW(L"HTML Format"));
  const auto* bytes = data != nullptr ? static_cast<const char*>(GlobalLock(data)) : nullptr;
  if (bytes == nullptr) return "null";
  const std::string html(bytes, strnlen(bytes, GlobalSize(data)));
  GlobalUnlock(data);
  std::wstring wide(html.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      MultiByteToWideChar(CP_UTF8, 0, html.data(), static_cast<int>(html.size()), wide.data(),
                          static_cast<int>(wide.size()))));
  return JsonString(wide);
}

std::string MarkJson(const wchar_t* name) {
  const HANDLE data = GetClipboardData(RegisterClipboardFormatW(name));
  const auto* value = data != nullptr && GlobalSize(data) >= sizeof(DWORD)
                          ? static_cast<const DWORD*>(GlobalLock(data))
                          : nullptr;
  if (value == nullptr) return "null";
  const std::string number = std::to_string(*value);
  GlobalUnlock(data);
  return number;
}

int Show(HWND owner, const wchar_t* output) {
  std::string json;
  {
    const OpenClipboardFor clipboard(owner);
    if (!clipboard.open()) return 1;
    std::string formats;
    for (UINT id = EnumClipboardFormats(0); id != 0; id = EnumClipboardFormats(id)) {
      wchar_t name[256] = {};
      const bool registered = id >= 0xC000 && GetClipboardFormatNameW(id, name, 256) > 0;
      formats +=
          (formats.empty() ? "" : ", ") + (registered ? JsonString(name) : std::to_string(id));
    }
    json = "{\"formats\": [" + formats + "], \"files\": " + FilesJson() +
           ", \"html\": " + HtmlJson() + ", \"marks\": {";
    for (const wchar_t* mark : kMarks)
      json += (mark == kMarks[0] ? "" : ", ") + JsonString(mark) + ": " + MarkJson(mark);
    json += "}}\n";
  }
  const HANDLE file =
      CreateFileW(output, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool wrote =
      WriteFile(file, json.data(), static_cast<DWORD>(json.size()), &written, nullptr);
  CloseHandle(file);
  return wrote && written == json.size() ? 0 : 1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  const UniqueArgv argv(CommandLineToArgvW(GetCommandLineW(), &argc));
  if (!argv || argc < 3) return 2;
  const std::wstring command = argv.get()[1];
  const vexmira::win32::UniqueHandle<WindowTraits> owner(
      CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
  if (!owner) return 1;
  if (command == L"put" && argc >= 4) return Put(owner.get(), argc, argv.get());
  if (command == L"show" && argc == 3) return Show(owner.get(), argv.get()[2]);
  return 2;
}
