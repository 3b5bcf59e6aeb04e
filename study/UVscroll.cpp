/*
 * Derives a texture offset from the engine clock each frame and keeps no offset of its own between
 * frames. Start looks the renderer up once, and Update checks the Ref again before using it.
 */
#include "study/UVscroll.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer2D.h"

namespace zuvo {

void UVscroll::Describe(engine::FieldList<UVscroll>& f) {
  f.Field("materialId", &UVscroll::materialId)
      .Field("scrollSpeedX", &UVscroll::scrollSpeedX)
      .Field("scrollSpeedY", &UVscroll::scrollSpeedY);
}

void UVscroll::Register() {
  engine::ComponentType::Register<UVscroll>("UVscroll");
}

void UVscroll::Start() {
  rend.Reset(gameObject()->GetComponent<engine::Renderer2D>());
}

void UVscroll::Update() {
  engine::Renderer2D* r = rend.Get();
  if (!r || materialId != 0) {
    // One flag serves both reasons, so a component logs a single warning in its life.
    if (!_warned)
      engine::Log::Warning(u"[UVscroll] " + gameObject()->Name() +
                           (r ? u": no material " + engine::ToUtf16(std::to_string(materialId))
                              : std::u16string(u": no renderer")) +
                           u", nothing scrolls");
    _warned = true;
    return;
  }
  // Total time is used, not a sum of frame steps, so frame rate does not change the speed: at 0.5,
  // three seconds give an offset of 1.5.
  const float time = static_cast<float>(engine::Engine::Current().Time().TimeSeconds());
  r->GetMaterial()->SetTextureOffset("_MainTex", {time * scrollSpeedX, time * scrollSpeedY});
}

}  // namespace zuvo
