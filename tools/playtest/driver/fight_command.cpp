/*
 * Adds the fight command, which plays the current mission and answers with its outcome and length.
 */
#include "tools/playtest/driver/command.h"
#include "tools/playtest/driver/fighter.h"

namespace playtest {
namespace {

constexpr double kLongestFight = 600;

Answer Fight(Session& session, const Words& words) {
  const double start = session.Elapsed();
  // Running out of time is answered as running, not as an error.
  const Outcome outcome = Fighter(session).Fight(words.NumberOr(0, kLongestFight));
  return {{"result", NameOf(outcome)}, {"seconds", session.Elapsed() - start}};
}

}  // namespace

void AddFightCommand(Commands& commands) { commands["fight"] = Fight; }

}  // namespace playtest
