/*
 * Checks HPrefs, the typed layer over the app's key and text store: what a key reads while absent,
 * what text a write leaves, and how damaged text is read. The fixture installs an in-memory store,
 * and the tests reach it both through the layer and directly, which shows where the layer caches,
 * repairs or refuses a value. A value changed directly is not seen by a cached property until its
 * cache is emptied. One table of keys drives the checks that hold for the whole store; the later
 * tests cover hooks, lists, the learning history and the resets.
 */
#include "data/HPrefs.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/AllConst.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Utf.h"

namespace zuvo {
namespace {

using engine::ToUtf16;
using engine::ToUtf8;

// 2026-12-27 08:05:09 local time.
std::tm FixedNow() {
  // Value initialisation zeroes the fields that are not set below, such as the weekday.
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 11 is December.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 27;
  t.tm_hour = 8;
  t.tm_min = 5;
  t.tm_sec = 9;
  return t;
}

// A fresh in-memory store installed as the app's store, a fresh layer over it, a fixed clock
// and the warnings the layer logs.
class HPrefsTest : public ::testing::Test {
 protected:
  // The store is handed over as a plain pointer to app-wide state, so it has to be withdrawn
  // before the fixture dies.
  void SetUp() override {
    engine::Preferences::SetApp(&store_);
    engine::Log::SetEchoToStdout(false);
    // The listener captures this and is called for each message of the process, so TearDown has to
    // remove it by the id kept here.
    listener_ = engine::Log::AddListener([this](const engine::LogMessage& message) {
      // Finding the prefix at position 0 means the text starts with it. Plain log lines and
      // messages of other parts are left out, so tests can count the layer's warnings exactly.
      if (message.type != engine::LogType::Log && message.text.rfind("[HPrefs] ", 0) == 0)
        warnings_.push_back(message.text);
    });
    // Today's date and time come through this hook, so tests can expect exact texts in the history
    // and in time stamps.
    prefs_.hooks.LocalNow = [] { return FixedNow(); };
  }
  // Undoes the three global changes of SetUp. The app store goes back to null because store_ ends
  // with the fixture.
  void TearDown() override {
    engine::Log::RemoveListener(listener_);
    engine::Log::SetEchoToStdout(true);
    engine::Preferences::SetApp(nullptr);
  }

  // Reads the store past the layer. Nullopt means the key is absent, which is something other than
  // a stored empty text.
  std::optional<std::u16string> Raw(std::u16string_view key) const {
    std::optional<std::string> raw = store_.Get(ToUtf8(key));
    if (!raw) return std::nullopt;
    return ToUtf16(*raw);
  }
  // Writes past the layer: no cache is refreshed, no hook runs and no repair happens. This is how
  // tests plant text that a setter would not write.
  void Put(std::u16string_view key, std::u16string_view value) {
    store_.SetString(ToUtf8(key), ToUtf8(value));
  }

