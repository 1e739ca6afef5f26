#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "foundation/enums.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class SlotController;
class UpperBarcontroller;

/// One prize on a reel.
class RewardItem : public engine::Component {
 public:
  /// Its slot.
  int ID = 0;
  engine::Ref<engine::SpriteRenderer> texture;
  engine::Ref<engine::Text> Amount;
  /// Stands in for the amount of what is won for good.
  engine::Ref<engine::GameObject> Infini;
  engine::Ref<engine::GameObject> Separator;
};

/// The reel of one wheel, which rolls by moving its own object. It holds the wheel's prizes three
/// times over: a spin runs from the first copy into the third, and then jumps back unseen.
class DrumController : public engine::Component {
 public:
  static constexpr float kItemPitch = 200;

  engine::Ref<SlotController> slotController;
  engine::Ref<UpperBarcontroller> upperBarcontroller;
  engine::Template RewardItemTemplate;
  /// The wheel's number, from 1.
  int Weel = 1;
  /// Veils the reel while it is at its fastest.
  engine::Ref<engine::GameObject> SpinFade;
  engine::Ref<engine::AudioSource> spinSound;
  /// The kind of prize that the window shows before the first spin, the likeliest of that kind;
  /// none for the likeliest of all.
  std::optional<ItemEnum> opensOn;
  using Needs = engine::Needs<&DrumController::slotController, &DrumController::upperBarcontroller,
                              &DrumController::spinSound>;

  engine::Event<> Started;
  /// The reel has stopped on this slot, and its prize has been paid.
  engine::Event<int> Won;

  bool spinBlocked() const { return bool(Reward_); }

  void OnCreate() override { Init(); }
  /// The prize is owed from this moment on, whatever becomes of the roll.
  void Spin();
  void FreeSpin();
  /// Cuts a roll short, and pays it.
  void FinishSpin();

 private:
  void Init();
  void AddItem(int slot);
  int RandItem() const;
  void GoToItem(int slot);
  void CorrectPos();
  void AddReward();
  /// The local position at which `item` is in the window.
  engine::Vec3 PlaceShowing(const RewardItem& item) const;

  std::vector<engine::Ref<RewardItem>> Items_;
  /// The running spin's prize, in the first copy.
  engine::Ref<RewardItem> Reward_;
  /// The wheel's slots.
  int Count_ = 0;
};

}  // namespace game
