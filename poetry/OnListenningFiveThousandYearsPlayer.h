#pragma once
// The history playlist on the player "上下五千年": the lines of "Table/上下五千年列表", each a
// narrated story "成语SO/" + name, the stored story "听上下五千年标题" (盘古开天地-1 at index 0 by
// default), continuous play by default ("听上下五千年单曲循环_bool"), the skips stored with the
// template, the grid page "预制体-成语一览图" named "上下五千年列表" as its list.
#include "engine/core/ComponentType.h"
#include "poetry/ListeningStoryPlaylist.h"

namespace zuvo {

class OnListenningFiveThousandYearsPlayer : public ListeningStoryPlaylist {
 public:
  static constexpr std::u16string_view kListPageName = u"上下五千年列表";
  static void Register();
  const std::vector<std::u16string>& AllYearsList() const { return Entries(); }

 protected:
  Setup Describe() const override;
  bool StoredLoop() const override;
  void StoreLoop(bool on) const override;
  std::u16string StoredTitle() const override;
  void StoreTitle(std::u16string_view title) const override;
  void OpenList() override;
};

}  // namespace zuvo
