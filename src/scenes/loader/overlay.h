#pragma once

#include "scenes/kit/kit.h"

// What the screens that outlive a scene have in common.
namespace game::scenes {

/// World z on the overlay layer, from back to front.
namespace overlay_depth {
inline constexpr float kLoader = 0;
inline constexpr float kConsent = -40;
inline constexpr float kWayToMenu = -80;
inline constexpr float kAdvertisement = -140;
inline constexpr float kNotice = -160;
}  // namespace overlay_depth

/// A root that covers every scene while it is shown: it has a camera of its own.
kit::Object OverlayScreen(std::string name, float z);

/// The title art with the logo, as the menu has them, catching every tap.
void AddTitle(kit::Object screen);
/// A turning wheel and "Loading" along the bottom edge.
kit::Label AddLoadingStrip(kit::Object screen);

/// Makes `control` call `method` of `target`. Neither the tap lock nor the tutorial can stop it.
kit::Object OnTap(kit::Object control, kit::Ref<engine::Component> target, engine::Task method);

}  // namespace game::scenes
