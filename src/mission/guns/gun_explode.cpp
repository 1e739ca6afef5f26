/*
 * Times a projectile's blast by its fuse and removes the projectile with it; separately, moves
 * objects that carry a BulletController.
 */
#include "mission/guns/gun_explode.h"

#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/core/time.h"
#include "mission/game_controller.h"
#include "mission/shooting_down.h"

namespace game {

void GunExplode::Explode() {
  const engine::Vec3 centre = Owner()->Position();
  if (ExplodeFX) engine::Instantiate(ExplodeFX, centre, Owner()->Rotation());
  for (const auto& zombie : gameController->wavemanager->ZombiesWithin(centre, Range))
    zombie->Hit(Dmg);
  for (const auto& prop : gameController->ShootingDownObjects) {
    // Empty references are skipped, and a prop at exactly Range is spared.
    if (prop && glm::distance(prop->Position(), centre) < Range)
      prop->Get<IShootingDown>()->Shot(Dmg);
  }
  engine::Destroy(Owner());
}

void BulletController::Update() {
  constexpr float kSpeed = 50;
  // Scaled by the frame's time: a frame of 0.02 s moves it 1 unit.
  Owner()->Translate(-engine::kForward * kSpeed * engine::time::Delta());
}

}  // namespace game
