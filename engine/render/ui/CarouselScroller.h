#pragma once
// A horizontal carousel of equal-width elements that brings one element at a time to the centre
// of its own rectangle. The elements are the active children of `content` (its own object when
// unset) in sibling order; the carousel places them itself, every LateUpdate: element i sits
// (i − position) × (elementWidth + spacing) from the centre, position being the scroll position
// counted in elements (2.5: halfway between the third and the fourth). Looping, the row wraps
// around so that the elements lie on both sides of the centre; unlooped, the position stays
// between the first and the last element (a drag past an end gives way at a third of the pace).
//
// Selection: the selected element is the one nearest the centre. onSelectionChanged(index) fires
// once for each change, from LateUpdate (so at most once a frame) or at once from a ScrollTo of
// duration 0; the first placement sets the start element and is not a change.
// Motion: a drag moves the row with the pointer; its release snaps to the nearest element over
// snapDuration. ScrollTo eases to an element (looping: the shorter way round) and then calls its
// completion; a later ScrollTo, a drag, disabling or destroying drops that completion uncalled.
// Next/Previous step one element from where the carousel is heading (taps add up).
// Fading: with minAlpha or minScale below 1, an element's alpha (its group in elementGroups at
// the same index, else its own CanvasGroup) and scale fall linearly with its distance from the
// centre, reaching the minimum at fadeDistance elements.
// All motion runs on unscaled time. The drag handlers are public so that another element (a drag
// surface behind the cards) may forward a drag to the carousel.
#include <functional>
#include <vector>

#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/CanvasGroup.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/UiEvent.h"

namespace engine {

class CarouselScroller : public Component,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
 public:
  Ref<RectTransform> content;
  float elementWidth = 400;
  float spacing = 40;
  bool loop = true;
  bool snap = true;
  float snapDuration = 0.25f;
  Ref<RectTransform> startElement;
  std::vector<Ref<CanvasGroup>> elementGroups;
  float fadeDistance = 2;
  float minAlpha = 1;
  float minScale = 1;
  UiEvent<int> onSelectionChanged;
  UiEvent<> onDragBegan;
  UiEvent<> onDragEnded;

  static void Describe(FieldList<CarouselScroller>& f);

  // ---- elements ----
  // Takes the active children of the content again (also done by itself when they change).
  void RebuildElementList();
  const std::vector<Ref<RectTransform>>& Elements() const { return elements_; }
  int ElementCount() const { return int(elements_.size()); }
  int IndexOf(const RectTransform* element) const;
  RectTransform* ElementAt(int index) const;

  // ---- selection and position ----
  int SelectedIndex() const;  // -1 without elements
  RectTransform* SelectedElement() const { return ElementAt(SelectedIndex()); }
  float Position() const { return position_; }
  // Jumps to `position` (in elements) at once, stopping any motion.
  void SetPosition(float position);
  bool Dragging() const { return dragging_; }
  bool Scrolling() const { return animating_; }

  // ---- motion ----
  // Eases to `element` over `duration` seconds (0: at once, `done` called before this returns).
  // An element that is not one of the carousel's is logged and ignored.
  void ScrollTo(RectTransform* element, float duration, std::function<void()> done = {});
  void ScrollToIndex(int index, float duration, std::function<void()> done = {});
  void Next();
  void Previous();

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  GameObject* ContentObject() const;
  bool ElementsChanged() const;
  // Rebuilds a changed list; the first time there are elements, starts at the start element.
  void EnsureElements();
  float Pitch() const { return elementWidth + spacing > 1e-3f ? elementWidth + spacing : 1e-3f; }
  float Wrap(float position) const;
  float Clamp(float position) const;
  void StartMotion(float target, float duration, std::function<void()> done);
  void StopMotion();
  bool LocalX(const PointerEventData& e, bool atPress, float& x) const;
  void Place();
  // Reports a changed selection; false when a listener destroyed the carousel or asked for it.
  bool ReportSelection();
  void StepBy(int direction);

  std::vector<Ref<RectTransform>> elements_;
  float position_ = 0;
  bool placed_ = false;
  int reported_ = -1;
  // Motion towards target_.
  bool animating_ = false;
  float from_ = 0;
  float target_ = 0;
  float elapsed_ = 0;
  float duration_ = 0;
  std::function<void()> done_;
  // Drag.
  bool dragging_ = false;
  float dragStartPosition_ = 0;
  float pointerStartX_ = 0;
};

}  // namespace engine
