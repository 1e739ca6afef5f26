#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "tests/support/playthrough.h"

namespace {

/// A picture is looked up only when it is drawn, which other tests never get to.
void ExpectEveryPictureBaked() {
  for (const engine::Component* component : engine::AllComponents()) {
    const auto* picture = dynamic_cast<const engine::SpriteRenderer*>(component);
    if (!picture || picture->sprite.empty()) continue;
    EXPECT_NO_THROW(engine::NaturalSize(picture->sprite))
        << picture->sprite << " in " << engine::SceneName();
  }
}

TEST(Pictures, OfEveryScreenAreBaked) {
  support::Playthrough game;
  game.Do("pref TutorialDone 1\npref PrimaryWeapon 2");
  for (const char* step :
       {"wait 0.1", "menu", "mission 8 kill easy\nuntil scene LoadGame", "fight 20"}) {
    game.Do(step);
    ExpectEveryPictureBaked();
  }
}

}  // namespace
