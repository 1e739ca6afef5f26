#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "enemies/boss/boss_controller.h"
#include "enemies/props/barrel.h"
#include "enemies/props/crate.h"
#include "enemies/supply_drop/plane.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/audio/voices.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/global.h"
#include "foundation/tables/mercenary_data.h"
#include "mission/game_controller.h"
#include "mission/guns/gun_controller.h"
#include "mission/player/player_controller.h"
#include "mission/shooting_down.h"
#include "platform/preferences.h"
#include "tools/bench/shown_game.h"
#include "tools/playtest/driver/empty_track.h"
#include "tools/playtest/driver/sight.h"
#include "tools/playtest/driver/thumbs.h"

namespace bench {
namespace {

using engine::Vec3;

constexpr int kTappingFinger = 7;
/// A first use may cost its frame or, if it is drawn later, one of the next two.
constexpr int kFramesOfUse = 3;
constexpr int kWorstShown = 6;
constexpr int kMissionsPerCrate = 5;

/// What a frame brought that no frame before it had: an object of a new name, a sound not heard.
class Novelty {
 public:
  std::vector<std::string> Take() {
    std::vector<std::string> news;
    for (const auto& object : engine::World::Get().Objects()) {
      if (names_.insert(object->name).second) news.push_back(object->name);
    }
    for (const engine::Voice& voice : engine::Voices()) {
      if (sounds_.insert(voice.sound).second) news.push_back("a sound");
    }
    return news;
  }

 private:
  std::set<std::string> names_;
  std::set<const engine::BakedSound*> sounds_;
};

engine::Ref<engine::GameObject> First(std::string_view name) {
  const auto objects = playtest::ObjectsOfClass(name);
  if (objects.empty()) throw std::runtime_error(fmt::format("no {} in the battle", name));
  return objects.front();
}

template <class T>
T& Only(std::string_view name) {
  return *First(name)->Get<T>();
}

struct Use {
  std::string what;
  size_t frame = 0;
  /// The worst of the frames that it may cost.
  double update = 0, draw = 0;
};

/// A battle on the empty track, drawn, that notes what each frame uses for the first time.
class FirstUses {
 public:
  explicit FirstUses(int map) {
    game_.ReachMenu();
    game::MercenaryData::MercenaryBuy(1);
    game::MercenaryData::MercenaryHire(1);
    mission_ = playtest::StartOnEmptyTrack(game::GameModeEnum::KillBoss, 1 + map % 2,
                                           fmt::format("Level_{:02}", map));
    // Loading ends with the map's first picture.
    game_.Show();
    novelty_.Take();
  }

  /// Frames as they come, with what each used for the first time. `before` is work done for the
  /// first of them outside it, in milliseconds, that the game would do in its update.
  void Run(const std::string& step, int frames, double before = 0) {
    for (int i = 0; i < frames; ++i) {
      KeepAlive();
      ShownGame::Frame frame = game_.Show();
      if (i == 0) frame.update += before;
      updates_.push_back(frame.update);
      draws_.push_back(frame.draw);
      Use& worst = steps_[{pass_, step}];
      worst.update = std::max(worst.update, frame.update);
      worst.draw = std::max(worst.draw, frame.draw);
      for (const std::string& what : novelty_.Take())
        uses_.push_back({fmt::format("{}: {}", step, what), updates_.size() - 1});
    }
  }

  void Tap(const std::string& step, const std::string& control) {
    const engine::Vec2 point = playtest::TapPoint(First(control));
    engine::input::FingerDown(kTappingFinger, point);
    Run(step, 1);
    engine::input::FingerUp(kTappingFinger, point);
    Run(step, 1);
  }

  void HoldTrigger() { thumbs_.HoldTrigger(Crosshair()); }
  void ReleaseTrigger() { thumbs_.ReleaseTrigger(); }

  /// Stands a zombie of that kind with its head in the sights, weak enough to fall to a few shots.
  void SpawnInSights(int kind) {
    game::WaveManagerv2& waves = *mission_->wavemanager;
    const Stopwatch spawning;
    const auto zombie = waves.Spawn(waves.Enemys[kind % waves.Enemys.size()]);
    Run("zombie", 1, spawning.Milliseconds());
    zombie->SPEED = 0;
    zombie->HP = zombie->MAXHP = 1;
    const auto head = FindTagged(*zombie->Owner(), "Head");
    const engine::Ray ray = Player().cameragui->ScreenRay(Crosshair());
    const Vec3 offset =
        (head ? head->Position() : zombie->Owner()->Position()) - zombie->Owner()->Position();
    zombie->Owner()->SetPosition(ray.At(8) - offset);
  }

  /// The second time through, nothing is new.
  void BeginPass(int pass) { pass_ = pass; }

  game::GameController& Mission() { return *mission_; }
  game::PlayerController& Player() { return *mission_->playercontroller; }

