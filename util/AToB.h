#pragma once
// Resource names of the shared templates under "跨场景的资源/", for the screens that load them
// themselves (HZuvo::kSharedFolder + the name). Each property always returns its fixed name; the
// setters ignore what they are given. A component type only by descent: it holds no state.
#include <string_view>

#include "engine/core/Component.h"

namespace zuvo {

class AToB : public engine::Component {
 public:
  // levelled-reading list page
  static std::u16string_view a_Prefab_LeveledReaingList() { return u"预制体-分级阅读-列表"; }
  static void Set_a_Prefab_LeveledReaingList(std::u16string_view) {}
  // sprite atlas of ancient-to-modern thumbnails (load it with MyLoadAll)
  static std::u16string_view a_Altas_GBJThumbnail() { return u"图片-古变今的缩略图"; }
  static void Set_a_Altas_GBJThumbnail(std::u16string_view) {}
  // mini audio player
  static std::u16string_view a_Prefab_MusicPlayer() { return u"预制体-播放器模板"; }
  static void Set_a_Prefab_MusicPlayer(std::u16string_view) {}
  // character search box
  static std::u16string_view a_Prefab_SearchBox() { return u"预制体-搜索框"; }
  static void Set_a_Prefab_SearchBox(std::u16string_view) {}
  // mascot drama player
  static std::u16string_view a_Prefab_ZuvoDrama() { return u"预制体-小剧场"; }
  static void Set_a_Prefab_ZuvoDrama(std::u16string_view) {}
  // idiom overview
  static std::u16string_view a_Prefab_IdiomList() { return u"预制体-成语一览图"; }
  static void Set_a_Prefab_IdiomList(std::u16string_view) {}
  // poem listening list
  static std::u16string_view a_Prefab_PoetryList() { return u"预制体-听古诗列表"; }
  static void Set_a_Prefab_PoetryList(std::u16string_view) {}
  // poem card set
  static std::u16string_view a_Prefab_PoetryCards() { return u"预制体-古诗卡片集"; }
  static void Set_a_Prefab_PoetryCards(std::u16string_view) {}
  // study report
  static std::u16string_view a_Prefab_StudyReport() { return u"预制体-学习报告"; }
  static void Set_a_Prefab_StudyReport(std::u16string_view) {}
  // character table
  static std::u16string_view a_Prefab_AllWordsCards() { return u"预制体-字库字表"; }
  static void Set_a_Prefab_AllWordsCards(std::u16string_view) {}
  // contact form
  static std::u16string_view a_Prefab_ContactUs() { return u"预制体-联系我们"; }
  static void Set_a_Prefab_ContactUs(std::u16string_view) {}
  // report form
  static std::u16string_view a_Prefab_Report() { return u"预制体-向我们举报"; }
  static void Set_a_Prefab_Report(std::u16string_view) {}
  // parents' guide
  static std::u16string_view a_Prefab_ParentsNotes() { return u"预制体-家长必读-引导页"; }
  static void Set_a_Prefab_ParentsNotes(std::u16string_view) {}
  // opening story
  static std::u16string_view a_Prefab_OpeningStory() { return u"预制体-剧情开场白"; }
  static void Set_a_Prefab_OpeningStory(std::u16string_view) {}
  // rank-up animation
  static std::u16string_view a_Prefab_LevelUpAnim() { return u"预制体-积分升官动画"; }
  static void Set_a_Prefab_LevelUpAnim(std::u16string_view) {}
  // word-building hint bar
  static std::u16string_view a_Prefab_BottomSubtitle() { return u"预制体-组词内容底部提示"; }
  static void Set_a_Prefab_BottomSubtitle(std::u16string_view) {}
  // the all-in-one table asset
  static std::u16string_view a_SO_Tables() { return u"Table文件多合一"; }
  static void Set_a_SO_Tables(std::u16string_view) {}
  // word entry (sound, form, meaning)
  static std::u16string_view a_Prefab_AllWordsInThreeParts() { return u"预制体-词条"; }
  static void Set_a_Prefab_AllWordsInThreeParts(std::u16string_view) {}
  // character sticker wall
  static std::u16string_view a_Prefab_StickerBoard() { return u"预制体-角色贴纸墙"; }
  static void Set_a_Prefab_StickerBoard(std::u16string_view) {}
};

}  // namespace zuvo
