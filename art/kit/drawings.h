#pragma once

#include "art/kit/materials.h"

namespace art::svg::desk {

Drawings Papers();
Drawings Leathers();
Drawings Cards();
Drawings Stationery();
Drawings Plates();
Drawings Fittings();
Drawings Lights();

Drawings Items();
Drawings Signs();
Drawings Boosts();
Drawings MenuIcons();
Drawings Piles();
Drawings Medals();
Drawings Achievements();

Drawings SlotCabinet();
Drawings SlotMachine();
Drawings Hud();
Drawings Blood();

Drawings Logo();
Drawings WindowIcon();

/// These two fill the screen, so they are baked coarser than the rest and shown stretched.
inline constexpr float kBackdropPixelsPerUnit = 1.25f;
engine::Image CampaignMap();
engine::Image TitleArt();

}  // namespace art::svg::desk
