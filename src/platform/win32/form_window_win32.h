#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/form_backend.h"
#include "platform/form_layout.h"
#include "platform/text_fit.h"
#include "platform/palette.h"
#include "platform/win32/gdi_handles.h"
#include "platform/win32/forms_win32.h"

namespace vexmira::win32 {

// One form's real window: its frame from the start, its controls from the
// first showing; every message of the frame goes through Handle.
class Win32FormWindow : public FormWindow {
 public:
  Win32FormWindow(Win32FormBackend& backend, const FormSpec& spec, const std::string& caption,
                  const std::vector<ControlState>& state, FormEvents& events);
  ~Win32FormWindow() override;

  WindowId id() const override { return reinterpret_cast<WindowId>(hwnd_); }
  bool visible() const override { return IsWindowVisible(hwnd_) != FALSE; }
  void SetVisible(bool visible) override;
  void SetCaption(const std::string& caption) override;
  void ShowText(int control, const std::string& text) override;
  void ShowValue(int control, int value) override;
  void ShowEntries(int control, const std::vector<std::string>& entries, int selected) override;
  void ShowSelection(int control, int selected) override;
  void ShowEnabled(int control, bool enabled) override;
  void SelectAllText(int control) override;
  bool Renew() override;
  WindowId ControlHandle(int control) const override;
  void ShowUnder(WindowId control, int client_height) override;

  // Its form is done with it: hidden now, and from now on nothing reaches the
  // form. True when a call of its procedures still runs, so that it must live
  // on; it asks its backend to bury it once they have all returned.
  bool Detach();
  // Repaints the frame and every control in the backend's look now.
  void ShowLook();

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // A typed letter that is a label's underlined one, for a form window:
  // gives the focus to the control the label names. False when it is none.
  static bool TakeLabelMnemonic(HWND window, const MSG& message);

 private:
  // Ends a call of its procedures; the last one of a detached window has it buried.
  void Leave();
  static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR subclass, DWORD_PTR data);
  // Answers a screen reader's request for a control's name (AccessibleNames).
  static LRESULT CALLBACK NameProc(HWND control, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR subclass, DWORD_PTR data);
  LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleCommand(WPARAM wparam, LPARAM lparam);
  LRESULT Activated(UINT message, WPARAM wparam, LPARAM lparam);
  void DpiChanged(UINT dpi, const RECT& suggested);
  // What a static control, or another asking as one, is painted with.
  ControlColours StaticColours(HWND child) const;
  LRESULT PaintedWith(HDC dc, const ControlColours& colours);
  void ShowControlLook(int index, bool dark);
  LRESULT CustomDraw(const NMCUSTOMDRAW& draw);
  LRESULT DefaultButtonId();
  bool FocusLabelled(wchar_t letter);
  void SetUpFrame();
  void MakeControls();
  void CreateControls();
  void Fill(int index, const ControlState& state);
  using Fonts = std::vector<std::pair<FontSpec, UniqueFont>>;
  // One font of each kind the table names, for the window's DPI.
  Fonts MakeFonts() const;
  HFONT FontOf(const ControlSpec& control) const;
  struct Placement {
    PixelRect box;
    std::optional<DWORD> label_style;  // a fixed-size label's wrapping
  };
  void LayOutAll();
  // Fits the texts at the window's DPI; true when a control moved or the window grew.
  bool Wrapped(int index) const {
    return static_cast<std::size_t>(index) < layout_.wrapped.size() && layout_.wrapped[index];
  }
  bool FitTextsShown();
  void ResizeToLayout();
  void LayOut(int index, HDC dc);
  Placement PlaceOf(int index, HDC dc, const std::wstring& text) const;
  void LoadPictureIcon(int index, const PixelRect& box);
  void SizeToText(int index, HDC dc, const std::wstring& text, PixelRect& box) const;
  DWORD ChooseLabelWrapping(int index, HDC dc, std::wstring text, const PixelRect& box) const;
  void ReportFailure(const std::string& while_handling);
  void PlaceWindow();
  void PaintLines(HDC dc);
  void DrawItem(const DRAWITEMSTRUCT& item);
  int IndexOfId(int id) const;

  Win32FormBackend& backend_;
  const FormSpec spec_;
  FormEvents& events_;
  std::vector<TwipRect> rects_;
  FormPixels layout_;  // at dpi_, for the texts shown; once the controls are made
  // What the controls show until they are made; emptied once they are.
  std::vector<ControlState> pending_;
  bool controls_built_ = false;
  // True while the program sets a control's text: its EN_CHANGE is not the user's edit.
  bool showing_text_ = false;
  Fonts fonts_;                                         // per DPI; outlive the controls
  std::vector<UniqueBitmap> bitmaps_;                   // by control index
  std::vector<UniqueIcon> icons_;                       // by control index
  std::vector<HWND> controls_;                          // by control index; lines: nullptr
  std::vector<int> label_values_;                       // by control index; 1: a chosen row
  std::vector<std::wstring> names_;  // by control index; empty: the system names it
  HWND hwnd_ = nullptr;
  HWND last_focus_ = nullptr;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  int running_calls_ = 0;  // of its procedures, nested by modal loops
  bool dark_shown_ = false;  // the frame and controls took the system's dark themes
  bool detached_ = false;
};

}  // namespace vexmira::win32
