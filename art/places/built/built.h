#pragma once

// Everything that the recipe of a built place is written with.
#include "art/places/built/masonry.h"
#include "art/places/built/steelwork.h"
#include "art/places/built/stock.h"
#include "art/places/tools/tools.h"
