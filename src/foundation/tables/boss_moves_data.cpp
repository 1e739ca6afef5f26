/*
 * Turns a boss's line of the table into a list of moves, first counting the filled cells after the
 * label.
 */
#include "foundation/tables/boss_moves_data.h"

namespace game {

int BossMovesData::GetBossMovesAmount(int boss) {
  const Table& rows = Rows();
  if (rows.At(boss, 0).Is("")) return -1;
  // The loop tests CellCount first, so a full line ends the count without a read past its end. A
  // label followed by R, L, an empty cell and T gives 2.
  int moves = 0;
  while (moves + 1 < rows.CellCount(boss) && !rows.At(boss, moves + 1).Is("")) ++moves;
  return moves;
}

std::vector<BossAI> BossMovesData::GetBossMoves(int boss) {
  const int amount = GetBossMovesAmount(boss);
  if (amount < 0) Rows().At(boss, 0).Fail("the line has no label");

  using enum BossAI;
  std::vector<BossAI> moves;
  for (int column = 1; column <= amount; ++column) {
    // An unlisted letter becomes MoveToPlayer.
    const Cell letter = Rows().At(boss, column);
    moves.push_back(letter.Word({{"R", MoveRight},
                                 {"L", MoveLeft},
                                 {"F", MoveToPlayer},
                                 {"B", MoveFromPlayer},
                                 {"T", Throw},
                                 {"A", Atack}},
                                MoveToPlayer));
  }
  return moves;
}

}  // namespace game
