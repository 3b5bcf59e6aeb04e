#pragma once
// A bubble of the bubble-shooter quiz: an option the child taps (its action shoots it) or a shot
// in flight. Its trigger meets the row's bubbles: a bubble of its own name bursts it (the right
// shot), the question bubble tagged "Jerry" stops the first wrong shot above the row and turns
// that bubble into "Brick", which bounces the wrong shots after it aside.
//
// Lifecycle: the game adds it to each shot and resets the options per question; its tweens have
// its object as target, so they die with it. Main thread only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class Collider2D;
class TextMesh;
}  // namespace engine

namespace zuvo {

class OnBubbleMono : public engine::Component, public engine::MouseHandler {
 public:
  // Where a stopped wrong shot rests above the row, and how far the later ones bounce aside.
  static constexpr float kRestHeight = 195;
  static constexpr float kBounce = 185;

  engine::Ref<engine::TextMesh> showingText;
  std::function<void(OnBubbleMono*)> onClickAction;
  engine::Vec3 _originalScale{1, 1, 1};
  // Set once a contact rule took the bubble over: the shot's flight no longer moves it.
  bool met = false;

  static void Describe(engine::FieldList<OnBubbleMono>& f);
  static void Register();

  void Reset(std::function<void(OnBubbleMono*)> action);
  void SetText(std::u16string text);
  std::u16string GetText() const;
  void ResetOriginalScale();
  void ExplordeSelf();
  void OnWrongMeetingQuestionBubble(engine::GameObject* hit);
  // The tap: logs and runs the stored action with this bubble.
  void OnTouchDown();
  // A press on its trigger circle (the pointer reaches world colliders).
  void OnMouseDown() override { OnTouchDown(); }

 protected:
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool awake_ = false;
};

}  // namespace zuvo
