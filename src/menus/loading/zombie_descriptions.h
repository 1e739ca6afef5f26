/*
 * Holds the texts that the loading card shows for a new zombie, as one flat table. LoadingGame
 * takes 1 from the enemy's ID and uses the result three ways: whole as the index here, divided by
 * kEnemyColorCount for the figure, and the remainder for the tint. An ID of 32 gives index 31, so
 * type 6 in colour 1, the suiciders without guts. Position is the only link between a text and its
 * figure, so an entry put in the middle shifts all later ones. Line breaks are part of the texts,
 * and the views point at literals, which last as long as the program.
 */
#pragma once

#include <array>
#include <string_view>

#include "foundation/enums.h"

namespace game {

/// For each type its five colours: plain, faster but weaker, slower but stronger, angrier with each
/// hit, and ferocious.
inline constexpr auto zombiedesc = std::to_array<std::string_view>({
    // The camp's test subject
    "They didn't know what kind of soldiers they would\n"
    "become in that top secret camp.",
    "They had probably eaten some stale human flesh\n"
    "and started to rot. Now they are weaker but faster.",
    "People already sick and turned into a zombie become\n"
    "a real abomination. Now they are slower but stronger.",
    "People who became zombies as prisoners react more\n"
    "agressively each time they are hit.",
    "The great appetite for flesh greatly enhances\n"
    "their combat skills. Now they are ferocious.",
    // The infantryman
    "The most popular zombie unit in New Era of Great\n"
    "Empire. Their intellect is similar to human.",
    "These dropped their packs, and much else besides.\n"
    "They run faster, but come apart more easily.",
    "Trench mud has dried on them like a second coat.\n"
    "They are slower on the march, and stronger.",
    "Drilled never to retreat, they take every bullet\n"
    "as an order to fight harder.",
    "The storm companies died in the middle of a charge\n"
    "and have not stopped since. They are ferocious.",
    // The gas trooper
    "The masks were meant to keep the gas out.\n"
    "Now they keep something far worse in.",
    "A leaking tank has eaten away half their weight.\n"
    "They are faster, but little holds them together.",
    "They carry a double load of gas and never tire.\n"
    "They are slower, but stronger.",
    "Each hit lets more of the gas into the mask,\n"
    "and each breath makes them angrier.",
    "They have breathed the pure compound for months.\n"
    "It has made them ferocious.",
    // The stoker
    "Stokers who riveted themselves into boiler plate.\n"
    "Nothing you fire will make them stagger.",
    "Rust has taken most of their plate. They are faster\n"
    "than they look, and weaker than they were.",
    "They bolted on a second firebox door.\n"
    "They are slower than ever, and far stronger.",
    "Every bullet is another shovel of coal.\n"
    "The more they are hit, the hotter they rage.",
    "The furnace they tended now burns inside them.\n"
    "They are ferocious, and at full steam.",
    // The widow
    "They waited at the halt for their men to come home.\n"
    "They still meet every train.",
    "Grief and hunger have worn them to the bone.\n"
    "They are faster, but frail.",
    "A lifetime in the fields is not easily undone.\n"
    "They are slower, but stronger.",
    "They have buried everyone they loved, and forgive\n"
    "nothing. Each hit makes them angrier.",
    "The villagers called them witches, and for once\n"
    "the villagers were right. They are ferocious.",
    // The bat
    "Something from the laboratory got into the belfry.\n"
    "What came out has wings. Aim high.",
    "The young ones are all wing and no meat.\n"
    "They are faster, but one good shot may do.",
    "Gorged on cattle, they can barely stay in the air.\n"
    "They are slower, but stronger.",
    "Wound one and it shrieks itself into a frenzy.\n"
    "Each hit makes it harder to bring down.",
    "The oldest of the colony have had the first bite\n"
    "of every kill. They are ferocious.",
    // The kamikaze
    "Sappers who were still carrying their charges.\n"
    "Stop them before they reach the wagon.",
    "Suiciders without guts are quicker, but easier to kill.",
    "They have strapped on all that the depot had left.\n"
    "They are slower, but stronger.",
    "They hug their charges and snarl at every bullet.\n"
    "Each hit only makes them more determined.",
    "They volunteered for this while they were alive.\n"
    "Death has made them ferocious.",
    // The officer
    "They gave the orders that started all this, and they\n"
    "still expect the line to be cleared for them.",
    "Staff officers were always quick on their feet.\n"
    "They are faster, but have no stomach for a fight.",
    "Weighed down by medals and many good dinners,\n"
    "they are slower, but stronger.",
    "To shoot at an officer is insubordination.\n"
    "Each hit makes them angrier.",
    "The high command took the serum first, and took\n"
    "the most. They are ferocious.",
    // The ghoul
    "They crept out of the marsh graves with a thirst\n"
    "that only warm blood can slake.",
    "They have found nothing to drink for weeks.\n"
    "They are faster, but dry and brittle.",
    "Swollen like ticks after a night of feeding,\n"
    "they are slower, but stronger.",
    "The smell of blood maddens them, even their own.\n"
    "Each hit makes them angrier.",
    "Excessive consumption of human blood caused their\n"
    "hunger to be insatiable. They are extremely powerful\n"
    "now.",
});
// The array takes its length from the list, so without this check a forgotten text would still
// compile, and the last index would have none. The nine groups of five make 45 entries. A lost
// comma between two texts is caught as well, because the literals would join into one and leave
// 44. Only the number is checked: two texts in the wrong order pass unnoticed. A new type
// therefore needs its five texts at the place that its number gives it, in the same order of
// colours as the others, and a new colour needs one more text in every group.
static_assert(zombiedesc.size() == size_t{kEnemyTypeCount} * kEnemyColorCount,
              "a description for each type in each colour");

}  // namespace game
