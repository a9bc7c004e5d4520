#pragma once

namespace qdro {

// Settles what Qt reads once, before the application object exists: the
// window system, how the window scales and the name the desktop knows the
// game by.
void PrepareApplication();

}  // namespace qdro
