#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "enemies/boss/boss_controller.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "foundation/layers.h"
#include "foundation/tables/mercenary_data.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"
#include "tools/bench/shown_game.h"
#include "tools/playtest/driver/empty_track.h"
#include "tools/playtest/driver/thumbs.h"

namespace bench {
namespace {

using Frames = std::vector<ShownGame::Frame>;

constexpr int kMaps = 11;
constexpr int kCrowd = 20;
constexpr int kBattleFrames = 180;
constexpr float kEndlessHealth = 1e7f;

/// The frames before the menu are paced as in a window, since the loader waits by the clock.
void BudgetStartUp(benchmark::State& state) {
  const Stopwatch watch;
  ShownGame game;
  for (auto _ : state) {
    game.Show();
    state.counters["first frame ms"] = watch.Milliseconds();
    while (engine::SceneName() != "Menu3.0" || engine::Camera::Seeing(game::kOverlayLayer)) {
      const ShownGame::Frame frame = game.Show();
      const double spare = host::App::FrameTime() * 1000 - frame.update - frame.draw;
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(spare));
    }
    state.counters["menu ms"] = watch.Milliseconds();
  }
}
BENCHMARK(BudgetStartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

void MakeImmortal(game::Monster& monster) { monster.HP = monster.MAXHP = kEndlessHealth; }

enum class Battle { Crowd, Heaviest };

/// Zombies of all kinds from 4 m to 31 m, all in view. The heaviest adds a boss and a mercenary.
engine::Ref<game::GameController> StartBattle(Battle battle, int64_t map) {
  const bool isHeaviest = battle == Battle::Heaviest;
  if (isHeaviest) {
    game::MercenaryData::MercenaryBuy(1);
    game::MercenaryData::MercenaryHire(1);
  }
  const auto mode = isHeaviest ? game::GameModeEnum::KillBoss : game::GameModeEnum::KillMode;
  const auto mission =
      playtest::StartOnEmptyTrack(mode, 1 + map % 2, fmt::format("Level_{:02}", map));
  const auto waves = mission->wavemanager;
  for (int i = 0; i < kCrowd; ++i) {
    const float distance = 4 + 1.4f * float(i), aside = float(i * 7 % 11 - 5) / 5;
    const auto zombie = waves->Spawn(waves->Enemys[i % waves->Enemys.size()]);
    zombie->Owner()->SetPosition({0.33f * aside * distance, 0, -distance});
  }
  return mission;
}

/// Leaves what the look pictures were sketched with: the models, the blob shadows under them and
/// the sky, seen from the world's cameras. The interface, the zombies' health bars, sparks, smoke
/// and every other flat thing are left out.
void StripToBareScene() {
  for (engine::Camera* camera : engine::Camera::InOrder()) {
    if (camera->orthographic) camera->SetEnabled(false);
  }
  const auto renderers = engine::Renderer::Roster();
  for (engine::Renderer* renderer : std::vector(renderers.begin(), renderers.end())) {
    const bool isBare = dynamic_cast<engine::ModelRenderer*>(renderer) ||
                        dynamic_cast<engine::BlobShadow*>(renderer);
    if (!isBare) renderer->SetEnabled(false);
  }
}

enum class Firing { TriggerHeld, BareScene };

Frames Fight(ShownGame& game, const game::GameController& mission,
             Firing firing = Firing::TriggerHeld) {
  game::PlayerController& player = *mission.playercontroller;
  playtest::Thumbs thumbs;
  if (firing == Firing::TriggerHeld)
    thumbs.HoldTrigger(player.cameragui->WorldToScreen(player.ShootSpritePosition->Position()));
  Frames frames;
  while (ssize(frames) < kBattleFrames) {
    player.HP = player.HPMAX;
    if (mission.BossToKill) MakeImmortal(*mission.BossToKill);
    for (const auto& zombie : mission.wavemanager->Zombies()) {
      MakeImmortal(*zombie);
      zombie->SPEED = 0;
    }
    // The game may show again what it had hidden.
    if (firing == Firing::BareScene) StripToBareScene();
    frames.push_back(game.Show());
  }
  return frames;
}

template <class Figure>
double Percentile(Frames frames, Figure ShownGame::Frame::*figure, size_t percent) {
  std::ranges::sort(frames, {}, figure);
  return std::round(double(frames[(frames.size() - 1) * percent / 100].*figure) * 100) / 100;
}

/// CORBASK_BENCH_SHOTS=PREFIX keeps the last frame's picture at full size and at 0.6.
void KeepShotsIfAsked(ShownGame& game, int64_t map) {
  if (const char* prefix = std::getenv("CORBASK_BENCH_SHOTS")) {
    for (const std::string_view scale : {"1", "0.6"})
      game.Do(fmt::format("shot {}-{}-{}.png {}", prefix, map, scale, scale));
  }
}

/// The map is the first of its process, and every shot, effect and sound is new to it: a hitch at
/// first use would show as the worst frame.
void MeasureBattle(benchmark::State& state, Battle battle) {
  ShownGame game;
  game.ReachMenu();
  const Stopwatch loading;
  const auto mission = StartBattle(battle, state.range(0));
  game.Show();
  state.counters["load"] = std::round(loading.Milliseconds());

  Frames frames;
  const double pixelsBefore = PixelThreadsMilliseconds();
  const double sceneryBefore = ThreadsMilliseconds("scenery");
  for (auto _ : state) frames = Fight(game, *mission);
  const double pixels = PixelThreadsMilliseconds() - pixelsBefore;
  const double scenery = ThreadsMilliseconds("scenery") - sceneryBefore;
  KeepShotsIfAsked(game, state.range(0));
  const bool lacksMercenary = battle == Battle::Heaviest && !mission->MercenaryHired;
  if (mission->Shots == 0 || lacksMercenary) state.SkipWithError("it was no battle");

  state.counters["update"] = Percentile(frames, &ShownGame::Frame::update, 50);
  state.counters["update max"] = Percentile(frames, &ShownGame::Frame::update, 100);
  state.counters["draw p50"] = Percentile(frames, &ShownGame::Frame::draw, 50);
  state.counters["draw p99"] = Percentile(frames, &ShownGame::Frame::draw, 99);
  state.counters["draw max"] = Percentile(frames, &ShownGame::Frame::draw, 100);
  state.counters["sending p50"] = Percentile(frames, &ShownGame::Frame::sending, 50);
  state.counters["sending min"] = Percentile(frames, &ShownGame::Frame::sending, 0);
  state.counters["scale min"] = Percentile(frames, &ShownGame::Frame::scale, 0);
  state.counters["scale p50"] = Percentile(frames, &ShownGame::Frame::scale, 50);
  state.counters["pixels a frame"] = std::round(pixels / double(frames.size()));
  if (scenery > 0)
    state.counters["scenery sending"] = std::round(scenery / double(frames.size()) * 10) / 10;
  state.counters["triangles"] = frames.back().stats.triangles;
  state.counters["zombies"] = double(mission->wavemanager->Zombies().size());
}

void OnEveryMap(benchmark::internal::Benchmark* runs) {
  runs->DenseRange(1, kMaps)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

void BudgetCrowd(benchmark::State& state) { MeasureBattle(state, Battle::Crowd); }
BENCHMARK(BudgetCrowd)->Apply(OnEveryMap);

void BudgetBattle(benchmark::State& state) { MeasureBattle(state, Battle::Heaviest); }
BENCHMARK(BudgetBattle)->Apply(OnEveryMap);

/// The crowd of 20 on each map, and then the same map and crowd bare, as the look pictures were
/// sketched: no interface, health bars or effects, and no shots fired. Both at full size, in one
/// process, after the same first frames.
void BudgetBare(benchmark::State& state) {
  ShownGame::FullSize() = true;
  ShownGame game;
  game.ReachMenu();
  const auto mission = StartBattle(Battle::Crowd, state.range(0));
  game.Show();
  Frames whole, bare;
  for (auto _ : state) {
    whole = Fight(game, *mission);
    bare = Fight(game, *mission, Firing::BareScene);
  }
  KeepShotsIfAsked(game, state.range(0));
  if (mission->Shots == 0) state.SkipWithError("it was no battle");
  const double wholeMedian = Percentile(whole, &ShownGame::Frame::draw, 50);
  const double bareMedian = Percentile(bare, &ShownGame::Frame::draw, 50);
  state.counters["game draw p50"] = wholeMedian;
  state.counters["game draw p99"] = Percentile(whole, &ShownGame::Frame::draw, 99);
  state.counters["bare draw p50"] = bareMedian;
  state.counters["bare draw p99"] = Percentile(bare, &ShownGame::Frame::draw, 99);
  state.counters["game per bare"] = std::round(wholeMedian / bareMedian * 100) / 100;
  state.counters["game triangles"] = whole.back().stats.triangles;
  state.counters["bare triangles"] = bare.back().stats.triangles;
  state.counters["zombies"] = double(mission->wavemanager->Zombies().size());
}
BENCHMARK(BudgetBare)->Apply(OnEveryMap);

/// The menu holds the pictures of all its panes, open or not, once it has been drawn for a while;
/// a battle holds those of its panels once they are shown.
void BudgetMemory(benchmark::State& state) {
  constexpr int kMenuFrames = 150, kMapFrames = 100;
  ShownGame game;
  game.ReachMenu();
  for (auto _ : state) {
    game.ShowFrames(kMenuFrames);
    for (const int map : {2, 4, 6, 7}) {
      StartBattle(Battle::Heaviest, map);
      game.ShowFrames(kMapFrames);
    }
    engine::LoadScene("Menu3.0");
    game.ShowFrames(kMenuFrames);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak resident MB"] = std::round(double(usage.ru_maxrss) / 1024);
}
BENCHMARK(BudgetMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
