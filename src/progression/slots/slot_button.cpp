#include "progression/slots/slot_button.h"

#include <algorithm>
#include <array>

#include "foundation/stored_value.h"
#include "platform/calendar.h"
#include "platform/preferences.h"

namespace game {
namespace {

const auto kShowNewIco = StoredValue::Local("SlotShowNewIco");
constexpr std::array kFreeSpinStamps = {"Drum1", "Drum2", "Drum3"};

}  // namespace

bool SlotButton::ShowNewIco() { return kShowNewIco.IsSet(); }

void SlotButton::SetShowNewIco(bool show) {
  kShowNewIco.Set(show);
  ShowNewIcoAction.Fire();
}

void SlotButton::RefreshNewIco() {
  SetShowNewIco(std::ranges::any_of(kFreeSpinStamps, [](const char* key) {
    return platform::Preferences::GetString(key) != platform::Calendar::TodayStamp();
  }));
}

}  // namespace game
