#pragma once

#include <string>

#include "foundation/tables/table.h"

namespace game {

/// The bank's currency packs, by pack id. An unknown pack gives nothing and costs nothing.
class PurchaseData : public TableData<PurchaseData> {
 public:
  static constexpr std::string_view kResource = "Data/IAPS";

  using TableData::Initialize;
  static void Initialize(bool /*old*/) { ForcedInitialize(); }

  /// Whether the catalogue has such a pack.
  static bool GetPurchaseSKU(std::string_view id) { return Find(id).has_value(); }
  static int GetPurchaseRow(std::string_view id) { return Find(id).value_or(-1); }
  /// For an unknown pack these two give the header and its first cell.
  static int GetPurchaseRowByID(std::string_view id) { return Find(id).value_or(0); }
  static std::string GetIDByID(std::string_view id);

  /// The real amounts are what the pack gives; the others are shown beside them for comparison.
  static int GetFakeGold(std::string_view id) { return Amount(id, 1); }
  static int GetRealGold(std::string_view id) { return Amount(id, 2); }
  static int GetFakeSilver(std::string_view id) { return Amount(id, 3); }
  static int GetRealSilver(std::string_view id) { return Amount(id, 4); }
  /// The word of the pack's badge.
  static std::string GetDesc(std::string_view id);
  static double GetRealPriceInUSD(std::string_view id);

 private:
  static std::optional<int> Find(std::string_view id) { return Rows().FindLine(0, id); }
  static int Amount(std::string_view id, int column);
};

/// The gun packs, whose pack id is the gun's id. A game without this table has none.
class SpecialPurchaseData : public TableData<SpecialPurchaseData> {
 public:
  static constexpr std::string_view kResource = "Data/SpecialIAPS";

  using TableData::Initialize;
  static void Initialize(bool /*old*/) { ForcedInitialize(); }

  /// -1 for an unknown pack.
  static int GetPurchaseRowByID(std::string_view id);
  /// Empty for an unknown pack.
  static std::string GetWeaponIDByID(std::string_view id);

 private:
  friend TableData;
  static Table Load();
};

}  // namespace game
