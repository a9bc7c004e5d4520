// Prints every game's tile sheet, one a line, so that the installation tests
// expect the sheets the game table names rather than a list of their own.
#include <cstdio>

#include "shell/gametable.h"

int main() {
  for (const qdro::TGameRow& row : qdro::kGameTable) std::puts(row.Sheet);
}
