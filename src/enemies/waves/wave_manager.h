#pragma once

#include <algorithm>
#include <vector>

#include "enemies/waves/wave.h"
#include "engine/scene/scene.h"

namespace game {

class EnemyController;
class GameController;
class ZombieSpawner;

/// Sends cycles of normal waves, each closed by an alert wave, for as long as its object is active.
/// It also keeps the registry of the zombies on the field.
class WaveManagerv2 : public engine::Component {
 public:
  static inline engine::Ref<WaveManagerv2> Instance;

  engine::Ref<GameController> gameController;
  int Mission = 1;
  int MaxEnemysOnMap = 20;
  /// Used strictly in turn.
  std::vector<engine::Ref<ZombieSpawner>> Spawners;
  /// A template for each EnemysNormalType.
  std::vector<engine::Template> Enemys;
  using Needs = engine::Needs<&WaveManagerv2::gameController, &WaveManagerv2::Spawners,
                              &WaveManagerv2::Enemys>;
  /// The registry. A dying zombie keeps its slot until its body is gone.
  std::vector<engine::Ref<engine::GameObject>> EnemysOnMap;

  void Start() override;

  int EnemyOnMap() const { return EnemyOnMap_; }
  void SetEnemyOnMap(int count) { EnemyOnMap_ = std::max(count, 0); }

  /// The zombies of the registry in slot order, the dying included.
  std::vector<engine::Ref<EnemyController>> Zombies() const;
  /// Those of them that are closer to `point` than `range`.
  std::vector<engine::Ref<EnemyController>> ZombiesWithin(engine::Vec3 point, float range) const;

  /// Brings a zombie onto the field at the next spawn point.
  engine::Ref<EnemyController> Spawn(const engine::Template& source);

 private:
  void Init();
  void WaveRand();
  engine::Routine SpawnEnemy();
  bool IsAlertWave() const { return waveindex_ + 1 == NorWave_.size(); }
  /// Returns the pause before the new wave.
  float NextWave();
  void SetEnemytoArray(engine::Ref<engine::GameObject> zombie);
  void NextSpawner() { spawnindex_ = (spawnindex_ + 1) % Spawners.size(); }
  void WalkSoundStart();

  int EnemyOnMap_ = 0;
  size_t waveindex_ = 0;
  size_t spawnindex_ = 0;
  /// The present cycle. Its last wave is the alert wave.
  std::vector<Wavev2> NorWave_;

  int MinNormWav_ = 0;
  int MaxNormWav_ = 0;
  int MinNorZ_ = 0;
  int MaxNorZ_ = 0;
  float NorRespTime_ = 1;
  float NormalCountDown_ = 3;
  int MinAlertZ_ = 0;
  int MaxAlertZ_ = 0;
  float AlertRespTime_ = 0.2f;
  float AlertCountDown_ = 1.5f;
};

}  // namespace game
