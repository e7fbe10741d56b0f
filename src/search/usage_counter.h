#pragma once

#include <optional>
#include <string>

namespace vexmira {

// The counter shown when the search window loads: the whole number at the
// start of the stored text ("12abc" -> 12, "3.5" -> 4, "abc" -> 0), 64-bit.
std::string CounterTextFromStored(const std::string& stored);

// The counter text after one more search. Only a text that is a whole number
// (blanks around it allowed) advances; any other text is left as it is, so
// nothing the user typed is lost: "41" -> "42", "abc" and "12abc" stay.
std::string AdvanceCounterText(const std::string& text);

}  // namespace vexmira
