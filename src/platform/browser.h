#pragma once

#include <QString>

namespace qdro {

// Hands a web address to the desktop's browser; false when nothing took it.
bool OpenWebAddress(const QString& url);

}  // namespace qdro
