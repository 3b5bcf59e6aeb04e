#pragma once
// The idiom story list of the card carousel's page: the authored text `idiomTextAsset`
// (IdiomListRules::Parse gives its format) read into `idioms` on the first query.
//
// Queries (each loads the list first while `idioms` is empty): every story name in line order;
// a group's entries; a group's first story as its base name (empty optional when the group has
// none); the group of the first entry whose name holds a given text (empty optional when none).
// A missing text asset leaves the list empty (logged once per load: "[Idiom] 成语列表读不出：" +
// path).
//
// Lifecycle: lives on the page; no hooks. Main thread only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace zuvo {

class IdiomDataManager : public engine::Component {
 public:
  struct IdiomData {
    std::u16string name;   // the story name as written
    std::u16string group;  // its group
  };

  // ---- Set in the template ----
  // The list text's content path (a text asset, as "Table/成语卡片分组").
  std::u16string idiomTextAsset;
  // ---- Run-time ----
  std::vector<IdiomData> idioms;  // in line order; empty until the first query

  static void Describe(engine::FieldList<IdiomDataManager>& f);
  static void Register();

  // Parses the text asset and appends its entries to `idioms`.
  void LoadIdioms();
  std::vector<std::u16string> GetAllIdioms();
  std::vector<IdiomData> GetIdiomsByGroup(std::u16string_view group);
  std::optional<std::u16string> GetFirstIdiomByGroup(std::u16string_view group);
  std::optional<std::u16string> GetGroupNameByIdiom(std::u16string_view storyName);

 private:
  void EnsureLoaded();
};

}  // namespace zuvo
