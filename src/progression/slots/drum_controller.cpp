/*
 * Rolls one wheel's reel to a prize that is drawn before anything moves. Spin draws a slot, has
 * the Wheel owe it and starts the roll, which ends in CorrectPos, either on completion or early
 * through FinishSpin. Reward_ ties a spin together: GoToItem sets it, spinBlocked reads it, and
 * CorrectPos empties it, then pays the prize and tells the listeners.
 */
#include "progression/slots/drum_controller.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "foundation/creation_helper.h"
#include "foundation/global.h"
#include "foundation/tables/slots_data.h"
#include "menus/upper_barcontroller.h"
#include "progression/slots/slot_controller.h"
#include "progression/slots/wheel.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr int kCopies = 3;
constexpr float kFirstItemY = -400;
constexpr int kBoostWheel = 3;
constexpr float kRollSeconds = 4;
constexpr float kVeilDelay = 1;
constexpr float kUnveilDelay = 2.5f;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.3f;

// The second tween waits out the first, so the item swells for 0.3 seconds and shrinks back for
// 0.3 more. It ends at scale 1, whatever scale it had before.
void Pulse(engine::Ref<engine::GameObject> item) {
  tween::Options beat{.time = kPulseSeconds, .ease = Ease::InOutCubic};
  tween::ScaleTo(item, engine::Vec3(kPulseScale), beat);
  beat.delay = kPulseSeconds;
  tween::ScaleTo(item, engine::Vec3(1), beat);
}

}  // namespace

void DrumController::Init() {
  tween::FadeTo(SpinFade, 0, {.time = 0});
  const std::vector<int> slots = Wheel(Weel).Slots();
  Count_ = int(slots.size());
  // One more at each end, for the window to show above and below a prize.
  AddItem(slots.at(Count_ - 1));
  // With 8 prizes there are 26 items in all: index 0 repeats the last prize, 1 to 8 are the first
  // copy, 17 to 24 the third, and 25 repeats the first prize.
  for (int i = 0; i <= kCopies * Count_; ++i) AddItem(slots[i % Count_]);
  // The window opens on a prize of the wheel's own kind, so as not to promise another.
  const auto odds = [this](const engine::Ref<RewardItem>& item) {
    // Prizes of another kind count as -1. If none is of the wanted kind, all tie and the first
    // prize is shown.
    const bool isOfKind = !opensOn || SlotsData::GetSlotITEMENUM(item->ID) == *opensOn;
    return isOfKind ? SlotsData::GetSlotCHANCE(item->ID) : -1.f;
  };
  const auto shown =
      std::ranges::max_element(Items_.begin() + 1, Items_.begin() + 1 + Count_, {}, odds);
  Owner()->SetLocalPosition(PlaceShowing(**shown));
}

void DrumController::AddItem(int slot) {
  const engine::Vec3 place(0, kFirstItemY + kItemPitch * float(Items_.size()), 1);
  const auto item = CreationHelper::SpawnLocal<RewardItem>(RewardItemTemplate, Owner(), place);
  const int quantity = SlotsData::GetSlotQUANTITY(slot);
  item->ID = slot;
  item->Amount->text = std::to_string(quantity);
  item->Amount->Owner()->SetActive(quantity != Global::kOwnedForGood);
  item->Infini->SetActive(quantity == Global::kOwnedForGood);
  item->texture->sprite =
      slotController->GetSpriteByEnum(SlotsData::GetSlotITEMENUM(slot), quantity);
  if (Weel == kBoostWheel) item->texture->Owner()->SetLocalScale(engine::Vec3(1));
  // So that it does not pulse with the item.
  item->Separator->SetParent(Owner());
  Items_.push_back(item);
}

void DrumController::Spin() {
  if (spinBlocked()) return;
  const int slot = RandItem();
  Wheel(Weel).Owe(slot);
  spinSound->Play();
  GoToItem(slot);
  Started.Fire();
}

void DrumController::FreeSpin() {
  // The day is spent even if Spin then turns the call away, so callers check spinBlocked first.
  Wheel(Weel).SpendFreeSpin();
  Spin();
}

int DrumController::RandItem() const { return Wheel(Weel).SlotAt(engine::Dice().Range(0.f, 1.f)); }

void DrumController::GoToItem(int slot) {
  // Skips the spare at index 0, which may hold the same slot but has no neighbour below it.
  const auto inFirstCopy = std::find_if(Items_.begin() + 1, Items_.end(),
                                        [slot](const auto& item) { return item->ID == slot; });
  Reward_ = *inFirstCopy;
  tween::FadeTo(SpinFade, 1, {.delay = kVeilDelay});
  tween::FadeTo(SpinFade, 0, {.delay = kUnveilDelay});
  // Two copies further on: with 8 prizes, a prize at index 3 is rolled to at index 19, which has
  // the same neighbours.
  tween::MoveLocalTo(Owner(), PlaceShowing(*inFirstCopy[(kCopies - 1) * Count_]),
                     {.time = kRollSeconds,
                      .ease = Ease::InOutQuad,
                      .onComplete = WhileAlive(&DrumController::CorrectPos)});
}

void DrumController::FinishSpin() {
  if (!spinBlocked()) return;
  // The roll must not complete after the payout below, because CorrectPos needs Reward_ to be set.
  // Stopping the veil also drops fades that are still waiting for their delay.
  tween::Stop(Owner());
  tween::Stop(SpinFade);
  tween::FadeTo(SpinFade, 0, {.time = 0});
  CorrectPos();
}

void DrumController::CorrectPos() {
  // Emptied before Won fires, so a listener already finds the reel free to spin again.
  const auto prize = std::exchange(Reward_, {});
  Owner()->SetLocalPosition(PlaceShowing(*prize));
  spinSound->Stop();
  Pulse(prize->Owner());
  AddReward();
  Won.Fire(prize->ID);
}

void DrumController::AddReward() {
  Wheel(Weel).PayOwed();
  upperBarcontroller->UpdateStats();
}

engine::Vec3 DrumController::PlaceShowing(const RewardItem& item) const {
  // The reel moves opposite to the item's own height: index 3 lies at -400 + 3 * 200 = 200, so the
  // reel goes to -200.
  return {Owner()->LocalPosition().x, -item.Owner()->LocalPosition().y, 0};
}

}  // namespace game
