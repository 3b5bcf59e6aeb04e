#pragma once
// The snapping horizontal list under the course home's lesson cards, as the lesson carousel
// (FeatureShowcaseCarouselMono) sees it: element width and spacing, the element rectangles and
// their group-alpha list, a start element, the drag surface, the events scroll-changed,
// drag-began and drag-ended, and rebuild, selected element, scroll to an element, next and
// previous. It is a thin face over the engine's unlooped CarouselScroller (the drag surface, on
// the card container), which places, drags and snaps the cards.
//
// Selection: the selected element is the one nearest the centre, also mid-drag. A released drag
// snaps to the nearest element; a quick flick that would snap back moves one element in its
// direction instead. scroll-changed is raised when the selected element changes (never more than
// once a frame), so its listeners do not run every frame of a drag.
//
// Lifecycle: listens to the drag surface while both live; a surface set later (SetDragSurface)
// replaces the first. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Connection.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/CarouselScroller.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/UiEvent.h"

namespace zuvo::pinyin {

class SnapScrollList : public engine::Component {
 public:
  engine::Ref<engine::CarouselScroller> dragSurface;
  // A release at this speed or more (elements per second, read over the last flickWindow
  // seconds of the drag) moves one element even when the finger went less than half of one.
  float flickSpeed = 2;
  float flickWindow = 0.1f;
  engine::UiEvent<> onScrollChanged;
  engine::UiEvent<> onDragBegan;
  engine::UiEvent<> onDragEnded;

  static void Describe(engine::FieldList<SnapScrollList>& f);

  engine::CarouselScroller* DragSurface() const { return dragSurface.Get(); }
  void SetDragSurface(engine::CarouselScroller* surface);

  float ElementWidth() const;
  float Spacing() const;
  // The element rectangles (the container's active children), in order.
  std::vector<engine::Ref<engine::RectTransform>> Elements() const;
  // Their group-alpha components; empty without a drag surface.
  std::vector<engine::Ref<engine::CanvasGroup>>* ElementGroups();
  void SetStartElement(engine::RectTransform* element);

  void RebuildElementList();
  // The element nearest the centre; null without elements.
  engine::RectTransform* SelectedElement() const;
  // `done` runs when it arrives (at once for a duration of 0); dropped by a later scroll or drag.
  void ScrollToElement(engine::RectTransform* element, float duration,
                       std::function<void()> done = {});
  void ScrollToNextElement();
  void ScrollToPreviousElement();
  bool Dragging() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Sample {
    double time;
    float position;
  };
  void Listen();
  void StopListening();
  void OnSurfaceDragBegan();
  void OnSurfaceDragEnded();
  // Elements per second over the last flickWindow of the drag.
  float ReleaseSpeed(double now, float position) const;

  engine::Ref<engine::CarouselScroller> listened_;
  engine::Connections surfaceEvents_;
  std::vector<Sample> samples_;
  float dragStartPosition_ = 0;
  double dragStartTime_ = 0;
};

}  // namespace zuvo::pinyin
