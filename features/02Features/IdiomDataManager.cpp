/*
 * Serves queries over a list of idiom stories and their groups, read from one text asset on
 * demand. Each query first calls EnsureLoaded, which fills the shared `idioms` vector through
 * LoadIdioms and the parser, then scans that vector in line order.
 */
#include "features/02Features/IdiomDataManager.h"

#include "core/HZuvo.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "features/02Features/IdiomListRules.h"

namespace zuvo {

void IdiomDataManager::Describe(engine::FieldList<IdiomDataManager>& f) {
  f.Field("idiomTextAsset", &IdiomDataManager::idiomTextAsset);
}

void IdiomDataManager::Register() {
  engine::ComponentType::Register<IdiomDataManager>("IdiomDataManager");
}

// Appends without clearing, so a second direct call would list every story twice; EnsureLoaded
// guards against that for the queries.
void IdiomDataManager::LoadIdioms() {
  std::shared_ptr<engine::TextAsset> text =
      idiomTextAsset.empty()
          ? nullptr
          : HZuvo::Me().MyLoad<engine::TextAsset>(idiomTextAsset, UserType::CurrentScene);
  if (!text) {
    engine::Log::Warning(u"[Idiom] 成语列表读不出：" + idiomTextAsset);
    return;
  }
  for (IdiomListRules::Entry& e : IdiomListRules::Parse(text->Text()))
    idioms.push_back({std::move(e.name), std::move(e.group)});
}

void IdiomDataManager::EnsureLoaded() {
  // Emptiness doubles as the "not loaded" mark, so after a failed load or a text without stories
  // the next query tries again.
  if (idioms.empty()) LoadIdioms();
}

std::vector<std::u16string> IdiomDataManager::GetAllIdioms() {
  EnsureLoaded();
  std::vector<std::u16string> out;
  out.reserve(idioms.size());
  for (const IdiomData& d : idioms) out.push_back(d.name);
  return out;
}

std::vector<IdiomDataManager::IdiomData> IdiomDataManager::GetIdiomsByGroup(
    std::u16string_view group) {
  EnsureLoaded();
  std::vector<IdiomData> out;
  for (const IdiomData& d : idioms)
    if (d.group == group) out.push_back(d);
  return out;
}

std::optional<std::u16string> IdiomDataManager::GetFirstIdiomByGroup(std::u16string_view group) {
  EnsureLoaded();
  // The first match in line order wins and loses its part suffix: an entry "伯乐相马-1" is returned as
  // "伯乐相马".
  for (const IdiomData& d : idioms)
    if (d.group == group) return IdiomListRules::BaseName(d.name);
  return std::nullopt;
}

std::optional<std::u16string> IdiomDataManager::GetGroupNameByIdiom(std::u16string_view storyName) {
  EnsureLoaded();
  // This is a substring test, so the base name "伯乐相马" finds the entry "伯乐相马-1"; an empty
  // `storyName` matches the first entry.
  for (const IdiomData& d : idioms)
    if (d.name.find(storyName) != std::u16string::npos) return d.group;
  return std::nullopt;
}

}  // namespace zuvo
