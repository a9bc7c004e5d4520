// The small pictures on the toolbar and dialog buttons.
#pragma once

#include "pictures.h"

namespace qdro::art {

// Every toolbar glyph and button picture, by file name.
std::vector<NamedImage> toolbarGlyphs();

}  // namespace qdro::art
