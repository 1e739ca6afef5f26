#pragma once

namespace playtest {

class Session;

/// Runs until the menu is up and uncovered, tapping through whatever stands before it: the birth
/// date as it is offered, the privacy screen, an advertisement. Throws if the menu does not come.
void ReachMenu(Session& session);

}  // namespace playtest
