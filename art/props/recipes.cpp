/*
 * Registers every prop model on the shelf under a name, with a function that builds the model and
 * saves it to the path it is given.
 */
#include "art/props/airdrop.h"
#include "art/props/missiles.h"
#include "art/props/stores.h"
#include "art/props/train.h"
#include "art/workshop/shelf.h"

namespace art {

void Stock(Shelf& shelf) {
  using namespace props;
  auto model = [&](const char* name, std::function<engine::Model()> make) {
    // Captures make by value, since Stock's locals are gone once it returns. Nothing is built
    // until the stored function is called.
    shelf.Add(name, [make](const std::filesystem::path& path) { engine::SaveModel(make(), path); });
  };
  // For makers that return a bare Shape; those that return a Model go to model directly.
  auto rigid = [&](const char* name, shapes::Shape (*make)()) {
    model(name, [make] { return shapes::Rigid(make(), {.reach = 0.12f}); });
  };

  model("train", Train);
  model("rear_wagon", RearWagon);
  model("wagon", GoodsWagon);

  rigid("barrel_petrol", PetrolBarrel);
  rigid("barrel_acid", AcidBarrel);
  rigid("crate", Crate);

  rigid("thrown_skull", ThrownSkull);
  rigid("thrown_brick", ThrownBrick);
  rigid("thrown_axe", ThrownAxe);
  rigid("thrown_wheel", ThrownWheel);
  rigid("grenade", Grenade);
  rigid("rocket", Rocket);

  model("plane", Plane);
  rigid("propeller", Propeller);
  model("parachute", Parachute);
  model("supply_box", [] { return Slung(SupplyBox()); });
  model("medical_box", [] { return Slung(MedicalBox()); });
}

}  // namespace art
