#pragma once

#include <array>

#include "engine/scene/game_object.h"
#include "foundation/enums.h"

namespace engine {
class ModelRenderer;
class Text;
}  // namespace engine

namespace game {

/// The loading screen, with a card for the mission's new zombie or its boss. It stays over the
/// mission's scene, and holds the mission until a tap.
class LoadingGame : public engine::Component {
 public:
  engine::Ref<engine::Text> Loading;
  /// The continue control.
  engine::Ref<engine::GameObject> Button;
  engine::Ref<engine::Text> Title, ZombieDesc;
  /// The hint for a boss.
  engine::Ref<engine::Text> ZombieDesc2;
  using Needs = engine::Needs<&LoadingGame::Loading, &LoadingGame::ZombieDesc2>;
  /// By type. All the figures are hidden to begin with, and tinted by colour when shown.
  std::array<engine::Ref<engine::GameObject>, kEnemyTypeCount> Zombies;
  std::array<engine::Ref<engine::ModelRenderer>, kEnemyTypeCount> ZombiesRenderer;
  /// For the even boss missions, and for the odd.
  std::array<engine::Ref<engine::GameObject>, 2> Bosses;

  void OnCreate() override;
  void Start() override;
  void CloseLoader();

 private:
  void ShowZombie();

  /// The mission being loaded, and its new zombie: 0 for none, else type * 5 + colour + 1.
  int Mission = 0;
  int EnemyID = 0;
  engine::Routine Load();
  engine::Routine AnimateLabel();
};

}  // namespace game
