/*
 * Writes the balances and the level into the bar's labels on request, reaching the bar through the
 * one created last. WriteCurrency instead rewrites its own label at each Update.
 */
#include "menus/upper_barcontroller.h"

#include "engine/widgets/text.h"
#include "foundation/global.h"

namespace game {
namespace {

void Write(engine::Ref<engine::Text> label, int value) {
  if (label) label->text = std::to_string(value);
}

}  // namespace

void UpperBarcontroller::UpdateUpperBarStats() {
  // The reference is empty until a bar has been created, so a purchase made elsewhere can ask for
  // a refresh regardless.
  if (instance) instance->UpdateStats();
}

void UpperBarcontroller::OnCreate() {
  instance = this;
  UpdateStats();
}

void UpperBarcontroller::UpdateStats() {
  Write(NormalCoins, Global::GetCurency(CurrencyEnum::NormalCoins));
  Write(GoldCoins, Global::GetCurency(CurrencyEnum::GoldCoins));
  Write(Lvl, Global::Lvl());
}

void WriteCurrency::Update() { Write(currencytext, Global::GetCurency(currency)); }

}  // namespace game
