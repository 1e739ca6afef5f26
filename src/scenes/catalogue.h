#pragma once

namespace game::scenes {

/// The scene that the app starts in.
inline constexpr char kFirstScene[] = "Loader";

/// Tells the engine of every scene, and of the templates that are looked up by name.
void RegisterAll();

}  // namespace game::scenes
