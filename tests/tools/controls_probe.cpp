// Writes what another program's window shows, for the e2e tests to read:
//   controls_probe.exe <window caption> <output file> [<font face> <points> <dpi>]
// One JSON object per child control, in the window's Z order (top first):
//   {"class": "...", "text": "...", "enabled": true, "rect": [l, t, r, b], "checked": 0,
//    "entries": [...], "picture": true, "text_rect": [l, t, r, b]}
// "rect" in the window's client area; "checked" for buttons (check boxes),
// "entries" for list boxes only, "picture" for a picture the program draws. With a font, "text_rect" for labels and check
// boxes: where their text goes, measured in that font as they draw it (another
// program's font handle cannot be read, so the caller names the one it uses).
// Exit code 0: written; 1: the file could not be written; 2: bad arguments;
// 3: no shown window of that caption within 2 s.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "json_text.h"
#include "platform/win32/unique_handle.h"

namespace {

using vexmira::tools::JsonString;
using vexmira::tools::Utf8;

std::wstring TextOf(HWND control) {
  // WM_GETTEXT crosses processes; GetWindowText would not read another's control.
  const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(got));
  return text;
}

struct Font {
  HFONT handle = nullptr;
  int check_mark = 0;
};

std::string RectText(const RECT& rect) {
  return "[" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
         std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + "]";
}

// As the tests/win text fit test measures: a label's lines as it breaks them, a
// check box's one line after its mark; a blank at a line's end paints nothing.
std::string TextRect(HWND control, const std::wstring& class_name, const RECT& rect, const Font& font) {
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  const bool label = lstrcmpiW(class_name.c_str(), L"Static") == 0 && (style & SS_TYPEMASK) != SS_OWNERDRAW;
  const LONG type = style & BS_TYPEMASK;
  const bool check_box = lstrcmpiW(class_name.c_str(), L"Button") == 0 &&
                         (type == BS_3STATE || type == BS_CHECKBOX || type == BS_AUTOCHECKBOX);
  std::wstring text = TextOf(control);
  if (font.handle == nullptr || (!label && !check_box) || text.empty()) return "";
  const bool wraps = label && (style & SS_TYPEMASK) == SS_LEFT;
  if (!wraps)
    while (!text.empty() && text.back() == L' ') text.pop_back();
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(dc, font.handle);
  RECT needed{0, 0, rect.right - rect.left, 0};
  const UINT prefix = label && (style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
            DT_CALCRECT | DT_EXPANDTABS | prefix | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  RECT drawn{rect.left, rect.top, rect.left + needed.right, rect.top + needed.bottom};
  if (check_box) {
    const int top = rect.top + (rect.bottom - rect.top - needed.bottom) / 2;
    drawn = {rect.left, top, rect.left + font.check_mark + needed.right, top + needed.bottom};
  }
  if ((style & SS_ENDELLIPSIS) != 0 && label) drawn.right = std::min(drawn.right, rect.right);
  return ", \"text_rect\": " + RectText(drawn);
}

std::string Describe(HWND control, const Font& font) {
  wchar_t class_name[64] = {};
  GetClassNameW(control, class_name, 64);
  const std::wstring kind = class_name;
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  std::string line = "{\"class\": " + JsonString(kind) + ", \"text\": " + JsonString(TextOf(control)) +
                     ", \"enabled\": " + (IsWindowEnabled(control) ? "true" : "false") +
                     ", \"visible\": " + (IsWindowVisible(control) ? "true" : "false") +
                     ", \"rect\": " + RectText(rect) + TextRect(control, kind, rect, font);
  if (lstrcmpiW(class_name, L"Static") == 0 &&
      (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_OWNERDRAW)
    line += ", \"picture\": true";
  if (lstrcmpiW(class_name, L"Button") == 0)
    line += ", \"checked\": " + std::to_string(SendMessageW(control, BM_GETCHECK, 0, 0));
  if (lstrcmpiW(class_name, L"ListBox") == 0) {
    line += ", \"entries\": [";
    const LRESULT count = SendMessageW(control, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      const LRESULT length = SendMessageW(control, LB_GETTEXTLEN, i, 0);
      std::wstring entry(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
      const LRESULT got = SendMessageW(control, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry.data()));
      entry.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
      line += (i > 0 ? ", " : "") + JsonString(entry);
    }
    line += "], \"selected\": " + std::to_string(SendMessageW(control, LB_GETCURSEL, 0, 0));
  }
  return line + "}\n";
}

struct Search {
  const wchar_t* caption;
  HWND found = nullptr;
};

// A shown top-level window of that caption: a hidden one of the same name (a
// window kept for its next showing) is not the one on the screen.
HWND ShownWindow(const wchar_t* caption) {
  Search search{caption};
  EnumWindows(
      [](HWND window, LPARAM param) -> BOOL {
        auto* s = reinterpret_cast<Search*>(param);
        wchar_t text[256] = {};
        GetWindowTextW(window, text, 256);
        if (!IsWindowVisible(window) || lstrcmpW(text, s->caption) != 0) return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3 && argc != 6) return 2;
  HWND window = nullptr;
  for (int waited = 0; window == nullptr && waited <= 2000; waited += 50) {
    window = ShownWindow(argv[1]);
    if (window == nullptr) Sleep(50);
  }
  if (window == nullptr) {
    fwprintf(stderr, L"no shown window \"%ls\"\n", argv[1]);
    return 3;
  }
  Font font;
  if (argc == 6) {
    // As the program makes its fonts for the window's DPI (platform/form_layout); this
    // program is not DPI-aware, so the caller says which it is.
    const int dpi = _wtoi(argv[5]);
    LOGFONTW log{};
    log.lfHeight = -static_cast<int>(std::lround(_wtof(argv[4]) * dpi / 72.0));
    log.lfWeight = FW_NORMAL;
    log.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(log.lfFaceName, argv[3], LF_FACESIZE);
    font.handle = CreateFontIndirectW(&log);
    font.check_mark = MulDiv(255, dpi, 1440);
  }
  std::string out;
  std::vector<HWND> children;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  for (HWND child : children) out += Describe(child, font);
  if (font.handle != nullptr) DeleteObject(font.handle);
  vexmira::win32::UniqueKernelHandle file(CreateFileW(argv[2], GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    file.release();
    fwprintf(stderr, L"cannot write %ls (error %lu)\n", argv[2], GetLastError());
    return 1;
  }
  DWORD written = 0;
  return WriteFile(file.get(), out.data(), static_cast<DWORD>(out.size()), &written, nullptr) &&
                 written == out.size()
             ? 0
             : 1;
}
