/*
 * Lays out the whole row from one float, position_, which every input ends up changing. A drag
 * writes it directly; ScrollTo, stepping and a released drag set up a motion that LateUpdate
 * advances; SetPosition and motions of zero duration write it and place the row at once. Starting
 * a drag stops the motion and starting a motion ends the drag, so the two never write position_
 * together. While looping, position_ may run outside the range of indexes during a drag or motion
 * and is wrapped when the motion ends. After each placement ReportSelection compares the nearest
 * element with the last one reported.
 */
#include "engine/render/ui/CarouselScroller.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/input/PointerEventData.h"

namespace engine {

namespace {
float EaseOutCubic(float t) {
  float u = 1 - t;
  return 1 - u * u * u;
}
// `v` into [-half, half) of a period 2 * half.
float Centred(float v, float period) {
  // fmod keeps the sign of its first argument, hence the correction below. With period 5, v = 4
  // gives 6.5, then 1.5, then -1; v = -4 gives -1.5, then 3.5, then 1.
  float r = std::fmod(v + period * 0.5f, period);
  if (r < 0) r += period;
  return r - period * 0.5f;
}
}  // namespace

void CarouselScroller::Describe(FieldList<CarouselScroller>& f) {
  f.Field("content", &CarouselScroller::content);
  f.Field("elementWidth", &CarouselScroller::elementWidth);
  f.Field("spacing", &CarouselScroller::spacing);
  f.Field("loop", &CarouselScroller::loop);
  f.Field("snap", &CarouselScroller::snap);
  f.Field("snapDuration", &CarouselScroller::snapDuration);
  f.Field("startElement", &CarouselScroller::startElement);
  f.Field("elementGroups", &CarouselScroller::elementGroups);
  f.Field("fadeDistance", &CarouselScroller::fadeDistance);
  f.Field("minAlpha", &CarouselScroller::minAlpha);
  f.Field("minScale", &CarouselScroller::minScale);
  f.Field("onSelectionChanged", &CarouselScroller::onSelectionChanged);
  f.Field("onDragBegan", &CarouselScroller::onDragBegan);
  f.Field("onDragEnded", &CarouselScroller::onDragEnded);
}

// ---- elements ----

GameObject* CarouselScroller::ContentObject() const {
  if (RectTransform* c = content.Get()) return c->gameObject();
  return gameObject();
}

// Children without a RectTransform are skipped, so an element's index can differ from its sibling
// index. The position is brought back into range because the row may have become shorter.
void CarouselScroller::RebuildElementList() {
  elements_.clear();
  for (auto& child : ContentObject()->Children()) {
    if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) elements_.emplace_back(rt);
  }
  position_ = loop ? Wrap(position_) : Clamp(position_);
}

