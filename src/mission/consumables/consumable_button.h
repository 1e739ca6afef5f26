#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "mission/input/clickable.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class BuyItemHUDController;
class GameController;

/// A HUD button that spends one of a stored stock. Its icon pulses while the stock is empty.
class ConsumableButton : public engine::Component, public IClickable {
 public:
  engine::Ref<GameController> gameController;
  engine::Ref<engine::Text> Amount;
  engine::Ref<BuyItemHUDController> buyItemHUDController;
  using Needs = engine::Needs<&ConsumableButton::gameController, &ConsumableButton::Amount,
                              &ConsumableButton::buyItemHUDController>;
  /// The hero says one of these at each use.
  std::vector<engine::Ref<engine::AudioSource>> CharacterSounds;

  void Start() override;
  /// It acts as the finger comes down, so its lifting adds nothing.
  float Clicked() override { return 0; }

 protected:
  virtual int Stock() const = 0;
  virtual engine::Ref<engine::GameObject> Icon() const = 0;

  bool WavesHaveBegun() const;
  /// Freezes the game under the buy overlay, except in the tutorial.
  void OfferMore();
  void PlayCharacterSound();
  void ShowStock();

 private:
  void PulseIn();
  void PulseOut();
};

}  // namespace game
