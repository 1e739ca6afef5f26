/*
 * Assembles a train or a single wagon from a list of functions that each add one vehicle to a
 * shared Assembly and RunningGear.
 */
#include "art/props/train.h"

namespace art::props {
namespace {

using Vehicle = void (*)(shapes::Assembly&, RunningGear&);

engine::Model Coupled(std::initializer_list<Vehicle> vehicles) {
  shapes::Assembly train({.reach = 0.55f, .rays = 20});
  RunningGear gear(train);
  for (const Vehicle add : vehicles) add(train, gear);
  // Comes after the loop, in which the vehicles register their bogies, and before Build.
  gear.AddMotions();
  return train.Build();
}

}  // namespace

engine::Model Train() { return Coupled({AddRearWagon, AddGunWagon, AddTender, AddEngine}); }
engine::Model RearWagon() { return Coupled({AddRearWagon}); }
engine::Model GoodsWagon() { return Coupled({AddGoodsWagon}); }

}  // namespace art::props
