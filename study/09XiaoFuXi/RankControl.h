#pragma once
// A pull-out scroll: when it first runs it slides out to `endpos` in `speed` s and, unless the
// child holds it, slides back after 4 s; then it reports Mainline_AfterXFX (54) and destroys its
// parent. While held it follows the pointer's x on the screen canvas between where it started
// and `endpos`; let go, it goes back after 1 s. The mask's fill follows how far it is out, and
// the scroll picture's uv rectangle with it. Nothing in the app makes one.
//
// Lifecycle: its tweens (id "move") are linked to it and its one task runs on it. Main thread
// only.
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"

namespace engine {
class Canvas;
class Image;
class RawImage;
class RectTransform;
}  // namespace engine

namespace zuvo {

class RankControl : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler {
 public:
  static constexpr std::u16string_view kMove = u"move";
  static constexpr float kFirstWait = 4;
  static constexpr float kWaitAfterRelease = 1;

  engine::Vec3 initPos{};
  engine::Vec3 endpos{760, 0, 0};
  engine::Ref<engine::Image> mask;
  float totalDistance = 0;
  engine::Ref<engine::Canvas> CanvasRoot;
  engine::Ref<engine::RectTransform> m_RectTransform;
  engine::Ref<engine::RawImage> image;
  float speed = 2;

  static void Describe(engine::FieldList<RankControl>& f);
  static void Register();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  // The pull: the scroll's x follows the screen point's x on the canvas, clamped.
  void Follow(engine::Vec2 screen);
  bool Held() const { return _held; }
  // The fill the mask shows now.
  float Fill() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void KillMove();
  void StartTakeBack(float wait);
  engine::Task TakeBack(float wait);

  engine::TaskHandle _takeBack;
  bool _held = false;
  bool _reported = false;
};

}  // namespace zuvo
