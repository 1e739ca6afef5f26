/*
 * Drives the waves with one routine that spawns a zombie per interval, waits until the field is
 * empty once a wave is used up, then pauses and moves on, rolling a new cycle after the last wave.
 * Each spawn is recorded twice: in a count, which paces the routine, and in a slot of EnemysOnMap,
 * which serves searches and groans. A second chain of timed calls makes the zombies groan.
 */
#include "enemies/waves/wave_manager.h"

#include "enemies/waves/zombie_spawner.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/core/random.h"
#include "foundation/tables/boss_missions_data.h"
#include "menus/menu_controller.h"
#include "mission/consumables/hints_controller.h"
#include "mission/game_controller.h"
#include "mission/hud/alert_show.h"
#include "mission/hud/gui_controller.h"

namespace game {

using engine::Ref;

namespace {

constexpr float kFirstGroanDelay = 2;
constexpr float kGroanInterval = 1.5f;
/// When the slot that was picked to groan is empty.
constexpr float kGroanRetry = 0.5f;
/// The tutorial page that ends with the wave.
constexpr int kClearTheWavePage = 22;

// The dice leave out their upper end, so 2 to 4 needs Range(2, 5).
int RollInclusive(int least, int most) { return engine::Dice().Range(least, most + 1); }

}  // namespace

void WaveManagerv2::Start() {
  // This comes first because WaveRand uses the limits it loads, and each new wave reaches the
  // templates through Instance.
  Init();
  WaveRand();
  EnemysOnMap.resize(MaxEnemysOnMap);
  StartRoutine(&WaveManagerv2::SpawnEnemy);
  Invoke(&WaveManagerv2::WalkSoundStart, kFirstGroanDelay);
}

std::vector<Ref<EnemyController>> WaveManagerv2::Zombies() const {
  std::vector<Ref<EnemyController>> zombies;
  for (const auto& slot : EnemysOnMap) {
    if (slot) zombies.push_back(slot->Get<EnemyController>());
  }
  return zombies;
}

std::vector<Ref<EnemyController>> WaveManagerv2::ZombiesWithin(engine::Vec3 point,
                                                               float range) const {
  auto zombies = Zombies();
  std::erase_if(zombies, [&](const auto& zombie) {
    return glm::distance(zombie->Owner()->Position(), point) >= range;
  });
  return zombies;
}

void WaveManagerv2::Init() {
  Instance = this;
  using Data = RunningMissionData;
  MinNormWav_ = Data::GetMinNormWav(Mission);
  MaxNormWav_ = Data::GetMaxNormWav(Mission);
  MinNorZ_ = Data::GetMinNormZ(Mission);
  MaxNorZ_ = Data::GetMaxNormZ(Mission);
  NorRespTime_ = Data::GetNormalRespTempo(Mission);
  NormalCountDown_ = Data::GetNormalCountdown(Mission);
  MinAlertZ_ = Data::GetMinAlertZ(Mission);
  MaxAlertZ_ = Data::GetMaxAlertZ(Mission);
  AlertRespTime_ = Data::GetAlertRespTempo(Mission);
  AlertCountDown_ = Data::GetAlertCountdown(Mission);
}

void WaveManagerv2::WaveRand() {
  const GameModeEnum mode = gameController->gamemode;
  const int NorFal = RollInclusive(MinNormWav_, MaxNormWav_);
  NorWave_.clear();
  for (int i = 0; i < NorFal; ++i) {
    NorWave_.emplace_back(RollInclusive(MinNorZ_, MaxNorZ_), Mission, mode);
  }
  // The alert wave must be added last, as IsAlertWave knows it by position alone: after two normal
  // waves it has index 2 of 3.
  NorWave_.emplace_back(RollInclusive(MinAlertZ_, MaxAlertZ_), Mission, mode);
}

engine::Routine WaveManagerv2::SpawnEnemy() {
  for (;;) {
    co_await engine::Seconds(IsAlertWave() ? AlertRespTime_ : NorRespTime_);
    // A full field takes nothing from the wave, so the same zombie is tried again after another
    // interval.
    if (EnemyOnMap_ >= MaxEnemysOnMap) continue;

    if (const engine::Template* next = NorWave_[waveindex_].TakeEnemy()) {
      Spawn(*next);
      continue;
    }
    while (EnemyOnMap_ > 0) co_await engine::NextFrame();
    co_await engine::Seconds(NextWave());
  }
}

float WaveManagerv2::NextWave() {
  MenuController::AdvanceTutorial(kClearTheWavePage);
  if (++waveindex_ >= NorWave_.size()) {
    WaveRand();
    waveindex_ = 0;
  }
  // The index has already moved, so this asks about the wave to come, not the one just cleared.
  if (!IsAlertWave()) return NormalCountDown_;

  gameController->guicontroller->alertShow->Show();
  gameController->hintsController->GrenadeHintShow();
  return AlertCountDown_;
}

Ref<EnemyController> WaveManagerv2::Spawn(const engine::Template& source) {
  const auto zombie = Spawners.at(spawnindex_)->Spawn(source);
  zombie->wavemanager = this;
  // Whoever removes a zombie must lower this count through SetEnemyOnMap, or the routine waits for
  // an empty field for ever.
  ++EnemyOnMap_;
  SetEnemytoArray(zombie->Owner());
  NextSpawner();
  return zombie;
}

void WaveManagerv2::SetEnemytoArray(Ref<engine::GameObject> zombie) {
  const auto free = std::ranges::find_if(EnemysOnMap, [](const auto& slot) { return !slot; });
  // With no free slot the zombie is still counted, but Zombies() does not list it.
  if (free != EnemysOnMap.end()) *free = zombie;
}

void WaveManagerv2::WalkSoundStart() {
  // The pick is among slots, not zombies: with 5 of 20 filled, one try in four finds a zombie, and
  // the shorter retry makes up for some of the misses.
  const Ref<engine::GameObject> zombie = engine::Dice().Pick(EnemysOnMap);
  if (zombie) zombie->Get<EnemyController>()->PlayWalkAudio();
  Invoke(&WaveManagerv2::WalkSoundStart, zombie ? kGroanInterval : kGroanRetry);
}

}  // namespace game
