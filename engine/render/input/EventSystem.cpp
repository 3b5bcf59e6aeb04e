/*
 * Turns one frame's input events into handler calls on objects. Process takes pointer and scroll
 * events in order, refreshes the hit and drives a record per pointer through press, move and
 * release, then sends the world mouse messages and finally the keys. What outlives a frame is the
 * pointer records, the selection and the two world mouse targets, which hold objects as Refs
 * because a handler may destroy them.
 */
#include "engine/render/input/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/input/HitShape2D.h"
#include "engine/render/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiFrame.h"

namespace engine {

namespace {
constexpr double kMultiClickSeconds = 0.3;

// Climbs from `a` and, at each step, scans the whole chain above `b`, so the first match is the
// deepest shared object; an object counts as its own ancestor. Returns null when either is null or
// the two lie in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->Parent())
    for (GameObject* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}

// Without a main camera it returns false and leaves `world` untouched, so callers must check the
// result before they read the point.
bool WorldPoint(Vec2 screen, Vec2& world) {
  Camera* cam = Camera::Main();
  if (!cam) return false;
  Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
  world = {w.x, w.y};
  return true;
}
}  // namespace

void ReportHandlerException(const Component& c, const char* what) {
  Log::Exception(std::string("[EventSystem] ") + c.TypeName() + " handler threw: " + what,
                 c.TypeName() + " input handler");
}

EventSystem& EventSystem::Shared() {
  return Engine::Current().Local<EventSystem>();
}

// The objects forgotten here get no exit, deselect or pointer-up call.
void EventSystem::Reset() {
  pointers_.clear();
  selected_.Reset();
  mouseOver_.Reset();
  mouseDown_.Reset();
}

PointerEventData* EventSystem::Pointer(int id) {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second;
}

// Builds the UI frame only when uiBuilt_ is false, so repeated hit tests for one event share a
// build. Process clears the flag before each event it handles and once after the last.
bool EventSystem::BuildFrame() {
  if (!uiBuilt_) {
    UiFrame::Shared().Build();
    uiBuilt_ = true;
  }
  return true;
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
  BuildFrame();
  // Kept between calls to reuse its storage, hence the clear before use.
  thread_local std::vector<UiHit> hits;
  hits.clear();
  UiFrame::Shared().Raycast(screen, hits);
  for (const UiHit& h : hits) {
    RaycastResult r;
    r.object.Reset(h.object);
    r.worldPosition = h.world;
    r.screenPosition = screen;
    r.canvas.Reset(h.canvas);
    r.sortRank = h.sortRank;
    out.push_back(r);
  }
  Vec2 world;
  if (!WorldPoint(screen, world)) return;
  // World hits share one rank just past the last UI hit: if that one has rank 7 they get 8, and
  // with no UI hit they get 0.
  int rank = hits.empty() ? 0 : hits.back().sortRank + 1;
  for (GameObject* g : HitShape2D::PickAll(world)) {
    RaycastResult r;
    r.object.Reset(g);
    r.worldPosition = {world.x, world.y, g->Position().z};
    r.screenPosition = screen;
    r.sortRank = rank;
    r.world = true;
    out.push_back(r);
  }
}

void EventSystem::UpdateHit(PointerEventData& data) {
  thread_local std::vector<RaycastResult> results;
  results.clear();
  RaycastAll(data.position, results);
  data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
  // Needed when nothing was hit, since the empty result does not carry the pointer's position.
  data.pointerCurrentRaycast.screenPosition = data.position;
}

// Answers from the pointer's latest hit test without making a new one. A world object counts as no
// hit, and an id with no record gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return false;
  const RaycastResult& r = it->second.pointerCurrentRaycast;
  return r.object && !r.world;
}

