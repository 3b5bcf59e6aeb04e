#pragma once
// One cell of the word map: a text whose object name carries its state (the character, behind a
// prefix beginning with "<" when it has a pinyin note, then the markers "_focus", "_black",
// "_fake", "_yellow", "_blue", "_red" as they apply; the empty cell is "　").
//
// Children: 0 the colour block (an image with a shine effect), 1 the picture form, 2 the pinyin
// label, and the child "focus" (the not-mastered mark).
//
// CheckMyself("需要染红并闪烁") marks the cell hard, skipped (faded, no block), learned (yellow)
// or studiable (blue); CheckMyself("切到今") fades a cell without a block; for either task the
// current character's cell gets "_red", moves forward, its pinyin up, the focus frame and a pulse
// (without a shine it becomes "_fake"), and on another grade than the current's the grade's
// remembered character gets the remembered frame and a pulse.
//
// Press: the pulse stops, a click, a quick shrink and back. Release: the screen's
// `currentClickedWord` becomes this name and 0.07 s later the controller decides the tap; the
// wait runs on the lasting state object and the decision is dropped (logged) when this screen
// is no longer the controller's.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/input/EventHandlers.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/RectTransform.h"
#include "engine/render/ui/Text.h"
#include "engine/render/ui/UIShiny.h"

namespace zuvo {

class ShowingWordsOnEveryWord : public engine::Component,
                                public engine::PointerDownHandler,
                                public engine::PointerUpHandler {
 public:
  static constexpr engine::Color kBlue = engine::Color::FromBytes(0x60, 0xE4, 0xF1);
  static constexpr engine::Color kYellow = engine::Color::FromBytes(0xF5, 0xCE, 0x69);
  static constexpr engine::Color kInk = engine::Color::FromBytes(0x37, 0x37, 0x37);
  static constexpr float kReleaseDelay = 0.07f;

  engine::Vec3 _originalScale{0, 0, 0};  // the scale before pulsing; zero when not pulsing

  static void Describe(engine::FieldList<ShowingWordsOnEveryWord>& f);

  void CheckMyself(std::u16string_view task);
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  // The colour block when it is showing (child 0 active), else null.
  engine::Image* ColourBlock() const;
  // The block's shine when the block is showing, else null.
  engine::UIShiny* Shine() const;
  engine::Text* Label() const;
  engine::Text* Pinyin() const;
  // Empty again: text and name "　", white, no picture, pinyin at its place, every child off.
  void ClearCell();
  // The children's visibility: each Show sets it, at once or, between BeginChange and
  // EndChange, when the change ends (a screen refresh switches each child once, not off and on).
  void ShowBlock(bool on);
  void ShowPinyin(bool on);
  void ShowMark(bool on);
  void ShowPicture(bool on);
  void BeginChange();
  void EndChange();
  // Stops the pulse (and a press's shrink) and restores the scale the pulse started from.
  void StopPulse();

 private:
  // The cell's parts, looked up once (the cell keeps its children for its life).
  void FindParts() const;
  void AddColor(engine::Color block);
  void AppendOnce(std::u16string_view marker);
  void Pulse();

  mutable bool _partsFound = false;
  mutable engine::Ref<engine::GameObject> _blockObject, _pictureObject, _focusMark;
  mutable engine::Ref<engine::Image> _blockImage, _picture;
  mutable engine::Ref<engine::UIShiny> _blockShine;
  mutable engine::Ref<engine::Text> _label, _pinyin;
  mutable engine::Ref<engine::RectTransform> _pinyinRect;
  bool _tweened = false;  // a pulse or a press's shrink may be running
  // What the colour block, picture, pinyin and mark show (their objects follow at once, or at
  // EndChange while a change is open).
  mutable bool _blockOn = false, _pictureOn = false, _pinyinOn = false, _markOn = false;
  bool _changing = false;
  void Apply();
};

}  // namespace zuvo
