#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/scene.h"
#include "foundation/enums.h"

namespace engine {
class Animator;
class Collider;
class ModelRenderer;
}  // namespace engine

namespace game {

class GameController;
class PlayerController;
class WaveManagerv2;

/// What zombies and bosses have in common: a body that is tinted and flashes when hit, hit points,
/// something to throw, and a kill to pay for.
class Monster : public engine::Component {
 public:
  /// What it faces and attacks. The player, unless whoever made it names something else.
  engine::Ref<engine::GameObject> target;
  engine::Ref<PlayerController> Player;
  /// The manager whose head count includes it, if any.
  engine::Ref<WaveManagerv2> wavemanager;
  engine::Ref<GameController> gameController;
  engine::Ref<engine::ModelRenderer> renderer;
  engine::Ref<engine::Animator> anim;
  int ID = 0;

  engine::Template HeadShotParticle;
  /// Blood from a hit on the body.
  engine::Template particle;
  /// Where effects appear for hits that come without a point. Auto-aim goes for the head's.
  engine::Ref<engine::GameObject> BodyShotPlaceHolder;
  engine::Ref<engine::GameObject> HeadShotPlaceHolder;
  engine::Ref<engine::GameObject> HPBar;
  engine::Ref<engine::GameObject> HPBarBG;

  engine::Template ThrowObject;
  engine::Ref<engine::GameObject> ThrowPosition;
  using Needs = engine::Needs<&Monster::renderer, &Monster::ThrowPosition>;
  /// The height of a jump, over 0 to 1 of its flight.
  engine::Curve loop;
  bool ThrowIsLocked = false;
  bool JumpIsLocked = false;

  EnemyColorEnum EnemyColor = EnemyColorEnum::Normal;
  /// What a hit flash returns to.
  engine::Color MaterialColor = engine::kWhite;
  float MAXHP = 100;
  float HP = 100;
  int EXP = 2;
  int CashForKill = 16;

  /// Whenever it flashes, for the scene to make it flinch.
  engine::Event<> onHit;

  virtual void Hit(engine::Vec3 point, float dmg) = 0;
  virtual void HeadShot(engine::Vec3 point, float dmg) = 0;
  /// Lands after `delay`. Of several in the air at once, all land as the latest. `landing` runs
  /// just before each lands, to judge it as it is then.
  void HeadShot(engine::Vec3 point, float dmg, float delay, engine::Action landing = {});

  void InitStatsByColor();

 protected:
  enum class Death { Body, Head };

  /// From a blast to the removal of whoever set it off.
  static constexpr float kBlastAftermath = 4;

  /// Counts down, and starts over from `interval` in the frame in which it reports that time is up.
  static bool CountDown(float& timer, float interval);

  /// Finds the player and the ground by their tags.
  void FindSurroundings();
  void Tint(engine::Color color);
  void Flash();
  void ShowEffect(const engine::Template& effect, engine::Vec3 point) const;
  void ShowEffect(const engine::Template& effect, engine::Ref<engine::GameObject> place) const;
  /// Plays `state` from its start at its natural speed.
  void Perform(std::string_view state);
  void LaunchProjectile(float dmg);
  /// Hurts every zombie close by.
  void Blast(float dmg);
  void PayKill(Death death);
  void LeaveField();

  engine::Ref<engine::GameObject> targettoview_;
  engine::Ref<engine::Collider> Ground_;
  engine::Ref<engine::Collider> Railroad_;

 private:
  engine::Routine Blink();

  /// The pending delayed head shot.
  engine::Vec3 _pos{0};
  float _dmg = 0;
};

}  // namespace game
