/*
 * Builds the weapon menu and the statistics bars from bare objects and checks what they show. The
 * menu's buttons work through one shared controller, whose page and choice are read back from its
 * labels, a picture and the preferences. The bars are measured by counting the pieces under each
 * track.
 */
#include <gtest/gtest.h>

#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "menus/paged_guns/guns_menu_controller.h"
#include "menus/weapons/weapon_statistics_controller.h"
#include "platform/preferences.h"
#include "tests/support/frames.h"

namespace game {
namespace {

TEST(GunsMenu, TurnsWithinItsWholePagesAndStoresTheChoice) {
  const auto root = engine::GameObject::Create("Guns");
  GunsMenuController& menu = *root->Add<GunsMenuController>();
  // Seven weapons fill three pages of two; the odd one gets no page.
  for (const char* name : {"a", "b", "c", "d", "e", "f", "odd"})
    menu.weapons.push_back({name, name});
  for (auto* picture : {&menu.PlaceHolder1, &menu.PlaceHolder2, &menu.TwoGunsPlaceHolder1,
                        &menu.TwoGunsPlaceHolder2}) {
    *picture = root->Add<engine::SpriteRenderer>();
  }
  for (auto* label : {&menu.Page, &menu.PlaceHolderName1, &menu.PlaceHolderName2}) {
    *label = root->Add<engine::Text>();
  }
  const auto back = root->Add<ButtonsBackWeapons>();
  const auto next = root->Add<ButtonsNextWeapons>();
  const auto right = root->Add<ButtonSwitchWeapon>();
  back->controller = next->controller = right->controller = &menu;
  right->Index = 1;
  support::RunFrames();

  back->Clicked();
  EXPECT_EQ(menu.Page->text, "1/3");
  for (int i = 0; i < 4; ++i) next->Clicked();
  EXPECT_EQ(menu.Page->text, "3/3");

  // On page 3 the second place is weapon 2 * 2 + 1 = 5, counted from 0, which is f. Turning back
  // shows c and d but leaves the choice.
  right->Clicked();
  back->Clicked();
  EXPECT_EQ(platform::Preferences::GetInt("ChoosenWeapon"), 5);
  EXPECT_EQ(menu.PlaceHolderName1->text + menu.PlaceHolderName2->text, "cd");
  EXPECT_EQ(menu.TwoGunsPlaceHolder2->sprite, engine::Sprite("f"));
}

TEST(GunStats, ShowNoMorePiecesThanTheirTracksHold) {
  using Stats = WeaponStatisticsController;
  const auto root = engine::GameObject::Create("Stats");
  Stats& stats = *root->Add<Stats>();
  stats.SkillBarTemplate = stats.OverheatBarTemplate = [] {
    const auto piece = engine::GameObject::Create("Piece");
    piece->Add<engine::SpriteRenderer>();
    return piece;
  };
  stats.Upgrade = {engine::kWhite, engine::kBlack};
  for (auto* anchor : {&stats.Damage, &stats.Accuracy, &stats.Frate, &stats.Reload, &stats.Fatal,
                       &stats.Overheat}) {
    *anchor = root->AddChild("Track");
  }
  constexpr int kHuge = std::numeric_limits<int>::max();
  // The sum of 3 and kHuge doesn't fit an int, so the limit must hold without a plain addition. A
  // negative number counts as none: -kHuge with 5 gives 5 pieces.
  stats.SetStats({kHuge}, {3, kHuge}, {-kHuge, 5}, {4}, {0}, kHuge);
  const auto pieces = [](engine::Ref<engine::GameObject> track) {
    // The track's first child is the bar that holds the pieces, and it must exist even for 0.
    return track->Children()[0]->Children().size();
  };
  EXPECT_EQ(pieces(stats.Damage), size_t(Stats::kLongTrack));
  EXPECT_EQ(pieces(stats.Accuracy), size_t(Stats::kShortTrack));
  EXPECT_EQ(pieces(stats.Frate), 5u);
  EXPECT_EQ(pieces(stats.Reload), 4u);
  EXPECT_EQ(pieces(stats.Fatal), 0u);
  EXPECT_EQ(pieces(stats.Overheat), size_t(Stats::kFullHeatPieces));
}

}  // namespace
}  // namespace game
