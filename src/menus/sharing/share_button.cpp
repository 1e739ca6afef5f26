/*
 * Colours the button from SharePopup::canShare on each Update and lets a tap open the popup only
 * while that flag is set. Start also writes the reward of the current mission.
 */
#include "menus/sharing/share_button.h"

#include "engine/widgets/sprite_renderer.h"
#include "foundation/tables/mission_data.h"
#include "menus/sharing/share_popup.h"

namespace game {
namespace {

constexpr engine::Color kReady{0, 0.47f, 0.99f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f};

}  // namespace

void ShareButton::Start() {
  Update();
  Write(ShareReward::Current());
  // A boss fight can pay gold too, so it keeps the layout with both coins.
  if (MissionData::IsBossFight()) return;
  shareText->SetLocalPosition({-45, -2, 1});
  ShowSilverAlone({26.6f, -2, -1}, {41.6f, -2, 1});
}

void ShareButton::Update() { sptiterenderer->color = SharePopup::canShare ? kReady : kGrey; }

float ShareButton::Clicked() {
  if (SharePopup::canShare) sharePopup->SetActive(true);
  return 0;
}

}  // namespace game
