#include "platform/form_accessibility.h"

#include <algorithm>
#include <string_view>

#include "platform/mnemonic.h"

namespace vexmira {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The colon that Japanese writes in full width, U+FF1A in UTF-8.
constexpr std::string_view kFullWidthColon = "\xEF\xBC\x9A";

// How many bytes of a blank or a colon end the name; 0: none.
std::size_t TrailingMark(const std::string& name) {
  if (name.ends_with(kFullWidthColon)) return kFullWidthColon.size();
  return !name.empty() && (IsBlank(name.back()) || name.back() == ':') ? 1 : 0;
}

// A label's text without its letter marker, its blanks and its closing colon,
// whichever language writes it.
std::string LabelName(const ControlSpec& label) {
  std::string name =
      label.literal_text ? label.text : WithoutMnemonic(std::string_view(label.text));
  while (const std::size_t mark = TrailingMark(name)) name.resize(name.size() - mark);
  const auto first = std::find_if_not(name.begin(), name.end(), IsBlank);
  name.erase(name.begin(), first);
  return name;
}

const ControlSpec* LabelOf(const FormSpec& spec, int control) {
  for (const ControlSpec& row : spec.controls)
    if (row.kind == ControlKind::Label && row.label_for.index == control) return &row;
  if (control == 0) return nullptr;
  const ControlSpec& before = spec.controls[static_cast<std::size_t>(control) - 1];
  // A label that shows what the user typed or a service sent names nothing.
  if (before.kind != ControlKind::Label || before.literal_text) return nullptr;
  return &before;
}

}  // namespace

std::string AccessibleName(const FormSpec& spec, int control) {
  const ControlSpec& row = spec.controls.at(static_cast<std::size_t>(control));
  if (!row.accessible_name.empty()) return row.accessible_name;
  switch (row.kind) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
      return WithoutMnemonic(std::string_view(row.text));
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::DropDownList:
      if (const ControlSpec* label = LabelOf(spec, control)) return LabelName(*label);
      return {};
    default:
      return {};
  }
}

bool NeedsGivenName(const FormSpec& spec, int control) {
  const ControlSpec& row = spec.controls.at(static_cast<std::size_t>(control));
  return !row.accessible_name.empty() || row.kind == ControlKind::TextBox ||
         HasEntries(row.kind);
}

std::vector<int> TabSequence(const FormSpec& spec) {
  std::vector<int> order;
  for (std::size_t i = 0; i < spec.controls.size(); ++i)
    if (TakesFocus(spec.controls[i].kind)) order.push_back(static_cast<int>(i));
  std::stable_sort(order.begin(), order.end(), [&spec](int a, int b) {
    return spec.controls[static_cast<std::size_t>(a)].tab_index <
           spec.controls[static_cast<std::size_t>(b)].tab_index;
  });
  return order;
}

}  // namespace vexmira
