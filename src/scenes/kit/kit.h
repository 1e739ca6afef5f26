#pragma once

// The widgets that every screen is put together from. They hold looks only: a screen adds the
// components that give them meaning.
//
// Each takes its parent and a few options, and is centred on `at`. Whatever is made later covers,
// and takes taps before, what was made earlier, so a screen is written from back to front and needs
// `z` only to step into another band of depth (see space.h).

#include "scenes/kit/backdrops.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/gauges.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/landmarks.h"
#include "scenes/kit/modal.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/space.h"
#include "scenes/kit/surfaces.h"
