#pragma once

#include "scenes/kit/space.h"
#include "services/info/age_tag_window_example.h"
#include "services/info/privacy_policy.h"

// The two screens of which a new player sees one. Both start hidden, and are seen through the
// loader's camera.
namespace game::scenes {

kit::Ref<AgeTagWindowExample> AddBirthDateWindow(kit::Object loader);
kit::Ref<Zanth::Other::Info::PrivacyPolicy> AddPrivacyPopup();

}  // namespace game::scenes
