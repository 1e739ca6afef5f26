/*
 * Keeps one size in pixels, 1280 by 720 until SetSize replaces it, which the getters read.
 */
#include "engine/core/screen.h"

namespace engine::screen {
namespace {

glm::ivec2 size{1280, 720};

}  // namespace

int Width() { return size.x; }
int Height() { return size.y; }
Vec2 Size() { return size; }
float Aspect() { return float(size.x) / float(size.y); }
void SetSize(int width, int height) { size = {width, height}; }

}  // namespace engine::screen
