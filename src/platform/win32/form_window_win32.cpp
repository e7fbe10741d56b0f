#include "platform/win32/form_window_win32.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/form_accessibility.h"
#include "platform/form_face.h"
#include "platform/mnemonic.h"
#include "platform/win32/dark_drawing.h"
#include "platform/win32/form_controls.h"
#include "platform/win32/resource_bitmap_win32.h"
#include "platform/win32/text_measure_win32.h"
#include "platform/win32/wide.h"

// The portable key and colour numbers are the system's.
static_assert(vexmira::kKeyReturn == VK_RETURN);
static_assert(vexmira::kKeyEscape == VK_ESCAPE);
static_assert(vexmira::kKeyDelete == VK_DELETE);
static_assert(vexmira::kKeyUp == VK_UP && vexmira::kKeyDown == VK_DOWN);
static_assert(vexmira::MakeRgb(1, 2, 3) == RGB(1, 2, 3));

namespace vexmira::win32 {
namespace {

// Posted to a disposed window to have it destroyed from the message loop.
constexpr UINT kBury = WM_APP + 0x42;

constexpr UINT_PTR kEditSubclassId = 1;
constexpr UINT_PTR kNameSubclassId = 2;

wchar_t UpperCase(wchar_t letter) {
  wchar_t text[] = {letter, L'\0'};
  CharUpperBuffW(text, 1);
  return text[0];
}

int ShiftState() {
  int state = 0;
  if (GetKeyState(VK_SHIFT) < 0) state |= shift::kShift;
  if (GetKeyState(VK_CONTROL) < 0) state |= shift::kCtrl;
  if (GetKeyState(VK_MENU) < 0) state |= shift::kAlt;
  return state;
}

DWORD StyleOf(const FormSpec& spec) {
  switch (spec.border) {
    case BorderStyle::FixedDialog:
      return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    case BorderStyle::Popup:
      return WS_POPUP | WS_BORDER;
    case BorderStyle::Sizable:
      break;
  }
  return WS_OVERLAPPEDWINDOW;
}

DWORD ExStyleOf(const FormSpec& spec) {
  switch (spec.border) {
    case BorderStyle::FixedDialog:
      return WS_EX_DLGMODALFRAME;
    case BorderStyle::Popup:
      return WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    case BorderStyle::Sizable:
      break;
  }
  return 0;
}

}  // namespace

Win32FormWindow::Win32FormWindow(Win32FormBackend& backend, const FormSpec& spec,
                                 const std::string& caption,
                                 const std::vector<ControlState>& state, FormEvents& events)
    : backend_(backend),
      spec_(spec),
      events_(events),
      rects_(ControlRects(spec)),
      pending_(state) {
  bitmaps_.resize(spec_.controls.size());
  icons_.resize(spec_.controls.size());
  label_values_.assign(spec_.controls.size(), 0);
  controls_.assign(spec_.controls.size(), nullptr);
  const HWND owner = spec_.taskbar_button ? nullptr : backend_.TaskbarlessOwner();
  const HWND made = CreateWindowExW(
      ExStyleOf(spec_), Win32FormBackend::kFormClass, Wide(caption).c_str(),
      StyleOf(spec_) | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
      CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), this);
  if (made == nullptr) {
    // WM_NCCREATE may have run before the creation failed; its handle is gone now.
    const std::string error = SystemErrorText(GetLastError());
    hwnd_ = nullptr;
    backend_.reports().Report("windows", "cannot create the " + spec_.name + ": " + error);
    throw std::runtime_error("cannot create the " + spec_.name + ": " + error);
  }
  backend_.Add(this);
  try {
    SetUpFrame();
  } catch (...) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
    throw;
  }
}

