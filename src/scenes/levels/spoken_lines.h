/*
 * Holds the radio lines for the cutscenes, two for the intro and two for the outro of each of ten
 * maps. Position is the only key: the place in the table gives the map, and the place in the pair
 * gives the line. Both count from 0 here but from 1 in the sound names, so "The yard is jammed",
 * at kSpokenLines[4].intro[1], goes with "voice_intro_5_2".
 */
#pragma once

#include <array>

namespace game::scenes {

/// What the driver may call over the radio as the train stops, and what the hero may answer as it
/// leaves. These are the subtitles, and the sounds "voice_intro_<map>_<line>" and
/// "voice_outro_<map>_<line>" are spoken from them, both numbers counting from 1.
struct SpokenLines {
  // Swapping the two lines, or rewording one, parts the subtitle from its recorded sound until
  // that is changed too.
  std::array<const char*, 2> intro;
  std::array<const char*, 2> outro;
};

// The entries follow the order of kLevels, so a new one in the middle would shift the sounds of
// all that come after it. Valid indices are 0 to 9; Marsh, the eleventh level, has no entry, and
// map 11 would read past the end. An entry or line left out at the end still compiles, but leaves
// null pointers in its place.
inline constexpr std::array<SpokenLines, 10> kSpokenLines{{
    {{"The tunnel is blocked! Hold them off while we lay the charges.",
      "Rocks on the line! Guard the rear, we have to blast through."},
     {"Light the fuse!", "All clear. Blow it!"}},
    {{"The bridge is swung open. Buy us time to crank it round.",
      "No bridge, no crossing. Keep them off the winch crew."},
     {"Bridge is locked. Take her across.", "Over the river, and don't look down."}},
    {{"We stop here for water. That village is too quiet.",
      "Signal is against us. Something is moving between the houses."},
     {"Nobody left here. Move on.", "Tank is full. Go!"}},
    {{"The boiler has sprung a leak, and the whole refinery is burning!",
      "Losing pressure! Of all the places to break down."},
     {"Get us out of this furnace.", "She's holding. Full steam!"}},
    {{"There's a wagon across the line. Cover us while we haul it off.",
      "The yard is jammed. We need five minutes and a strong chain."},
     {"Line is clear. Roll!", "Drop the chain and open her up."}},
    {{"The pipes are frozen solid. Watch the trees while we thaw them.",
      "She won't run in this cold. And I hear them in the pines."},
     {"Go, before we freeze.", "Leave them to the snow."}},
    {{"The firebox is choked. A whole city heard us pull in.",
      "Central station, and the engine is smoking. Here come the passengers."},
     {"No more passengers today.", "Mind the doors. We're leaving."}},
    {{"Those crates are medicine. We don't leave the quay without them.",
      "The last ship left its cargo. Hold the quay while we load."},
     {"Last crate is aboard. Pull away.", "Cargo is lashed down. Goodbye to the sea."}},
    {{"We're out of coal. Those bales will have to burn instead.",
      "Stopping for fuel. Keep your eyes on the wheat."},
     {"Harvest is in. Let's go.", "Feed the fire and get moving."}},
    {{"Engine trouble, right at the camp gates. This is where it all began.",
      "The searchlights are still on, and we are stuck under them."},
     {"Nobody gets locked in here again.", "It's finished here. Take us home."}},
}};

}  // namespace game::scenes
