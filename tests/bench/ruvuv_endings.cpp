// How RUVUV boards end when played to the last move: for each size, a number of
// boards played by a random player (any move the rules allow) and by a greedy
// one (a dissolving move where there is one, else the cheapest), each counted as
// solved, blocked (no move left), stuck (no move the rules allow, yet the game
// goes on) or endless (still going after 20000 moves). Usage: bench_ruvuv_endings [boards per size
// and player, default 500]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "games/ruvuv.h"
#include "games/ruvuv_sheet.h"
#include "recordinghost.h"
#include "shell/frame.h"

namespace qdro {
namespace {

using namespace ruvuv_sheet;

struct TMove {
  int Col, Row, Kind, Cost;
};

bool Counterparts(int a, int b) { return a != b && (a - 1) / 2 == (b - 1) / 2; }

// Every (cell, kind) the move would accept, with what it costs: a dissolve
// earns points (negative cost), sleep costs a point per neighbouring cell.
std::vector<TMove> AllowedMoves(const Ruvuv& game) {
  std::vector<TMove> moves;
  const int n = game.Size();
  for (int col = 0; col < n; ++col) {
    for (int row = 0; row < n; ++row) {
      const int v = game.Cell(col, row);
      if (v <= 0) continue;
      for (int k = 1; k <= kKinds; ++k) {
        bool blocked = k == v;
        int cells = 0;
        for (int dc = -1; dc <= 1; ++dc) {
          for (int dr = -1; dr <= 1; ++dr) {
            const int c = col + dc, r = row + dr;
            if ((dc == 0 && dr == 0) || c < 0 || r < 0 || c >= n || r >= n) continue;
            ++cells;
            blocked = blocked || std::abs(game.Cell(c, r)) == k;
          }
        }
        if (!blocked) moves.push_back({col, row, k, Counterparts(v, k) ? -20 : cells});
      }
    }
  }
  return moves;
}

enum TEnding { kSolved, kBlocked, kStuck, kEndless };

// More moves than any board needs: a game still going then is counted apart.
constexpr int kMaxMoves = 20000;

TEnding Play(int size, uint32_t seed, bool greedy) {
  TRecordingHost host;
  TFrame frame{host};
  Ruvuv game{frame};
  frame.CurrentMode = gmRuvuv;
  frame.BoardSheet = TSurface(1014, 334);
  frame.Settings.imode = size;
  frame.RandomState = seed;
  game.Reinit();
  frame.State() = msFresh;
  std::mt19937 pick(seed);
  for (int i = 0; i < kMaxMoves; ++i) {
    if (frame.State() == msSolved) return kSolved;
    if (frame.State() == msNoMoves) return kBlocked;
    std::vector<TMove> moves = AllowedMoves(game);
    if (moves.empty()) return kStuck;
    TMove move = moves[pick() % moves.size()];
    if (greedy) {
      for (const TMove& m : moves) move = m.Cost < move.Cost ? m : move;
    }
    game.SetSelectedKind(move.Kind);
    game.Click(BoardLeft(size) + kPitch * move.Col + 5, BoardTop(size) + kPitch * move.Row + 5);
  }
  return kEndless;
}

}  // namespace
}  // namespace qdro

int main(int argc, char** argv) {
  const int boards = argc > 1 ? std::atoi(argv[1]) : 500;
  std::printf("size  player  boards  solved  blocked  stuck  endless\n");
  for (int size = 4; size <= qdro::Ruvuv::kMaxSize; ++size) {
    for (const bool greedy : {false, true}) {
      int count[4] = {};
      for (int i = 0; i < boards; ++i) ++count[qdro::Play(size, 1000u + i, greedy)];
      std::printf("%4d  %-6s  %6d  %5.1f%%  %6.1f%%  %4.1f%%  %5.1f%%\n", size,
                  greedy ? "greedy" : "random", boards, 100.0 * count[0] / boards,
                  100.0 * count[1] / boards, 100.0 * count[2] / boards, 100.0 * count[3] / boards);
    }
  }
  return 0;
}
