#pragma once
// The idiom stories' stand-in list on "03成语场景" (in place of the features screen's story cards):
// a button per story or chapter of the table "SO/成语故事列表". A tap plays the story the way the
// card carousel plays one: the "right" sound, the playing link "成语故事", the page
// made by the scene component (CreateLink("成语故事") on the link canvas) and named after the
// story; its OnFinish uninstalls it, sets the link "成语列表" and shows the list again. The back
// key while a story plays takes the same road without OnFinish.
//
// Logs "[GameIdiomStandInList] 列表[A|B|…]", "播放[A]", "读完[A]" and "返回[A]".
//
// Lifecycle: Start fills the list. The back entry "成语故事" is registered while a story plays
// and removed when it ends or the list goes. The page is held by Ref. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zuvo {

class GameIdiomIdiomMono;

class GameIdiomStandInList : public engine::Component {
 public:
  static constexpr std::u16string_view kPageLink = u"成语故事";
  static constexpr std::u16string_view kListLink = u"成语列表";

  // ---- Set in the scene ----
  // The panel hidden while a story plays.
  engine::Ref<engine::GameObject> listPanel;
  // The row the buttons go in, and the button each copies (its label in its children).
  engine::Ref<engine::GameObject> listParent;
  engine::Ref<engine::GameObject> buttonModel;

  static void Describe(engine::FieldList<GameIdiomStandInList>& f);
  static void Register();

  // Plays `story` over the list (nothing while one plays).
  void Play(const std::u16string& story);
  // The back key's road: the story goes without OnFinish.
  void Back();
  GameIdiomIdiomMono* Page() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Close(bool finished);
  static void Log(const std::u16string& line);

  engine::Ref<GameIdiomIdiomMono> _page;
  std::u16string _playing;
  bool _backRegistered = false;
};

}  // namespace zuvo
