#pragma once

#include <string>

#include "foundation/enums.h"
#include "menus/pane.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

class MenuController;

/// The briefing pane, which types out a mission's orders. Its object is hidden while it is closed.
class MissionPopup : public engine::Component, public IPane {
 public:
  static constexpr BookSlide kSlide{BookSlide::Side::None, {0, 0}, {0, -1000}};

  engine::Ref<MenuController> controller;
  engine::Ref<engine::GameObject> Popup;
  engine::Ref<engine::Text> Name, Desc, ConditionToWin, NormalCoins, GoldCoins;
  engine::Ref<engine::GameObject> EasySkull, MediumSkull, HardSkull;
  engine::Ref<engine::AudioSource> TypeWriterAudio;
  engine::Ref<engine::AudioSource> ShowHideAudio;
  using Needs = engine::Needs<&MissionPopup::controller, &MissionPopup::TypeWriterAudio,
                              &MissionPopup::ShowHideAudio>;

  /// A '/' in `desc` breaks its line.
  void SetInfo(const std::string& name, const std::string& desc, const std::string& condition,
               int NormalCoinss, int goldcoins, GameDifficultyEnum diff);

  float Show() override;
  float Hide() override;
  void Play();
  void X();

 private:
  engine::Routine TypeWriter();
  void Deactivate() { Owner()->SetActive(false); }

  std::string descyption_;
};

}  // namespace game
