/*
 * Forwards list calls to the drag surface and adds flick handling on top of its snapping. Listen
 * connects the surface's events; a drag then passes through OnSurfaceDragBegan, which records the
 * start, Update, which samples positions, and OnSurfaceDragEnded, which may redirect the snap.
 * Positions count in elements, so 2.4 lies between indices 2 and 3. Without a surface the getters
 * return zero, empty or null and the commands do nothing.
 */
#include "pinyin/SnapScrollList.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/WeakBind.h"

namespace zuvo::pinyin {

namespace {
// Unscaled time keeps the measured finger speed independent of slowed or paused game time.
double Now() {
  return engine::Engine::HasCurrent() ? engine::Engine::Current().Time().UnscaledTimeSeconds()
                                      : 0.0;
}
}  // namespace

void SnapScrollList::Describe(engine::FieldList<SnapScrollList>& f) {
  f.Field("dragSurface", &SnapScrollList::dragSurface)
      .Field("flickSpeed", &SnapScrollList::flickSpeed)
      .Field("flickWindow", &SnapScrollList::flickWindow)
      .Field("onScrollChanged", &SnapScrollList::onScrollChanged)
      .Field("onDragBegan", &SnapScrollList::onDragBegan)
      .Field("onDragEnded", &SnapScrollList::onDragEnded);
}

void SnapScrollList::Awake() {
  Listen();
}

void SnapScrollList::OnDestroy() {
  StopListening();
}

void SnapScrollList::SetDragSurface(engine::CarouselScroller* surface) {
  dragSurface = surface;
  Listen();
}

void SnapScrollList::StopListening() {
  surfaceEvents_.DisconnectAll();
  // Forgetting the surface matters as much as disconnecting: otherwise Listen would take it for
  // connected and return early.
  listened_.Reset();
}

void SnapScrollList::Listen() {
  engine::CarouselScroller* surface = dragSurface.Get();
  // Makes repeated calls harmless: if SetDragSurface ran before Awake, Awake finds the surface
  // already connected and doesn't connect its events twice.
  if (surface == listened_.Get()) return;
  StopListening();
  if (!surface) return;
  listened_ = surface;
  engine::Ref<SnapScrollList> self(this);
  surfaceEvents_ += surface->onSelectionChanged.Connect(
      engine::WeakBind(self, [](SnapScrollList& list, int) { list.onScrollChanged.Invoke(); }));
  surfaceEvents_ +=
      surface->onDragBegan.Connect(engine::WeakBind(self, &SnapScrollList::OnSurfaceDragBegan));
  surfaceEvents_ +=
      surface->onDragEnded.Connect(engine::WeakBind(self, &SnapScrollList::OnSurfaceDragEnded));
}

float SnapScrollList::ElementWidth() const {
  const engine::CarouselScroller* s = dragSurface.Get();
  return s ? s->elementWidth : 0;
}

float SnapScrollList::Spacing() const {
  const engine::CarouselScroller* s = dragSurface.Get();
  return s ? s->spacing : 0;
}

std::vector<engine::Ref<engine::RectTransform>> SnapScrollList::Elements() const {
  const engine::CarouselScroller* s = dragSurface.Get();
  return s ? s->Elements() : std::vector<engine::Ref<engine::RectTransform>>();
}

std::vector<engine::Ref<engine::CanvasGroup>>* SnapScrollList::ElementGroups() {
  engine::CarouselScroller* s = dragSurface.Get();
  // This is the surface's own list, not a copy: edits reach the surface, and the pointer must not
  // be kept beyond its life.
  return s ? &s->elementGroups : nullptr;
}

void SnapScrollList::SetStartElement(engine::RectTransform* element) {
  if (engine::CarouselScroller* s = dragSurface.Get()) s->startElement = element;
}

void SnapScrollList::RebuildElementList() {
  if (engine::CarouselScroller* s = dragSurface.Get()) s->RebuildElementList();
}

engine::RectTransform* SnapScrollList::SelectedElement() const {
  const engine::CarouselScroller* s = dragSurface.Get();
  return s ? s->SelectedElement() : nullptr;
}

// Without a drag surface `done` is dropped and does not run, so callers must not depend on it
// then.
void SnapScrollList::ScrollToElement(engine::RectTransform* element, float duration,
                                     std::function<void()> done) {
  if (engine::CarouselScroller* s = dragSurface.Get())
    s->ScrollTo(element, duration, std::move(done));
}

void SnapScrollList::ScrollToNextElement() {
  if (engine::CarouselScroller* s = dragSurface.Get()) s->Next();
}

void SnapScrollList::ScrollToPreviousElement() {
  if (engine::CarouselScroller* s = dragSurface.Get()) s->Previous();
}

bool SnapScrollList::Dragging() const {
  const engine::CarouselScroller* s = dragSurface.Get();
  return s && s->Dragging();
}

// ---- flicks ----

void SnapScrollList::OnSurfaceDragBegan() {
  samples_.clear();
  if (engine::CarouselScroller* s = dragSurface.Get()) dragStartPosition_ = s->Position();
  dragStartTime_ = Now();
  onDragBegan.Invoke();
}

// Samples each frame of a drag and trims from the front while the second sample is also older than
// the window. One older sample thus stays as the baseline for ReleaseSpeed. With a window of 0.1 s
// at time 1.00, samples at 0.85, 0.88, 0.95 and 1.00 lose only the first.
void SnapScrollList::Update() {
  const engine::CarouselScroller* s = dragSurface.Get();
  if (!s || !s->Dragging()) return;
  const double now = Now();
  samples_.push_back({now, s->Position()});
  // Only the newest stretch matters for the release speed.
  while (samples_.size() > 2 && samples_[1].time < now - flickWindow)
    samples_.erase(samples_.begin());
}

// Measures from the newest sample older than the window, or from the drag's start if there is
// none. With a window of 0.1 s, a sample at 0.88 s and position 2.1, released at 1.00 s and 2.4,
// gives 0.3 / 0.12 = 2.5 elements per second. A span near zero gives 0 instead of a huge speed.
float SnapScrollList::ReleaseSpeed(double now, float position) const {
  Sample from{dragStartTime_, dragStartPosition_};
  for (const Sample& s : samples_) {
    if (s.time >= now - flickWindow) break;
    from = s;
  }
  const double span = now - from.time;
  return span > 1e-6 ? float((position - from.position) / span) : 0.f;
}

void SnapScrollList::OnSurfaceDragEnded() {
  engine::Ref<SnapScrollList> self(this);
  engine::CarouselScroller* s = dragSurface.Get();
  if (s && s->ElementCount() > 0 && s->snap) {
    // The surface has started its snap to the nearest element; a flick that would land back
    // where the drag began goes one element on instead.
    const int last = s->ElementCount() - 1;
    const float position = s->Position();
    // Clamped because a rounded position can fall outside the list: -0.6 rounds to -1 and becomes
    // 0.
    const int start = std::clamp(int(std::lround(dragStartPosition_)), 0, last);
    const int nearest = std::clamp(int(std::lround(position)), 0, last);
    const float speed = ReleaseSpeed(Now(), position);
    // Steps in only if the snap would return to the start and the finger was still moving away
    // from it. From 2 to 2.4 at speed 2.5 the target is 3; at speed -2.5 the snap back to 2
    // stands. Dragged to 2.6, the nearest is already 3.
    if (nearest == start && std::fabs(speed) >= flickSpeed &&
        (position - dragStartPosition_) * speed > 0) {
      // At either end the clamp gives the start index again, so no scroll is issued and the
      // surface's own snap goes on.
      const int target = std::clamp(start + (speed > 0 ? 1 : -1), 0, last);
      if (target != start) s->ScrollToIndex(target, s->snapDuration);
    }
  }
  samples_.clear();
  if (self) onDragEnded.Invoke();
}

}  // namespace zuvo::pinyin
