/*
 * Builds the start screen: logo, Play button, a corner for offers and a row of seven tiles. The
 * tiles come from one table, whose member pointers say which field of StartScreen each result goes
 * into, so the panes can later find their own tile by name.
 */
#include <array>

#include "engine/tween/tween.h"
#include "scenes/menu/panes.h"

namespace game::scenes {
namespace {

using kit::Object;
using kit::Vec2;

constexpr float kTileSize = 120;
constexpr float kTileRow = -292;
constexpr float kFadeSeconds = 0.6f;

struct TileLook {
  MenuTile StartScreen::*tile;
  const char* icon;
  const char* label;
};

// The order here is the order on screen from left to right, and need not match the fields of
// StartScreen.
constexpr std::array<TileLook, 7> kTiles = {{
    {&StartScreen::weapons, "kit/menu_weapons", "Weapons"},
    {&StartScreen::mercenary, "kit/menu_mercenary", "Mercenary"},
    {&StartScreen::shop, "kit/menu_shop", "Shop"},
    {&StartScreen::tasks, "kit/menu_tasks", "Tasks"},
    {&StartScreen::slots, "kit/menu_slots", "Slots"},
    {&StartScreen::profile, "kit/menu_profile", "Profile"},
    {&StartScreen::gallery, "kit/menu_gallery", "Gallery"},
}};

/// Eases the screen in over the map when the player comes back from there.
class FadeBackIn : public engine::Component {
 public:
  void OnEnable() override {
    // exchange returns the old value, so the first enabling just sets the flag and the screen
    // appears without a fade.
    if (!std::exchange(shownBefore_, true)) return;
    // Without this jump to 0 the second fade would start from full opacity and change nothing.
    engine::tween::FadeTo(Owner(), 0, {.time = 0});
    engine::tween::FadeTo(Owner(), 1, {.time = kFadeSeconds});
  }

 private:
  bool shownBefore_ = false;
};

MenuTile AddTile(Object screen, float x, const TileLook& look) {
  const Object button = kit::Tile(screen, {x, kTileRow}, look.icon, look.label, kTileSize);
  // The badge's offset is 52 both ways, just inside the corner of a tile that reaches 60.
  const Object badge = kit::Badge(kit::FaceOf(button), Vec2(kTileSize / 2 - 8));
  badge->SetActive(false);
  return {button, badge};
}

}  // namespace

StartScreen AddStartScreen(Object root) {
  StartScreen start;
  const Object screen = start.root = kit::Group(root, "Start screen", {}, kit::depth::kStartScreen);
  screen->Add<FadeBackIn>();
  // Covers the screen, so a tap that misses the buttons stops here.
  kit::CatchTaps(kit::TitleArt(screen), kit::ScreenSize());
  kit::MarkLandmark(
      kit::Picture(screen, {.at = {0, 185}, .size = {640, 230}, .sprite = "kit/logo"})->Owner());
  // The group's origin is the corner itself, so offers go at negative offsets.
  start.offers =
      kit::Group(screen, "Offers", {kit::HalfWidth(), kit::kHalfHeight - kit::kTopBarHeight});
  start.play = kit::Button(screen, {.at = {0, -158},
                                    .size = {340, 100},
                                    .label = "Play",
                                    .tone = kit::Danger,
                                    .icon = "kit/menu_play"});

  const float pitch = Widening(140, 156);
  // Centres the row: seven tiles at a pitch of 140 run from -420 to 420. The minus applies to the
  // float pitch, so the unsigned size does not wrap.
  float x = -pitch * (kTiles.size() - 1) / 2;
  for (const TileLook& look : kTiles) {
    start.*look.tile = AddTile(screen, x, look);
    x += pitch;
  }
  return start;
}

}  // namespace game::scenes
