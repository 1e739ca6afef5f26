#pragma once

#include "mission/cutscenes/maps.h"
#include "scenes/levels/level.h"
#include "scenes/levels/staging/chase.h"
#include "scenes/levels/staging/shots.h"

namespace game::scenes {

/// What a level may change about the staging that all cutscenes share.
struct Direction {
  /// From 1. It picks the spoken lines.
  int map = 1;
  /// Seconds into each cutscene at which its line is spoken, and into the intro at which the hero
  /// begins to act.
  float introLineAt = 3;
  float outroLineAt = 0.3f;
  float heroActsAt = 4.5f;
  /// The dead run beside the track, in lanes that the scenery leaves clear.
  Chase introChase{.from = -62, .to = -12};
  Chase outroChase{.from = -9, .to = 22};
};

/// Sets the fields that every script has: the train with its steam and sounds, the hero, the
/// lines and their subtitles. A script's train is a pivot at the script's own stopping place, so
/// the rear wagon stops at the origin on every map.
void StageCutscenes(const Stage& stage, engine::Ref<Cutscene> script, const Direction& direction);

/// Gives the mission its cutscenes. The cameras and props are left to the level:
///
///     const auto script = Direct<IntroOutroMap7>(stage, {.map = 7});
///     script->cameraIntro = Film(stage, {{.from = {{6, 1, -20}}, .lookAt = OnTrain({0, 2, 28})},
///                                        {.at = 4, .from = {{-4, 2, -6}}, .lookAt = {{0, 2,
///                                        0}}}});
///     script->smoke = EngineSmoke(stage);
template <class Script>
engine::Ref<Script> Direct(const Stage& stage, const Direction& direction) {
  const auto script = engine::GameObject::Create("Cutscenes")->Add<Script>();
  StageCutscenes(stage, script, direction);
  return script;
}

/// What pours from a broken-down engine. It starts hidden.
engine::Ref<engine::GameObject> EngineSmoke(const Stage& stage);

}  // namespace game::scenes
