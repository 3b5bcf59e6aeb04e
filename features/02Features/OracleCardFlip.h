#pragma once
// The half-and-half flip the oracle-bone cards share: the shown face turns edge-on (y 90) over
// `seconds`, then the hidden face turns in (y 0) over `seconds`, each half counted down by the
// frame times. Run it on the facade (HZuvo::StartCoroutine) so stopping a card's own tasks never
// leaves it half turned. It returns false when the shown face is gone after the first half
// (logging "物体销毁了" when asked) or the hidden one is; true when both halves ran.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Toggle.h"

namespace zuvo {

engine::Task OracleCountDown(float seconds);
engine::Task OracleFlipFaces(engine::Ref<engine::GameObject> shown,
                             engine::Ref<engine::GameObject> hidden, float seconds,
                             bool logWhenGone, bool* finished);
// The faces at rest: the shown one at y 0, the other edge-on at y 90.
void OracleStandFaces(engine::GameObject* shown, engine::GameObject* hidden);
// A card's shake: its running tweens stopped, then 0.5 s, strength 5 on every axis, vibrato 10,
// randomness 90, no snapping, fading out. A card in a grid is placed by the grid every frame,
// so what shakes is each of its children (faces and frame), which move with it.
void OracleShakeCard(engine::GameObject* card);
// The playground games' switch look: the child "icon" shown when on; the background's colour to
// 7F8E36 (on) or white and the check mark to local y 0 (on) or 15, both out-elastic over 0.5 s,
// with the switch's running tweens stopped first.
void PlaygroundToggleLook(engine::Toggle* toggle);

}  // namespace zuvo
