/*
 * Builds the starting screen and fills in the parts that its Loader works with, and separately
 * registers two overlays as templates. The screen has to exist before the date window, which is
 * made under it. Registration passes the building functions themselves, without calling them.
 */
#include "scenes/loader/first_scene.h"

#include "engine/scene/scene.h"
#include "menus/loading/loader.h"
#include "scenes/loader/advertisements.h"
#include "scenes/loader/consent.h"
#include "scenes/loader/overlay.h"
#include "services/ads/sources/mock_ad_setter.h"
#include "services/glue/loading_ad_hack.h"
#include "services/notifications/notifications.h"
#include "services/offerwall/placement_offerwall.h"

namespace game::scenes {
namespace {

kit::Object WayToMenu() {
  const kit::Object screen = OverlayScreen("Loading overlay", overlay_depth::kWayToMenu);
  screen->Add<LoadingAdHack>();
  AddTitle(screen);
  AddLoadingStrip(screen);
  return screen;
}

}  // namespace

void BuildFirstScene() {
  const kit::Object screen = OverlayScreen("Loader", overlay_depth::kLoader);
  const auto loader = screen->Add<Loader>();
  AddTitle(screen);
  loader->Loading = AddLoadingStrip(screen);
  loader->AgeTagWindow = AddBirthDateWindow(screen);
  // The popup takes no parent: it is a canvas of its own, so it does not go with the loader's
  // object.
  loader->privacyPolicyPopup = AddPrivacyPopup();
  AddHouseCard();
  Notifications::Load();
  engine::GameObject::Create("Offerwall client")->Add<PlacementOfferwall>();
}

void RegisterOverlays() {
  engine::RegisterTemplate(LoadingAdHack::kTemplate, WayToMenu);
  engine::RegisterTemplate(Zanth::Ads::MockAd::kTemplate, MockAdScreen);
}

}  // namespace game::scenes
