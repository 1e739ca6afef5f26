/*
 * Finds a pack's line by its id and reads the wanted column from it. For an unknown pack the texts
 * come back empty and the amounts as 0, instead of an exception.
 */
#include "foundation/tables/purchase_data.h"

#include "platform/resources.h"

namespace game {
namespace {

// Table splits its text at '\n' alone, so with "\r\n" endings a line's last cell keeps the '\r'.
// In a table of one column that cell is the id.
std::string IdOnLine(const Table& rows, int line) {
  std::string id = rows.At(line, 0).Text();
  std::erase(id, '\r');
  return id;
}

}  // namespace

std::string PurchaseData::GetIDByID(std::string_view id) {
  return IdOnLine(Rows(), GetPurchaseRowByID(id));
}

std::string PurchaseData::GetDesc(std::string_view id) {
  const auto line = Find(id);
  return line ? Rows().At(*line, 5).Text() : "";
}

double PurchaseData::GetRealPriceInUSD(std::string_view id) {
  const auto line = Find(id);
  return line ? Rows().At(*line, 6).Price() : 0;
}

int PurchaseData::Amount(std::string_view id, int column) {
  const auto line = Find(id);
  return line ? Rows().At(*line, column).ZeroIf("").Amount() : 0;
}

int SpecialPurchaseData::GetPurchaseRowByID(std::string_view id) {
  for (int line = 1; line < Rows().LineCount(); ++line) {
    if (IdOnLine(Rows(), line) == id) return line;
  }
  return -1;
}

std::string SpecialPurchaseData::GetWeaponIDByID(std::string_view id) {
  const int line = GetPurchaseRowByID(id);
  return line < 0 ? "" : Rows().At(line, 0).Text();
}

Table SpecialPurchaseData::Load() {
  return {kResource, platform::Resources::LoadText(kResource).value_or("")};
}

}  // namespace game
