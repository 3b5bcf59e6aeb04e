#pragma once
// What the event system knows of one pointer, handed to every pointer handler. Objects are held
// as weak references: a handler may destroy what it was told about.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;

struct RaycastResult {
  Ref<GameObject> object;
  Vec3 worldPosition;
  Vec2 screenPosition;
  Ref<Canvas> canvas;  // unset for a world object
  int sortRank = 0;    // 0 is the topmost
  bool world = false;  // found by a world hit shape rather than a UI graphic
};

class PointerEventData {
 public:
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  Vec2 scrollDelta;
  bool touch = true;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  Ref<GameObject> pointerEnter;     // innermost object the pointer is over
  Ref<GameObject> pointerPress;     // the press owner: gets up and click
  Ref<GameObject> rawPointerPress;  // what was under the pointer at the press
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;  // gets begin drag, drag, end drag
  std::vector<Ref<GameObject>> hovered;

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  bool pressed = false;
  int clickCount = 0;
  double clickTime = -1e9;

  bool used = false;
  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
