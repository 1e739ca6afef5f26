#pragma once

#include "art/arsenal/gun.h"

namespace art::arsenal {

// A hand in a fingerless glove, closed as `hold` says, with the sleeve of a field jacket.
shapes::Shape RightArm(const Hold& hold);
shapes::Shape LeftArm(const Hold& hold);

}  // namespace art::arsenal
