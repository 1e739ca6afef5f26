#pragma once

// Everything that a place's recipe is written with.
#include "art/places/tools/distance.h"
#include "art/places/tools/landscape.h"
#include "art/places/tools/lineside.h"
#include "art/places/tools/plants.h"
#include "art/places/tools/rocks.h"
#include "art/places/tools/track.h"
#include "art/workshop/shapes/assembly.h"
#include "art/workshop/shapes/solids.h"
