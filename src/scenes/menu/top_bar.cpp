/*
 * Builds the menu's top bar and records its parts both on the stage, for the builders that run
 * later, and on the menu, which works with them at run time. The left corner is made twice at the
 * same spot: once inside the base view and once outside it for the Back arrow, so either can show
 * without the other.
 */
#include "menus/menu_buttons.h"
#include "scenes/menu/panes.h"

namespace game::scenes {
namespace {

using kit::Object;

constexpr float kCounterWidth = 170;

/// Returns its label. `control` becomes the object that takes its taps.
kit::Label AddCounter(Object bar, float x, kit::Coin coin, Object& control) {
  // The tap area is handed out through `control` because the return value is already taken by the
  // label, which the bar's controller needs.
  control = kit::Pressable(bar, {x, 0}, {kCounterWidth, kit::kTopBarHeight});
  return kit::Counter(kit::FaceOf(control), {}, kit::CoinSprite(coin), kCounterWidth);
}

}  // namespace

// Takes the stage by plain reference because it fills in upperBar, the two counters and barCorner.
void AddTopBar(MenuStage& stage) {
  const Object bar = kit::TopBar(kit::Group(stage.root, "Top bar", {}, kit::depth::kTopBar));
  // Offsets from the right edge keep the counters at that end on any width. Silver and gold lie
  // 205 apart and are 170 wide, which leaves 35 between them.
  const float edge = kit::HalfWidth();

  const auto stats = stage.upperBar = stage.menu->upperBarcontroller =
      bar->Add<UpperBarcontroller>();
  stats->NormalCoins = AddCounter(bar, edge - 515, kit::Coin::Silver, stage.silverCounter);
  stats->GoldCoins = AddCounter(bar, edge - 310, kit::Coin::Gold, stage.goldCounter);
  kit::Picture(bar, {.at = {edge - 178, 0}, .size = kit::Vec2(60), .sprite = "kit/star_level"});
  stats->Lvl = kit::Number(bar, {.at = {edge - 142, 0},
                                 .size = 40,
                                 .width = 54,
                                 .align = kit::Align::Left,
                                 .color = kit::kCream});

  // Although stored as OptionsButton, this is the whole group, so hiding it takes the corner away
  // along with the options icon.
  const Object baseView = stage.menu->OptionsButton = kit::Group(bar, "Base view");
  kit::IconButton(baseView,
                  {.at = {edge - 44, 0}, .size = 60, .icon = "kit/menu_options", .plate = {}})
      ->Add<OptionsButton>()
      ->menuController = stage.menu;
  stage.barCorner = kit::Group(baseView, "Corner", {-edge, 0});

  stage.menu->BackButton = AddBarArrow(kit::Group(bar, "Corner", {-edge, 0}), "Back");
  stage.menu->BackButton->Add<BackButton>()->menuController = stage.menu;
  // Starts hidden, since it shares its place with the base view's corner.
  stage.menu->BackButton->SetActive(false);
}

Object AddBarArrow(Object corner, const std::string& label) {
  // Centered at 90 and 180 wide, the tap area starts exactly at the corner. The arrow then covers
  // 17 to 67 and the label begins at 74.
  const Object control = kit::Pressable(corner, {90, 0}, {180, kit::kTopBarHeight});
  control->name = label;
  const Object face = kit::FaceOf(control);
  kit::Picture(face, {.at = {-48, 0}, .size = kit::Vec2(50), .sprite = "kit/arrow_left"});
  kit::Heading(
      face,
      {.at = {-16, 0}, .text = label, .size = 40, .align = kit::Align::Left, .color = kit::kCream});
  return control;
}

}  // namespace game::scenes
