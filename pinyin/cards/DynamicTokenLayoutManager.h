#pragma once
// Lines the active rectangle children of its row up in one horizontal line, `tokenSpacing`
// apart, aligned left, centred or right on the row's pivot at y 0, and glides them there. Every
// active child counts, listed or not; the managed list only gives the order the view reads back
// (the order of placement), and entries whose object is gone are skipped when read.
// Glides are tweens on each child's rectangle (out-back 1.2, child i delayed by i x 0.03 s); a
// new layout stops the running ones first. Main thread only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/render/ui/RectTransform.h"

namespace zuvo::pinyin {

class TokenWidget;

class DynamicTokenLayoutManager : public engine::Component {
 public:
  enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };

  float tokenSpacing = 24;
  float animationDuration = 0.2f;
  HorizontalAlignment alignment = HorizontalAlignment::Center;
  engine::Ref<engine::RectTransform> container;
  std::vector<engine::Ref<engine::RectTransform>> managedTokens;
  engine::Ref<engine::RectTransform> placeholder;

  static void Describe(engine::FieldList<DynamicTokenLayoutManager>& f);

  // Appended when `index` is negative or past the end, else inserted; then made a child of the
  // row without keeping its world position.
  void AddToken(engine::RectTransform* token, int index = -1);
  // Out of the list; it stays a child (and in the layout) until someone moves it.
  void RemoveToken(engine::RectTransform* token);
  void UpdateLayout(bool animate);
  std::vector<TokenWidget*> GetTokensInOrder() const;

  // Drag insertion (the assemble view taps only).
  void SetPlaceholder(engine::RectTransform* marker);
  int GetInsertionIndex(engine::Vec3 worldPosition) const;
  void ShowPlaceholderAtIndex(int index);
  void HidePlaceholder();

 protected:
  void Awake() override;

 private:
  engine::RectTransform* Container();
};

}  // namespace zuvo::pinyin
