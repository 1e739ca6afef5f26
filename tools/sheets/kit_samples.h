#pragma once

#include "scenes/kit/space.h"

/// Make-believe screens that between them show every widget of the kit.
namespace sheets {

void SampleBooks(game::kit::Object screen);
void SampleMap(game::kit::Object screen);
void SamplePopup(game::kit::Object screen);
void SampleHud(game::kit::Object screen);

}  // namespace sheets
