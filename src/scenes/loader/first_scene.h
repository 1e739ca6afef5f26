#pragma once

namespace game::scenes {

/// The scene that the app starts in.
void BuildFirstScene();

/// The templates of the loading overlay and the editor's mock ad.
void RegisterOverlays();

}  // namespace game::scenes
