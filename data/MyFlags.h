#pragma once
// Key texts of the named run-time flags: booleans the facade keeps on the persistent state
// object, false when never set, never stored. This holder only names them; setting and reading
// go through the facade's flag operations. MyLastingFlags names further keys of the same set.
#include <string_view>

namespace zuvo {

struct MyFlags {
  MyFlags() = delete;

  // Set by the splash hook of every start; cleared by the first home-page entry of the run.
  static constexpr std::u16string_view FirstEnterStartScene = u"本次打开App，第一次进入首页面";
  // Set by the splash hook of every start; cleared when the parents' area is entered.
  static constexpr std::u16string_view FirstEnterParentsScene = u"本次打开App，第一次进入家长界面";
  // Set by the first-install hook and at start-up while that one-time notice is unshown.
  static constexpr std::u16string_view RequiredNotesForParents = u"家长必读";
  static constexpr std::u16string_view HideBtnMonster = u"隐藏怪物按钮";
  // A newer version was announced (not forced).
  static constexpr std::u16string_view HasNewVersion = u"提示有版本要更新，不强制";
  static constexpr std::u16string_view ForceUpdate = u"强制要求更新版本";
  // A user-record reply forced a logout; the first home-page entry then logs out.
  static constexpr std::u16string_view ForceOffLine = u"强制下线";
  // No-trace study mode: nothing of the study is stored or sent.
  static constexpr std::u16string_view NoTraceMode = u"无痕模式";
  // The current character came from the server; the upload skips that one change.
  static constexpr std::u16string_view IsDataFromPHP = u"数据来源于后台";
  // The user record was requested on returning to the foreground.
  static constexpr std::u16string_view IsDataFromGetMyData = u"数据是通过GetMyData通道获取";
  // Daily review pending.
  static constexpr std::u16string_view NeedEnterDailyReview = u"需要开始进入每日复习";
  static constexpr std::u16string_view ThisRoundIsEnd = u"一轮学习结束后";
  static constexpr std::u16string_view ShowTwoStars = u"展示两颗星";
  // The first configuration reply applies the server's road-button setting.
  static constexpr std::u16string_view ConfigGameButtonsByPHP = u"后台配置游戏元素";
};

}  // namespace zuvo
