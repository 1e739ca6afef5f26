#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// The bank's list of packs.
class BankItemsController : public engine::Component {
 public:
  /// Rows count from 1.
  static constexpr int kFirstGoldRow = 1;
  static constexpr int kFirstSilverRow = 6;

  static inline engine::Ref<BankItemsController> instance;
  /// The row that the list glides to when the bank opens.
  static inline int BankFocus = kFirstGoldRow;

  void Init() {}
};

}  // namespace game
