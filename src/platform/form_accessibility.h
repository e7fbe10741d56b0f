#pragma once

#include <string>
#include <vector>

#include "platform/form_declaration.h"

namespace vexmira {

// What a screen reader says for a control of a form, from its declaration:
//   - its accessible_name, when it has one;
//   - a button's or check box's own text, as shown;
//   - for a text box or a list: the text of the label that names it
//     (label_for), else of the label declared right before it, without its
//     letter marker and closing colon.
// Empty for the rest, and for a box no label names.
std::string AccessibleName(const FormSpec& spec, int control);

// Whether the system would not find that name by itself, so the window has to
// give it: lists and text boxes (their labels are stacked below every control
// that takes the focus, so the system's look at the label before one in the
// z-order finds none), and any control with an accessible_name.
bool NeedsGivenName(const FormSpec& spec, int control);

// The controls Tab visits, in order: those that take the focus, by tab index,
// rows with equal indexes in their declared order.
std::vector<int> TabSequence(const FormSpec& spec);

}  // namespace vexmira
