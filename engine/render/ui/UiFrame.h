#pragma once
// One pass over every enabled canvas that records, for each active UI object, where it lies on
// screen, its alpha, clip and raycast state: the drawing and the pointer's hit test both read it.
// Rebuilt by the renderer each frame and by the event system before it routes pointer events
// (objects may have moved or died since the last picture). Pointers into the scene are valid only
// until objects are destroyed: never keep a node past the phase that built it.
//
// Slots: each root canvas, and each nested canvas with overrideSorting, is one slot whose nodes
// are in drawing order. Topmost slot: overlay canvases above all others (higher sortingOrder
// first); the rest by sorting layer, then sortingOrder, then nearer plane; later ones win ties.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class Graphic;
class GameObject;
class RectTransform;

struct UiNode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;
  Graphic* graphic = nullptr;  // the first enabled graphic of the object
  Affine2 toScreen;            // local space to screen pixels (bottom-left origin)
  Rect local;                  // the rectangle in local space
  float alpha = 1;             // product of the canvas groups above
  int16_t clip = -1;           // index into Clips()
  bool raycastable = true;     // no group above stops raycasts
  bool interactable = true;    // no group above forbids interaction
  bool drawGraphic = true;     // false for a mask's hidden graphic
};

struct UiSlot {
  Canvas* canvas = nullptr;
  int layer = 0;
  int order = 0;
  bool overlay = false;
  float distance = 0;
  int firstNode = 0;
  int endNode = 0;
};

// A clip in screen pixels with the bottom-left origin, and the same in target pixels.
struct UiClip {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ClipRect target;
  bool Contains(Vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

struct UiHit {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;  // the slot's canvas
  Vec2 local;                // hit point in the graphic's local space
  Vec3 world;                // hit point in world space
  int sortRank = 0;          // 0 for the topmost slot
  int depth = 0;             // node index: larger is drawn later
};

class UiFrame {
 public:
  // The current engine's frame (one per engine).
  static UiFrame& Shared();

  void Build();
  const std::vector<UiNode>& Nodes() const { return nodes_; }
  const std::vector<UiSlot>& Slots() const { return slots_; }
  const std::vector<UiClip>& Clips() const { return clips_; }
  // Slot indices, topmost first.
  std::vector<int> SlotsTopFirst() const;
  // Graphics under `screen` that take raycasts, topmost first. Appends to `out`.
  void Raycast(Vec2 screen, std::vector<UiHit>& out) const;

 private:
  struct State {
    Affine2 toScreen;
    float alpha = 1;
    int16_t clip = -1;
    bool raycastable = true;
    bool interactable = true;
  };
  void Walk(GameObject* g, const State& parent, const Rect& parentRect, const Canvas* slotCanvas,
            bool isSlotRoot);
  bool StateAbove(GameObject* g, State& state, Rect& rect);
  int16_t AddClip(const UiNode& node, int16_t parentClip);

  std::vector<UiNode> nodes_;
  std::vector<UiSlot> slots_;
  std::vector<UiClip> clips_;
  int screenHeight_ = 0;
};

}  // namespace engine