void Win32FormWindow::SetUpFrame() {
  dpi_ = GetDpiForWindow(hwnd_);
  if (dpi_ == 0) dpi_ = USER_DEFAULT_SCREEN_DPI;
  if (spec_.icon_resource != 0) {
    const HICON icon = static_cast<HICON>(
        LoadImageW(backend_.resources(), MAKEINTRESOURCEW(spec_.icon_resource), IMAGE_ICON, 0,
                   0, LR_DEFAULTSIZE | LR_SHARED));
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
  PlaceWindow();
  if (backend_.palette().look == Look::Dark) ShowLook();
}

// A window that stays hidden, as most of the program's do, never makes its
// controls: no fonts, no control library, no memory for them.
void Win32FormWindow::MakeControls() {
  if (controls_built_) return;
  controls_built_ = true;  // once only, even when a control cannot be made
  backend_.PrepareControls();
  fonts_ = MakeFonts();
  FitTextsShown();
  PlaceWindow();
  CreateControls();
  pending_.clear();
  pending_.shrink_to_fit();
  // The focus shows from the start, not only once the keyboard was used.
  SendMessageW(hwnd_, WM_UPDATEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

Win32FormWindow::~Win32FormWindow() {
  backend_.Remove(this);
  if (hwnd_ == nullptr) return;
  // Messages sent while the window goes away must not reach this object's form.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == nullptr) continue;
    RemoveWindowSubclass(controls_[i], EditProc, kEditSubclassId);
    if (names_.empty() || names_[i].empty()) continue;
    RemoveWindowSubclass(controls_[i], NameProc, kNameSubclassId);
    backend_.accessible_names().Forget(controls_[i]);
  }
  DestroyWindow(hwnd_);
}

Win32FormWindow::Fonts Win32FormWindow::MakeFonts() const {
  Fonts fonts;
  auto add = [this, &fonts](const FontSpec& font) {
    for (const auto& [known, handle] : fonts)
      if (known == font) return;
    LOGFONTW log{};
    log.lfHeight = FontHeightPixels(font.points, static_cast<int>(dpi_));
    log.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    log.lfUnderline = font.underline ? TRUE : FALSE;
    log.lfCharSet = DEFAULT_CHARSET;
    const std::wstring face = Wide(std::string(FaceShown(font.face, backend_.face_override())));
    wcsncpy(log.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    fonts.emplace_back(font, UniqueFont(CreateFontIndirectW(&log)));
  };
  add(spec_.font);
  for (const ControlSpec& control : spec_.controls) add(control.font.value_or(spec_.font));
  return fonts;
}

HFONT Win32FormWindow::FontOf(const ControlSpec& control) const {
  const FontSpec& wanted = control.font ? *control.font : spec_.font;
  for (const auto& [font, handle] : fonts_)
    if (font == wanted) return handle.get();
  return nullptr;
}

// Each control is made in its place: moving it there afterwards costs a round of
// messages per control, which the first showing of a window waits for.
void Win32FormWindow::CreateControls() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const WindowDc dc(hwnd_);
  for (int i : CreationOrder(spec_)) {
    const ControlSpec& control = spec_.controls[i];
    const std::optional<ControlClass> made_as = ClassOf(control);
    if (!made_as) continue;  // lines are painted by the form
    const std::wstring text =
        control.kind == ControlKind::Picture ? std::wstring() : Wide(pending_[i].text);
    const Placement place = PlaceOf(i, dc.get(), text);
    DWORD style = place.label_style ? (made_as->style & ~SS_TYPEMASK) | *place.label_style
                                    : made_as->style;
    if (Wrapped(i)) style |= BS_MULTILINE;  // only buttons and check boxes wrap
    const PixelRect& box = place.box;
    const HWND child = CreateWindowExW(
        made_as->ex_style, made_as->name, text.c_str(), style, box.left, box.top, box.width,
        box.height, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)),
        instance, nullptr);
    if (child == nullptr) {
      // The window works on without it; the rest of its controls are still made.
      backend_.reports().Report("windows", "cannot create control " + std::to_string(i) +
                                               " of the " + spec_.name + ": " +
                                               SystemErrorText(GetLastError()));
      continue;
    }
    controls_[i] = child;
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control)), FALSE);
    if (NeedsGivenName(spec_, i)) {
      names_.resize(spec_.controls.size());
      names_[i] = Wide(AccessibleName(spec_, i));
      SetWindowSubclass(child, NameProc, kNameSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
    if (!pending_[i].enabled) EnableWindow(child, FALSE);
    Fill(i, pending_[i]);
    if (control.kind == ControlKind::Picture) LoadPictureIcon(i, box);
    if (dark_shown_) ShowControlLook(i, true);
  }
}

// What a new control shows beyond its text, and what it needs of this window.
void Win32FormWindow::Fill(int index, const ControlState& state) {
  const ControlSpec& control = spec_.controls[index];
  const HWND child = controls_[index];
  switch (control.kind) {
    case ControlKind::TextBox:
      SetWindowSubclass(child, EditProc, kEditSubclassId, reinterpret_cast<DWORD_PTR>(this));
      break;
    case ControlKind::CheckBox:
      SendMessageW(child, BM_SETCHECK, static_cast<WPARAM>(state.value), 0);
      break;
    case ControlKind::ListBox:
    case ControlKind::DropDownList:
      FillList(child, control.kind, state.entries, state.selected);
      break;
    case ControlKind::Label:
      label_values_[index] = state.value;
      break;
    case ControlKind::Picture:
      if (control.picture == PictureKind::Bitmap) {
        bitmaps_[index] = LoadResourceBitmap(backend_.resources(), control.resource_id);
        if (!bitmaps_[index])
          backend_.reports().Report("windows", "no picture " + std::to_string(control.resource_id) +
                                                   " for the " + spec_.name);
      }
      break;
    default:
      break;
  }
}

