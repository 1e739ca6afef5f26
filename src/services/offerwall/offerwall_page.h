#pragma once

#include "engine/scene/game_object.h"

namespace game {

/// The page of the stand-in offerwall. It is up for as long as the client is showing content.
class OfferwallPage : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Page;
  /// The first shows until the offer has been taken, the second from then on.
  engine::Ref<engine::GameObject> OpenOffer;
  engine::Ref<engine::GameObject> TakenOffer;
  using Needs = engine::Needs<&OfferwallPage::OpenOffer, &OfferwallPage::TakenOffer>;

  void Update() override;
  void OnDestroy() override;

  void TakeOffer();
  void Close();
};

}  // namespace game
