#pragma once
// What the cards of the fold-out menu do (beside FoldoutWideningEffectMono on the same object,
// the fold toggle). Opening the menu brings it in front of its siblings (a player or search box
// made since would cover the strip) and marks the card chosen last ("折叠菜单_选中卡片", or the
// first card when no active card has that name) with `highlightedImg`, 305 below the card's top
// for a three-character name and 430 otherwise. A card turned on closes the menu, is stored and
// marked, becomes the playing link, turns 27B097 and acts by its name: 听成语 / 听古诗 / 上下五千年
// make that listening player, 搜一搜 the search box, 甲骨文 opens the features screen's
// oracle-bone cards, 小剧场 the mascot's drama, any other card the playground. A card turned off
// turns B3EED8 and nothing else: what it made stays until closed or replaced.
//
// The search box ("跨场景的资源/预制体-搜索框") and the players carry the tag "系统迷你播放器", so
// each replaces the other. Its text field looks the entry up on submission and on the end of
// editing, once for both (Return gives both in one frame): the first non-blank character is
// searched. A non-Chinese character or one outside the course gets a dialog and the box stays; a
// course character gets the confirmation whose button starts its lesson in no-trace mode (the
// stored progress stays as it was).
//
// When the screen was entered from the playground ("02游乐场"), the menu opens by itself.
//
// Lifecycle: the created player, box or drama is held as a Ref and closes itself; listeners hold
// this component by Ref. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zuvo {

class FoldoutWideningEffectMono;

class PlaygroundFoldoutMono : public engine::Component {
 public:
  static constexpr std::u16string_view kSearchBoxTemplate = u"跨场景的资源/预制体-搜索框";
  static constexpr std::u16string_view kDramaTemplate = u"跨场景的资源/预制体-小剧场";
  static constexpr std::u16string_view kReplaceTag = u"系统迷你播放器";
  static constexpr std::u16string_view kOnColor = u"27B097";
  static constexpr std::u16string_view kOffColor = u"B3EED8";
  static constexpr float kShortNameY = -305;
  static constexpr float kLongNameY = -430;

  engine::Ref<engine::GameObject> highlightedImg;

  static void Describe(engine::FieldList<PlaygroundFoldoutMono>& f);
  // Registers this component and the widening effect.
  static void Register();

  // The local y of the highlight under a card of that name.
  static float HighlightYFor(std::u16string_view cardName);

  void ShowHighlightedImg();
  void HideHighlightedImg();
  void OnClickButton();
  engine::GameObject* CreateAudioPlayer(std::u16string_view cardName);
  engine::GameObject* CreateSearchBar();
  engine::GameObject* CreateZuvoDrama();
  void TurnOffCurrentToggle();
  void JumpIntoThisWordForViewOrStudy(std::u16string_view word);
  // The search box's lookup of an entry (blank: nothing; otherwise its first non-blank
  // character); the same text twice in one frame is looked up once.
  void LookUp(std::u16string_view entry);

  // What the last card made (a player, the search box or the drama), while it lives.
  engine::GameObject* Created() const { return obj_.Get(); }
  FoldoutWideningEffectMono* Effect() const { return foldoutMono_.Get(); }

 protected:
  void Start() override;

 private:
  engine::Ref<FoldoutWideningEffectMono> foldoutMono_;
  engine::Ref<engine::GameObject> obj_;
  int64_t lookUpFrame_ = -1;
  std::u16string lookUpText_;
};

}  // namespace zuvo
