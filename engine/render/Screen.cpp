/*
 * Holds the drawing target's size in variables that all engines share.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
int g_width = Screen::kReferenceWidth;
int g_height = Screen::kReferenceHeight;
}  // namespace

int Screen::Width() {
  return g_width;
}
int Screen::Height() {
  return g_height;
}

// Each side is clamped alone: (0, 720) gives 1 by 720.
void Screen::SetSize(int width, int height) {
  g_width = width < 1 ? 1 : width;
  g_height = height < 1 ? 1 : height;
}

}  // namespace engine