bool Win32FormWindow::FitTextsShown() {
  std::vector<std::string> texts(spec_.controls.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (spec_.controls[i].kind == ControlKind::Picture) continue;
    texts[i] = controls_[i] != nullptr ? WindowText(controls_[i])
               : i < pending_.size()   ? pending_[i].text
                                       : spec_.controls[i].text;
  }
  const WindowDc dc(hwnd_);
  DcTextMeasure measure(dc.get(), [this](const FontSpec& font) {
    for (const auto& [known, handle] : fonts_)
      if (known == font) return handle.get();
    return static_cast<HFONT>(nullptr);
  });
  FormPixels fitted = FitTexts(spec_, texts, static_cast<int>(dpi_), measure);
  if (fitted == layout_) return false;
  layout_ = std::move(fitted);
  return true;
}

// The client area the layout needs, where the window is now.
void Win32FormWindow::ResizeToLayout() {
  RECT frame{0, 0, layout_.client_width, layout_.client_height};
  AdjustWindowRectExForDpi(&frame, StyleOf(spec_), FALSE, ExStyleOf(spec_), dpi_);
  SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

void Win32FormWindow::LayOutAll() {
  const WindowDc dc(hwnd_);
  for (std::size_t i = 0; i < controls_.size(); ++i) LayOut(static_cast<int>(i), dc.get());
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32FormWindow::LayOut(int index, HDC dc) {
  const HWND child = controls_[index];
  if (child == nullptr) return;
  const Placement place = PlaceOf(index, dc, Wide(WindowText(child)));
  if (place.label_style) {
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    SetWindowLongPtrW(child, GWL_STYLE, style | *place.label_style);
  }
  const ControlKind kind = spec_.controls[index].kind;
  if (kind == ControlKind::Button || kind == ControlKind::CheckBox) {
    // A caption longer than its translation's room breaks into lines.
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    const LONG_PTR wanted = Wrapped(index) ? (style | BS_MULTILINE) : (style & ~BS_MULTILINE);
    if (wanted != style) SetWindowLongPtrW(child, GWL_STYLE, wanted);
  }
  if (kind == ControlKind::Picture) LoadPictureIcon(index, place.box);
  const PixelRect& box = place.box;
  SetWindowPos(child, nullptr, box.left, box.top, box.width, box.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Where a control showing `text` goes at the window's DPI, and how a label
// of a fixed size wraps it.
Win32FormWindow::Placement Win32FormWindow::PlaceOf(int index, HDC dc,
                                                    const std::wstring& text) const {
  const ControlSpec& control = spec_.controls[index];
  Placement place{layout_.rects[index], std::nullopt};
  if (control.kind != ControlKind::Label) return place;
  if (control.auto_size)
    SizeToText(index, dc, text, place.box);
  else
    place.label_style = ChooseLabelWrapping(index, dc, text, place.box);
  return place;
}

void Win32FormWindow::LoadPictureIcon(int index, const PixelRect& box) {
  const ControlSpec& control = spec_.controls[index];
  if (control.picture != PictureKind::Icon) return;
  icons_[index].reset(static_cast<HICON>(
      LoadImageW(backend_.resources(), MAKEINTRESOURCEW(control.resource_id), IMAGE_ICON,
                 box.width, box.height, 0)));
}

// An auto-sized label's box takes the size of its one-line text.
void Win32FormWindow::SizeToText(int index, HDC dc, const std::wstring& text,
                                 PixelRect& box) const {
  const SelectedObject font(dc, FontOf(spec_.controls[index]));
  RECT measured{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  box.width = measured.right;
  box.height = measured.bottom;
}

// A text that fits on one line stays on it: some systems' text layout counts
// the trailing blank and would push the last word onto a second line, into the
// row below. Longer texts wrap within the box.
DWORD Win32FormWindow::ChooseLabelWrapping(int index, HDC dc, std::wstring text,
                                           const PixelRect& box) const {
  if (spec_.controls[index].literal_text) return SS_LEFTNOWORDWRAP;
  const SelectedObject font(dc, FontOf(spec_.controls[index]));
  while (!text.empty() && text.back() == L' ') text.pop_back();
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  const bool one_line = extent.cx <= box.width && text.find(L'\n') == std::wstring::npos;
  return one_line ? SS_LEFTNOWORDWRAP : SS_LEFT;
}

void Win32FormWindow::PlaceWindow() {
  const int dpi = static_cast<int>(dpi_);
  RECT frame{0, 0, controls_built_ ? layout_.client_width : TwipsToPixels(spec_.client_width, dpi),
             controls_built_ ? layout_.client_height : TwipsToPixels(spec_.client_height, dpi)};
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (spec_.position) {
    OffsetRect(&frame, TwipsToPixels(spec_.position->x, dpi), TwipsToPixels(spec_.position->y, dpi));
  } else {
    flags |= SWP_NOMOVE;
  }
  AdjustWindowRectExForDpi(&frame, StyleOf(spec_), FALSE, ExStyleOf(spec_), dpi_);
  RECT now{};
  GetWindowRect(hwnd_, &now);
  const bool same_size = now.right - now.left == frame.right - frame.left &&
                         now.bottom - now.top == frame.bottom - frame.top;
  const bool same_place = (flags & SWP_NOMOVE) != 0 || (now.left == frame.left && now.top == frame.top);
  if (same_size && same_place) return;  // a renewed window mostly is where it was
  SetWindowPos(hwnd_, nullptr, frame.left, frame.top, frame.right - frame.left,
               frame.bottom - frame.top, flags);
}

void Win32FormWindow::SetVisible(bool visible) {
  if (visible) MakeControls();
  const int shown = spec_.border == BorderStyle::Popup ? SW_SHOWNOACTIVATE : SW_SHOW;
  ShowWindow(hwnd_, visible ? shown : SW_HIDE);
}

void Win32FormWindow::SetCaption(const std::string& caption) {
  SetWindowTextW(hwnd_, Wide(caption).c_str());
}

void Win32FormWindow::ShowText(int control, const std::string& text) {
  if (!controls_built_) {
    pending_[control].text = text;
    return;
  }
  const HWND child = controls_[control];
  if (child == nullptr) return;
  showing_text_ = true;
  SetWindowTextW(child, Wide(text).c_str());
  showing_text_ = false;
  // Typing goes on after a text the program put in a box the user sees; a
  // hidden window's boxes stay as a new window's would be.
  if (spec_.controls[control].kind == ControlKind::TextBox && IsWindowVisible(hwnd_))
    SendMessageW(child, EM_SETSEL, GetWindowTextLengthW(child), GetWindowTextLengthW(child));
  // A label's size or wrapping follows its text; the rest moves only when
  // the new text needs room the old one did not.
  if (spec_.controls[control].kind == ControlKind::Label ||
      spec_.controls[control].kind == ControlKind::CheckBox) {
    if (FitTextsShown()) {
      LayOutAll();
      ResizeToLayout();
      return;
    }
    const WindowDc dc(hwnd_);
    LayOut(control, dc.get());
    InvalidateRect(child, nullptr, TRUE);
  }
}

void Win32FormWindow::ShowValue(int control, int value) {
  if (!controls_built_) {
    pending_[control].value = value;
    return;
  }
  if (spec_.controls[control].kind == ControlKind::Label) {
    label_values_[control] = value;
    if (controls_[control] != nullptr) InvalidateRect(controls_[control], nullptr, TRUE);
    return;
  }
  SendMessageW(controls_[control], BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

WindowId Win32FormWindow::ControlHandle(int control) const {
  return reinterpret_cast<WindowId>(controls_[control]);
}

void Win32FormWindow::ShowUnder(WindowId control, int client_height) {
  const HWND anchor = reinterpret_cast<HWND>(control);
  RECT box{};
  if (anchor == nullptr || !GetWindowRect(anchor, &box)) return;
  MakeControls();
  // Owned by the anchor's window: above it, and gone when it is minimised.
  SetWindowLongPtrW(hwnd_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(GetAncestor(anchor, GA_ROOT)));
  RECT frame{0, 0, 0, TwipsToPixels(client_height, static_cast<int>(dpi_))};
  AdjustWindowRectExForDpi(&frame, StyleOf(spec_), FALSE, ExStyleOf(spec_), dpi_);
  SetWindowPos(hwnd_, HWND_TOP, box.left, box.bottom, box.right - box.left,
               frame.bottom - frame.top, SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void Win32FormWindow::ShowEntries(int control, const std::vector<std::string>& entries,
                                  int selected) {
  if (!controls_built_) {
    pending_[control].entries = entries;
    pending_[control].selected = selected;
    return;
  }
  FillList(controls_[control], spec_.controls[control].kind, entries, selected);
}

void Win32FormWindow::ShowSelection(int control, int selected) {
  if (!controls_built_) {
    pending_[control].selected = selected;
    return;
  }
  SelectEntry(controls_[control], spec_.controls[control].kind, selected);
}

void Win32FormWindow::ShowEnabled(int control, bool enabled) {
  if (!controls_built_) {
    pending_[control].enabled = enabled;
    return;
  }
  if (controls_[control] != nullptr) EnableWindow(controls_[control], enabled ? TRUE : FALSE);
}

void Win32FormWindow::SelectAllText(int control) {
  if (!controls_built_ || controls_[control] == nullptr) return;
  SendMessageW(controls_[control], EM_SETSEL, 0, -1);
  SetFocus(controls_[control]);
  // An activation that follows gives the focus back here.
  last_focus_ = controls_[control];
}

bool Win32FormWindow::Renew() {
  // Restoring would show the window: a new one is made instead.
  if (IsIconic(hwnd_) || IsZoomed(hwnd_)) return false;
  last_focus_ = nullptr;
  PlaceWindow();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == nullptr || spec_.controls[i].kind != ControlKind::TextBox) continue;
    SendMessageW(controls_[i], EM_SETSEL, 0, 0);
    SendMessageW(controls_[i], EM_EMPTYUNDOBUFFER, 0, 0);
  }
  return true;
}

int Win32FormWindow::IndexOfId(int id) const {
  const int index = id - kFirstControlId;
  if (index < 0 || index >= static_cast<int>(controls_.size())) return -1;
  return controls_[index] != nullptr ? index : -1;
}

// Enter presses the focused push button, else the default button, else nothing.
LRESULT Win32FormWindow::DefaultButtonId() {
  const HWND focus = GetFocus();
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (spec_.controls[i].kind == ControlKind::Button && controls_[i] == focus)
      return MAKELRESULT(kFirstControlId + i, DC_HASDEFID);
  }
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (spec_.controls[i].kind == ControlKind::Button && spec_.controls[i].default_button)
      return MAKELRESULT(kFirstControlId + i, DC_HASDEFID);
  }
  return 0;
}

LRESULT Win32FormWindow::HandleCommand(WPARAM wparam, LPARAM) {
  const int id = LOWORD(wparam);
  const int code = HIWORD(wparam);
  if (id == IDCANCEL) {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
      if (spec_.controls[i].cancel_button) {
        events_.UserClicked(static_cast<int>(i));
        return 0;
      }
    }
    return 0;
  }
  const int index = IndexOfId(id);
  if (index < 0) return 0;
  // The handler may unload the form and so destroy this object: nothing after it.
  switch (spec_.controls[index].kind) {
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::Picture:
      if (code == BN_CLICKED) events_.UserClicked(index);  // STN_CLICKED has the same value
      break;
    case ControlKind::CheckBox:
      if (code == BN_CLICKED) events_.UserToggled(index);
      break;
    case ControlKind::TextBox:
      if (code == EN_CHANGE && !showing_text_)
        events_.UserEdited(index, WindowText(controls_[index]));
      break;
    case ControlKind::ListBox:
      if (code == LBN_SELCHANGE)
        events_.UserSelected(index,
                             static_cast<int>(SendMessageW(controls_[index], LB_GETCURSEL, 0, 0)));
      break;
    case ControlKind::DropDownList:
      if (code == CBN_SELCHANGE)
        events_.UserSelected(index,
                             static_cast<int>(SendMessageW(controls_[index], CB_GETCURSEL, 0, 0)));
      break;
    case ControlKind::Line:
      break;
  }
  return 0;
}

void Win32FormWindow::PaintLines(HDC dc) {
  const int dpi = static_cast<int>(dpi_);
  for (std::size_t i = 0; i < spec_.controls.size(); ++i) {
    const ControlSpec& control = spec_.controls[i];
    if (control.kind != ControlKind::Line) continue;
    // A line below a text that needed more room moves down with what lies around it.
    const int moved = layout_.rects.empty() ? 0 : layout_.rects[i].top - TwipsToPixels(control.from.y, dpi);
    const int width = std::max(1, MulDiv(control.line_width, dpi, USER_DEFAULT_SCREEN_DPI));
    const UniquePen pen(CreatePen(PS_SOLID, width, control.colour));
    const SelectedObject selected(dc, pen.get());
    MoveToEx(dc, TwipsToPixels(control.from.x, dpi), TwipsToPixels(control.from.y, dpi) + moved,
             nullptr);
    LineTo(dc, TwipsToPixels(control.to.x, dpi), TwipsToPixels(control.to.y, dpi) + moved);
  }
}

void Win32FormWindow::DrawItem(const DRAWITEMSTRUCT& item) {
  const int index = IndexOfId(static_cast<int>(item.CtlID));
  if (index < 0) return;
  if (spec_.controls[index].kind == ControlKind::Button) {
    DrawOwnButton(item, backend_.palette(), [this](Rgb colour) { return backend_.Brush(colour); },
                  dpi_, spec_.controls[index].default_button);
    return;
  }
  const RECT& area = item.rcItem;
  FillRect(item.hDC, &area, backend_.Brush(backend_.palette().face));
  if (icons_[index]) {
    DrawIconEx(item.hDC, 0, 0, icons_[index].get(), area.right - area.left,
               area.bottom - area.top, 0, nullptr, DI_NORMAL);
    return;
  }
  if (!bitmaps_[index]) return;
  BITMAP info{};
  GetObjectW(bitmaps_[index].get(), sizeof info, &info);
  const UniqueMemoryDc memory(CreateCompatibleDC(item.hDC));
  if (!memory) return;
  const SelectedObject selected(memory.get(), bitmaps_[index].get());
  // The picture keeps its physical size: 96 DPI pixels scaled to the window's DPI.
  const int width = MulDiv(info.bmWidth, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
  const int height = MulDiv(info.bmHeight, static_cast<int>(dpi_), USER_DEFAULT_SCREEN_DPI);
  SetStretchBltMode(item.hDC, HALFTONE);
  StretchBlt(item.hDC, 0, 0, width, height, memory.get(), 0, 0, info.bmWidth, info.bmHeight,
             SRCCOPY);
}

// The focus comes back to the control that had it, else to the first in the tab order.
LRESULT Win32FormWindow::Activated(UINT message, WPARAM wparam, LPARAM lparam) {
  if (LOWORD(wparam) == WA_INACTIVE) {
    last_focus_ = GetFocus();
    events_.UserDeactivated();  // may unload the form: nothing after it
    return 0;
  }
  HWND focus = last_focus_;
  if (focus == nullptr || !IsChild(hwnd_, focus)) focus = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
  if (focus == nullptr) return DefWindowProcW(hwnd_, message, wparam, lparam);
  SetFocus(focus);
  return 0;
}

// Labels as they always were in the light look; in the dark one every kind in
// its own colours. The system asks for a greyed or read-only box's colours as
// for a label.
ControlColours Win32FormWindow::StaticColours(HWND child) const {
  const Palette& palette = backend_.palette();
  const int index = IndexOfId(GetDlgCtrlID(child));
  if (index < 0) return ColoursFor(palette, ControlSpec{}, spec_.border);
  const ControlSpec& control = spec_.controls[index];
  if (control.kind == ControlKind::Label)
    return ColoursFor(palette, control, spec_.border, label_values_[index] == 1);
  if (palette.look != Look::Dark) return ColoursFor(palette, ControlSpec{}, spec_.border);
  return ColoursFor(palette, control, spec_.border, false, IsWindowEnabled(child) != FALSE);
}

LRESULT Win32FormWindow::PaintedWith(HDC dc, const ControlColours& colours) {
  SetTextColor(dc, colours.text);
  SetBkColor(dc, colours.back);
  return reinterpret_cast<LRESULT>(backend_.Brush(colours.back));
}

void Win32FormWindow::ShowControlLook(int index, bool dark) {
  const HWND child = controls_[index];
  if (child == nullptr) return;
  const ControlKind kind = spec_.controls[index].kind;
  const bool field = kind == ControlKind::TextBox || kind == ControlKind::DropDownList;
  if (kind == ControlKind::Label || kind == ControlKind::Picture) return;
  if (kind == ControlKind::Button) {
    const bool is_default = spec_.controls[index].default_button;
    const DWORD normal = is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    SendMessageW(child, BM_SETSTYLE, dark ? BS_OWNERDRAW : normal, FALSE);
  }
  backend_.dark_mode().SetControlTheme(
      child, dark ? (field ? L"DarkMode_CFD" : L"DarkMode_Explorer") : nullptr);
}

void Win32FormWindow::ShowLook() {
  const bool dark = backend_.palette().look == Look::Dark;
  // A window that never was dark keeps the system's frame and themes untouched.
  if (dark || dark_shown_) {
    backend_.dark_mode().SetDarkTitleBar(hwnd_, dark);
    if (controls_built_)
      for (std::size_t i = 0; i < controls_.size(); ++i) ShowControlLook(static_cast<int>(i), dark);
    dark_shown_ = dark;
  }
  RedrawWindow(hwnd_, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// Check boxes draw themselves in the dark look: the system's themes keep their
// text dark.
LRESULT Win32FormWindow::CustomDraw(const NMCUSTOMDRAW& draw) {
  const Palette& palette = backend_.palette();
  if (palette.look != Look::Dark) return CDRF_DODEFAULT;
  const int index = IndexOfId(static_cast<int>(draw.hdr.idFrom));
  if (index < 0 || draw.hdr.hwndFrom != controls_[index]) return CDRF_DODEFAULT;
  if (spec_.controls[index].kind != ControlKind::CheckBox) return CDRF_DODEFAULT;
  if (draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
  DrawOwnCheckBox(draw, palette, [this](Rgb colour) { return backend_.Brush(colour); }, dpi_);
  return CDRF_SKIPDEFAULT;
}

void Win32FormWindow::DpiChanged(UINT dpi, const RECT& suggested) {
  dpi_ = dpi;
  if (controls_built_) {
    // A control keeps using its font until it is given another, so the old
    // ones are freed only once every control has its new one.
    const Fonts old_fonts = std::exchange(fonts_, MakeFonts());
    for (std::size_t i = 0; i < controls_.size(); ++i)
      if (controls_[i] != nullptr)
        SendMessageW(controls_[i], WM_SETFONT,
                     reinterpret_cast<WPARAM>(FontOf(spec_.controls[i])), TRUE);
    FitTextsShown();
    LayOutAll();
  }
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The system scales the frame; the texts at the new DPI may need more.
  if (controls_built_) ResizeToLayout();
}

LRESULT Win32FormWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (const std::optional<std::intptr_t> answer = events_.Message(message, wparam, lparam))
    return static_cast<LRESULT>(*answer);
  switch (message) {
    case WM_COMMAND:
      return HandleCommand(wparam, lparam);
    case DM_GETDEFID:
      return DefaultButtonId();
    case WM_CLOSE:
      events_.UserClosed();  // unload or hide, as the form says
      return 0;
    case WM_ACTIVATE:
      return Activated(message, wparam, lparam);
    case WM_CTLCOLORSTATIC:
      return PaintedWith(reinterpret_cast<HDC>(wparam),
                         StaticColours(reinterpret_cast<HWND>(lparam)));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN: {
      // The system's own colours unless dark.
      const Palette& palette = backend_.palette();
      if (palette.look != Look::Dark) return DefWindowProcW(hwnd_, message, wparam, lparam);
      const bool button = message == WM_CTLCOLORBTN;
      return PaintedWith(reinterpret_cast<HDC>(wparam),
                         button ? ControlColours{palette.button_text, palette.face}
                                : ControlColours{palette.field_text, palette.field});
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (header->code == NM_CUSTOMDRAW)
        return CustomDraw(*reinterpret_cast<const NMCUSTOMDRAW*>(lparam));
      return DefWindowProcW(hwnd_, message, wparam, lparam);
    }
    case WM_ERASEBKGND: {
      RECT client{};
      GetClientRect(hwnd_, &client);
      FillRect(reinterpret_cast<HDC>(wparam), &client,
               backend_.Brush(BackOf(backend_.palette(), spec_.border)));
      return TRUE;
    }
    case WM_MOUSEACTIVATE:
      // A click on a popup leaves the focus where the user types.
      if (spec_.border == BorderStyle::Popup) return MA_NOACTIVATE;
      return DefWindowProcW(hwnd_, message, wparam, lparam);
    case WM_MOVE:
    case WM_SIZE:
      events_.UserMoved();
      return DefWindowProcW(hwnd_, message, wparam, lparam);
    case WM_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
      return TRUE;
    case WM_PAINT: {
      const PaintSession paint(hwnd_);
      PaintLines(paint.get());
      return 0;
    }
    case WM_DPICHANGED:
      DpiChanged(HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    default:
      return DefWindowProcW(hwnd_, message, wparam, lparam);
  }
}

LRESULT CALLBACK Win32FormWindow::WindowProc(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->hwnd_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (self == nullptr || message == WM_NCCREATE || message == WM_NCDESTROY)
    return DefWindowProcW(window, message, wparam, lparam);
  if (message == kBury) {
    // A call still running (a modal box inside a handler) asks again when it returns.
    if (self->detached_ && self->running_calls_ == 0) self->backend_.Bury(self);
    return 0;
  }
  if (self->detached_) return DefWindowProcW(window, message, wparam, lparam);
  ++self->running_calls_;
  LRESULT result = 0;
  try {
    result = self->Handle(message, wparam, lparam);
  } catch (...) {
    // A handler's failure ends that handler only; the window and the loop go on.
    self->ReportFailure("message " + std::to_string(message));
  }
  self->Leave();
  return result;
}

bool Win32FormWindow::Detach() {
  detached_ = true;
  ShowWindow(hwnd_, SW_HIDE);
  return running_calls_ > 0;
}

void Win32FormWindow::Leave() {
  if (--running_calls_ == 0 && detached_) PostMessageW(hwnd_, kBury, 0, 0);
}

// Called inside a catch block: names the exception being handled.
void Win32FormWindow::ReportFailure(const std::string& while_handling) {
  std::string what = "unknown failure";
  try {
    throw;
  } catch (const std::exception& error) {
    what = error.what();
  } catch (...) {
  }
  backend_.reports().Report(spec_.name, "handling " + while_handling + " failed: " + what);
}

bool Win32FormWindow::TakeLabelMnemonic(HWND window, const MSG& message) {
  if (message.message != WM_SYSCHAR && message.message != WM_CHAR) return false;
  auto* self = reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || self->detached_ || !self->controls_built_) return false;
  // A letter without Alt is a mnemonic only where the focus takes no characters,
  // as in dialogs: in a text box it is typed.
  if (message.message == WM_CHAR &&
      (SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                    reinterpret_cast<LPARAM>(&message)) &
       (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) != 0)
    return false;
  return self->FocusLabelled(static_cast<wchar_t>(message.wParam));
}

// Dialog navigation gives a label's letter to the control after the label in
// the z-order, which is not the labelled one: labels are made after every
// control that takes the focus (see CreationOrder).
bool Win32FormWindow::FocusLabelled(wchar_t letter) {
  const wchar_t wanted = UpperCase(letter);
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const HWND label = controls_[i];
    if (spec_.controls[i].kind != ControlKind::Label || spec_.controls[i].literal_text ||
        label == nullptr)
      continue;
    if (!IsWindowVisible(label) || !IsWindowEnabled(label)) continue;
    const std::wstring text = Wide(WindowText(label));
    const std::optional<std::size_t> at = MnemonicOffset(std::wstring_view(text));
    if (!at || UpperCase(text[*at]) != wanted) continue;
    const int target = spec_.controls[i].label_for.index;
    if (target < 0) continue;  // a letter set by code names nothing
    const HWND control = controls_[target];
    // A disabled control takes no focus, and the letter belongs to the label.
    if (control == nullptr || !IsWindowEnabled(control)) return true;
    // As Tab does: typing replaces a box's text.
    if (spec_.controls[target].kind == ControlKind::TextBox)
      SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
    return true;
  }
  return false;
}

LRESULT CALLBACK Win32FormWindow::NameProc(HWND control, UINT message, WPARAM wparam,
                                           LPARAM lparam, UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<Win32FormWindow*>(data);
  if (message == WM_GETOBJECT) {
    const int index = static_cast<int>(GetDlgCtrlID(control)) - kFirstControlId;
    try {
      if (const std::optional<LRESULT> answer = self->backend_.accessible_names().Answer(
              control, self->names_[static_cast<std::size_t>(index)], wparam, lparam))
        return *answer;
    } catch (...) {
      self->ReportFailure("a request for the name of control " + std::to_string(index));
    }
  } else if (message == WM_NCDESTROY) {
    self->backend_.accessible_names().Forget(control);
    RemoveWindowSubclass(control, NameProc, kNameSubclassId);
  }
  return DefSubclassProc(control, message, wparam, lparam);
}

LRESULT CALLBACK Win32FormWindow::EditProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                           UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<Win32FormWindow*>(data);
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = DefSubclassProc(edit, message, wparam, lparam);
      const MSG* pending = reinterpret_cast<const MSG*>(lparam);
      // Enter (and Esc, when the form says so) reaches a text box's key-down
      // handler instead of the dialog keys; otherwise they press the default
      // or the cancel button.
      const int index = static_cast<int>(GetDlgCtrlID(edit)) - kFirstControlId;
      if (pending != nullptr && pending->message == WM_KEYDOWN &&
          (pending->wParam == VK_RETURN || pending->wParam == VK_ESCAPE) && !self->detached_ &&
          self->events_.TakesKey(index, static_cast<int>(pending->wParam)))
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      if (self->detached_) return DefSubclassProc(edit, message, wparam, lparam);
      const int index = static_cast<int>(GetDlgCtrlID(edit)) - kFirstControlId;
      ++self->running_calls_;
      try {
        self->events_.UserKeyDown(index, static_cast<int>(wparam), ShiftState());
      } catch (...) {
        self->ReportFailure("a key in control " + std::to_string(index));
      }
      // The handler may have unloaded the form: the key then ends here.
      const bool unloaded = self->detached_;
      self->Leave();
      if (unloaded) return 0;
      return DefSubclassProc(edit, message, wparam, lparam);
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(edit, EditProc, kEditSubclassId);
      return DefSubclassProc(edit, message, wparam, lparam);
    default:
      return DefSubclassProc(edit, message, wparam, lparam);
  }
}

}  // namespace vexmira::win32
