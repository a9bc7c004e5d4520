#pragma once

#include "platform/regularfile.h"

namespace qdro {

// Whether the help-file library can be let loose on the file's directory. It
// trusts what it finds there: a damaged file whose listing chunks lead round
// in a circle, or whose index leads back to a chunk above, would keep it
// searching for ever; an object in a content section it does not know, or
// decompressor settings it cannot work with, make it divide by zero or follow
// a null pointer as it opens the file. Checked on the file itself, before the
// library is given it.
bool ChmDirectorySound(const TRegularFile& file);

}  // namespace qdro
