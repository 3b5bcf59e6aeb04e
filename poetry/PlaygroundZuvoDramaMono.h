#pragma once
// The mascot's drama, on the template "跨场景的资源/预制体-小剧场": a popup behind a shield with a
// menu of episodes ("开场白", "第一轮", "第二轮", "第三轮", "..."); a choice plays the episode's
// voice track (the first item's clip of its script "每轮剧情/<name>", fading in over 1 s) and
// types the episode's lines into the text area, character by character, paced so that the typing
// spans the voice track (the study's stage directions "创建NPC：…" in a script are left out).
// "..." shows a one-button dialog and changes nothing else. The opening
// plays as soon as the popup starts.
//
// The creator (the fold-out menu) instantiates the template and sets `onClickBtnClose`; at Start
// the popup appends its own close, so the close button runs the creator's action, then removes
// the shield and the popup (once more afterwards, also when the creator's action throws).
//
// A choice while an episode is typing stops that typing, removes its lines and then plays the new
// one. A script that is missing, or whose first item has no clip, is logged and nothing changes.
//
// Lifecycle: every object held is an engine::Ref; the typing task is this component's, so it ends
// with the popup, as does the voice (the popup's own audio source). Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace zuvo {

class PlaygroundZuvoDramaMono : public engine::Component {
 public:
  // The menu entries, in order.
  static constexpr std::u16string_view kOpening = u"开场白";
  static constexpr std::u16string_view kMore = u"...";
  static constexpr std::u16string_view kMoreText =
      u"更多精彩剧情正在编辑中，后续版本会持续发布，敬请期待";
  static constexpr int kMaxCharactersPerLine = 16;
  static constexpr float kFadeInSeconds = 1;

  engine::Ref<engine::GameObject> model;          // a menu button with a text child (inactive)
  engine::Ref<engine::GameObject> contentParent;  // the text area, shown when an episode starts
  engine::Ref<engine::GameObject> lineModel;      // one text line, its first child a text
  engine::Ref<engine::GameObject> wordModel;      // one character: a text
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::GameObject> menuParent;     // the menu area
  std::function<void()> onClickBtnClose;          // the creator's close action

  static void Describe(engine::FieldList<PlaygroundZuvoDramaMono>& f);
  // Registers the component and its bound method OnClickButton.
  static void Register();

  // The script played for a menu entry ("开场白" -> "!开场白", "第一轮" -> "!默认轮",
  // "第二轮" -> "第1轮", "第三轮" -> "第2轮"); empty for "..." and anything else.
  static std::u16string ScriptNameOf(std::u16string_view entry);
  // The menu entries, in order.
  static const std::vector<std::u16string>& Entries();

  // Plays the episode named by the button's object name (see ScriptNameOf).
  void OnClickButton(engine::Button* button);
  // Types `lines` (the typing task; one runs at a time).
  engine::Task OpenRound(std::vector<std::u16string> lines);
  // Removes the shield (when there is one) and the popup.
  void DestroyShieldAndSelf_zandor_20260815();

  // The menu's button copies (in entry order), the shield, the typed line copies (in typing
  // order) and whether a typing task runs.
  const std::vector<engine::Ref<engine::GameObject>>& MenuButtons() const { return menu_; }
  engine::GameObject* Shield() const { return shield_.Get(); }
  const std::vector<engine::Ref<engine::GameObject>>& Lines() const { return lines_; }
  bool IsTyping() const { return typing_.IsRunning(); }
  // The entry of the episode shown last (empty before any).
  const std::u16string& CurrentEntry() const { return currentEntry_; }

 protected:
  void Start() override;

 private:
  engine::AudioSource* Audio();
  void ClearLines();
  void OnClose();

  std::vector<std::u16string> storeRounds_;
  std::vector<engine::Ref<engine::GameObject>> menu_;
  std::vector<engine::Ref<engine::GameObject>> lines_;
  engine::Ref<engine::GameObject> shield_;
  engine::Ref<engine::AudioSource> audio_;
  engine::TaskHandle typing_;
  engine::Tween fade_;
  std::u16string currentEntry_;
  bool setUp_ = false;
};

}  // namespace zuvo
