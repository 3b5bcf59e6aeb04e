#pragma once
// The workbenches' hand: a tap selects the piece under the pointer (the topmost object with a
// sprite, a sprite renderer or an image with a sprite, under one of the hand's roots); a tap on
// the selection or inside it again selects its parent (never a root itself); a drag moves the
// selection when the press lands inside it, else the piece under the pointer, by the pointer's
// path in the world. Copy (复制选中) makes a copy of the selection beside it under the same parent,
// named with " (1)", and selects it; delete (删除选中) removes the selection at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace zuvo::tools {

class WorkbenchHand : public engine::Component {
 public:
  void AddRoot(engine::GameObject* root);
  engine::GameObject* Selected() const { return selected_.Get(); }
  void Select(engine::GameObject* piece);
  // The topmost piece under a world point, or null.
  engine::GameObject* PieceAt(engine::Vec2 world) const;
  // Tap and drag at world points (the frame step calls them from the pointer).
  void Tap(engine::Vec2 world);
  void BeginDrag(engine::Vec2 world);
  void DragTo(engine::Vec2 world);
  void EndDrag();
  engine::GameObject* CopySelected();
  void DeleteSelected();

  void Update() override;

  // The world box of an object's own picture (a sprite renderer with a sprite, or an image with
  // a sprite); false when it shows none.
  static bool PictureBox(const engine::GameObject* g, engine::Rect& box);

 private:
  bool IsRoot(const engine::GameObject* g) const;

  std::vector<engine::Ref<engine::GameObject>> roots_;
  engine::Ref<engine::GameObject> selected_;
  engine::Ref<engine::GameObject> dragging_;
  engine::Vec2 dragLast_;
  engine::Vec2 pressAt_;
  bool pressed_ = false;
  bool moved_ = false;
  bool pressOnSelection_ = false;
};

}  // namespace zuvo::tools
