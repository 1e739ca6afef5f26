#pragma once

#include "art/workshop/sound/instruments.h"
#include "art/workshop/sound/mastering.h"
#include "art/workshop/sound/sources.h"

namespace art::sound {

void StockMusic(Shelf& shelf);
void StockDesk(Shelf& shelf);
void StockGuns(Shelf& shelf);
void StockImpacts(Shelf& shelf);
void StockVoices(Shelf& shelf);
void StockMachines(Shelf& shelf);
void StockAmbience(Shelf& shelf);

/// Steel meeting steel; lower for a heavier part.
Track Clack(float hertz, uint64_t seed);
/// A whistle of several pipes, such as the engine's.
Track Whistle(float seconds, float hertz);
/// Stones or splinters coming down, thinning out over `seconds`.
Track Debris(float seconds, int pieces, float hertz, uint64_t seed);

}  // namespace art::sound
