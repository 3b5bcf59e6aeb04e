/*
 * Starts the poem page under the clicked title and keeps the callbacks waiting for its end. Start
 * passes the title on through the page object's name, and the page later reports back through
 * OnFinishPlaying, which empties the list.
 */
#include "poetry/PicturePoetryMono.h"

#include "data/HPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/render/ui/Methods.h"
#include "poetry/PoetryContent.h"
#include "util/IDebug.h"

namespace zuvo {

void PicturePoetryMono::Describe(engine::FieldList<PicturePoetryMono>& f) {
  f.Field("viewBg", &PicturePoetryMono::viewBg).Field("poetryTitle", &PicturePoetryMono::poetryTitle);
}

void PicturePoetryMono::Register() {
  engine::ComponentType::Register<PicturePoetryMono>("PicturePoetryMono");
  engine::ComponentType::Register<PoetryContent>("PoetryContent");
  engine::Methods::Register<PoetryContent>("OnClickPendingGift", &PoetryContent::OnClickPendingGift);
  engine::Methods::Register<PoetryContent>("LeavePage", &PoetryContent::LeavePage);
}

void PicturePoetryMono::Start() {
  poetryTitle = HPrefs::Me().CurrentPoetryTitle_Click();
  PoetryContent* page = viewBg.Get();
  if (!page) {
    IDebug::Debug::LogError(u"[PicturePoetry] 没有诗的画面：" + poetryTitle);
    return;
  }
  // Named while still inactive, so code run by the activation already finds the title there.
  page->gameObject()->SetName(poetryTitle);
  page->gameObject()->SetActive(true);
}

ListenerId PicturePoetryMono::AddOnLeavePage(std::function<void()> action) {
  // Ids count up from 1 and are not reused after a removal, so a stale id matches nothing.
  onLeavePage_.emplace_back(++lastId_, std::move(action));
  return lastId_;
}

void PicturePoetryMono::RemoveOnLeavePage(ListenerId id) {
  std::erase_if(onLeavePage_, [id](const auto& l) { return l.first == id; });
}

void PicturePoetryMono::OnFinishPlaying() {
  // Taken first: a listener may add or remove listeners, or destroy the holder.
  auto listeners = std::move(onLeavePage_);
  // A moved-from vector has unspecified contents; clearing it lets listeners added during the
  // calls wait for the next finish.
  onLeavePage_.clear();
  for (auto& listener : listeners)
    if (listener.second) listener.second();
}

}  // namespace zuvo
