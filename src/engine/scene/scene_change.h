#pragma once

namespace engine {

/// Carries out LoadScene and LoadSceneInBackground. Only the frame loop calls this.
void ChangeSceneIfDue();

}  // namespace engine
