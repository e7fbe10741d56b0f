// Says what Windows language it runs under and whether Japanese text drawn in
// the forms' faces shows real glyphs.
//   language_probe <output-file>
// Writes one JSON line (UTF-8): {"ui_languages": [...], "japanese_glyphs":
// {"<face>": true|false, ...}} for the forms' declared face and the face they
// take for Japanese. Exit code 0 when written, 2 on bad arguments or an
// unwritable file.
#include <windows.h>
#include <shellapi.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form_face.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/unique_handle.h"
#include "json_text.h"

namespace {

using namespace vexmira;
using namespace vexmira::win32;

constexpr int kSide = 32;

std::vector<std::wstring> UiLanguages() {
  ULONG count = 0;
  ULONG length = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length)) return {};
  std::wstring list(length, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, list.data(), &length)) return {};
  std::vector<std::wstring> languages;
  for (const wchar_t* name = list.c_str(); *name != L'\0'; name += wcslen(name) + 1)
    languages.emplace_back(name);
  return languages;
}

// The pixels of one character drawn black on white in the face, at the forms'
// size at 96 DPI; empty when it could not be drawn.
std::vector<DWORD> Drawn(std::wstring_view face, wchar_t character) {
  BITMAPINFO info{};
  info.bmiHeader = {.biSize = sizeof info.bmiHeader, .biWidth = kSide, .biHeight = -kSide,
                    .biPlanes = 1, .biBitCount = 32, .biCompression = BI_RGB};
  void* bits = nullptr;
  const UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const UniqueBitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dc || !bitmap || bits == nullptr) return {};
  LOGFONTW log{};
  log.lfHeight = -11;  // 8.25 points
  log.lfCharSet = DEFAULT_CHARSET;
  face.copy(log.lfFaceName, LF_FACESIZE - 1);
  const UniqueFont font(CreateFontIndirectW(&log));
  const SelectedObject with_bitmap(dc.get(), bitmap.get());
  const SelectedObject with_font(dc.get(), font.get());
  RECT all{0, 0, kSide, kSide};
  FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TextOutW(dc.get(), 2, 2, &character, 1);
  GdiFlush();
  const auto* pixels = static_cast<const DWORD*>(bits);
  return {pixels, pixels + kSide * kSide};
}

// A missing glyph is drawn as one and the same box (or nothing) for every
// character, so real glyphs are told by each character looking like no other
// and not like a code point that has no character at all.
bool ShowsRealGlyphs(std::wstring_view face) {
  const std::vector<DWORD> unassigned = Drawn(face, L'\x0378');
  std::set<std::vector<DWORD>> seen;
  for (const wchar_t character : std::wstring_view(L"\x8A2D\x5B9A\x3092\x4FDD\x5B58\x3057\x307E\x305F")) {
    std::vector<DWORD> drawn = Drawn(face, character);
    if (drawn.empty() || drawn == unassigned || !seen.insert(std::move(drawn)).second) return false;
  }
  return true;
}

std::wstring WideOf(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  UniqueArgv argv(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!argv || count != 2) return 2;
  std::string out = "{\"ui_languages\": [";
  const char* separator = "";
  for (const std::wstring& language : UiLanguages()) {
    out += separator + tools::JsonString(language);
    separator = ", ";
  }
  out += "], \"japanese_glyphs\": {";
  separator = "";
  for (const std::string_view face : {kDeclaredFace, FormFaceFor("ja")}) {
    out += separator + tools::JsonString(WideOf(face)) + ": " +
           (ShowsRealGlyphs(WideOf(face)) ? "true" : "false");
    separator = ", ";
  }
  out += "}}\n";
  const UniqueFile file(CreateFileW(argv.get()[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file || !WriteFile(file.get(), out.data(), static_cast<DWORD>(out.size()), &written, nullptr) ||
      written != out.size())
    return 2;
  return 0;
}