// Sends exits from the old object upwards to just below the common ancestor, then enters from the
// new object upwards. If A holds B and C, moving from B to C exits B and enters C while A hears
// nothing, and `hovered` goes from B, A to A, C.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* enter) {
  // Handlers may destroy what they are told about: the chains are taken as Refs first.
  Ref<GameObject> newEnter(enter);
  GameObject* old = data.pointerEnter.Get();
  // Also taken when the old object has been destroyed: its surviving ancestors still in `hovered`
  // get an exit. With `old` null there is no common root, so the whole chain of the new object is
  // entered afresh.
  if (!newEnter || !old) {
    // A copy is walked because handlers receive `data` and can change its list.
    auto hovered = data.hovered;
    for (auto& h : hovered)
      Execute<PointerExitHandler>(h.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(data); });
    data.hovered.clear();
    data.pointerEnter.Reset();
    if (!newEnter) return;
    old = nullptr;
  }
  if (old == newEnter.Get()) return;
  GameObject* root = CommonRoot(old, newEnter.Get());
  std::vector<Ref<GameObject>> leaving, entering;
  for (GameObject* t = old; t && t != root; t = t->Parent()) leaving.emplace_back(t);
  for (GameObject* t = newEnter.Get(); t && t != root; t = t->Parent()) entering.emplace_back(t);
  for (auto& t : leaving) {
    Execute<PointerExitHandler>(t.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(data); });
    std::erase_if(data.hovered, [&t](const Ref<GameObject>& r) { return r == t; });
  }
  data.pointerEnter = newEnter;
  for (auto& t : entering) {
    if (!t) continue;
    Execute<PointerEnterHandler>(t.Get(), [&](PointerEnterHandler& x) { x.OnPointerEnter(data); });
    data.hovered.push_back(t);
  }
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selected_.Get() == object) return;
  PointerEventData data;
  GameObject* old = selected_.Get();
  // Set before the deselect handler runs, so that a handler that selects something else has the
  // last word; the check below then skips the select call for `object`.
  selected_.Reset(object);
  if (old) Execute<DeselectHandler>(old, [&](DeselectHandler& h) { h.OnDeselect(data); });
  if (object && selected_.Get() == object)
    Execute<SelectHandler>(object, [&](SelectHandler& h) { h.OnSelect(data); });
}