// Walks the children with the same filter as RebuildElementList and compares them in order, so a
// reordering counts as a change too. The two filters must stay alike, or the list would be rebuilt
// on every call.
bool CarouselScroller::ElementsChanged() const {
  size_t k = 0;
  for (auto& child : ContentObject()->Children()) {
    if (!child->ActiveSelf() || child->IsDestroyPending()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    if (k >= elements_.size() || elements_[k].Get() != rt) return true;
    ++k;
  }
  return k != elements_.size();
}

void CarouselScroller::EnsureElements() {
  if (ElementsChanged()) RebuildElementList();
  // placed_ stays false while the row is empty, so the start element still applies when the first
  // children arrive later.
  if (placed_ || elements_.empty()) return;
  placed_ = true;
  if (int start = IndexOf(startElement.Get()); start >= 0) position_ = float(start);
  // Recorded without invoking the event, so ReportSelection finds no difference until another
  // element comes nearest.
  reported_ = SelectedIndex();
}

int CarouselScroller::IndexOf(const RectTransform* element) const {
  if (!element) return -1;
  for (size_t i = 0; i < elements_.size(); ++i)
    if (elements_[i].Get() == element) return int(i);
  return -1;
}

RectTransform* CarouselScroller::ElementAt(int index) const {
  if (index < 0 || index >= int(elements_.size())) return nullptr;
  return elements_[index].Get();
}

// ---- selection and position ----

float CarouselScroller::Wrap(float position) const {
  int n = ElementCount();
  if (n == 0) return 0;
  float r = std::fmod(position, float(n));
  // A negative remainder is moved up by one round: with five elements, -1 becomes 4.
  return r < 0 ? r + float(n) : r;
}

float CarouselScroller::Clamp(float position) const {
  int n = ElementCount();
  return n == 0 ? 0 : std::clamp(position, 0.f, float(n - 1));
}

int CarouselScroller::SelectedIndex() const {
  int n = ElementCount();
  if (n == 0) return -1;
  long i = std::lround(position_);
  if (!loop) return int(std::clamp(i, 0L, long(n - 1)));
  // position_ can lie outside the row while looping, so the remainder is made non-negative: of
  // five elements, 4.6 rounds to 5 and selects 0, and -1 selects 4.
  return int(((i % n) + n) % n);
}

void CarouselScroller::SetPosition(float position) {
  EnsureElements();
  StopMotion();
  dragging_ = false;
  position_ = loop ? Wrap(position) : Clamp(position);
  Place();
  ReportSelection();
}

// ---- motion ----

void CarouselScroller::ScrollTo(RectTransform* element, float duration,
                                std::function<void()> done) {
  EnsureElements();
  int index = IndexOf(element);
  if (index < 0) {
    Log::Warning("[CarouselScroller] " + ToUtf8(gameObject()->Name()) +
                 ": scroll to an element it does not hold");
    return;
  }
  ScrollToIndex(index, duration, std::move(done));
}

void CarouselScroller::ScrollToIndex(int index, float duration, std::function<void()> done) {
  EnsureElements();
  int n = ElementCount();
  // This also catches an empty row, where n is 0. The completion is dropped uncalled.
  if (index < 0 || index >= n) {
    Log::Warning("[CarouselScroller] " + ToUtf8(gameObject()->Name()) + ": no element " +
                 std::to_string(index) + " of " + std::to_string(n));
    return;
  }
  // Looping, the shorter way round from where the row is now.
  float target =
      loop ? position_ + Centred(float(index) - Wrap(position_), float(n)) : float(index);
  // A looping target may lie beyond the row: from position 4 of five elements to index 0,
  // Centred(-4, 5) is 1 and the target 5, so the row moves one step on instead of four back. The
  // end of the motion wraps 5 to 0.
  StartMotion(target, duration, std::move(done));
}

void CarouselScroller::Next() {
  StepBy(1);
}
void CarouselScroller::Previous() {
  StepBy(-1);
}

void CarouselScroller::StepBy(int direction) {
  EnsureElements();
  int n = ElementCount();
  if (n == 0) return;
  // During a motion the step counts from the unwrapped target, so two quick taps from 4 head for 5
  // and then 6.
  float from = animating_ ? target_ : std::round(position_);
  float target = from + float(direction);
  if (!loop) target = Clamp(target);
  // At an end of an unlooped row the clamped target equals the position, and no motion starts.
  if (target == position_ && !animating_) return;
  StartMotion(target, snapDuration, {});
}

void CarouselScroller::StartMotion(float target, float duration, std::function<void()> done) {
  // Drops the previous motion's completion before the new one is stored; `done` is this call's own
  // copy and is unaffected.
  StopMotion();
  dragging_ = false;
  if (duration <= 0) {
    position_ = loop ? Wrap(target) : Clamp(target);
    // Placed before reporting, so that listeners and the completion find the elements where they
    // belong.
    Place();
    if (!ReportSelection()) return;
    if (done) done();
    return;
  }
  animating_ = true;
  from_ = position_;
  target_ = target;
  elapsed_ = 0;
  duration_ = duration;
  done_ = std::move(done);
}

void CarouselScroller::StopMotion() {
  animating_ = false;
  done_ = nullptr;
}

void CarouselScroller::OnDisable() {
  // Where it was heading, without the completion: a carousel shown again is never left between
  // two elements.
  if (animating_) position_ = loop ? Wrap(target_) : Clamp(target_);
  // Must come after the target has been used above, since it clears animating_.
  StopMotion();
  dragging_ = false;
}

// ---- drag ----

bool CarouselScroller::LocalX(const PointerEventData& e, bool atPress, float& x) const {
  // Measured in the content's space: Place moves the elements but not the content, so the drag
  // does not shift its own frame of reference.
  GameObject* c = ContentObject();
  auto* rt = c->GetComponent<RectTransform>();
  if (!rt) return false;
  Vec2 local;
  if (!rt->ScreenPointToLocal(atPress ? e.pressPosition : e.position, local)) return false;
  x = local.x;
  return true;
}

void CarouselScroller::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled()) return;
  EnsureElements();
  float x;
  if (!LocalX(e, true, x)) return;
  StopMotion();
  dragging_ = true;
  dragStartPosition_ = position_;
  // From the press, not from where the drag threshold was passed: the row stays under the finger.
  pointerStartX_ = x;
  onDragBegan.Invoke();
}

