/*
 * Plays the real missions on an empty track and photographs them. Visit starts a map, and each
 * drawing function then lets game time pass with Run between pictures. Sheets exist for all maps
 * together, for the supply drops and for each map on its own.
 */
#include <fmt/format.h>

#include "enemies/supply_drop/plane.h"
#include "enemies/waves/wave_manager.h"
#include "enemies/zombies/enemy_controller.h"
#include "engine/render/camera.h"
#include "foundation/tables/mission_data.h"
#include "mission/cutscenes/cutscene.h"
#include "mission/game_controller.h"
#include "mission/player/player_controller.h"
#include "tools/playtest/driver/empty_track.h"
#include "tools/sheets/sheet.h"

// The eleven places as the player sees them, and their cutscenes.
namespace {

using namespace game;
using art::studio::Run;
using art::studio::Screenshot;
using art::studio::Tile;
using engine::Ref;

constexpr int kMaps = int(MissionData::MissionScenes.size());

// Maps are numbered from 1 and the table from 0.
std::string SceneOf(int map) { return std::string(MissionData::MissionScenes[map - 1]); }

Ref<GameController> Visit(int map) {
  return playtest::StartOnEmptyTrack(GameModeEnum::KillMode, 1, SceneOf(map));
}

/// With some of the dead on their way, and others still at the spawn points.
engine::Image PlayersView(int map, glm::ivec2 size) {
  const auto waves = Visit(map)->wavemanager;
  // The dead are spawned one by one with 0.7 seconds between them, so the earlier ones have walked
  // further. After the last, a full second passes, 6.6 in all.
  for (int i = 0; i < 9; ++i) {
    waves->Spawn(waves->Enemys[i])->AI = EnemyAI::Walk;
    Run(i < 8 ? 0.7f : 1);
  }
  return Screenshot(size);
}

/// To the limits of the player's turn.
engine::Image LookAround(int map) {
  const auto camera = Visit(map)->playercontroller->PlayerCamera->Owner();
  std::vector<Tile> tiles;
  for (const engine::Vec2 turn :
       {engine::Vec2(-60, -4), {-30, -4}, {-25, 22}, {60, -4}, {30, -4}, {25, 22}}) {
    // A positive turn.y means up, which is a negative angle about x: (-25, 22) becomes (-22, -25,
    // 0).
    camera->SetLocalEuler({-turn.y, turn.x, 0});
    Run(0.1f);
    tiles.push_back({fmt::format("{} right, {} up", turn.x, turn.y), Screenshot({640, 360})});
  }
  return art::studio::Grid(tiles, 3);
}

// Takes each picture in the middle of its step, and time still advances by the full length.
// Sixteen seconds in 8 frames give steps of 2 and pictures at 1, 3, 5 and so on up to 15.
void FilmFor(float seconds, int frames, const std::string& label, std::vector<Tile>& tiles) {
  const float step = seconds / float(frames);
  for (int frame = 0; frame < frames; ++frame) {
    Run(step / 2);
    tiles.push_back(
        {fmt::format("{} {:.1f} s", label, (float(frame) + 0.5f) * step), Screenshot({480, 270})});
    Run(step / 2);
  }
}

engine::Image FilmStrip(int map) {
  std::vector<Tile> tiles;
  const auto mission = Visit(map);
  // A map without a cutscene gives a plain screenshot.
  if (!mission->IntroOutro) return Screenshot();
  const CutsceneScript& script = mission->IntroOutro->Get<Cutscene>()->Script();
  // The waves are switched off first, so that no new enemies walk into the film.
  mission->wavemanager->Owner()->SetActive(false);
  mission->TurnOnIntro = true;
  mission->StartIntro();
  FilmFor(script.intro.length, 12, "intro", tiles);

  Run(0.5f);
  // Meeting the kill target brings on the end of the mission. The wait goes in small steps, so
  // filming begins close to the start of the outro.
  mission->EnemyKilled = mission->EnemyToKill;
  while (mission->introOutroEnum != IntroOutroEnum::OUTRO) Run(0.05f);
  FilmFor(script.outro.length + 1, 8, "outro", tiles);
  return art::studio::Grid(tiles, 4);
}

const sheets::Sheet kViews("levels_side_by_side", [] {
  std::vector<Tile> tiles;
  for (int map = 1; map <= kMaps; ++map)
    tiles.push_back({SceneOf(map), PlayersView(map, {640, 360})});
  return art::studio::Grid(tiles, 3);
});

const sheets::Sheet kDrops("levels_supply_drop", [] {
  std::vector<Tile> tiles;
  for (int map = 1; map <= kMaps; ++map) {
    Visit(map);
    const auto drop = engine::Find<DropController>();
    if (!drop) continue;
    Run(drop->TimeBetweenDrop);
    FilmFor(16, 8, SceneOf(map), tiles);
  }
  return art::studio::Grid(tiles, 4);
});

// Sheets made in a loop enlist themselves just as static ones do. Each lambda copies the map
// number, because it runs long after the loop has ended.
const std::vector<sheets::Sheet> kOfEachMap = [] {
  std::vector<sheets::Sheet> all;
  for (int map = 1; map <= kMaps; ++map) {
    all.emplace_back(fmt::format("level_{:02}_view", map), [map] {
      return PlayersView(map, {1280, 720});
    });
    all.emplace_back(fmt::format("level_{:02}_around", map), [map] { return LookAround(map); });
    // The last map gets its two views but no film.
    if (map == kMaps) break;
    all.emplace_back(fmt::format("level_{:02}_film", map), [map] { return FilmStrip(map); });
  }
  return all;
}();

}  // namespace
