#pragma once

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace game {

/// The page of the stand-in offerwall. It is up for as long as the client is showing content.
class OfferwallPage : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Page;
  /// The first shows until the offer has been taken, the second from then on.
  engine::Ref<engine::GameObject> OpenOffer;
  engine::Ref<engine::GameObject> TakenOffer;

  void Update() override;
  void OnDestroy() override;

  void TakeOffer();
  void Close();
};

/// Leads to the offerwall, by way of a notice.
class FreeGoldButton : public engine::Component, public IClickable {
 public:
  static inline engine::Ref<FreeGoldButton> instance;

  void OnCreate() override { instance = this; }
  float Clicked() override;
};

}  // namespace game
