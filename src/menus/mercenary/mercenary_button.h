#pragma once

#include "engine/scene/game_object.h"
#include "foundation/stored_value.h"

namespace game {

/// Opens the mercenary pane.
class MercenaryButton : public engine::Component {
 public:
  static bool ShowNewIco() { return kShowNewIco.IsSet(); }
  static void SetShowNewIco(bool show) { kShowNewIco.Set(show); }

 private:
  static inline const auto kShowNewIco = StoredValue::Local("MercenaryShowNewIco");
};

}  // namespace game
