/*
 * Fills a scrolling list with the achievements of one kind and pays out their rewards. OnCreate
 * brings the stored progress up to date, then makes a row for each matching achievement; each row
 * reads its texts and state from AchievementData. A click on a reward button goes to its row's
 * RewardAction, which marks the reward as taken, pays it and redraws the row.
 */
#include "progression/achievements/achievements_swipe.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/global.h"
#include "foundation/tables/achievement_data.h"
#include "menus/upper_barcontroller.h"
#include "platform/preferences.h"
#include "progression/achievements/achievement_progress.h"
#include "progression/achievements/achievements_controller.h"
#include "progression/profile/profil_controller.h"

namespace game {
namespace {

constexpr int kComplete = 100;

// Leaves out a quantity of 1, so the text is then just the requirement and the aim. The quantity
// is stored as text and must begin with a number, or std::stoi throws.
std::string GoalOf(int id) {
  const std::string quantity = AchievementData::GetAchievementQUANTITY(id);
  return fmt::format("{} {}{}", AchievementData::GetAchievementRequire(id),
                     std::stoi(quantity) > 1 ? quantity + " " : "",
                     AchievementData::GetAchievementAIM(id));
}

}  // namespace

void AchievementItem::Init() {
  RewardAmount_ = AchievementData::GetAchievementREWARD(ID);
  currencyEnum_ = AchievementData::GetAchievementCurrencyEnum(ID);
  AchievementName->text = AchievementData::GetAchievementName(ID);
  AchievementDesc->text = GoalOf(ID);
  Reward->text = std::to_string(RewardAmount_);
  NormalCoinsIco->SetActive(currencyEnum_ == CurrencyEnum::NormalCoins);
  GoldCoinIco->SetActive(currencyEnum_ == CurrencyEnum::GoldCoins);
  AchievementItemUpdate();
}

void AchievementItem::AchievementItemUpdate() {
  const int progress = AchievementData::GetAchievementCompleteProgress(ID);
  // Exactly 100 counts as complete. At 45 the row shows "45%" and share_ is 0.45; at 100 the
  // percentage gives way to the button, or to the check once the reward is taken.
  const bool complete = progress == kComplete;
  const bool taken = AchievementData::AchievementRewardTaken(ID);
  share_ = float(progress) / kComplete;
  RewardProgress->text = fmt::format("{}%", progress);
  RewardProgress->Owner()->SetActive(!complete);
  RewardButton->SetActive(complete && !taken);
  RewardCheck->SetActive(complete && taken);
}

void AchievementItem::RewardAction() {
  // Lives until the method returns, so the mark and the payment fall within one transaction.
  const platform::Preferences::Transaction together;

  AchievementData::AchievementTakeReward(ID);
  Global::CreditBalance(currencyEnum_, RewardAmount_);
  upperBarcontroller->UpdateStats();
  achievementsController->RewardSound->Play();
  // Comes after the reward is marked as taken, so the button that was just clicked is hidden and
  // cannot pay twice.
  AchievementItemUpdate();
  ProfilButton::RefreshNewIco();
}

float AchievementRewardButton::Clicked() {
  achievementItem->RewardAction();
  return 0;
}

engine::Ref<KineticList> AchievementItem::List() const { return achievementsSwipe; }

void AchievementsSwipe::OnCreate() {
  // The totals must be reported before Init, whose rows read their progress as they are made.
  if (achievementsEnum == AchievementsEnum::KILLS) AchievementProgress::UpdateKills();
  if (achievementsEnum == AchievementsEnum::BOOSTS) AchievementProgress::UpdateLevels();
  Init();
}

void AchievementsSwipe::OnEnable() {
  // A gun may have been upgraded since the list was last seen.
  for (const auto& item : achievementItems_) item->AchievementItemUpdate();
}

void AchievementsSwipe::Init() {
  const auto& pictures = achievementsController->SpritesOf(achievementsEnum);
  for (int id = 1; id <= AchievementData::GetAchievementsCount(); ++id) {
    if (AchievementData::GetAchievementType(id) != achievementsEnum) continue;
    // The picture is chosen by the number of rows so far, not by id: the third achievement of this
    // kind gets the third picture. With too few pictures, at() throws.
    AddItem(id, pictures.at(achievementItems_.size()));
  }
}

void AchievementsSwipe::AddItem(int id, const engine::Sprite& picture) {
  const auto item = AddRow(AchievementItemTemplate)->Get<AchievementItem>();
  // The row's links and ID are set before its own Init, which looks everything up by that ID.
  item->achievementsController = achievementsController;
  item->achievementsSwipe = this;
  item->upperBarcontroller = upperBarcontroller;
  item->ID = id;
  item->PlaceHolder->sprite = picture;
  if (achievementsEnum == AchievementsEnum::BOOSTS) {
    const auto holder = item->PlaceHolder->Owner();
    holder->SetLocalScale(holder->LocalScale() * kBoostPictureScale);
  }
  item->Init();
  // Also moves Init on to the next picture.
  achievementItems_.push_back(item);
}

}  // namespace game
