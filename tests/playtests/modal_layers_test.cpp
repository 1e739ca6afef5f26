#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "menus/menu_controller.h"
#include "menus/popups/popup_controller.h"
#include "menus/sharing/share_popup.h"
#include "menus/shop/shop_controller.h"
#include "menus/weapons/equip_gun_controller.h"
#include "menus/weapons/weapon_controller.h"
#include "mission/game_controller.h"
#include "mission/hud/gui_controller.h"
#include "mission/player/player_controller.h"
#include "progression/daily/daily_task_contoller.h"
#include "progression/loadout/gun_select.h"
#include "progression/loadout/mission_armory.h"
#include "scenes/kit/landmarks.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/space.h"
#include "services/info/age_tag_window_example.h"
#include "services/info/privacy_policy.h"
#include "services/offerwall/offerwall_page.h"
#include "services/rater/rater_window.h"
#include "tests/support/playthrough.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;
using support::Playthrough;

/// The dimmer that every modal popup puts between itself and the screen beneath.
constexpr float kPopupDimming = 0.62f;
constexpr float kFaintest = 0.05f;

struct Shown {
  const engine::Renderer* renderer;
  float z;
  std::string name;
};

/// Everything drawn on `layer` that lies on the screen.
std::vector<Shown> ShownOnScreen(engine::Layer layer = kInterfaceLayer) {
  const Rect screen = Rect::Around({}, kit::ScreenSize());
  std::vector<Shown> shown;
  for (const auto& renderer : engine::FindAll<engine::Renderer>()) {
    const engine::GameObject& object = *renderer->Owner();
    if (object.GetLayer() != layer || renderer->ShownColor().a <= kFaintest) continue;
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

/// The nearest dimmer that covers the screen, if any.
const Shown* NearestDimmer(const std::vector<Shown>& shown) {
  const Shown* dimmer = nullptr;
  for (const Shown& sheet : shown) {
    if (sheet.name == "Dimmer" && CoversTheScreen(sheet) && (!dimmer || sheet.z < dimmer->z))
      dimmer = &sheet;
  }
  return dimmer;
}

bool Within(const engine::GameObject* object, const engine::GameObject& popup) {
  while (object && object != &popup) object = object->Parent().Get();
  return object;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.Intersection(inner).Size() == inner.Size();
}

/// The dimmer dims as every popup's does, and has nothing over it but what lies in `popup`, or
/// what a nearer shade of `popup` dims alike.
void ExpectNothingOverTheDimmerBut(const std::vector<Shown>& shown, const Shown& dimmer,
                                   const engine::GameObject& popup) {
  EXPECT_NEAR(dimmer.renderer->ShownColor().a, kPopupDimming, 0.01f);
  const auto isDimmed = [&](const Shown& over) {
    const Rect area = kit::Extent(*over.renderer->Owner());
    return std::ranges::any_of(shown, [&](const Shown& shade) {
      return shade.name == "Dimmer" && shade.z < over.z && Within(shade.renderer->Owner(), popup) &&
             std::abs(shade.renderer->ShownColor().a - kPopupDimming) < 0.01f &&
             Contains(kit::Extent(*shade.renderer->Owner()), area);
    });
  };
  for (const Shown& over : shown) {
    if (over.z >= dimmer.z || Within(over.renderer->Owner(), popup)) continue;
    EXPECT_TRUE(isDimmed(over)) << over.name << " under " << over.renderer->Owner()->Parent()->name
                                << " lies over the dimmer, at z " << over.z << " to its "
                                << dimmer.z;
  }
}

/// The nearest dimmer covers the screen, is nearer than `depth`, dims as every popup's does, and
/// has nothing over it but its own popup.
void ExpectTheTopPopupAloneOverItsDimmer(float depth) {
  const auto shown = ShownOnScreen();
  const Shown* dimmer = NearestDimmer(shown);
  ASSERT_TRUE(dimmer) << "no dimmer";
  ASSERT_LT(dimmer->z, depth) << "the popup brings no dimmer";
  ExpectNothingOverTheDimmerBut(shown, *dimmer, *dimmer->renderer->Owner()->Parent());
}

/// `popup` is open, the nearest dimmer on its layer is its own, and nothing but it lies over that
/// dimmer.
void ExpectAloneOverItsDimmer(const engine::GameObject& popup) {
  ASSERT_TRUE(popup.IsActiveInScene()) << "it did not open";
  const auto shown = ShownOnScreen(popup.GetLayer());
  const Shown* dimmer = NearestDimmer(shown);
  ASSERT_TRUE(dimmer) << "no dimmer";
  ASSERT_TRUE(Within(dimmer->renderer->Owner(), popup))
      << "the nearest dimmer is " << dimmer->renderer->Owner()->Parent()->name << "'s";
  ExpectNothingOverTheDimmerBut(shown, *dimmer, popup);
}

void Settle(Playthrough& game) { game.Do("wait 1.5"); }

engine::Image Picture(Playthrough& game) {
  return game.session.Graphics().Capture(engine::screen::Width(), engine::screen::Height());
}

/// How bright `picture` is on average, from 0 to 255, outside `hidden`.
float Brightness(const engine::Image& picture, const Rect& hidden) {
  const float pixelsPerUnit = float(picture.height) / kit::ScreenSize().y;
  const engine::Vec2 half = kit::ScreenSize() / 2.f;
  double sum = 0;
  int count = 0;
  for (int y = 0; y < picture.height; y += 2) {
    for (int x = 0; x < picture.width; x += 2) {
      const engine::Vec2 at{float(x) / pixelsPerUnit - half.x, half.y - float(y) / pixelsPerUnit};
      if (hidden.Contains(at)) continue;
      const glm::u8vec4 pixel = picture.At(x, y);
      sum += 0.299 * pixel.r + 0.587 * pixel.g + 0.114 * pixel.b;
      ++count;
    }
  }
  return count ? float(sum / count) : 0;
}

/// What of `popup` fits on the screen, and so is no shade or glow over all of it.
Rect OwnArea(const engine::GameObject& popup) {
  const Vec2 screen = kit::ScreenSize();
  std::optional<Rect> own;
  for (const auto& renderer : popup.GetAllInChildren<engine::Renderer>()) {
    const Rect area = kit::Extent(*renderer->Owner());
    if (area.IsEmpty() || area.Size().x > screen.x || area.Size().y > screen.y) continue;
    own = own ? Rect{glm::min(own->min, area.min), glm::max(own->max, area.max)} : area;
  }
  return own.value_or(Rect{});
}

/// Beside the popup that the nearest dimmer belongs to, the screen is as dark as that dimmer
/// makes what was there `before`.
void ExpectDimmedBesideTheTopPopup(const engine::Image& before, const engine::Image& after) {
  // Leeway for what moves on the menu meanwhile, out of 255.
  constexpr float kLeeway = 2;
  const auto shown = ShownOnScreen();
  const Shown* dimmer = NearestDimmer(shown);
  ASSERT_TRUE(dimmer) << "no dimmer";
  const Rect own = OwnArea(*dimmer->renderer->Owner()->Parent());
  const float was = Brightness(before, own);
  const float soot = 255 * (0.299f * kit::kSoot.r + 0.587f * kit::kSoot.g + 0.114f * kit::kSoot.b);
  EXPECT_LE(Brightness(after, own), engine::Lerp(was, soot, kPopupDimming) + kLeeway)
      << "from " << was;
}

/// Something opaque lies between the start screen and the pane that is open.
void ExpectNothingOfTheStartScreenInSight() {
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
}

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
    ExpectNothingOfTheStartScreenInSight();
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
      const engine::Image before = Picture(Game());
      show();
      Game().Do("wait 1");
      ExpectTheTopPopupAloneOverItsDimmer(kit::depth::kOverPane);
      ExpectDimmedBesideTheTopPopup(before, Picture(Game()));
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

using Opener = std::function<engine::Ref<engine::GameObject>()>;
using Cases = std::vector<std::pair<const char*, Opener>>;

/// Opens each popup in turn, tries it, and hides it again.
void ExpectEachAloneOverItsDimmer(Playthrough& game, const Cases& cases) {
  for (const auto& [name, open] : cases) {
    SCOPED_TRACE(name);
    const engine::Ref<engine::GameObject> popup = open();
    game.Do("wait 1");
    ExpectAloneOverItsDimmer(*popup);
    popup->SetActive(false);
    game.Do("wait 1");
  }
}

// The menu's popups beyond the confirmations: the rating prompt at each of its stages, the
// suggestion, the offers, the first-purchase bonus, the share over the tasks, the weapons' slots
// and the loadout's guns.
TEST_P(AtEveryAspect, TheMenusOtherPopupsDimWhatIsBehindThemAlike) {
  const auto popups = PopupController::instance;
  const auto rater = [&](void (RaterWindow::*stage)()) -> Opener {
    return [popups, stage] {
      popups->ShowAppRater();
      if (stage) (*popups->AppRater->Get<RaterWindow>().*stage)();
      return popups->AppRater;
    };
  };
  ExpectEachAloneOverItsDimmer(Game(),
                               {{"rating prompt", rater(nullptr)},
                                {"rating prompt's feedback", rater(&RaterWindow::FeedBackAction)},
                                {"rating prompt's reward", rater(&RaterWindow::ShowRewardsPopup)},
                                {"suggestion",
                                 [&] {
                                   popups->ShowSuggestionPopup(engine::Sprite("kit/grenade"), {});
                                   return popups->SuggestionPopup;
                                 }},
                                {"offers", [] {
                                   const auto page = engine::FindAll<OfferwallPage>().front();
                                   page->Page->SetActive(true);
                                   return page->Page;
                                 }}});

  const auto inAPane = [&](const char* name, std::function<void(MenuController&)> show,
                           Opener open) {
    show(*MenuController::instance);
    Settle(Game());
    ExpectEachAloneOverItsDimmer(Game(), {{name, std::move(open)}});
    MenuController::instance->HideCurrent();
    Settle(Game());
  };
  inAPane("share over the tasks", &MenuController::ShowDailyTask, [] {
    DailyTaskContoller::instance->ShowSharePopup();
    return DailyTaskContoller::instance->sharePopupMenu;
  });
  inAPane("slots over the weapons", &MenuController::ShowWeaponPane, [] {
    WeaponController::instance->EquipWeapon();
    return WeaponController::instance->equipGunController->Owner();
  });
  inAPane("guns over the loadout", &MenuController::ShowMissionArmory, [] {
    MissionArmory::instance->ChangeGun(WeaponEnum::Primary);
    return MissionArmory::instance->gunselect->Owner();
  });

  // The bonus slides up in place of the shop's books, over the desk that they lie on.
  ShopController::ShowFPB = true;
  MenuController::instance->ShowShop("");
  Settle(Game());
  SCOPED_TRACE("first-purchase bonus");
  ExpectNothingOfTheStartScreenInSight();
  EXPECT_FLOAT_EQ(ShopController::instance->FirstPurchaseBonus->Position().y, 0)
      << "the bonus did not come up";
  MenuController::instance->HideCurrent();
  Settle(Game());
}

// In a fight: the pause, the revive, the bank's packs and the exit, then the share on the result
// screen.
TEST_P(AtEveryAspect, TheFightsPanelsDimItAlike) {
  Game().Do(
      "mission 3 kill easy\nuntil text \"Tap to continue\"\n"
      "tap-text \"Tap to continue\"\nfight 4");
  const auto mission = GameController::instance;
  {
    SCOPED_TRACE("pause");
    Game().Do("back\nwait 1");
    ExpectAloneOverItsDimmer(*mission->guicontroller->PauseButton);
    Game().Do("back\nwait 1");
    ASSERT_FALSE(mission->guicontroller->PauseButton->IsActive());
  }
  const auto show = [](engine::Ref<engine::GameObject> panel) {
    return [panel] {
      panel->SetActive(true);
      return panel;
    };
  };
  ExpectEachAloneOverItsDimmer(Game(), {{"revive", show(mission->Revive)},
                                        {"out of silver", show(mission->guicontroller->InGameShop)},
                                        {"exit", show(mission->ExitPopup)}});
  Game().Do("fight");
  ExpectEachAloneOverItsDimmer(Game(), {{"share", show(mission->sharePopup->Owner())}});
}

/// A first start at each aspect, up to one of its forms over the loading screen.
class FirstStartAtEveryAspect : public testing::TestWithParam<std::pair<int, int>> {
 protected:
  void Begin(const std::string& script) {
    host::Options options = playtest::DefaultOptions();
    std::tie(options.width, options.height) = GetParam();
    game_.emplace(options).Do("pref TutorialDone 1\n" + script + "\nwait 1");
  }

 private:
  std::optional<Playthrough> game_;
};

TEST_P(FirstStartAtEveryAspect, TheBirthDateDimsWhatIsBehindItAlike) {
  Begin("until text Confirm");
  ExpectAloneOverItsDimmer(*engine::FindAll<AgeTagWindowExample>().front()->Owner());
}

TEST_P(FirstStartAtEveryAspect, ThePrivacyScreenDimsWhatIsBehindItAlike) {
  Begin("pref UserAge 30\nuntil text Continue");
  ExpectAloneOverItsDimmer(*engine::FindAll<Zanth::Other::Info::PrivacyPolicy>().front()->window);
}

const auto kAspects =
    testing::Values(std::pair(1024, 768), std::pair(1280, 720), std::pair(1600, 720));
INSTANTIATE_TEST_SUITE_P(Layers, AtEveryAspect, kAspects);
INSTANTIATE_TEST_SUITE_P(Layers, FirstStartAtEveryAspect, kAspects);

}  // namespace
}  // namespace game
