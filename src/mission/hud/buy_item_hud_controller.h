#pragma once

#include "engine/scene/game_object.h"
#include "foundation/enums.h"
#include "mission/input/clickable.h"

namespace engine {
class Text;
}

namespace game {

class GrenadeButton;
class MedkitButton;
class PopupController;

/// The overlay that sells grenades and medkits for gold while the fight is held still.
class BuyItemHUDController : public engine::Component {
 public:
  engine::Ref<engine::Text> GrenadeAmount;
  engine::Ref<engine::Text> MedkitAmount;
  engine::Ref<GrenadeButton> grenadeButton;
  engine::Ref<MedkitButton> medkitButton;
  using Needs =
      engine::Needs<&BuyItemHUDController::GrenadeAmount, &BuyItemHUDController::MedkitAmount,
                    &BuyItemHUDController::grenadeButton, &BuyItemHUDController::medkitButton>;

  /// Rewrites both stocks, here and on the HUD's buttons.
  void UpdateAmount();
};

/// Offers one pack on the overlay.
class BuyPackButton : public engine::Component, public IClickable {
 public:
  struct Pack {
    ItemEnum item;
    int size;
    int goldPrice;
  };

  engine::Ref<BuyItemHUDController> buyItemHUDController;
  engine::Ref<PopupController> popupController;
  using Needs =
      engine::Needs<&BuyPackButton::buyItemHUDController, &BuyPackButton::popupController>;
  const Pack pack;

  float Clicked() override;

 protected:
  explicit BuyPackButton(Pack pack) : pack(pack) {}

  /// Takes the price and hands over the pack.
  void Buy();
};

struct Buy1Grenade : BuyPackButton {
  Buy1Grenade() : BuyPackButton({ItemEnum::GRANADE, 1, 4}) {}
  void GrenadeIBuy() { Buy(); }
};
struct Buy3Grenade : BuyPackButton {
  Buy3Grenade() : BuyPackButton({ItemEnum::GRANADE, 3, 11}) {}
  void GrenadeIIIBuy() { Buy(); }
};
struct Buy10Grenade : BuyPackButton {
  Buy10Grenade() : BuyPackButton({ItemEnum::GRANADE, 10, 33}) {}
  void GrenadeXBuy() { Buy(); }
};
struct Buy1Medkit : BuyPackButton {
  Buy1Medkit() : BuyPackButton({ItemEnum::MEDKIT, 1, 3}) {}
  void MedkitIBuy() { Buy(); }
};
struct Buy3Medkit : BuyPackButton {
  Buy3Medkit() : BuyPackButton({ItemEnum::MEDKIT, 3, 8}) {}
  void MedkitIIIBuy() { Buy(); }
};
struct Buy10Medkit : BuyPackButton {
  Buy10Medkit() : BuyPackButton({ItemEnum::MEDKIT, 10, 24}) {}
  void MedkitXBuy() { Buy(); }
};

}  // namespace game
