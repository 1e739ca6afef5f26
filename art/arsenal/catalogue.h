/*
 * Each function builds one complete Gun, and MakeGun picks among them by id, in another order.
 */
#pragma once

#include "art/arsenal/gun.h"

namespace art::arsenal {

Gun Kestrel();
Gun Falke();
Gun Hornet();

Gun Stovepipe();
Gun Fallhawk();
Gun Burya();
Gun BuryaGold();
Gun Bootlegger();

Gun Sturmvogel();
Gun Volkhar();
Gun Dandy();

Gun Coil();
Gun Doorknocker();
Gun Samovar();
Gun Carousel();

}  // namespace art::arsenal
