#pragma once
// The culture-wiki game on the template "05百科": four card sets (children "4-邮票",
// "5-生旦净末丑", "6-屏风", "12-十二生肖"; the number is the set's card count, card k is child k,
// a last child without a picture is the set's caption), the title "标题" (a text with its backing
// as first child) and the wheel (GameCultureWikiOnRudder) under a stand.
//
// The wiki text (HZuvo::GetCultureWikiArray): title, captions joined by "，" (their count picks
// the set), timing "start" or "start-stop" in seconds. A text of fewer parts reads the missing
// ones as empty (logged).
//
// Lifecycle: Awake registers with FlowLineCultureWiki; Start finds the sets, reads the text, runs
// InitGame and brings the title in. Tasks run on this component and tweens are linked to its
// object, so the controller's Uninstall ends them all. The content runs once per component and
// its finish notice counts once. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace zuvo {

class FlowLineCultureWikiMono : public engine::Component {
 public:
  // The sets by name; index 0..3 for 4, 5, 6 and 12 cards.
  static constexpr const char16_t* kSetNames[4] = {u"4-邮票", u"5-生旦净末丑", u"6-屏风",
                                                   u"12-十二生肖"};

  int currentIndex = 0;
  engine::Ref<engine::GameObject> rudder;
  std::vector<std::u16string> cardArray;
  std::vector<engine::Ref<engine::GameObject>> _cardParents;
  engine::Ref<engine::GameObject> R_Title;
  std::vector<std::u16string> _textArray;
  bool _contentShowing_zandor_20260902 = false;
  bool _contentFinished_zandor_20260902 = false;
  // The narration; when unset it is loaded from "音频/古为今用/" + the character as it starts.
  std::shared_ptr<engine::AudioClip> narration;

  FlowLineCultureWikiMono();
  static void Describe(engine::FieldList<FlowLineCultureWikiMono>& f);
  static void Register();

  // The set with n cards, shown (at its content place when asked); null, logged, for any other n.
  engine::GameObject* SetFor(int n, bool forContent);
  // Every set hidden at once, its cards fading to alpha 0 over `fade` seconds, then hidden.
  void HideAllSets(float fade);
  // The preview's wheel steps.
  void TurnClockwise();
  void TurnAntiClockwise();
  void StartHideThenShow();
  void StartContent();
  void StartClosing();
  void CallAgent();
  // The content's one finish notice.
  void ContentFinished();

  // Timing of the narration over `clipLength` seconds for `cards` cards: when the captions
  // start, the gap between them and where they stop.
  struct Timing {
    float start = 0, interval = 0, stop = 0;
  };
  static Timing ReadTiming(std::u16string_view part, float clipLength, int cards);
  // The set's cards (the children still in it).
  static std::vector<engine::GameObject*> Cards(const engine::GameObject* set);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task HideThenShow();
  engine::Task Content();
  engine::Task Narration(engine::GameObject* set);
  void FindParts();
  // The world point of a screen share through the study camera (the main camera without one).
  static engine::Vec3 ScreenShareToWorld(float x, float y);
  static bool HasPicture(const engine::GameObject* g);
  static float Alpha(const engine::GameObject* g);
  static void SetAlpha(engine::GameObject* g, float a);
  // Fades a card's picture; `hideAfter` hides the card when done.
  void FadeTo(engine::GameObject* card, float alpha, float duration, int ease, bool hideAfter);
  engine::GameObject* PreviewCard(int index, int* set, int* card);
};

}  // namespace zuvo