void EventSystem::PointerDown(PointerEventData& data, double now) {
  UpdateHit(data);
  // Held as a Ref and read again after every handler: a handler may destroy it.
  Ref<GameObject> overRef = data.pointerCurrentRaycast.object;
  HandleEnterExit(data, overRef.Get());
  GameObject* over = overRef.Get();
  data.pressed = true;
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  // Set before the handlers run, so that one of them may turn it off for this press; the next move
  // then starts the drag at any distance.
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  data.used = false;
  // A press elsewhere deselects, unless it lands on the selected object's own handler.
  if (GetEventHandler<SelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
  over = overRef.Get();
  Ref<GameObject> pressedRef(ExecuteHierarchy<PointerDownHandler>(
      over, [&](PointerDownHandler& h) { h.OnPointerDown(data); }));
  over = overRef.Get();
  GameObject* pressed = pressedRef.IsSet() ? pressedRef.Get() : nullptr;
  if (!pressedRef.IsSet()) pressed = GetEventHandler<PointerClickHandler>(over);
  // Each gap is measured from the press before. Presses on one object at 1.0, 1.2 and 1.6 seconds
  // give counts of 1, 2 and 1, because the last gap of 0.4 is too long. A press on another object,
  // or on none, starts again at 1.
  if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;
  data.pointerPress.Reset(pressed);
  data.rawPointerPress.Reset(over);
  // Outlives the release, which clears pointerPress, so that the next press has something to
  // compare with.
  data.lastPress.Reset(pressed);
  GameObject* drag = GetEventHandler<DragHandler>(over);
  data.pointerDrag.Reset(drag);
  if (drag)
    Execute<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMoved(PointerEventData& data) {
  UpdateHit(data);
  // A touch that is not down hovers nothing.
  GameObject* over = data.pointerCurrentRaycast.object.Get();
  if (!data.touch || data.pressed) HandleEnterExit(data, over);
  if (!data.pressed) return;
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    float moved = Vec2::Distance(data.pressPosition, data.position);
    // The distance runs from the press, so slow movement adds up over the frames. With the default
    // threshold of 10 and a press at (100, 100), a move to (106, 107) is 9.2 pixels and starts
    // nothing; (106, 108) is exactly 10 and starts the drag.
    if (!data.useDragThreshold || moved >= pixelDragThreshold) {
      Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // Happens once per drag because it clears pointerPress; the release then finds no press owner
  // and sends neither pointer-up nor click. A press owner that is itself the drag target keeps its
  // press and can still be clicked.
  if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
    Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  // Read again, because the begin or pointer-up handler may have destroyed the target or changed
  // the record.
  if ((drag = data.pointerDrag.Get()))
    Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(data); });
}

// Calls go out as pointer-up, click, drop, end drag and then hover. The press fields are cleared
// between drop and end drag, so an end-drag handler finds `pressed` false but `dragging` still
// true.
void EventSystem::PointerUp(PointerEventData& data) {
  UpdateHit(data);
  // Held as a Ref and read again after every handler: the up handler may destroy it.
  Ref<GameObject> over = data.pointerCurrentRaycast.object;
  GameObject* press = data.pointerPress.Get();
  if (press) Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = GetEventHandler<PointerClickHandler>(over.Get());
  press = data.pointerPress.Get();
  // The lookup climbs from the hit, so a release over a child of the pressed button still counts
  // as a click on the button.
  if (press && press == clickHandler && data.eligibleForClick)
    Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.pointerDrag && data.dragging)
    ExecuteHierarchy<DropHandler>(over.Get(), [&](DropHandler& h) { h.OnDrop(data); });
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  data.pressed = false;
  if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
    Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
  data.dragging = false;
  data.pointerDrag.Reset();
  // A lifted finger is over nothing any more; the mouse still hovers.
  HandleEnterExit(data, data.touch ? nullptr : data.pointerCurrentRaycast.object.Get());
}

void EventSystem::WorldMessages(Engine& engine) {
  Vec2 world;
  Ref<GameObject> over;  // a message may destroy it
  if (WorldPoint(Input::MousePosition(), world)) {
    auto picked = HitShape2D::PickAll(world);
    if (!picked.empty()) over.Reset(picked.front());
  }
  // Going through Execute gives these messages the same active checks and exception logging as the
  // UI events.
  auto send = [](GameObject* g, void (MouseHandler::*fn)()) {
    Execute<MouseHandler>(g, [fn](MouseHandler& h) { (h.*fn)(); });
  };
  const auto& events = Input::FrameEvents();
  // The frame's events fold into two flags. A tap that starts and ends within one frame thus still
  // sends down, drag and up, although the button already reads as released.
  bool down = false, up = false;
  for (const auto& e : events) {
    if (e.pointerId != 0) continue;
    if (e.kind == InputEventKind::PointerDown) down = true;
    if (e.kind == InputEventKind::PointerUp) up = true;
  }
  // A finger hovers only while it is down; the mouse always.
  auto primary = pointers_.find(0);
  // Without a record for pointer 0 the pointer counts as a mouse and hovers.
  bool touch = primary != pointers_.end() && primary->second.touch;
  bool hovering = !touch || Input::GetMouseButton(0) || down;
  GameObject* hover = hovering ? over.Get() : nullptr;
  if (mouseOver_.Get() != hover) {
    if (GameObject* old = mouseOver_.Get()) send(old, &MouseHandler::OnMouseExit);
    mouseOver_.Reset(hover);
    if (hover) send(hover, &MouseHandler::OnMouseEnter);
  }
  if (GameObject* g = mouseOver_.Get()) send(g, &MouseHandler::OnMouseOver);
  if (down && over) {
    mouseDown_ = over;
    send(over.Get(), &MouseHandler::OnMouseDown);
  }
  if (GameObject* g = mouseDown_.Get(); g && (Input::GetMouseButton(0) || up))
    send(g, &MouseHandler::OnMouseDrag);
  if (up) {
    if (GameObject* g = mouseDown_.Get()) {
      send(g, &MouseHandler::OnMouseUp);
      // OnMouseUp may have destroyed the object, so the Ref is asked again before the raw pointer
      // `g` is used.
      if (mouseDown_ && over && g == over.Get()) send(g, &MouseHandler::OnMouseUpAsButton);
    }
    mouseDown_.Reset();
  }
}

