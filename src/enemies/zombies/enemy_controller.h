#pragma once

#include <optional>
#include <string>
#include <vector>

#include "enemies/monster.h"
#include "engine/render/material.h"

namespace engine {
class AudioSource;
}

namespace game {

enum class EnemyAI { Walk, WalkZ, WalkCross, Throw, Jump, Retreat, Atack, Stop, Dying, Hited };
enum class Target { PLAYER, MERCENARY };

/// One zombie. It walks, weaves or hops up to its target and strikes, or stays back and throws.
/// Weapons hurt it only through its entry points, which see to it that a kill is paid once.
class EnemyController : public Monster {
 public:
  /// The kind that no bullet stuns and that always walks in boss missions.
  static constexpr int kHeavyId = 4;
  /// The AttackAnim of a zombie that blows itself up.
  static constexpr std::string_view kKamikaze = "Kamikaze";

  EnemysNormalType enemysNormalType = EnemysNormalType::EnemyT1;
  /// A cutscene's zombie has no stats and only runs at its target.
  bool IntroScene = false;
  /// Leans into its flight.
  bool bat = false;

  EnemyAI AI = EnemyAI::Walk;
  Target TargetEnum = Target::PLAYER;
  /// It attacks once it is this close to the point that it walks to.
  float AtackRange = 1;
  std::string AttackAnim{kKamikaze};
  /// From the start of the swing to the blow.
  float AttackOffset = 1.26f;
  /// Hops left.
  int JumpToTarget = 3;
  /// How far to either side a weaving zombie strays.
  float DistanceToChangeDirection = 4;
  float OffsetOnGround = 0;

  std::string walkAnim = "Run";
  float AnimWalkScale = 1;
  /// The ground speed at which the walk's feet stay planted. When set, AnimWalkScale follows SPEED.
  float strideSpeed = 0;

  /// The percentage of a body hit that is absorbed.
  int ARMOR = 0;
  float DMG = 1;
  float TIMETOTARGET = 10;
  float SPEED = 2;
  float ATACKDELAY = 0;

  /// Blood for a zombie close to the player.
  engine::Template SmallBlood;
  engine::Template FatalParticle;
  engine::Template StunParticle;
  /// The whole health bar.
  engine::Ref<engine::GameObject> HPBAR;
  engine::Ref<engine::GameObject> Shadow;
  using Needs = engine::Needs<&Monster::renderer, &Monster::ThrowPosition, &EnemyController::HPBAR,
                              &EnemyController::Shadow>;
  std::vector<engine::Ref<engine::AudioSource>> WalkAudio;
  std::vector<engine::Ref<engine::AudioSource>> AttackAudio;
  std::vector<engine::Ref<engine::AudioSource>> DyingAudio;

  /// With none the body does not dissolve.
  std::optional<engine::Shader> dissolveShader;
  std::string dissolvePattern;
  engine::Color dissolveEmissionColor;
  float dissolveSpeed = 0.2f;

  void Start() override;
  void Update() override;

  bool IsDying() const { return AI == EnemyAI::Dying; }

  /// Armour takes its share of a hit on the body, but none of a head shot.
  void Hit(engine::Vec3 point, float dmg) override;
  void Hit(float dmg);
  using Monster::HeadShot;
  void HeadShot(engine::Vec3 point, float dmg) override;
  void HeadShot(float dmg);
  void Fatal(engine::Vec3 point);
  /// Kills after a short random delay, so that a crowd does not fall as one.
  void InstaKill();
  void Kill();
  void Retreat();
  void StartStun();
  /// Shows the health bar for a moment.
  void ShowHp();
  /// Burns the body away at once, for the end of the mission.
  void StarDeessolveAnim();
  void PlayWalkAudio();

  // For animation cues.
  void SwitchAItoAttack();
  void SwitchAItoWalk();
  void SwitchAItoStop();
  void SwitchAItoDying();
  /// Backs away so that whatever is ahead along z is at least `offset` off.
  void CorrectingPosition(float offset);

 private:
  static constexpr float kStunSeconds = 1;
  static constexpr float kSpecialMoveInterval = 5;

  // Set-up and movement, in enemy_controller.cpp.
  void ChooseTarget();
  void EnemysStatsInit();
  void Act();
  void PlayWalk(std::string_view state);
  void Advance();
  void Weave();
  void WaitOutStun();
  void SetOnGround();
  void FacetoTarget();
  void RandIdle();
  void UpdataHPBar();

  // Attacks, in enemy_attacks.cpp.
  bool IsKamikaze() const { return AttackAnim == kKamikaze; }
  bool IsOutOfTheFight() const { return IsDying() || AI == EnemyAI::Stop; }
  void AtackPoint();
  void AttackDmg();
  void GiveUpOnDeadMercenary();
  void Throw();
  engine::Routine ThrowAnim();
  void Jump();
  engine::Routine JumpAnim();
  engine::Routine JumpPos();

  // Damage and death, in enemy_damage.cpp.
  bool TakeBodyHit(float dmg);
  bool TakeHeadShot(float dmg);
  const engine::Template& Blood() const;
  void InstaKill2() { Kill(); }
  void StopRetreat();
  void HideHp();
  void Die(Death death);
  engine::Routine Dead();
  engine::Routine HeadShotDead();
  engine::Routine Collapse(std::string_view state);
  void BlowUp();
  engine::Routine Explode();
  void PlayDyingAudio();
  void PrepareDissolve();
  void StartDissolve();
  void AdvanceDissolve();

  engine::Vec3 moveto_{0};
  /// To `moveto_`.
  float distance_ = 0;
  bool GoRight_ = false;
  float TimeToAttack_ = 1;
  float TimeToThrow_ = kSpecialMoveInterval;
  float TimeToJump_ = kSpecialMoveInterval;
  float DistanceToJump_ = 0;
  EnemyAI TempAIForHited_ = EnemyAI::Walk;
  float HitedTime_ = kStunSeconds;
  /// Paid for, blown up or swept away by the end of the mission: no kill is left to pay.
  bool writtenOff_ = false;
  bool dissolve_ = false;
  float sliceAmount_ = 0;
};

}  // namespace game
