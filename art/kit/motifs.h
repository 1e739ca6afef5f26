#pragma once

#include "art/kit/materials.h"

/// The things that icons show, each within 50 of the origin.
namespace art::svg::desk {

// Arms and equipment.
Figure Cartridge(Colour tip = kCopper);
Figure Cartridges();
Figure Magazine();
Figure AmmoBox();
Figure Grenade();
Figure Medkit();
Figure Cuirass();
Figure Helmet();
Figure Rifle();
Figure CrossedRifles();

// What lies on the desk.
Figure Stopwatch();
Figure Padlock(bool open);
Figure Clipboard();
Figure Trophy();
Figure Photographs();
Figure Gear();
Figure Crate();
Figure DogTags();
Figure Dice();
Figure Envelope();
Figure FoldedMap();
Figure Coin(Colour metal);

// Emblems.
Figure Skull();
Figure HornedSkull();
Figure Heart();
Figure Flame();
Figure Snowflake();
Figure Lightning();
Figure Burst();
Figure Infinity();
Figure Chevrons(int count);
Figure Target();
Figure Laurel(Colour metal);
/// The badge of Railway Command, unpainted.
Figure WingedWheel();
Figure FacetedStar(float radius, Colour metal, int points = 5, float waist = 0.42f);
Figure CirclingArrows(Colour colour);
/// Seen from the front, with its lamp lit.
Figure Locomotive();

}  // namespace art::svg::desk
