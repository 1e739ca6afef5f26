#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "scenes/kit/landmarks.h"
#include "scenes/kit/space.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::Rect;
using support::Playthrough;

/// The dimmer that every modal popup puts between itself and the screen beneath.
constexpr float kPopupDimming = 0.62f;
constexpr float kFaintest = 0.05f;

struct Shown {
  const engine::Renderer* renderer;
  float z;
  std::string name;
};

/// Everything drawn on the interface that lies on the screen.
std::vector<Shown> ShownOnScreen() {
  const Rect screen = Rect::Around({}, kit::ScreenSize());
  std::vector<Shown> shown;
  for (const auto& renderer : engine::FindAll<engine::Renderer>()) {
    const engine::GameObject& object = *renderer->Owner();
    if (object.GetLayer() != kInterfaceLayer || renderer->ShownColor().a <= kFaintest) continue;
    const bool isDrawn = dynamic_cast<const engine::SpriteRenderer*>(renderer.Get()) ||
                         dynamic_cast<const engine::Text*>(renderer.Get());
    const Rect area = kit::Extent(object);
    if (!isDrawn || area.IsEmpty() || area.Intersection(screen).IsEmpty()) continue;
    shown.push_back({renderer.Get(), object.Position().z, object.name});
  }
  return shown;
}

bool CoversTheScreen(const Shown& shown) {
  const Rect screen = Rect::Around({}, kit::ScreenSize());
  const Rect area = kit::Extent(*shown.renderer->Owner());
  return area.Intersection(screen).Size() == screen.Size();
}

/// The nearest dimmer covers the screen, is nearer than `depth`, dims as every popup's does, and
/// has nothing over it but its own popup.
void ExpectTheTopPopupAloneOverItsDimmer(float depth) {
  const auto shown = ShownOnScreen();
  const Shown* dimmer = nullptr;
  for (const Shown& sheet : shown) {
    if (sheet.name == "Dimmer" && CoversTheScreen(sheet) && (!dimmer || sheet.z < dimmer->z))
      dimmer = &sheet;
  }
  ASSERT_TRUE(dimmer) << "no dimmer";
  ASSERT_LT(dimmer->z, depth) << "the popup brings no dimmer";
  EXPECT_NEAR(dimmer->renderer->ShownColor().a, kPopupDimming, 0.01f);
  const engine::GameObject* popup = dimmer->renderer->Owner()->Parent().Get();
  for (const Shown& over : shown) {
    if (over.z >= dimmer->z) continue;
    const engine::GameObject* up = over.renderer->Owner();
    while (up && up != popup) up = up->Parent().Get();
    EXPECT_TRUE(up) << over.name << " under " << over.renderer->Owner()->Parent()->name
                    << " lies over the dimmer";
  }
}

void Settle(Playthrough& game) { game.Do("wait 1.5"); }

class AtEveryAspect : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void SetUp() override {
    host::Options options = playtest::DefaultOptions();
    std::tie(options.width, options.height) = GetParam();
    game_.emplace(options);
    game_->Do(support::SaveScript("middle") + "menu");
    // The day's reward may have come up; it is a pane like the others.
    MenuController::instance->HideCurrent();
    Settle(*game_);
  }
  Playthrough& Game() { return *game_; }

 private:
  std::optional<Playthrough> game_;
};

// A pane whose books fill the screen lays the desk under them, so that nothing of the start
// screen or the map shows between, beside or over them.
TEST_P(AtEveryAspect, NothingOfTheMenuShowsAroundAPane) {
  const std::vector<std::pair<const char*, std::function<void(MenuController&)>>> panes = {
      {"weapons", &MenuController::ShowWeaponPane},
      {"mercenary", &MenuController::ShowMercenaryPane},
      {"tasks", &MenuController::ShowDailyTask},
      {"profile", &MenuController::ShowProfilPane},
      {"gallery", &MenuController::ShowGalleryPane},
      {"slots", &MenuController::ShowSlotPane},
      {"shop", [](MenuController& menu) { menu.ShowShop(""); }},
  };
  for (const auto& [name, show] : panes) {
    SCOPED_TRACE(name);
    show(*MenuController::instance);
    Settle(Game());
    const auto shown = ShownOnScreen();
    float cover = -1e9f;
    for (const Shown& sheet : shown) {
      if (sheet.z > cover && sheet.z < kit::depth::kStartScreen - kit::kDepthBand &&
          sheet.renderer->ShownColor().a >= 0.99f && CoversTheScreen(sheet))
        cover = sheet.z;
    }
    EXPECT_GT(cover, -1e9f) << "nothing opaque covers the start screen";
    for (const Shown& under : shown) {
      if (under.z >= kit::depth::kStartScreen - kit::kDepthBand) {
        EXPECT_GT(under.z, cover) << under.name << " shows";
      }
    }
    MenuController::instance->HideCurrent();
    Settle(Game());
  }
}

// The popup's own dimmer is the nearest thing on the screen but the popup.
TEST_P(AtEveryAspect, EveryPopupDimsWhatIsBehindItAlike) {
  const auto popups = PopupController::instance;
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"notice", [&] { popups->ShowInfoPopup("Noted."); }},
      {"gold price", [&] { popups->ShowBuyItemGoldPopup(5, {}, {}); }},
      {"silver price", [&] { popups->ShowBuyItemNormalPopup(50, {}, {}, "Buy it?"); }},
      {"short of gold", [&] { popups->ShowBuyItemNoEnoughtGoldPopup(5000, {}, {}); }},
      {"exit", [&] { popups->ShowExitPopup(); }},
      {"level up", [&] { popups->ShowLevelUp(100, 1, {}, {}, {}, {}); }},
  };
  for (const bool overAPane : {false, true}) {
    if (overAPane) MenuController::instance->ShowWeaponPane();
    Settle(Game());
    for (const auto& [name, show] : cases) {
      SCOPED_TRACE(fmt::format("{}{}", name, overAPane ? " over the weapons" : ""));
      show();
      Game().Do("wait 1");
      ExpectTheTopPopupAloneOverItsDimmer(kit::depth::kOverPane);
      // The exit popup comes and goes with the same call; the others go with the back key.
      if (std::string_view(name) == "exit") {
        popups->ShowExitPopup();
      } else {
        Game().Do("back");
      }
      Game().Do("wait 1");
    }
  }
}

// In a fight, the supplies and a confirmation stacked on them.
TEST_P(AtEveryAspect, TheSuppliesAndAConfirmationOverThemDimTheFightAlike) {
  Game().Do(
      "pref Grenade 0\nmission 3 kill easy\nuntil text \"Tap to continue\"\n"
      "tap-text \"Tap to continue\"\nfight 4\ntap GrenadeButton\nwait 1");
  {
    SCOPED_TRACE("supplies");
    ExpectTheTopPopupAloneOverItsDimmer(kit::depth::kHud);
  }
  Game().Do("tap-text \"Buy 1\"\nwait 1");
  SCOPED_TRACE("a confirmation over them");
  ExpectTheTopPopupAloneOverItsDimmer(kit::depth::kOverPane);
}

INSTANTIATE_TEST_SUITE_P(Layers, AtEveryAspect,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                         std::pair(1600, 720)));

}  // namespace
}  // namespace game
