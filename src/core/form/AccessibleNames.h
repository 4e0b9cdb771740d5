#pragma once

// The one rule for the names a screen reader speaks, for both window layers.

#include "FormDesc.h"
#include "Language.h"

#include <string>
#include <string_view>

// A control that shows only a glyph, an arrow or a checksum (a flat button, an
// edit field, a picture that acts as a button) is named by its hint; a label
// or check box by its caption. The combo box is named by the item it shows,
// and the lamp by its state (LampDescription).
bool NamedByHint(TControlKind kind);

// The name of a main-window control in a language: its text from the
// language table, else its text in the form description; empty when it has
// none of the kind the rule asks for.
std::string AccessibleName(const TFormDesc& form, std::string_view control, TLanguage language);