void EventSystem::Keys(const std::vector<InputEvent>& events) {
  PointerEventData data;
  for (const auto& e : events) {
    if (e.kind != InputEventKind::KeyDown || e.text == u"repeat") continue;
    // Read for each key: a handler may move the selection, and the next key of the same frame then
    // goes to the new object.
    GameObject* sel = selected_.Get();
    if (!sel) continue;
    if (e.key == Key::Return)
      Execute<SubmitHandler>(sel, [&](SubmitHandler& h) { h.OnSubmit(data); });
    else if (e.key == Key::Escape)
      Execute<CancelHandler>(sel, [&](CancelHandler& h) { h.OnCancel(data); });
  }
  // Runs once per frame after the keys, even when there were no events, and goes to whatever they
  // left selected.
  if (GameObject* sel = selected_.Get())
    Execute<UpdateSelectedHandler>(sel,
                                   [&](UpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
}

void EventSystem::Process(const std::vector<InputEvent>& events, Engine& engine) {
  DispatchScope scope(engine.World());
  double now = engine.Time().UnscaledTimeSeconds();
  for (size_t i = 0; i < events.size(); ++i) {
    const InputEvent& e = events[i];
    if (e.kind != InputEventKind::PointerDown && e.kind != InputEventKind::PointerMove &&
        e.kind != InputEventKind::PointerUp && e.kind != InputEventKind::Scroll)
      continue;
    // Moves in a row of one pointer count as one: the drag sees their sum.
    if (e.kind == InputEventKind::PointerMove && i + 1 < events.size() &&
        events[i + 1].kind == InputEventKind::PointerMove && events[i + 1].pointerId == e.pointerId)
      continue;
    // Handlers may have moved, hidden or destroyed things: look again for every event.
    uiBuilt_ = false;
    PointerEventData& data = pointers_[e.pointerId];
    data.pointerId = e.pointerId;
    data.touch = e.touch;
    if (e.kind == InputEventKind::Scroll) {
      data.scrollDelta = e.scroll;
      // The hit test uses the position already in the record, from the pointer's last press, move
      // or release.
      UpdateHit(data);
      ExecuteHierarchy<ScrollHandler>(data.pointerCurrentRaycast.object.Get(),
                                      [&](ScrollHandler& h) { h.OnScroll(data); });
      data.scrollDelta = {};
      continue;
    }
    // Skipped moves leave data.position alone, so this delta covers them too: from x = 10, moves
    // to 12 and 15 arrive as one delta of 5.
    data.delta = e.position - data.position;
    data.position = e.position;
    switch (e.kind) {
      case InputEventKind::PointerDown:
        if (data.pressed) PointerUp(data);  // a lost release: finish the old press first
        PointerDown(data, now);
        break;
      case InputEventKind::PointerMove:
        PointerMoved(data);
        break;
      case InputEventKind::PointerUp:
        // A release that comes with movement is first handled as a move, so the drag reaches the
        // release point, or even begins there, before it ends.
        if (data.IsPointerMoving() && data.pressed) PointerMoved(data);
        // A release with no press on record is dropped.
        if (data.pressed) PointerUp(data);
        break;
      default:
        break;
    }
  }
  uiBuilt_ = false;
  WorldMessages(engine);
  // Keys come last, so a Return in the same frame as a press goes to the object selected after
  // that press.
  Keys(events);
}

}  // namespace engine
