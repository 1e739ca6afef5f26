/*
 * Polls the ad network each frame and makes the card match it, so opening and closing need no
 * events. Closing goes through the network as well, and the card disappears when a later update
 * finds no ad.
 */
#include "services/glue/house_card.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "menus/menu_controller.h"
#include "platform/ad_network/ad_network.h"

namespace game {

using platform::ads::AdNetwork;

void HouseCard::OnCreate() { engine::KeepAcrossScenes(Owner()); }

void HouseCard::Update() {
  const auto& ad = AdNetwork::OnScreen();
  // Acts only on a change, so the back button's state is saved once per ad and not overwritten on
  // later frames.
  if (ad.has_value() != screen->IsActive()) SetShown(ad.has_value());
  if (!ad) return;

  // With three posters, ad number 7 shows poster 1. Without posters the loop never reaches the
  // division.
  for (size_t i = 0; i < posters.size(); ++i)
    posters[i]->SetActive(i == ad->number % posters.size());
  rewardStrip->SetActive(ad->secondsToReward.has_value());
  if (ad->secondsToReward) ShowReward(*ad->secondsToReward);
  if (engine::input::BackPressed()) AdNetwork::Close();
}

void HouseCard::SetShown(bool shown) {
  screen->SetActive(shown);
  if (shown) backWasActive_ = MenuController::BackButtonActive;
  MenuController::BackButtonActive = !shown && backWasActive_;
}

void HouseCard::ShowReward(double secondsLeft) {
  rewardFill->SetLocalScale({1 - secondsLeft / AdNetwork::kSecondsToEarn, 1, 1});
  // Rounded up, so 0.2 seconds left reads as 1 and the countdown never shows 0.
  rewardText->text =
      secondsLeft > 0 ? fmt::format("Reward in {} s", std::ceil(secondsLeft)) : "Reward earned";
}

void CloseAd::OnReleaseOver() { AdNetwork::Close(); }

}  // namespace game
