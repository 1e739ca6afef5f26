#pragma once

#include "art/workshop/rig/motion.h"

// What zombies and bosses do. Each starts from `stance`, and all but the deaths return to it.
namespace art::cast {

/// Swaying on the spot, straining toward its prey; loops.
rig::Motion Seethe(const rig::Posture& stance);
/// Slumped and looking about; loops.
rig::Motion Droop(const rig::Posture& stance);
/// Heaving breaths and a roar; loops.
rig::Motion Glower(const rig::Posture& stance);

// Three blows, each landing at the moment that the game deals the damage.
rig::Motion Claw(const rig::Posture& stance);
rig::Motion Maul(const rig::Posture& stance);
rig::Motion Bite(const rig::Posture& stance);

/// `blow` made with a spring of `height` at something above.
rig::Motion Pouncing(const rig::Motion& blow, float height);

/// Picks something up and hurls it with the right hand.
rig::Motion Hurl(const rig::Posture& stance);
/// The body's part in a leap; the game carries it through the air between the two times.
rig::Motion Leap(const rig::Posture& stance, float takeOff, float landing);
rig::Motion Reel(const rig::Posture& stance);

/// Knocked off its feet, onto a back that is `depth` from the spine.
rig::Motion FallBack(const rig::Posture& stance, float depth);
/// Loses its head and its hat, sinks to its knees and pitches onto a front `depth` from the spine.
rig::Motion FallHeadless(const rig::Posture& stance, float depth);

}  // namespace art::cast