  void Report(benchmark::State& state) {
    for (Use& use : uses_) {
      const size_t end = std::min(use.frame + kFramesOfUse, updates_.size());
      for (size_t frame = use.frame; frame < end; ++frame) {
        use.update = std::max(use.update, updates_[frame]);
        use.draw = std::max(use.draw, draws_[frame]);
      }
    }
    state.counters["update"] = Median(updates_);
    state.counters["draw p50"] = Median(draws_);
    state.counters["first uses"] = double(uses_.size());
    state.counters["head shots"] = mission_->Headshots;
    state.counters["kills"] = mission_->EnemyKilled;
    fmt::print(stderr, "The worst frames of each step, the first time and the second:\n");
    for (const auto& [key, first] : steps_) {
      if (key.first != 0) continue;
      const Use& second = steps_[{1, key.second}];
      fmt::print(stderr, "  {:12} update {:5.2f} {:5.2f}  draw {:6.2f} {:6.2f}\n", key.second,
                 first.update, second.update, first.draw, second.draw);
    }
    for (auto Use::*time : {&Use::update, &Use::draw}) {
      std::ranges::sort(uses_, std::greater{}, time);
      const bool isUpdate = time == &Use::update;
      state.counters[isUpdate ? "update max" : "draw max"] = Rounded(uses_.front().*time);
      fmt::print(stderr, "The dearest first uses, by {}:\n", isUpdate ? "update" : "drawing");
      for (size_t i = 0; i < std::min<size_t>(kWorstShown, uses_.size()); ++i)
        fmt::print(stderr, "  {:7.2f} ms  {}\n", uses_[i].*time, uses_[i].what);
    }
  }

 private:
  void KeepAlive() {
    Player().HP = std::max(Player().HP, 1.f);
    if (const auto gun = Player().GunInHand()) gun->AmmoTotal = std::max(gun->AmmoTotal, 100);
    if (const auto boss = mission_->BossToKill) boss->HP = boss->MAXHP = 1e7f;
  }

  engine::Vec2 Crosshair() {
    return Player().cameragui->WorldToScreen(Player().ShootSpritePosition->Position());
  }

  static engine::Ref<engine::GameObject> FindTagged(const engine::GameObject& object,
                                                    const std::string& tag) {
    for (engine::GameObject* child : object.Children()) {
      if (child->tag == tag) return child;
      if (const auto found = FindTagged(*child, tag)) return found;
    }
    return {};
  }

  static double Rounded(double ms) { return std::round(ms * 100) / 100; }
  static double Median(std::vector<double> times) {
    std::ranges::nth_element(times, times.begin() + long(times.size() / 2));
    return Rounded(times[times.size() / 2]);
  }

  ShownGame game_;
  engine::Ref<game::GameController> mission_;
  playtest::Thumbs thumbs_;
  Novelty novelty_;
  std::vector<double> updates_, draws_;
  std::vector<Use> uses_;
  int pass_ = 0;
  /// The worst frames of each step, by pass.
  std::map<std::pair<int, std::string>, Use> steps_;
};

/// Each of the battle's effects, sounds and moves, one after the other and each for the first
/// time: a shot, a hit, a head shot and a death of every kind of zombie, the mercenary's fire, a
/// grenade, a medkit, a barrel and a crate, the supply drop, reloads and overheating, and the boss
/// all along.
void PlayEveryPart(FirstUses& battle) {
  battle.Run("quiet", 60);
  battle.HoldTrigger();
  battle.Run("shot", 30);
  const int kinds = int(battle.Mission().wavemanager->Enemys.size());
  for (int kind = 0; kind < kinds; ++kind) {
    battle.SpawnInSights(kind);
    battle.Run(fmt::format("zombie {}", kind), 60);
  }
  battle.ReleaseTrigger();
  game::Global::SetGrenade(3);
  game::Global::SetMedkit(3);
  battle.Tap("grenade", "GrenadeButton");
  battle.Run("grenade", 150);
  battle.Player().HP = battle.Player().HPMAX / 2;
  battle.Tap("medkit", "MedkitButton");
  battle.Run("medkit", 30);
  for (const char* prop : {"barrel", "crate"}) {
    // Each places its prop as it starts; a crate comes once in a few missions.
    platform::Preferences::SetInt("CratesCounter", kMissionsPerCrate);
    prop == std::string("barrel") ? Only<game::BarrelController>("BarrelController").Start()
                                  : Only<game::CrateController>("CrateController").Start();
    battle.Run(prop, 10);
    for (const auto& target : battle.Mission().ShootingDownObjects) {
      if (target) target->Get<game::IShootingDown>()->Shot(1);
    }
    battle.Run(prop, 150);
  }
  Only<game::Plane>("Plane").StartPlane();
  battle.Run("supply drop", 480);
  battle.HoldTrigger();
  battle.Run("overheat", 360);
  battle.ReleaseTrigger();
}

/// Goes through everything twice. A hitch at first use shows as a step whose worst frame is worse
/// the first time than the second, and as a first use dearer than the median; the dearest are
/// listed on stderr.
void BudgetFirstUse(benchmark::State& state) {
  FirstUses battle(int(state.range(0)));
  for (auto _ : state) {
    for (const int pass : {0, 1}) {
      battle.BeginPass(pass);
      PlayEveryPart(battle);
    }
  }
  battle.Report(state);
}
BENCHMARK(BudgetFirstUse)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
