#pragma once

#include <Qt>
#include <cstdint>

namespace qdro {

// The 16-bit virtual-key code the games expect for a Qt key press: arrows
// 37..40, keypad digits 96..105, letters and digits as their capital ASCII
// code, function keys from 112; 0 for keys without a code.
uint16_t VirtualKey(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace qdro
