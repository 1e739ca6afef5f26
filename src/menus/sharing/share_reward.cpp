/*
 * Finds what sharing a mission pays, credits it and writes it on the labels. The button and the
 * popup both take their figures from Current, so they show the same reward.
 */
#include "menus/sharing/share_reward.h"

#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/boss_missions_data.h"
#include "foundation/tables/mission_data.h"
#include "platform/preferences.h"

namespace game {
namespace {

template <class Table>
ShareReward Read(int mission) {
  return {Table::GetMissionShareGold(mission), Table::GetMissionShareNormal(mission)};
}

}  // namespace

ShareReward ShareReward::OfMission(int mission, bool boss) {
  return boss ? Read<BossMissionsData>(mission) : Read<MissionData>(mission);
}

ShareReward ShareReward::Current() {
  ShareReward reward = OfMission(MissionData::MissionToRun, MissionData::IsBossFight());
  // Gold from an ordinary mission's table is dropped here, before anything shows or pays it: a row
  // of 2 gold and 100 silver becomes {0, 100}.
  if (!MissionData::IsBossFight()) reward.gold = 0;
  return reward;
}

void ShareReward::Credit() const {
  // Holds both credits together until the end of the scope, so that a stop between them cannot
  // store one without the other.
  const platform::Preferences::Transaction together;

  Global::CreditBalance(CurrencyEnum::GoldCoins, gold);
  Global::CreditBalance(CurrencyEnum::NormalCoins, silver);
}

void ShareRewardDisplay::Write(const ShareReward& reward) {
  GoldAmount->text = std::to_string(reward.gold);
  SilverAmount->text = std::to_string(reward.silver);
}

void ShareRewardDisplay::ShowSilverAlone(engine::Vec3 icon, engine::Vec3 amount) {
  GoldAmount->Owner()->SetActive(false);
  goldIcon->SetActive(false);
  silverIcon->SetLocalPosition(icon);
  SilverAmount->Owner()->SetLocalPosition(amount);
}

}  // namespace game
