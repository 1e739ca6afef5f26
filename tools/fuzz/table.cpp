#include "foundation/tables/table.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

/// A table may refuse with its own error, and in no other way.
void Try(auto read) {
  try {
    if (!std::isfinite(double(read()))) std::abort();
  } catch (const game::TableDataError&) {
  }
}

void ReadEveryWay(const game::Cell& cell) {
  Try([&] { return cell.ZeroIf("-").Int(); });
  Try([&] { return cell.FirstListItem(); });
  Try([&] { return cell.Decimal(); });
  Try([&] { return cell.PointDecimal(); });
  Try([&] { return cell.Price(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::Table table("fuzzed", {reinterpret_cast<const char*>(data), size});
  // Refusals are slow, so only the corner is read, with a line and a column beyond each edge.
  constexpr int kCorner = 3;
  for (int line = -1; line < kCorner; ++line) {
    for (int column = -1; column < kCorner; ++column) {
      Try([&] {
        const game::Cell cell = table.At(line, column);
        ReadEveryWay(cell);
        return table.CountLines(column, cell.Text()) +
               table.CellCount(table.LineOfLevel(column, line, cell.Int()));
      });
    }
  }
  return 0;
}
