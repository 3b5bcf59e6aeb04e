/*
 * Builds a list of story buttons from the facade's idiom table and plays the tapped story on a
 * page made from a template. Play hides the list and hooks both the page's finish event and the
 * back key. Either one leads to Close, which uninstalls the page and shows the list again. The
 * playing link follows along: the list's link while choosing, the page's link while a story is
 * open.
 */
#include "study/GameIdiom/GameIdiomStandInList.h"

#include <stdexcept>

#include "core/HZuvo.h"
#include "data/Siblings.h"
#include "engine/core/Log.h"
#include "engine/render/ui/Button.h"
#include "engine/render/ui/Text.h"
#include "services/BackEventManager.h"
#include "study/FlowLineGeneral.h"
#include "study/FlowLineStudySceneMono.h"
#include "study/GameIdiom/GameIdiomIdiomMono.h"

namespace zuvo {

void GameIdiomStandInList::Describe(engine::FieldList<GameIdiomStandInList>& f) {
  using L = GameIdiomStandInList;
  f.Field("listPanel", &L::listPanel)
      .Field("listParent", &L::listParent)
      .Field("buttonModel", &L::buttonModel);
}

void GameIdiomStandInList::Register() {
  engine::ComponentType::Register<GameIdiomStandInList>("GameIdiomStandInList");
}

void GameIdiomStandInList::Log(const std::u16string& line) {
  engine::Log::Info(u"[GameIdiomStandInList] " + line);
}

// A page already queued for destruction counts as gone, so Play can open another story before the
// old object has been removed.
GameIdiomIdiomMono* GameIdiomStandInList::Page() const {
  GameIdiomIdiomMono* page = _page.Get();
  return page && !page->gameObject()->IsDestroyPending() ? page : nullptr;
}

void GameIdiomStandInList::Start() {
  HZuvo::Me().SetPlayingLink(kListLink);
  engine::GameObject* model = buttonModel.Get();
  engine::GameObject* row = listParent.Get();
  std::u16string names;
  if (model && row) {
    for (const auto& [story, siblings] : HZuvo::Me().idiomTable()) {
      engine::GameObject* b = engine::Instantiate(model, row, false);
      const std::u16string name(story);
      b->SetName(name);
      if (auto* label = b->GetComponentInChildren<engine::Text>(true)) label->SetText(name);
      b->SetActive(true);
      if (auto* button = b->GetComponentInChildren<engine::Button>(true)) {
        // The tap handler checks a Ref rather than capturing this, so a tap that comes after the
        // list is gone does nothing.
        engine::Ref<GameIdiomStandInList> self(this);
        button->onClick.AddListener([self, name] {
          if (GameIdiomStandInList* me = self.Get()) me->Play(name);
        });
      }
      names += (names.empty() ? u"" : u"|") + name;
    }
    // Hidden only after the loop; each copy is activated by itself, so the model's own state does
    // not matter to the rows.
    model->SetActive(false);
  }
  Log(u"列表[" + names + u"]");
}

void GameIdiomStandInList::Play(const std::u16string& story) {
  if (Page()) return;
  FlowLineStudySceneMono* scene = FlowLineGeneral::Instance().studySceneMono.Get();
  if (!scene) {
    engine::Log::Warning("[GameIdiomStandInList] no study scene component: no story");
    return;
  }
  HZuvo& facade = HZuvo::Me();
  facade.PlayRight();
  facade.SetPlayingLink(kPageLink);
  engine::GameObject* made = nullptr;
  try {
    made = scene->CreateLink(kPageLink, scene->studyCanvas.Get());
  } catch (const std::exception&) {
    // The page link was set before the page was made, so each early exit from here on has to put
    // the list link back.
    facade.SetPlayingLink(kListLink);
    return;
  }
  // The page takes its story from its object name, so the name must be in place before SetActive
  // lets the page start.
  made->SetName(story);
  auto* page = made->GetComponent<GameIdiomIdiomMono>();
  if (!page) {
    engine::Log::Warning("[GameIdiomStandInList] the page template has no reader");
    engine::Destroy(made);
    facade.SetPlayingLink(kListLink);
    return;
  }
  _page.Reset(page);
  _playing = story;
  Log(u"播放[" + story + u"]");
  if (engine::GameObject* panel = listPanel.Get()) panel->SetActive(false);
  made->SetActive(true);
  engine::Ref<GameIdiomStandInList> self(this);
  page->AddOnFinish([self] {
    if (GameIdiomStandInList* me = self.Get()) me->Close(true);
  });
  BackEventManager::Register(kPageLink, [self] {
    if (GameIdiomStandInList* me = self.Get()) me->Back();
  });
  _backRegistered = true;
}

void GameIdiomStandInList::Back() {
  if (!Page()) return;
  Close(false);
}

void GameIdiomStandInList::Close(bool finished) {
  // Logged first because _playing is cleared below; finishing story A gives 读完[A], going back
  // gives 返回[A].
  Log((finished ? u"读完[" : u"返回[") + _playing + u"]");
  if (GameIdiomIdiomMono* page = Page()) page->Uninstall();
  _page.Reset();
  _playing.clear();
  if (_backRegistered && BackEventManager::Existing()) BackEventManager::Unregister(kPageLink);
  _backRegistered = false;
  HZuvo::Me().SetPlayingLink(kListLink);
  if (engine::GameObject* panel = listPanel.Get()) panel->SetActive(true);
}

void GameIdiomStandInList::OnDestroy() {
  // Covers a list destroyed while a story is still open; after a normal Close the flag is false
  // and nothing is unregistered twice.
  if (_backRegistered && BackEventManager::Existing()) BackEventManager::Unregister(kPageLink);
  _backRegistered = false;
}

}  // namespace zuvo
