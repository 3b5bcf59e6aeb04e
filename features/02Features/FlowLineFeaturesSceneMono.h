#pragma once
// The features screen "02特色功能": a thin host that shows one page, the template in
// `featurePrefabs` named after the current playing link, and owns the screen's back action.
//
// Entry (Awake), in order: the camera is scaled to the screen; the component becomes the
// controller's `myMono`; `btnBack` is bound to the back action; the facade's entry step turns a
// pending library hand-over into the link "预制体-字库字表"; the template named after the link (a
// template is named by its file name, the last part of its path) is created under `canvas` and
// kept as `currentGame`, logging "[Features] 页面：" + link, or, when there is none (an empty
// link, a link without a template), "[Features] 没有页面模板：" + link and an empty screen; the
// back action is registered under "特色功能场景".
//
// Back action by the playing link: "成语故事" uninstalls the reader on `idiomPlayingPage` (when
// it is still there), sets "成语列表", shows `currentGame` again and, a frame later, releases
// what the caches no longer hold for anyone; "预制体-分级阅读-儿歌" with a page asks the page's
// rhyme player to return to its list; anything else stops this component's tasks, clears the
// link and loads the home page.
//
// Lifecycle: one page per visit; leaving the scene destroys the page and this component, whose
// OnDestroy removes the back entry. Every object is held by Ref. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/ui/Button.h"

namespace zuvo {

class FlowLineFeaturesSceneMono : public engine::Component {
 public:
  static constexpr std::u16string_view kBackId = u"特色功能场景";
  static constexpr std::u16string_view kIdiomStoryLink = u"成语故事";
  static constexpr std::u16string_view kIdiomListLink = u"成语列表";
  static constexpr std::u16string_view kRhymeLink = u"预制体-分级阅读-儿歌";

  // ---- Set in the scene ----
  // Template paths; the page shown is the one whose file name is the playing link.
  std::vector<std::u16string> featurePrefabs;
  engine::Ref<engine::GameObject> canvas;  // the page's parent
  engine::Ref<engine::Button> btnBack;

  // ---- Set while the screen runs ----
  engine::Ref<engine::GameObject> currentGame;       // the page made on entry
  engine::Ref<engine::GameObject> idiomPlayingPage;  // the story reader over the idiom list
  engine::Ref<engine::Component> oracleController;   // the oracle card page's component

  static void Describe(engine::FieldList<FlowLineFeaturesSceneMono>& f);
  static void Register();

  // The back action (the back button, the back key, a story's end).
  void OnClickBtnBack();
  // A card tap of the oracle page: runs the card tap of `oracleController` (logged and dropped
  // when no oracle page is registered).
  void OnClickOracleCard();

  // The path in `featurePrefabs` whose file name is `link`; empty when none is.
  std::u16string TemplateFor(std::u16string_view link) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CreatePage();
  // After a story: the caches' entries nothing holds any more are released.
  engine::Task ReleaseStoryAssets();
  bool _backRegistered = false;
};

}  // namespace zuvo
