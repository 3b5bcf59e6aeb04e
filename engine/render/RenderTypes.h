#pragma once
// Registers the render, UI and input component types under their scene-file names ("Image",
// "RectTransform", "Button", ...). Idempotent; Display::Install calls it, and so may code that
// loads scenes before any display exists.
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
