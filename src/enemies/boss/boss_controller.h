#pragma once

#include <string>
#include <vector>

#include "enemies/monster.h"
#include "mission/shooting_down.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The boss of a mission. He runs through a fixed rotation of leaps, strikes and throws, and all
/// the while turns from immune (his own colours) to vulnerable (red) and back.
class BossController : public Monster, public IShootingDown {
 public:
  /// From the killing hit to the removal of his body.
  static constexpr float kDeathSeconds = 3;

  /// Only Dying has a meaning: the move at hand is the rotation's.
  BossAI AI = BossAI::MoveToPlayer;
  std::vector<BossAI> AIRotation;
  size_t RotationIndex = 0;
  /// From the start of the swing to the blow.
  float AtackOffset = 1.26f;
  std::string DyingAnimation = "CriticalDying";
  std::vector<engine::Ref<engine::AudioSource>> Sounds;

  int DMG = 1;
  int ARMOR = 33;
  /// The seconds of each immune and each vulnerable phase.
  int ImmuneTime = 5;
  int HitTime = 5;
  bool Immune = true;

  /// For the dust and noise that the scene gives him.
  engine::Event<> onLanding;
  engine::Event<> onDeath;

  void Start() override;
  void Update() override;

  bool IsDying() const { return AI == BossAI::Dying; }

  /// Hits with a point are the gun's, and do nothing while he is immune. The others always hurt.
  void Hit(engine::Vec3 point, float dmg) override;
  void Hit(float dmg);
  using Monster::HeadShot;
  void HeadShot(engine::Vec3 point, float dmg) override;
  void HeadShot(float dmg);
  void Shot(float dmg) override { Hit(dmg); }
  void InstaKill() { Kill(); }
  void Kill();

  void PlaySound();
  /// Hurts the zombies around him and removes him, unpaid.
  engine::Routine Explode();
  /// Repeats the last leap.
  void Jump();
  void Idle(engine::Vec3 lookAt);

 private:
  static constexpr float kMoveInterval = 0.5f;

  // Set-up and moves, in boss_controller.cpp.
  void LoadBossStats();
  void SetOnGround();
  void FacetoTarget();
  void UpdataHPBar();
  void AdvancePhase();
  bool IsOutOfTheFight() const;
  void Act(BossAI move);
  void NextAiRotation();
  void Leap(BossAI move);
  void JumpToPlayer();
  void JumpFromPlayer();
  void JumpLeft();
  void JumpRight();
  void JumpTo(engine::Vec3 landing);
  engine::Routine JumpAnim();
  engine::Routine JumpPos();
  void AtackPoint();
  void AtackDmg();
  void Throw();
  engine::Routine ThrowAnim();

  // Damage and death, in boss_damage.cpp.
  bool TakeDamage(float dmg, Death death);
  void Die(Death death);
  engine::Routine Dead();
  engine::Routine HeadShotDead();
  engine::Routine Collapse(std::string state);

  /// Seconds into the present phase.
  float time_ = 0;
  /// The present strike has yet to start.
  bool AttackShot_ = true;
  float TimeToThrow_ = kMoveInterval;
  float TimeToJump_ = kMoveInterval;
  engine::Vec3 TargetToJump_{0};
  float DistanceToJump_ = 0;
};

}  // namespace game