  // Never opened on a file, so what the tests write stays in memory.
  engine::Preferences store_;
  HPrefs prefs_;
  // Warnings of the layer in the order they came. Tests clear it when they count for one row at a
  // time.
  std::vector<std::string> warnings_;
  int listener_ = 0;
};

// --- The whole key table -------------------------------------------------------------------

// One stored key: its property read and written through text, what it reads while absent, and
// a written sample with what it stores and reads back.
struct KeyRow {
  const char* name;
  std::u16string_view key;
  // The text in the defaults table, which can differ from what the property shows for it.
  std::u16string_view defaultText;
  std::function<std::u16string(HPrefs&)> read;
  // Takes the sample as text and converts it to the property's own type.
  std::function<void(HPrefs&, std::u16string_view)> write;
  // Can differ from the default text: a default of true reads back as True, and a score of 0 as
  // 0.00.
  std::u16string readWhileAbsent;
  std::u16string sample;
  // Can differ from the sample where the setter adds something: 家长必读 is stored with a comma behind
  // it, and a learned character under its day.
  std::u16string stored;
  // Can differ from the stored text where the getter does not go by it: ShowMonster stores True
  // and still reads False, and the score stores 7.00 but reads 0.00.
  std::u16string readBack;
};

using TextGet = std::u16string (HPrefs::*)() const;
using TextSet = void (HPrefs::*)(std::u16string_view);
using IntGet = int32_t (HPrefs::*)() const;
using IntSet = void (HPrefs::*)(int32_t);
using BoolGet = bool (HPrefs::*)() const;
using BoolSet = void (HPrefs::*)(bool);

// For properties that pass their text through: the default reads as it stands, and the sample is
// stored and read back unchanged, inner blank and punctuation included.
KeyRow Text(const char* name, std::u16string_view key, std::u16string_view def, TextGet get,
            TextSet set, std::u16string_view sample = u"样本：值 1") {
  return {name,
          key,
          def,
          [get](HPrefs& p) { return (p.*get)(); },
          [set](HPrefs& p, std::u16string_view v) { (p.*set)(v); },
          std::u16string(def),
          std::u16string(sample),
          std::u16string(sample),
          std::u16string(sample)};
}

// 20261227 is above 2^24: a single-precision read would give 20261228.
KeyRow Int(const char* name, std::u16string_view key, std::u16string_view def, IntGet get,
           IntSet set) {
  // The writer dereferences the parsed number without a check, so the sample has to be a readable
  // integer.
  return {name,
          key,
          def,
          [get](HPrefs& p) { return PrefsCodec::FormatInt((p.*get)()); },
          [set](HPrefs& p, std::u16string_view v) { (p.*set)(*PrefsCodec::ParseInt(v)); },
          std::u16string(def),
          u"20261227",
          u"20261227",
          u"20261227"};
}

// The sample is the opposite of the default, so a setter that did nothing could not pass. Defaults
// are spelled in lower case, written values as True and False.
KeyRow Bool(const char* name, std::u16string_view key, std::u16string_view def, BoolGet get,
            BoolSet set) {
  bool byDefault = def == u"true";
  std::u16string opposite = byDefault ? u"False" : u"True";
  return {name,
          key,
          def,
          [get](HPrefs& p) { return PrefsCodec::FormatBool((p.*get)()); },
          [set](HPrefs& p, std::u16string_view v) { (p.*set)(v == u"True"); },
          byDefault ? u"True" : u"False",
          opposite,
          opposite,
          opposite};
}

// A key without a property: reached through the store operations.
KeyRow Bare(const char* name, std::u16string_view key, std::u16string_view def) {
  // The lambdas keep their own copy of the key, so they do not depend on the view that was passed
  // in.
  std::u16string k(key);
  return {name,
          key,
          def,
          [k](HPrefs& p) { return p.GetPrefsByKey(k); },
          [k](HPrefs& p, std::u16string_view v) { p.WritePrefs(k, v); },
          std::u16string(def),
          u"样本",
          u"样本",
          u"样本"};
}

// The rows must stand in the same order as AllConst::PrefsDefaultValue_2D, since a test compares
// the two by index. A new key needs a row here at the same place.
std::vector<KeyRow> KeyTable() {
  // What the lesson plan reads after only 拼音=True was written: the other ten links are filled in
  // from the default.
  const std::u16string planPinyinOn =
      u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，"
      u"拼音=True，组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=True，";
  // Likewise for the child's profile: one entry is written, and the read gives all four with 识字三阶段
  // changed.
  const std::u16string profile =
      u"孩子的上学情况=幼儿园小班、中班，孩子已经认识多少字=0-20，识字三阶段=略讲，"
      u"上一次选择的学习模式=细讲，";
  return {
      {"LinkConfig", u"环节配置", u"", [](HPrefs& p) { return p.LinkConfig().ToText(); },
       [](HPrefs& p, std::u16string_view v) { p.SetLinkConfig(v); },
       std::u16string(AllConst::LinkConfig_XiJiang), u"拼音=True，", u"拼音=True，", planPinyinOn},
      {"CurrentWord", u"当前字", u"天", [](HPrefs& p) { return p.CurrentWord(); },
       [](HPrefs& p, std::u16string_view v) { p.SetCurrentWord(v); }, u"天", u"地", u"地", u"地"},
      Text("CurrentIdiom", u"当前成语", u"凿壁借光", &HPrefs::CurrentIdiom,
           &HPrefs::SetCurrentIdiom),
      {"CurrentPoetryTitle_Click", u"当前点击的诗标题", u"山村咏怀",
       [](HPrefs& p) { return p.CurrentPoetryTitle_Click(); },
       [](HPrefs& p, std::u16string_view v) { p.SetCurrentPoetryTitle_Click(v); }, u"山村咏怀",
       u"静夜思", u"静夜思", u"静夜思"},
      Int("SkinOfFruit", u"消消乐水果是哪种皮肤_int", u"0", &HPrefs::SkinOfFruit,
          &HPrefs::SetSkinOfFruit),
      {"BurnAfterReading", u"阅后即焚", u"", [](HPrefs& p) { return p.BurnAfterReading(); },
       [](HPrefs& p, std::u16string_view v) { p.SetBurnAfterReading(v); }, u"", u"家长必读",
       u"家长必读，", u"家长必读，"},
      Bool("ForbidAutoFlip", u"不允许自动翻转_bool", u"true", &HPrefs::ForbidAutoFlip,
           &HPrefs::SetForbidAutoFlip),
      {"ShowMonster", u"路面上会有怪物_bool", u"false",
       [](HPrefs& p) { return PrefsCodec::FormatBool(p.ShowMonster()); },
       [](HPrefs& p, std::u16string_view v) { p.SetShowMonster(v == u"True"); }, u"False", u"True",
       u"True", u"False"},
      Bool("ShowBtnAttack", u"路面上显示箭棍按钮_bool", u"true", &HPrefs::ShowBtnAttack,
           &HPrefs::SetShowBtnAttack),
      Bool("ShowBtnJump", u"路面上显示跳跃按钮_bool", u"true", &HPrefs::ShowBtnJump,
           &HPrefs::SetShowBtnJump),
      Bool("ShowBtnMove", u"路面上显示前进按钮_bool", u"true", &HPrefs::ShowBtnMove,
           &HPrefs::SetShowBtnMove),
      {"ShowGuInPoetryContent02", u"二级菜单显示字", u"今",
       [](HPrefs& p) { return p.ShowGuInPoetryContent02(); },
       [](HPrefs& p, std::u16string_view v) { p.SetShowGuInPoetryContent02(v); }, u"今", u"古",
       u"古", u"古"},
      Bool("AutoPlayIdiom", u"成语自动播放_bool", u"false", &HPrefs::AutoPlayIdiom,
           &HPrefs::SetAutoPlayIdiom),
      Int("WordsListOfPage", u"字表_页码_int", u"1", &HPrefs::WordsListOfPage,
          &HPrefs::SetWordsListOfPage),
      Text("WordsListOfNeedFocus", u"字表_未掌握的字", u"", &HPrefs::WordsListOfNeedFocus,
           &HPrefs::SetWordsListOfNeedFocus, u"天地人"),
      Text("WordsListOfIgnore", u"字表_设置的跳字", u"", &HPrefs::WordsListOfIgnore,
           &HPrefs::SetWordsListOfIgnore, u"大小"),
      Int("ArrowCount", u"箭矢数量", u"0", &HPrefs::ArrowCount, &HPrefs::SetArrowCount),
      Int("ArrowType", u"箭矢类型", u"0", &HPrefs::ArrowType, &HPrefs::SetArrowType),
      {"LevelScore", u"打怪积分", u"0",
       [](HPrefs& p) { return PrefsCodec::FormatFixed(p.LevelScore()); },
       [](HPrefs& p, std::u16string_view v) {
         // As in Int, the sample has to parse: 7 becomes 7.0 and is stored with two decimals.
         p.SetLevelScore(static_cast<float>(*PrefsCodec::ParseNumber(v)));
       },
       u"0.00", u"7", u"7.00", u"0.00"},
      Text("PetNameFromScoreExchange", u"积分兑换的宠物名", u"duck",
           &HPrefs::PetNameFromScoreExchange, &HPrefs::SetPetNameFromScoreExchange),
      {"LearnedWordsInLocal", u"本机已学字", u"",
       [](HPrefs& p) { return p.LearnedWordsInLocal().text; },
       [](HPrefs& p, std::u16string_view v) { p.SetLearnedWordsInLocal(v); }, u"", u"天地｜",
       u"2026.12.27=天地｜，", u"2026.12.27=天地｜，"},
      Text("LearnedWordsInCloud", u"云端旧的学习记录", u"", &HPrefs::LearnedWordsInCloud,
           &HPrefs::SetLearnedWordsInCloud, u"天地人大小"),
      {"LearnedWordsInThisRound", u"本节课已学字", u"",
       [](HPrefs& p) { return p.LearnedWordsInThisRound(); },
       [](HPrefs& p, std::u16string_view v) { p.SetLearnedWordsInThisRound(v); }, u"", u"天地",
       u"天地", u"天地"},
      Text("LearnedWordsInPreviousRound", u"上节课刚刚学完的字", u"",
           &HPrefs::LearnedWordsInPreviousRound, &HPrefs::SetLearnedWordsInPreviousRound, u"人口"),
      {"MistakenWords", u"易错字", u"", [](HPrefs& p) { return p.MistakenWords(); },
       [](HPrefs& p, std::u16string_view v) { p.SetMistakenWords(v); }, u"", u"好", u"好", u"好"},
      Int("PageInAllWordsOfThreeParts", u"词条_页面_int", u"0", &HPrefs::PageInAllWordsOfThreeParts,
          &HPrefs::SetPageInAllWordsOfThreeParts),
      Int("WeatherNow", u"天气_int", u"0", &HPrefs::WeatherNow, &HPrefs::SetWeatherNow),
      {"TimeAppOnBackground", u"进入后台时间", u"0",
       [](HPrefs& p) { return p.TimeAppOnBackground(); },
       [](HPrefs& p, std::u16string_view) { p.SetTimeAppOnBackground(); }, u"0", u"ignored",
       u"2026-12-27 08:05:09", u"2026-12-27 08:05:09"},
      Int("WantPlayTime", u"想学习时长分钟_int", u"20", &HPrefs::WantPlayTime,
          &HPrefs::SetWantPlayTime),
      Bool("PlayModeOfPoetry", u"听古诗单曲循环_bool", u"true", &HPrefs::PlayModeOfPoetry,
           &HPrefs::SetPlayModeOfPoetry),
      Bool("PlayModeOfIdiom", u"听成语单曲循环_bool", u"false", &HPrefs::PlayModeOfIdiom,
           &HPrefs::SetPlayModeOfIdiom),
      Bool("PlayModeOfYears", u"听上下五千年单曲循环_bool", u"false", &HPrefs::PlayModeOfYears,
           &HPrefs::SetPlayModeOfYears),
      Bare("读古诗下标", u"读古诗下标", u"001"),
      Text("ChoosedCardInFoldingMenu", u"折叠菜单_选中卡片", u"听古诗",
           &HPrefs::ChoosedCardInFoldingMenu, &HPrefs::SetChoosedCardInFoldingMenu),
      Text("ReadingAudioTypeInWordCards", u"字库字表点击字卡的音频类型", u"字",
           &HPrefs::ReadingAudioTypeInWordCards, &HPrefs::SetReadingAudioTypeInWordCards),
      Text("LevelReadingTitle", u"看儿歌标题", u"太阳公公起得早", &HPrefs::LevelReadingTitle,
           &HPrefs::SetLevelReadingTitle),
      Text("ListeningPoemTitle", u"听古诗标题", u"咏鹅", &HPrefs::ListeningPoemTitle,
           &HPrefs::SetListeningPoemTitle),
      Text("ListeningYearsTitle", u"听上下五千年标题", u"盘古开天地-1",
           &HPrefs::ListeningYearsTitle, &HPrefs::SetListeningYearsTitle),
      Text("ListeningIdiomTitle", u"听成语标题", u"凿壁借光", &HPrefs::ListeningIdiomTitle,
           &HPrefs::SetListeningIdiomTitle),
      Text("ReadingIdiomTitle", u"看成语标题", u"凿壁借光", &HPrefs::ReadingIdiomTitle,
           &HPrefs::SetReadingIdiomTitle),
      Text("LearnedIdiomStories_zandor_20260610", u"已学成语故事", u"",
           &HPrefs::LearnedIdiomStories_zandor_20260610,
           &HPrefs::SetLearnedIdiomStories_zandor_20260610, u"|凿壁借光||守株待兔|"),
      Text("ReadingAudioTypeInReadingPage", u"读系列的点读音频类型", u"字",
           &HPrefs::ReadingAudioTypeInReadingPage, &HPrefs::SetReadingAudioTypeInReadingPage),
      Int("OracleCardsPageNum", u"甲骨文的页码_int", u"0", &HPrefs::OracleCardsPageNum,
          &HPrefs::SetOracleCardsPageNum),
      Text("ReadingAudioTypeInOracleCardsPage", u"甲骨文的点读音频类型", u"句",
           &HPrefs::ReadingAudioTypeInOracleCardsPage,
           &HPrefs::SetReadingAudioTypeInOracleCardsPage),
      Text("DailyReviewLevelName", u"每日复习的关卡名", u"南瓜灯", &HPrefs::DailyReviewLevelName,
           &HPrefs::SetDailyReviewLevelName),
      Bare("PinyinPracticeLastWord", u"PinyinPracticeLastWord", u"天"),
      Text("PinYinCourseUserDataJson_zandor_20260608", u"拼音课用户数据JSON", u"",
           &HPrefs::PinYinCourseUserDataJson_zandor_20260608,
           &HPrefs::SetPinYinCourseUserDataJson_zandor_20260608,
           u"{\n  \"stars\": [3, 2],\n  \"name\": \"小明\"\n}"),
      Bool("IsClassicalMode", u"首页古典模式_bool", u"false", &HPrefs::IsClassicalMode,
           &HPrefs::SetIsClassicalMode),
      Int("MaxWordNumByParent", u"每节课学几个字", u"3", &HPrefs::MaxWordNumByParent,
          &HPrefs::SetMaxWordNumByParent),
      {"UserStudyInfo", u"孩子的识字情况", u"",
       [](HPrefs& p) { return p.UserStudyInfo().ToText(); },
       [](HPrefs& p, std::u16string_view v) { p.SetUserStudyInfo(StringMap::FromText(v)); },
       std::u16string(AllConst::DefaultUserInfo), u"识字三阶段=略讲，", u"识字三阶段=略讲，",
       profile},
      Bare("课外小灶的数据", u"课外小灶的数据", u""),
      Text("OpListForCloud", u"OpList", u"", &HPrefs::OpListForCloud, &HPrefs::SetOpListForCloud,
           u"登录SNOP <- 完成 <- "),
      Text("OplistForLocal", u"本地OpList", u"", &HPrefs::OplistForLocal,
           &HPrefs::SetOplistForLocal, u"[12-27 08:05:09] LoadScene: 01首页面 <- "),
      Text("ExceptionRecords", u"报错手动记录", u"", &HPrefs::ExceptionRecords,
           &HPrefs::SetExceptionRecords, u"第二行\n第一行"),
      Text("UserPhoneNumber", u"手机号", u"", &HPrefs::UserPhoneNumber, &HPrefs::SetUserPhoneNumber,
           u"13800000000"),
      Text("PreviousPhoneNumber", u"上一次登录过的手机号", u"", &HPrefs::PreviousPhoneNumber,
           &HPrefs::SetPreviousPhoneNumber, u"13800000000"),
      Text("LoginTimes", u"登录次数", u"0", &HPrefs::LoginTimes, &HPrefs::SetLoginTimes, u"12"),
      Text("Nickname", u"昵称", u"", &HPrefs::Nickname, &HPrefs::SetNickname, u"小明"),
      Text("PlayerGender", u"性别", u"女", &HPrefs::PlayerGender, &HPrefs::SetPlayerGender, u"男"),
      Text("CheckInDate", u"上次签到日期", u"20180814", &HPrefs::CheckInDate,
           &HPrefs::SetCheckInDate, u"20261227"),
      Int("Diamonds", u"钻石数_int", u"0", &HPrefs::Diamonds, &HPrefs::SetDiamonds),
      Text("LastNotifiedVersionKey", u"上一次提示升级的版本号", u"",
           &HPrefs::LastNotifiedVersionKey, &HPrefs::SetLastNotifiedVersionKey, u"2026.12.01"),
      Text("TheLastestOnlineTime", u"最近一次联网的日期", u"2024.10.28",
           &HPrefs::TheLastestOnlineTime, &HPrefs::SetTheLastestOnlineTime, u"2026.12.27"),
      Bool("HasRequestedMicPermission", u"HasRequestedMicPermission_bool", u"false",
           &HPrefs::HasRequestedMicPermission, &HPrefs::SetHasRequestedMicPermission),
      Text("LatestVersionInLocal", u"本地存的最新版本号", u"", &HPrefs::LatestVersionInLocal,
           &HPrefs::SetLatestVersionInLocal, u"2026.12.01"),
      Text("MinVersionForForceUpdate", u"强制升级的最小版本号", u"2018.01.01",
           &HPrefs::MinVersionForForceUpdate, &HPrefs::SetMinVersionForForceUpdate, u"20260101"),
      Bool("IsFirstInstall", u"是否首次安装_bool", u"true", &HPrefs::IsFirstInstall,
           &HPrefs::SetIsFirstInstall),
      Text("Slogan", u"口号", u"波莫识字：一站式中文启蒙。4合1：2700字、拼音、古诗、成语。",
           &HPrefs::Slogan, &HPrefs::SetSlogan),
      Int("OpListMaxLength", u"OpListMaxLength_int", u"300", &HPrefs::OpListMaxLength,
          &HPrefs::SetOpListMaxLength),
      Text("RecentCommitTimeKnownByMe", u"我所知道的最近一次提交时间", u"",
           &HPrefs::RecentCommitTimeKnownByMe, &HPrefs::SetRecentCommitTimeKnownByMe,
           u"2026-12-27 08:05:09"),
      Text("SayWhenContactUs", u"联系我们处提示的营销内容", u"", &HPrefs::SayWhenContactUs,
           &HPrefs::SetSayWhenContactUs),
      Text("sayHowUserComment", u"功能卡片展示的用户评论", u"", &HPrefs::sayHowUserComment,
           &HPrefs::SetsayHowUserComment),
      Text("IsSpecialXXLDevices", u"消消乐放宽机型", u"", &HPrefs::IsSpecialXXLDevices,
           &HPrefs::SetIsSpecialXXLDevices, u"PAL-AL00,TB-J606F"),
      Text("WordsRecordingGradePages_zandor_20260526", u"词条页_各年级页码", u"",
           &HPrefs::WordsRecordingGradePages_zandor_20260526,
           &HPrefs::SetWordsRecordingGradePages_zandor_20260526, u"1-0,4-12"),
      Text("WordCardsGradePages_zandor_20260526", u"字卡_各年级页码", u"",
           &HPrefs::WordCardsGradePages_zandor_20260526,
           &HPrefs::SetWordCardsGradePages_zandor_20260526, u"1-3,4-12"),
      Text("StudyResumeCheckpoint_zandor_20260527", u"识字断点", u"",
           &HPrefs::StudyResumeCheckpoint_zandor_20260527,
           &HPrefs::SetStudyResumeCheckpoint_zandor_20260527, u"天|GameWritingZhaoZheXie"),
      Text("QuickStartGradeWords_zandor_20260725", u"一键开始_各年级字", u"",
           &HPrefs::QuickStartGradeWords_zandor_20260725,
           &HPrefs::SetQuickStartGradeWords_zandor_20260725, u"1-天,3-春"),
  };
}

TEST_F(HPrefsTest, DefaultsTableHoldsEveryKeyOnceInOrder) {
  std::vector<KeyRow> rows = KeyTable();
  // The sizes are compared first because the loop indexes both tables with one counter.
  ASSERT_EQ(AllConst::PrefsDefaultValue_2D.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(AllConst::PrefsDefaultValue_2D[i][0], rows[i].key);
    EXPECT_EQ(AllConst::PrefsDefaultValue_2D[i][1], rows[i].defaultText);
    EXPECT_EQ(HPrefs::DefaultOf(rows[i].key), rows[i].defaultText);
    size_t occurrences = 0;
    // Each comparison adds 0 or 1, so a key listed twice gives 2. A lookup by key could then find
    // only one of its rows.
    for (const auto& row : AllConst::PrefsDefaultValue_2D) occurrences += row[0] == rows[i].key;
    EXPECT_EQ(occurrences, 1u);
  }
}

// Takes each key through its life: absent, written, read back from the store, reset.
TEST_F(HPrefsTest, EveryKeyReadsItsDefaultWhileAbsentAndRoundTrips) {
  for (const KeyRow& row : KeyTable()) {
    SCOPED_TRACE(row.name);
    // A new store and a new layer for each row, so nothing cached or stored for one key can help
    // or disturb the next.
    engine::Preferences store;
    engine::Preferences::SetApp(&store);
    HPrefs prefs;
    prefs.hooks.LocalNow = [] { return FixedNow(); };

    // The lookup by key gives the raw default text; the property on the next line gives its
    // converted form.
    EXPECT_EQ(prefs.GetPrefsByKey(row.key), row.defaultText);
    EXPECT_EQ(row.read(prefs), row.readWhileAbsent);
    EXPECT_FALSE(store.Has(ToUtf8(row.key))) << "a read must not store";

    row.write(prefs, row.sample);
    EXPECT_EQ(store.Get(ToUtf8(row.key)), ToUtf8(row.stored));
    EXPECT_EQ(store.Count(), 1u) << "a write touches its own key only";
    // Drops what the setters left in memory, so the read below has to come from the store.
    prefs.EmptyCurrentWordAvailable();
    prefs.EmptyCurrentPoetryAvailable();
    EXPECT_EQ(row.read(prefs), row.readBack);

    // A reset writes the default text into the store; it does not remove the key.
    prefs.ResetPrefs(row.key);
    EXPECT_EQ(store.Get(ToUtf8(row.key)), ToUtf8(row.defaultText));
    // The row's store ends with this pass, so the app must be pointed back at the fixture's store
    // before that.
    engine::Preferences::SetApp(&store_);
  }
}

// What the damaged keys read is not checked here, only that a getter never throws on them.
TEST_F(HPrefsTest, CorruptValueInEveryKeyReadsWithoutThrowing) {
  std::vector<KeyRow> rows = KeyTable();
  // Mixes the separators of the maps, dates and lists with words that look like the start of a
  // number, so each kind of parser meets something it cannot finish.
  for (const KeyRow& row : rows) Put(row.key, u"\u00FF=，,-|:；NaN e");
  store_.SetString(ToUtf8(u"当前字"), "\xFF\xFE");  // not UTF-8 at all
  for (const KeyRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NO_THROW(row.read(prefs_));
  }
}

// --- Store operations ----------------------------------------------------------------------

TEST_F(HPrefsTest, KeyWithoutRowReadsEmptyAndResetsToEmpty) {
  // An unknown key is no error: it reads as empty text.
  EXPECT_EQ(prefs_.GetPrefsByKey(u"没有这一行"), u"");
  prefs_.ResetPrefs(u"没有这一行");
  // The key now exists with empty text; an absent key would give nullopt here.
  EXPECT_EQ(Raw(u"没有这一行"), u"");
}

// An empty stored text is a value of its own. The slogan is used because its default is not empty,
// so a wrong fallback would show.
TEST_F(HPrefsTest, DefaultAppliesOnlyWhileAbsent) {
  Put(u"口号", u"");
  EXPECT_EQ(prefs_.Slogan(), u"");
  EXPECT_EQ(prefs_.GetPrefsByKey(u"口号"), u"");
}

// Setters change memory only, so whatever has to survive a sudden end of the app needs a Flush at
// one of the named points.
TEST_F(HPrefsTest, OnlyTheNamedFlushPointsWriteToDisk) {
  prefs_.SetCurrentWord(u"地");
  prefs_.SetMaxWordNumByParent(5);
  prefs_.SetStudyResumeCheckpoint_zandor_20260527(u"地|GameZuCi");
  prefs_.SetLearnedIdiomStories_zandor_20260610(u"|凿壁借光|");
  prefs_.SetPinYinCourseUserDataJson_zandor_20260608(u"{}");
  prefs_.SetLearnedWordsInLocal(u"地");
  prefs_.ResetForLogout();
  EXPECT_GT(store_.PendingChanges(), 0u) << "setters and resets never flush";

  for (HPrefs::FlushPoint point :
       {HPrefs::FlushPoint::QuickStartWord, HPrefs::FlushPoint::StudyCheckpoint,
        HPrefs::FlushPoint::IdiomStoryLearned, HPrefs::FlushPoint::PinYinCourseSave,
        HPrefs::FlushPoint::PinYinCourseClear, HPrefs::FlushPoint::MemoryWatcher}) {
    // The flush of the round before left nothing pending, so each round first makes a change for
    // its own flush to write.
    prefs_.SetWeatherNow(static_cast<int>(point));
    ASSERT_GT(store_.PendingChanges(), 0u);
    EXPECT_TRUE(prefs_.Flush(point));
    EXPECT_EQ(store_.PendingChanges(), 0u);
  }
}

// Flush reports failure to its caller each time, but logs once for a run of failures. The run ends
// with a successful flush.
TEST_F(HPrefsTest, AStoreThatCouldNotOpenIsReportedOnceNotOnEveryFlush) {
  engine::Preferences failed;
  // An empty path cannot be opened. The store still takes values in memory, which is the state the
  // warning describes.
  EXPECT_FALSE(failed.Open(""));
  engine::Preferences::SetApp(&failed);
  for (int i = 0; i < 3; ++i) {
    // Switches between two characters, so each flush has a new value behind it: 地, 天, 地.
    prefs_.SetCurrentWord(i % 2 ? u"天" : u"地");
    EXPECT_FALSE(prefs_.Flush(HPrefs::FlushPoint::QuickStartWord));
  }
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("changes stay in memory only"), std::string::npos) << warnings_[0];
  // A working store in between makes one flush succeed, which ends the run and allows a second
  // warning.
  engine::Preferences::SetApp(&store_);
  EXPECT_TRUE(prefs_.Flush(HPrefs::FlushPoint::QuickStartWord));
  engine::Preferences::SetApp(&failed);
  EXPECT_FALSE(prefs_.Flush(HPrefs::FlushPoint::QuickStartWord));
  EXPECT_EQ(warnings_.size(), 2u) << "a new run of failures after a success says so again";
  // The failed store is local to this test, so the app must stop pointing at it before the test
  // returns.
  engine::Preferences::SetApp(&store_);
}

// The second half is the link's enum name, so renaming that enumerator would change the form of
// stored checkpoints.
TEST_F(HPrefsTest, CheckpointTextIsCharacterBarAndLinkName) {
  EXPECT_EQ(HPrefs::StudyCheckpointText(u"天", EnumGeneral::GameWritingZhaoZheXie),
            u"天|GameWritingZhaoZheXie");
}

TEST_F(HPrefsTest, LocalNowTextUsesTheStoredForms) {
  // Single digits are padded with a zero, as 5 minutes gives 05, which keeps the length of each
  // form fixed.
  EXPECT_EQ(prefs_.LocalNowText(PrefsCodec::DateFormat::DateTime), u"2026-12-27 08:05:09");
  EXPECT_EQ(prefs_.LocalNowText(PrefsCodec::DateFormat::DotDate), u"2026.12.27");
  EXPECT_EQ(prefs_.LocalNowText(PrefsCodec::DateFormat::CompactDate), u"20261227");
}

// --- Integer and boolean reads ---------------------------------------------------------------

TEST_F(HPrefsTest, IntegerReads) {
  struct Row {
    const char* name;
    std::u16string_view stored;
    int32_t expected;
    // Whether reading the text leaves a warning.
    bool logged;
  };
  // Readable numbers are cut toward zero and clamped to 32 bits without a warning: -3.7 gives -3
  // and 3000000000 gives 2147483647. Only text that is no number falls back to the default and is
  // logged. 16777217 is 2^24 + 1, which single precision cannot hold.
  const Row rows[] = {
      {"exponent", u"1e3", 1000, false},
      {"group separator", u"1,000", 1000, false},
      {"leading blank", u" 7", 7, false},
      {"trailing blank", u"7 \t", 7, false},
      {"plus sign", u"+5", 5, false},
      {"just above float precision", u"16777217", 16777217, false},
      {"date-like", u"20261227", 20261227, false},
      {"negative fraction truncates to zero", u"-0.9", 0, false},
      {"fraction truncates", u"12.9", 12, false},
      {"negative fraction truncates toward zero", u"-3.7", -3, false},
      {"small exponent", u"1e2", 100, false},
      {"above the 32-bit range clamps", u"3000000000", std::numeric_limits<int32_t>::max(), false},
      {"below the 32-bit range clamps", u"-1e12", std::numeric_limits<int32_t>::min(), false},
      {"beyond double clamps", u"1e999", std::numeric_limits<int32_t>::max(), false},
      {"letters read the default", u"abc", 20, true},
      {"empty text reads the default", u"", 20, true},
      {"NaN reads the default", u"NaN", 20, true},
      {"exponent without digits", u"1e", 20, true},
      {"leading group separator", u",5", 20, true},
      {"inner blank", u"1 000", 20, true},
      {"full-width digits", u"７", 20, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Cleared for each row, so the count below belongs to this text alone.
    warnings_.clear();
    // Planted directly, as the setter takes an integer and could not write such text. The key's
    // default is 20, a value that no readable row yields, so a fallback cannot be mistaken for a
    // result.
    Put(u"想学习时长分钟_int", row.stored);
    EXPECT_EQ(prefs_.WantPlayTime(), row.expected);
    // The layer logs a bad text once, so each unreadable row needs a text of its own for its
    // warning to appear.
    EXPECT_EQ(warnings_.size(), row.logged ? 1u : 0u);
  }
}

TEST_F(HPrefsTest, IntegerWritesAreDecimalText) {
  prefs_.SetWantPlayTime(-3);
  EXPECT_EQ(Raw(u"想学习时长分钟_int"), u"-3");
  prefs_.SetWantPlayTime(300);
  EXPECT_EQ(Raw(u"想学习时长分钟_int"), u"300");
  // The lowest value has no positive counterpart in 32 bits, so a formatter that negated it first
  // would overflow.
  prefs_.SetDiamonds(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(prefs_.Diamonds(), std::numeric_limits<int32_t>::min());
}

TEST_F(HPrefsTest, NumbersIgnoreTheProcessLocale) {
  // The returned text belongs to the C library and may change with the next setlocale call, so it
  // is copied before the locale is switched.
  const char* previous = std::setlocale(LC_ALL, nullptr);
  std::string saved = previous ? previous : "C";
  // The second locale is tried only if the first is absent. A failed setlocale changes nothing, so
  // skipping here leaves no locale to restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma installed";
  Put(u"想学习时长分钟_int", u"12.9");
  int32_t read = prefs_.WantPlayTime();
  // Written while the decimal comma is in force; a formatter that followed the locale would store
  // 7,50.
  prefs_.SetLevelScore(7.5f);
  std::optional<std::u16string> score = Raw(u"打怪积分");
  // The locale is process-wide, so it is put back before the checks and both results are kept in
  // variables until then.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(read, 12);
  EXPECT_EQ(score, u"7.50");
}

TEST_F(HPrefsTest, BooleanReads) {
  struct Row {
    const char* name;
    std::u16string_view stored;
    bool expectedWhenDefaultTrue;   // 路面上显示前进按钮_bool, default "true"
    bool expectedWhenDefaultFalse;  // 首页古典模式_bool, default "false"
    bool logged;
  };
  // Only the words true and false count, in any case and without padding. Other text falls back to
  // the key's own default, hence one column for each of two keys with opposite defaults.
  const Row rows[] = {
      {"written true", u"True", true, true, false},
      {"upper case", u"TRUE", true, true, false},
      {"mixed case", u"tRuE", true, true, false},
      {"written false", u"False", false, false, false},
      {"upper-case false", u"FALSE", false, false, false},
      {"yes is no boolean", u"yes", true, false, true},
      {"digit one is no boolean", u"1", true, false, true},
      {"empty text", u"", true, false, true},
      {"padded true", u" true", true, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    warnings_.clear();
    // Both keys get the same text, so one unreadable row gives two warnings: the layer counts a
    // text as reported per key.
    Put(u"路面上显示前进按钮_bool", row.stored);
    Put(u"首页古典模式_bool", row.stored);
    EXPECT_EQ(prefs_.ShowBtnMove(), row.expectedWhenDefaultTrue);
    EXPECT_EQ(prefs_.IsClassicalMode(), row.expectedWhenDefaultFalse);
    EXPECT_EQ(warnings_.size(), row.logged ? 2u : 0u);
  }
  prefs_.SetIsClassicalMode(true);
  // A write uses the capitalised form, whatever spelling was stored before.
  EXPECT_EQ(Raw(u"首页古典模式_bool"), u"True");
  prefs_.SetIsClassicalMode(false);
  EXPECT_EQ(Raw(u"首页古典模式_bool"), u"False");
}

// A getter may run very often, so a bad text is reported on its first read only; the layer
// remembers it per key.
TEST_F(HPrefsTest, CorruptValueLogsOncePerText) {
  Put(u"每节课学几个字", u"abc");
  EXPECT_EQ(prefs_.MaxWordNumByParent(), 3);
  EXPECT_EQ(prefs_.MaxWordNumByParent(), 3);
  EXPECT_EQ(prefs_.MaxWordNumByParent(), 3);
  ASSERT_EQ(warnings_.size(), 1u);
  // The warning names the key and the text, which is what is needed to find the value.
  EXPECT_NE(warnings_[0].find("每节课学几个字"), std::string::npos);
  EXPECT_NE(warnings_[0].find("abc"), std::string::npos);

  // A different bad text is news and is logged again, while the readable 4 afterwards adds
  // nothing.
  Put(u"每节课学几个字", u"xyz");
  EXPECT_EQ(prefs_.MaxWordNumByParent(), 3);
  EXPECT_EQ(warnings_.size(), 2u);
  Put(u"每节课学几个字", u"4");
  EXPECT_EQ(prefs_.MaxWordNumByParent(), 4);
  EXPECT_EQ(warnings_.size(), 2u);
}

// The byte FF cannot occur in UTF-8. It reads as the replacement character, and the readable part
// around it is kept.
TEST_F(HPrefsTest, BytesThatAreNoUtf8ReadReplacedAndLogOnce) {
  store_.SetString(ToUtf8(u"昵称"), "A\xFF");
  EXPECT_EQ(prefs_.Nickname(), u"A\uFFFD");
  EXPECT_EQ(prefs_.Nickname(), u"A\uFFFD");
  EXPECT_EQ(warnings_.size(), 1u);
  prefs_.SetNickname(u"A\uFFFD");  // a real replacement character is no fault
  warnings_.clear();
  // A new layer has no memory of earlier reports, so its silence shows that the stored character
  // is accepted and not merely known already.
  HPrefs fresh;
  EXPECT_EQ(fresh.Nickname(), u"A\uFFFD");
  EXPECT_TRUE(warnings_.empty());
}

// --- Settings maps ---------------------------------------------------------------------------

TEST_F(HPrefsTest, LessonPlanAlwaysHasTheElevenLinksInOrder) {
  // Stored is what the setter gets, and expected is the plan as the getter completes it.
  struct Row {
    const char* name;
    std::u16string_view stored;
    std::u16string_view expected;
  };
  // The plan comes out with the default's links in the default's order, whatever was stored. 拼音 is
  // the one link that is off by default, so where its entry is unusable, as in 拼音True, it reads
  // False. Half-width and full-width colons and semicolons are accepted as separators.
  const Row rows[] = {
      {"only pinyin stored", u"拼音=True，",
       u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，"
       u"拼音=True，组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=True，"},
      {"empty value takes its default and unknown names drop",
       u"拼音=，外星人=True，小复习=False，",
       u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，"
       u"拼音=False，组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=False，"},
      {"piece without = and a last entry without ，", u"拼音True，组词=False",
       u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，"
       u"拼音=False，组词=False，文化百科=True，飞花令=True，小猫游戏=True，小复习=True，"},
      {"blank text is the default text", u"  ", AllConst::LinkConfig_XiJiang},
      {"alternative separators", u"拼音:True；组词：False;",
       u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，"
       u"拼音=True，组词=False，文化百科=True，飞花令=True，小猫游戏=True，小复习=True，"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The setter neither repairs nor completes the text; that happens on each read. Text stored in
    // an incomplete form therefore still reads as a full plan.
    prefs_.SetLinkConfig(row.stored);
    EXPECT_EQ(Raw(u"环节配置"), row.stored) << "stored unchanged";
    EXPECT_EQ(prefs_.LinkConfig().ToText(), row.expected);
  }
}

// Nothing is stored, so this is the default plan: eleven titles for display and, at the same
// index, the switch of each link.
TEST_F(HPrefsTest, AnalyseDataOfConfigGivesTitlesAndSwitches) {
  auto [titles, on] = prefs_.AnalyseDataOfConfig();
  ASSERT_EQ(titles.size(), 11u);
  ASSERT_EQ(on.size(), 11u);
  // The title of a link that is on can carry a tick, so these texts are for showing and not for
  // looking up a link.
  EXPECT_EQ(titles[0], u"记忆曲线复习✓");
  // A link can be shown under other words than its stored name, and being off it has no tick.
  EXPECT_EQ(titles[5], u"拼音:拼读");
  EXPECT_FALSE(on[5]);
  EXPECT_EQ(titles[9], u"课后练习\u3000\u3000✓");
  // This link is on although its title has no tick, so the state must be taken from the switches
  // and not from the title.
  EXPECT_EQ(titles[10], u"小狗测验");
  EXPECT_TRUE(on[10]);
}

TEST_F(HPrefsTest, ChildProfileUpdatesOneEntry) {
  // The key is absent at first. The update starts from the default profile, changes one entry and
  // stores all four, even where the new value equals the default.
  prefs_.UpdateAndSetUserStudyInfo(u"识字三阶段", u"略讲");
  EXPECT_EQ(Raw(u"孩子的识字情况"),
            u"孩子的上学情况=幼儿园小班、中班，孩子已经认识多少字=0-20，识字三阶段=略讲，"
            u"上一次选择的学习模式=细讲，");
  prefs_.UpdateAndSetUserStudyInfo(u"新条目", u"x");  // stored, but not part of the profile
  // Reading keeps only the profile's own four entries, so the added one is not counted.
  EXPECT_EQ(prefs_.UserStudyInfo().Count(), 4u);
  EXPECT_EQ(prefs_.UserStudyInfo().Get(u"识字三阶段"), u"略讲");
}

TEST_F(HPrefsTest, LookUpWithoutDefaultEntryReadsTrue) {
  // The names decide which entries the result has and in what order.
  const std::u16string_view names[] = {u"甲", u"乙"};
  StringMap map = HPrefs::LookUpDictionaryForCheckingData(u"甲=False，", u"丙=1，", names);
  // 甲 comes from the stored text. 乙 stands in neither text and reads true, in lower case.
  EXPECT_EQ(map.ToText(), u"甲=False，乙=true，");
  // With empty stored text the default comes back as it is: 丙 appears although it is not among the
  // names.
  EXPECT_EQ(HPrefs::LookUpDictionaryForCheckingData(u"", u"丙=1，", names).ToText(), u"丙=1，");
}

// --- Current character and poem --------------------------------------------------------------

TEST_F(HPrefsTest, CurrentWordSetterRunsItsStepsInOrder) {
  // One list shared by the hooks, so the order between them is checked and not just that each was
  // called.
  std::vector<std::string> calls;
  // The character to be set stands in the queue twice; both must go, leaving 地人.
  std::u16string queue = u"地天人天";
  prefs_.hooks.SetDashboardCurrentWord = [&](std::u16string_view w) {
    calls.push_back("dashboard " + ToUtf8(w));
  };
  prefs_.hooks.HasCustomNextWord = [&] { return !queue.empty(); };
  prefs_.hooks.CustomToLearnWords = [&] { return queue; };
  prefs_.hooks.SetCustomToLearnWords = [&](std::u16string_view q) {
    queue = q;
    calls.push_back("queue " + ToUtf8(q));
  };
  prefs_.hooks.IsInNoTraceMode = [] { return false; };
  prefs_.hooks.GetProgressIdxByWord = [&](std::u16string_view w) {
    // Reads the store at the moment the grade is looked up, which shows that the new character has
    // been stored by then. A setter that called this hook before storing would dereference an
    // empty value here.
    calls.push_back("stored " + ToUtf8(*Raw(u"当前字")));
    // This index is what the two grade hooks below must receive.
    return 2;
  };
  prefs_.hooks.SetCurrentProgressIdx = [&](int i) {
    calls.push_back("grade " + std::to_string(i));
  };
  prefs_.hooks.SaveQuickStartWordForGrade = [&](int i, std::u16string_view w) {
    calls.push_back("quick " + std::to_string(i) + ToUtf8(w));
  };
  prefs_.hooks.SendToPHP_OnChangeCurrentWord = [&](std::u16string_view w) {
    calls.push_back("upload " + ToUtf8(w));
  };

  prefs_.SetCurrentWord(u"天");
  // The dashboard follows first and the upload comes last. Moving the store write behind the grade
  // steps would change the third entry.
  const std::vector<std::string> expected = {"dashboard 天", "queue 地人", "stored 天",
                                             "grade 2",      "quick 2天",  "upload 天"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(prefs_.CurrentWord(), u"天");
}

// In no-trace mode the new character lives in the layer's memory alone; the stored one stays as it
// was, and nothing is sent.
TEST_F(HPrefsTest, CurrentWordInNoTraceModeStoresAndSendsNothing) {
  Put(u"当前字", u"人");
  int uploads = 0, dashboard = 0;
  bool noTrace = true;
  prefs_.hooks.IsInNoTraceMode = [&] { return noTrace; };
  prefs_.hooks.SendToPHP_OnChangeCurrentWord = [&](std::u16string_view) { ++uploads; };
  prefs_.hooks.SetDashboardCurrentWord = [&](std::u16string_view) { ++dashboard; };

  prefs_.SetCurrentWord(u"地");
  EXPECT_EQ(prefs_.CurrentWord(), u"地");
  EXPECT_EQ(Raw(u"当前字"), u"人");
  EXPECT_EQ(uploads, 0);
  EXPECT_EQ(dashboard, 1) << "the state object follows even in no-trace mode";

  // Emptying the cache drops the character that was only in memory, so the stored 人 shows again.
  prefs_.EmptyCurrentWordAvailable();
  EXPECT_EQ(prefs_.CurrentWord(), u"人");
}

TEST_F(HPrefsTest, CurrentWordReadsTheFirstCharacter) {
  Put(u"当前字", u"天地");
  EXPECT_EQ(prefs_.CurrentWord(), u"天");
  // The read above cached 天, so without this the new text would not be looked at.
  prefs_.EmptyCurrentWordAvailable();
  // This character takes two UTF-16 units; cutting after one unit would leave half a pair.
  Put(u"当前字", u"\U00020000字");  // outside the basic plane: the pair stays whole
  EXPECT_EQ(prefs_.CurrentWord(), u"\U00020000");
}

TEST_F(HPrefsTest, BlankStoredCurrentWordReadsTheDefault) {
  // A blank counts as no character, so it is reported and replaced by the default. The stored text
  // is not what CurrentWord returns here.
  Put(u"当前字", u" ");
  EXPECT_EQ(prefs_.CurrentWord(), u"天");
  EXPECT_EQ(warnings_.size(), 1u);
}

// The first and the last of the setter's steps throw. Each is caught by itself, so the write
// between them still happens and each failure leaves its own warning.
TEST_F(HPrefsTest, ThrowingHookStillStoresTheValue) {
  prefs_.hooks.SetDashboardCurrentWord = [](std::u16string_view) {
    throw std::runtime_error("no dashboard");
  };
  prefs_.hooks.SendToPHP_OnChangeCurrentWord = [](std::u16string_view) {
    throw std::runtime_error("offline");
  };
  EXPECT_NO_THROW(prefs_.SetCurrentWord(u"地"));
  EXPECT_EQ(Raw(u"当前字"), u"地");
  EXPECT_EQ(warnings_.size(), 2u);
}

TEST_F(HPrefsTest, ClickedPoemIsCachedAndMirrored) {
  std::u16string mirrored;
  // The title is passed on to the state object as well as stored.
  prefs_.hooks.SetDashboardCurrentPoetry = [&](std::u16string_view t) { mirrored = t; };
  prefs_.SetCurrentPoetryTitle_Click(u"静夜思");
  EXPECT_EQ(mirrored, u"静夜思");
  // Changed behind the layer: the getter keeps giving the title it was set to until its cache is
  // emptied.
  Put(u"当前点击的诗标题", u"春晓");
  EXPECT_EQ(prefs_.CurrentPoetryTitle_Click(), u"静夜思");
  prefs_.EmptyCurrentPoetryAvailable();
  EXPECT_EQ(prefs_.CurrentPoetryTitle_Click(), u"春晓");
}

// --- Lists -------------------------------------------------------------------------------------

TEST_F(HPrefsTest, MistakenWordMovesToTheEnd) {
  // The hook receives the whole list after the change, not the character that was added.
  std::u16string mirrored;
  prefs_.hooks.SetDashboardMistakenWords = [&](std::u16string_view w) { mirrored = w; };
  // Both 好 are taken out and one is put at the end, so the list holds it once, as the latest
  // mistake.
  Put(u"易错字", u"好人好");
  prefs_.SetMistakenWords(u"好");
  EXPECT_EQ(Raw(u"易错字"), u"人好");
  EXPECT_EQ(mirrored, u"人好");
  // Empty text clears the list instead of adding to it.
  prefs_.SetMistakenWords(u"");
  EXPECT_EQ(Raw(u"易错字"), u"");
  EXPECT_EQ(mirrored, u"");
}

// This setter adds to the list and does not replace it. Each name gets its own closing comma, so
// names can simply be joined.
TEST_F(HPrefsTest, BurnAfterReadingAppendsNames) {
  prefs_.SetBurnAfterReading(u"家长必读");
  prefs_.SetBurnAfterReading(u"隐藏怪物按钮");
  EXPECT_EQ(prefs_.BurnAfterReading(), u"家长必读，隐藏怪物按钮，");
}

TEST_F(HPrefsTest, LessonListRepair) {
  struct Row {
    const char* name;
    std::u16string_view stored;
    // Nullopt leaves the key alone. The rows without a size come first, while the key is still
    // absent; a size planted by one row stays until the next one changes it.
    std::optional<std::u16string_view> lessonSize;  // stored text of 每节课学几个字
    std::u16string_view expected;
    int reports;
  };
  // Only a list with a foreign character is repaired and cut. 天a地人大 first loses the letter and is
  // then cut to the lesson size; a size below 1 or an unreadable one counts as the default 3,
  // giving 天地人.
  const Row rows[] = {
      {"clean list untouched", u"天地人", std::nullopt, u"天地人", 0},
      {"blank list untouched", u"", std::nullopt, u"", 0},
      {"letter dropped", u"天a地", u"3", u"天地", 1},
      {"cut to the lesson size", u"天a地", u"1", u"天", 1},
      {"size 0 uses the default size", u"天a地人大", u"0", u"天地人", 1},
      {"negative size uses the default size", u"天a地人大", u"-2", u"天地人", 1},
      {"unreadable size uses the default size", u"天a地人大", u"x", u"天地人", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Fresh for each row. The hooks refer to these lists, so they are set again in each round.
    std::vector<std::u16string> opList, errors;
    prefs_.hooks.AddOpList = [&](std::u16string_view e) { opList.emplace_back(e); };
    prefs_.hooks.SendErrorToMonitor = [&](std::u16string_view m, std::u16string_view d) {
      errors.push_back(std::u16string(m) + u"/" + std::u16string(d));
    };
    Put(u"本节课已学字", row.stored);
    if (row.lessonSize) Put(u"每节课学几个字", *row.lessonSize);
    EXPECT_EQ(prefs_.LearnedWordsInThisRound(), row.expected);
    // The getter writes the repaired list back, so the next read finds it in order and reports
    // nothing more.
    EXPECT_EQ(Raw(u"本节课已学字"), row.expected);
    // Asserted before the first report is indexed. A clean list must give no report at all.
    ASSERT_EQ(errors.size(), static_cast<size_t>(row.reports));
    if (row.reports) {
      EXPECT_EQ(opList, std::vector<std::u16string>{u"云端记录被卷了"});
      // The report quotes the text as it was before the repair, since the store no longer has it.
      EXPECT_EQ(errors[0], u"云端记录被卷了/本节课已学字=「" + std::u16string(row.stored) + u"」");
    }
  }
}

// --- Device history ----------------------------------------------------------------------------

TEST_F(HPrefsTest, DeviceHistoryReadsNewestFirst) {
  // The first day appears twice, around another one, so this shows both the order and what happens
  // to repeats.
  Put(u"本机已学字", u"2026.12.25=天地，2026.12.26=人｜，2026.12.25=大小｜，");
  HPrefs::LearnedWordsInLocalValue history = prefs_.LearnedWordsInLocal();
  EXPECT_EQ(history.text, u"2026.12.25=天地，2026.12.26=人｜，2026.12.25=大小｜，");
  ASSERT_EQ(history.days->Count(), 2u);
  // The days are taken from the end of the text, and the first sight of a day wins. The last entry
  // thus comes first with 大小｜, and its earlier 天地 is dropped. The order follows the place in the
  // text and does not compare dates.
  auto day = history.days->begin();
  EXPECT_EQ(day->first, u"2026.12.25");
  EXPECT_EQ(day->second, u"大小｜") << "a repeated day keeps its last occurrence";
  ++day;
  EXPECT_EQ(day->first, u"2026.12.26");

  // Without repeats the map is simply the text backwards, so the second day comes first.
  Put(u"本机已学字", u"2026.12.25=天，2026.12.26=地，");
  history = prefs_.LearnedWordsInLocal();
  EXPECT_EQ(history.days->begin()->first, u"2026.12.26");
  // Compares the two map handles: an unchanged text gives the same map again.
  EXPECT_EQ(prefs_.LearnedWordsInLocal().days, history.days) << "parsed once per stored text";
}

TEST_F(HPrefsTest, DeviceHistoryWritesAddToToday) {
  // The setter adds to today's entry: 天 and then 地｜ become 天地｜ under one date.
  prefs_.SetLearnedWordsInLocal(u"天");
  prefs_.SetLearnedWordsInLocal(u"地｜");
  prefs_.SetLearnedWordsInLocal(u"  ");  // blank: ignored
  EXPECT_EQ(Raw(u"本机已学字"), u"2026.12.27=天地｜，");

  Put(u"本机已学字", u"2026.12.25=天，2026.12.26=地，");
  // Holds on to the map across the next write, as a caller might do.
  HPrefs::LearnedWordsInLocalValue before = prefs_.LearnedWordsInLocal();
  prefs_.SetLearnedWordsInLocal(u"(人)");
  // The two old days come out in the order of the map, the later one first, and today's new entry
  // goes to the end.
  EXPECT_EQ(Raw(u"本机已学字"), u"2026.12.26=地，2026.12.25=天，2026.12.27=(人)，");
  EXPECT_EQ(before.days->Count(), 2u) << "a map a reader holds does not change under it";
  EXPECT_EQ(prefs_.LearnedWordsInLocal().days->Count(), 3u);
}

TEST_F(HPrefsTest, DeviceHistoryResetWhileCachedStartsEmpty) {
  Put(u"本机已学字", u"2026.12.25=天，");
  // The result is not used; the read is there to fill the cache with the old day.
  prefs_.LearnedWordsInLocal();
  prefs_.ResetForAccountDeletion();
  // The write has to start from the emptied text. If it built on the cached map, the old day would
  // come back into the store.
  prefs_.SetLearnedWordsInLocal(u"地");
  EXPECT_EQ(Raw(u"本机已学字"), u"2026.12.27=地，");
}

// --- Other special members -----------------------------------------------------------------

TEST_F(HPrefsTest, TimeAppOnBackgroundStoresNow) {
  // The setter takes no value: it stamps the time given by the clock hook.
  prefs_.SetTimeAppOnBackground();
  EXPECT_EQ(prefs_.TimeAppOnBackground(), u"2026-12-27 08:05:09");
}

TEST_F(HPrefsTest, LevelScoreCountsDistinctLearnedCharacters) {
  // Five characters of which three differ: 天, 地 and 人, so the score is 3.
  prefs_.hooks.GetAllLearnedWordsMaybeRepeat = [] { return std::u16string(u"天地天人地"); };
  // The given score is stored but not read again; the getter counts learned characters instead.
  prefs_.SetLevelScore(99.5f);
  EXPECT_EQ(Raw(u"打怪积分"), u"99.50");
  EXPECT_FLOAT_EQ(prefs_.LevelScore(), 3.0f);
  // Since the stored text plays no part in the read, text that is no number does not even leave a
  // warning.
  Put(u"打怪积分", u"乱写");
  EXPECT_FLOAT_EQ(prefs_.LevelScore(), 3.0f);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(HPrefsTest, PoemMenuModeReplacesRetiredModes) {
  for (std::u16string_view retired : {u"全", u"音"}) {
    // The getter replaces a retired mode in the store as well, so this read changes stored data.
    Put(u"二级菜单显示字", retired);
    EXPECT_EQ(prefs_.ShowGuInPoetryContent02(), u"今");
    EXPECT_EQ(Raw(u"二级菜单显示字"), u"今");
  }
}

// --- Reset lists ---------------------------------------------------------------------------------

TEST_F(HPrefsTest, ResetListsHoldTheirKeysInOrder) {
  // Copies each span into a vector, because std::span has no comparison of its own.
  auto texts = [](std::span<const std::u16string_view> keys) {
    return std::vector<std::u16string_view>(keys.begin(), keys.end());
  };
  // The three lists overlap on purpose: 已学成语故事 stands in each of them. A new key that belongs to a
  // user has to be added to each list whose reset should cover it.
  EXPECT_EQ(texts(HPrefs::LogoutResetKeys()),
            (std::vector<std::u16string_view>{
                u"手机号", u"登录次数", u"性别", u"钻石数_int", u"昵称", u"OpList", u"当前字",
                u"当前点击的诗标题", u"当前成语", u"打怪积分", u"积分兑换的宠物名", u"本节课已学字",
                u"云端旧的学习记录", u"已学成语故事"}));
  // Holds 上一次登录过的手机号 but not 手机号, which belongs to the logout list; this list alone does not sign
  // the user out.
  EXPECT_EQ(texts(HPrefs::AccountDeletionResetKeys()),
            (std::vector<std::u16string_view>{
                u"字表_未掌握的字", u"字表_设置的跳字", u"上一次登录过的手机号", u"课外小灶的数据",
                u"本机已学字", u"已学成语故事", u"字表_页码_int", u"环节配置", u"孩子的识字情况"}));
  // The skip list 字表_设置的跳字 is left out here, unlike in the account deletion list.
  EXPECT_EQ(texts(HPrefs::StudyRecordsResetKeys()),
            (std::vector<std::u16string_view>{
                u"当前字", u"当前点击的诗标题", u"当前成语", u"打怪积分", u"本节课已学字",
                u"已学成语故事", u"字表_页码_int", u"字表_未掌握的字", u"课外小灶的数据",
                u"本机已学字", u"云端旧的学习记录"}));
}

// Sets values on both sides of the list's border, then checks that the reset touches only the
// listed ones.
TEST_F(HPrefsTest, LogoutKeepsPlanHistoryAndSkipList) {
  prefs_.SetUserPhoneNumber(u"13800000000");
  prefs_.SetCurrentWord(u"地");
  prefs_.SetCurrentPoetryTitle_Click(u"静夜思");
  prefs_.SetLinkConfig(u"拼音=True，");
  prefs_.SetLearnedWordsInLocal(u"天地");
  prefs_.SetWordsListOfIgnore(u"人");

  prefs_.ResetForLogout();
  EXPECT_EQ(prefs_.UserPhoneNumber(), u"");
  // The setter had cached 地, so the default can show only if the reset also drops the cached
  // character. The poem title below is the same case.
  EXPECT_EQ(prefs_.CurrentWord(), u"天");
  EXPECT_EQ(prefs_.CurrentPoetryTitle_Click(), u"山村咏怀");
  // Neither this key nor the history below is on the logout list, so both stay as they were
  // stored.
  EXPECT_EQ(Raw(u"环节配置"), u"拼音=True，");
  EXPECT_EQ(Raw(u"本机已学字"), u"2026.12.27=天地，");
  EXPECT_EQ(prefs_.WordsListOfIgnore(), u"人");
}

TEST_F(HPrefsTest, AccountDeletionRestoresPlanAndEmptiesHistory) {
  prefs_.SetLinkConfig(u"拼音=True，");
  prefs_.SetLearnedWordsInLocal(u"天地");
  prefs_.SetUserPhoneNumber(u"13800000000");
  prefs_.ResetForAccountDeletion();
  // The stored default of this key is empty text, and the getter turns that into the full default
  // plan.
  EXPECT_EQ(prefs_.LinkConfig().ToText(), AllConst::LinkConfig_XiJiang);
  EXPECT_EQ(prefs_.LearnedWordsInLocal().text, u"");
  // The number stays because its key is not on this list.
  EXPECT_EQ(prefs_.UserPhoneNumber(), u"13800000000");
}

TEST_F(HPrefsTest, ClearingStudyRecordsEmptiesProgress) {
  prefs_.SetCurrentWord(u"地");
  prefs_.SetLearnedWordsInThisRound(u"天地");
  prefs_.SetWordsListOfPage(7);
  prefs_.SetWordsListOfIgnore(u"人");
  prefs_.ResetForClearingStudyRecords();
  EXPECT_EQ(prefs_.CurrentWord(), u"天");
  EXPECT_EQ(prefs_.LearnedWordsInThisRound(), u"");
  // Back to the default, which for this page is 1 and not 0.
  EXPECT_EQ(prefs_.WordsListOfPage(), 1);
  EXPECT_EQ(prefs_.WordsListOfIgnore(), u"人") << "the skip list is the parents' setting";
}

}  // namespace
}  // namespace zuvo
