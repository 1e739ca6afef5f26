/*
 * Gets the session from its first frame to an open menu. ReachMenu alternates a look at the scene,
 * at most one tap on the overlay and a further frame, until IsMenuUncovered holds or patience runs
 * out.
 */
#include "tools/playtest/driver/start_up.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "foundation/layers.h"
#include "tools/playtest/driver/session.h"
#include "tools/playtest/driver/sight.h"

namespace playtest {
namespace {

constexpr double kMenuPatience = 40;
/// After a mission, the menu takes a few frames to set itself up.
constexpr double kMenuStartSeconds = 0.25;

bool IsMenuUncovered() {
  // The overlay counts as gone when no camera sees its layer.
  return engine::SceneName() == "Menu3.0" && !engine::Camera::Seeing(game::kOverlayLayer);
}

void TapWayOnward(Session& session) {
  for (const VisibleText& visible : VisibleTexts()) {
    if (visible.object->GetLayer() != game::kOverlayLayer) continue;
    for (const char* way : {"Confirm", "Continue", "Close", "This is an interstitial"}) {
      // It returns at once because a tap runs frames, after which the list of texts is out of
      // date.
      if (visible.text.starts_with(way)) return session.Tap(visible.rect.Centre());
    }
  }
}

}  // namespace

void ReachMenu(Session& session) {
  const double end = session.Elapsed() + kMenuPatience;
  for (session.Start(); !IsMenuUncovered(); session.Step()) {
    // The limit is in game seconds from the session, not real time.
    if (session.Elapsed() > end) throw std::runtime_error("the menu did not come");
    TapWayOnward(session);
  }
  session.Wait(kMenuStartSeconds);
}

}  // namespace playtest
