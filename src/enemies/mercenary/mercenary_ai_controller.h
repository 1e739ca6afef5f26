#pragma once

#include "engine/scene/game_object.h"
#include "foundation/enums.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class EnemyController;
class GameController;

enum class MercenaryAIEnum { SCANING, SHOOTING, RELOAD, DEAD };

/// The hired mercenary in battle, who holds a place beside the player and fires at the nearest
/// zombie. Of the skills only regeneration acts from here; whoever owns a value applies the others.
class MercenaryAIController : public engine::Component {
 public:
  engine::Ref<GameController> gameController;
  int ID = 1;
  MercenaryEnumSkill mercenaryEnumSkill = MercenaryEnumSkill::NONE;
  engine::Ref<engine::Animator> animator;
  using Needs =
      engine::Needs<&MercenaryAIController::gameController, &MercenaryAIController::animator>;
  engine::Ref<engine::AudioSource> ShotSound;
  engine::Ref<engine::GameObject> Muzzle;
  engine::Ref<engine::GameObject> HPBar;
  engine::Ref<engine::GameObject> HPBarBG;
  /// Holds the bar, and is turned to the player.
  engine::Ref<engine::GameObject> BarHP;

  MercenaryAIEnum mercenaryAIEnum = MercenaryAIEnum::SCANING;
  engine::Ref<EnemyController> Target;

  // From the table, for the level that was bought.
  int UPGRADE = 0;
  int SkillPower = 0;
  int SURVIVE = 0;
  int PROFICIENCY = 0;
  int HEADSHOT = 0;
  /// The chance of a head shot, in percent.
  float HeadShotProb = 0;
  int DAMAGE = 0;
  int FRATE = 0;
  int CS = 0;
  float RELOADTIME = 0;

  int Ammo = 0;
  float HP = 0;
  float MAXHP = 0;

  /// The stats are there from the moment it is made, for guns and zombies that read its skill.
  void OnCreate() override { LoadStats(); }
  void Start() override;
  void Update() override;

  /// SkillPower if `skill` is this mercenary's, otherwise 0.
  int SkillPowerOf(MercenaryEnumSkill skill) const {
    return skill == mercenaryEnumSkill ? SkillPower : 0;
  }

  void Hit(float DMG);
  /// Uses a medkit. It also brings back the dead.
  void Heal();

  void SwichToScaning() { SwitchTo(MercenaryAIEnum::SCANING); }
  void SwichToShooting() { SwitchTo(MercenaryAIEnum::SHOOTING); }
  void SwichToRELOAD();
  void FacetoTarget();

 private:
  void LoadStats();
  void RegeneratePlayer();
  void UpdataHPBar();
  /// The share of the scan and shot intervals that proficiency leaves.
  float Slowness() const;
  void Scan();
  engine::Ref<EnemyController> FindTarget() const;
  void KeepFiring();
  void Shot();
  engine::Routine Flash();
  void KeepReloading();
  void SwitchTo(MercenaryAIEnum state);
  void SwichToDead();

  float time_ = 0;
  float reloadtime_ = 0;
};

}  // namespace game
