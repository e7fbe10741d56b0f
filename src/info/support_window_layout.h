#pragma once

#include "platform/form_declaration.h"
#include "texts/texts.h"

namespace vexmira {

// The declaration of the support window.
FormSpec SupportWindowSpec(const Texts& texts);

// The support window's controls, in the rows of its declaration.
enum class SupportControl { ClickHere, RecommendNow, Appeal };

}  // namespace vexmira