void CarouselScroller::OnDrag(PointerEventData& e) {
  if (!dragging_ || !IsActiveAndEnabled()) return;
  float x;
  if (!LocalX(e, false, x)) return;
  // Dragging right lowers the position: with a pitch of 440, moving 220 to the right from position
  // 2 gives 1.5. Each event computes it afresh from the drag's start, so the resistance at the
  // ends below does not build up from event to event.
  float p = dragStartPosition_ - (x - pointerStartX_) / Pitch();
  if (!loop) {
    float last = float(std::max(0, ElementCount() - 1));
    // A raw position of -0.6 becomes -0.2.
    if (p < 0) p /= 3;
    if (p > last) p = last + (p - last) / 3;
  }
  position_ = p;
}

void CarouselScroller::OnEndDrag(PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  if (ElementCount() > 0) {
    // With snap off, only an unlooped row pulled past an end is moved, back to that end. A looping
    // position is rounded unwrapped, so 4.7 of five eases on to 5, not back to 0.
    if (snap)
      StartMotion(std::round(loop ? position_ : Clamp(position_)), snapDuration, {});
    else if (!loop && position_ != Clamp(position_))
      StartMotion(Clamp(position_), snapDuration, {});
  }
  onDragEnded.Invoke();
}

// ---- the frame ----

void CarouselScroller::Place() {
  int n = ElementCount();
  float pitch = Pitch();
  for (int i = 0; i < n; ++i) {
    RectTransform* rt = elements_[i].Get();
    if (!rt) continue;
    float d = float(i) - position_;
    // Looping, each element takes the copy nearest the centre: at position 0 of five, element 4
    // has d = 4, which becomes -1, one pitch to the left.
    if (loop) d = Centred(d, float(n));
    Vec2 p = rt->AnchoredPosition();
    // Only shifts above a thousandth are written, so a resting row leaves its rectangles alone; y
    // is kept.
    if (std::fabs(p.x - d * pitch) > 1e-3f) rt->SetAnchoredPosition({d * pitch, p.y});
    if (minAlpha >= 1 && minScale >= 1) continue;
    // k is 0 at the centre and 1 from fadeDistance on: at distance 1 with fadeDistance 2 it is
    // 0.5, so minAlpha 0.4 gives alpha 0.7. With fadeDistance 0 everything off the centre gets the
    // minimum.
    float k = fadeDistance > 0 ? Clamp01(std::fabs(d) / fadeDistance) : (d != 0 ? 1.f : 0.f);
    if (minAlpha < 1) {
      CanvasGroup* g = i < int(elementGroups.size()) ? elementGroups[i].Get() : nullptr;
      if (!g) g = rt->GetComponent<CanvasGroup>();
      if (g) g->SetAlpha(Lerp(1, minAlpha, k));
    }
    if (minScale < 1) {
      float s = Lerp(1, minScale, k);
      Vec3 now = rt->gameObject()->LocalScale();
      rt->gameObject()->SetLocalScale({s, s, now.z});
    }
  }
}

bool CarouselScroller::ReportSelection() {
  int selected = SelectedIndex();
  if (selected == reported_ || selected < 0) return true;
  // Stored before the event, so a listener that moves the carousel and comes back in here does not
  // report the same index again.
  reported_ = selected;
  Ref<CarouselScroller> self(this);
  onSelectionChanged.Invoke(selected);
  // A destroy asked for by a listener (at once, inside this hook, it waits for the hook to end).
  if (!self || IsDestroyPending()) return false;
  // A pending destroy on an ancestor takes the carousel with it, so the parents are checked too.
  for (GameObject* g = gameObject(); g; g = g->Parent())
    if (g->IsDestroyPending()) return false;
  return true;
}

void CarouselScroller::LateUpdate() {
  EnsureElements();
  if (elements_.empty()) return;
  if (animating_) {
    elapsed_ += Engine::Current().Time().UnscaledDeltaTime();
    float t = duration_ > 0 ? Clamp01(elapsed_ / duration_) : 1;
    position_ = from_ + (target_ - from_) * EaseOutCubic(t);
    if (t >= 1) {
      position_ = loop ? Wrap(target_) : Clamp(target_);
      animating_ = false;
      // Moved out and cleared before any listener runs, because a listener or the completion may
      // start a new motion that fills done_ and animating_ again.
      auto done = std::move(done_);
      done_ = nullptr;
      Place();
      if (!ReportSelection()) return;
      if (done) done();
      return;
    }
  }
  Place();
  ReportSelection();
}

}  // namespace engine
