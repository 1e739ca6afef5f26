/*
 * Pays a shared mission's reward through one static action: OnEnable arms it, a reported success
 * runs it, and Pay or OnDisable clears it. A report that arrives while no popup has armed the
 * action pays nothing.
 */
#include "menus/sharing/share_popup.h"

#include "engine/widgets/text.h"
#include "foundation/tables/mission_data.h"
#include "menus/sharing/share_plugin.h"

namespace game {

void SharePopup::ManualTWComplete(bool succeed) {
  // A copy, because the action clears itself.
  if (const engine::Action pay = OnShareComplete; pay && succeed) pay();
}

void SharePopup::OnCreate() {
  const ShareReward reward = ShareReward::Current();
  Gold = reward.gold;
  Normal = reward.silver;
  Write(reward);
  if (!MissionData::IsBossFight()) ShowSilverAlone({-26.2f, 55, -4}, {28.8f, 55, -3});
}

void SharePopup::Pay() {
  // Cleared before the credit, so that a second report of success finds no action and cannot pay
  // again.
  OnShareComplete = nullptr;
  canShare = false;
  ShareReward{Gold, Normal}.Credit();
  receipt->SetActive(true);
}

float CloseSharePopup::Clicked() {
  sharePopup->Close();
  return 0;
}

float SendShareButton::Clicked() {
  SharePlugin::Share("", "Corbask", message->text, "", false);
  SharePopup::ManualTWComplete(true);
  return 0;
}

}  // namespace game
