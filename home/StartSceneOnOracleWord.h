#pragma once
// One oracle-bone glyph on the classical home's road. Its object is named after the modern
// character, "_enable" appended for a glyph the child can start and stop; such a glyph gets
// "_clickable" on its first visibility. The glyph comes alive the first time it is seen: the page
// creates its animation (template character + "2") under it, its sprites are tinted white at 0.3
// and it plays. From then on a clickable glyph plays while visible and pauses when it leaves the
// screen or the mini player is tapped ("OnClickMiniPlayer"); a plain glyph keeps playing.
// Pressing a glyph shows its modern character on the sibling "今字"; releasing fades it out.
//
// Visibility arrives through OnBecameVisible / OnBecameInvisible, from the engine's renderer pass
// and from the page's own check against the road's viewport, so the same state may come more than
// once (repeats are ignored). No per-frame work. The bus drops the glyph's
// listener when the glyph is destroyed (a listener on an engine object lives as long as it).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Object.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/RendererVisibility.h"
#include "engine/render/input/EventHandlers.h"

namespace zuvo {

class StartSceneOnOracleWord : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerUpHandler,
                               public engine::VisibilityHandler {
 public:
  static constexpr std::u16string_view kEnable = u"_enable";
  static constexpr std::u16string_view kClickable = u"_clickable";
  static constexpr std::u16string_view kModernText = u"今字";

  // Further decorations that pause and play with this glyph.
  std::vector<engine::Ref<engine::GameObject>> extraAnimators;

  static void Describe(engine::FieldList<StartSceneOnOracleWord>& f);
  static void Register();

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // The mini player was tapped: a clickable glyph pauses.
  void Pause();

  // The modern character: the name up to its first "_".
  std::u16string ModernCharacter() const;
  bool IsClickable() const;
  bool IsInCamera() const { return _isInCamera; }
  bool HasBeenInCamera() const { return _hasBeenInCamera; }
  // True while the glyph's animation runs.
  bool IsPlaying() const;

 protected:
  void Awake() override;

 private:
  void Toggle();
  void PauseAll();
  void PlayAll();
  void ShowIcon(bool playing);

  engine::Ref<engine::Animator> _animator;
  bool _isInCamera = false;
  bool _hasBeenInCamera = false;
  bool _listening = false;
};

}  // namespace zuvo
