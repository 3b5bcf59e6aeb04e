/*
 * Gathers the app's fixed texts, tables and numbers as static members of one class. The constants
 * are built at compile time and the text ones are views of string literals, so a caller may keep
 * such a view for the whole run without owning a copy. The tables are tied together by equal
 * texts, not by indexes or enums: a key selects its default row, and a link name selects its
 * title, plan entry and cost. A text that appears in several places therefore has to be changed in
 * all of them together.
 */
#pragma once
// Compiled-in constants and tables that every layer reads: scene names, resource paths, object
// tags, effect and sorting-layer names, server form keys, lesson-link names and tables, the
// preference defaults, pinyin tables, a few layout tables and numbers. Code finds scenes, assets,
// scene objects and stored values by these very texts, so they never change. Apart from the four
// run-time slots at the end, which server replies fill, nothing here changes while the app runs.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace zuvo {

// The constexpr members have their values before any code runs, so the initialisers of other
// globals may read them without caring about start-up order.
class AllConst {
 public:
  // No object can be made, so a new member has to be static to be reachable at all.
  AllConst() = delete;

  // Keys of stored values that code reads by name; the defaults table below holds their rows
  // (the last two have none: they default to the empty text).
  static constexpr std::u16string_view PrefKey_LinkConfig = u"环节配置";
  // The row for this key gives 天, the same character as DefaultStartingWord further down. The two
  // are separate literals, so a new starting character has to be entered in both.
  static constexpr std::u16string_view PrefKey_CurrentWord = u"当前字";
  static constexpr std::u16string_view PrefKey_CurrentPoetry = u"当前点击的诗标题";
  static constexpr std::u16string_view PrefKey_BurnAfterReading = u"阅后即焚";
  // The ending _bool belongs to the stored key, and the default is the text "false", not a C++
  // bool. A reader has to use the whole key and turn the text into a value; a shortened key has no
  // row and so yields the empty text.
  static constexpr std::u16string_view PrefKey_ShowMonster = u"路面上会有怪物_bool";
  static constexpr std::u16string_view PrefKey_ShowGuInPoetryContent02 = u"二级菜单显示字";
  // Numbers are held as text too: the default is the one-character text "0", so arithmetic needs a
  // conversion first.
  static constexpr std::u16string_view PrefKey_LevelScore = u"打怪积分";
  static constexpr std::u16string_view PrefKey_LearnedWordsInLocal = u"本机已学字";
  static constexpr std::u16string_view PrefKey_LearnedWordsInThisRound = u"本节课已学字";
  static constexpr std::u16string_view PrefKey_MistakenWords = u"易错字";
  // The default is "0" and not the empty text, so converting it to a number works even before a
  // time has been stored.
  static constexpr std::u16string_view PrefKey_TimeAppOnBackground = u"进入后台时间";
  // MaxWordsCountByParent spells the same text again, so both names reach one stored value. The
  // default "3" equals the size that KidGradeLevel_2D gives for 幼儿园小班、中班, the stage in
  // DefaultUserInfo, but nothing links them: changing one leaves the others as they are.
  static constexpr std::u16string_view PrefKey_WordsPerLesson = u"每节课学几个字";
  // An unset profile reads as the empty text. DefaultUserInfo is a separate constant, and the
  // defaults table does not fall back to it.
  static constexpr std::u16string_view PrefKey_UserStudyInfo = u"孩子的识字情况";
  // Not the same entry as the plain key OpList, which has a row of its own; a value stored under
  // one is not seen under the other.
  static constexpr std::u16string_view PrefKey_LocalOpList = u"本地OpList";
  static constexpr std::u16string_view PrefKey_ManualErrorRecord = u"报错手动记录";
  static constexpr std::u16string_view PrefKey_PhoneNumber = u"手机号";
  static constexpr std::u16string_view PrefKey_LatestVersionStored = u"本地存的最新版本号";
  // The default is "true", so a device with nothing stored counts as a first install until another
  // value is written.
  static constexpr std::u16string_view PrefKey_FirstInstall = u"是否首次安装_bool";
  static constexpr std::u16string_view PrefKey_XXLLooserDevices = u"消消乐放宽机型";
  // Holds the text that StudyCheckpoint describes, such as 天|GameZuCi. The empty default names
  // neither a character nor a link, so with nothing saved there is nothing to resume.
  static constexpr std::u16string_view PrefKey_StudyResumeCheckpoint = u"识字断点";
  static constexpr std::u16string_view PrefKey_LessonListRepaired = u"云端记录被卷了";
  static constexpr std::u16string_view PrefKey_ReportsShowPhoneNumber = u"报告显示手机号";

  // Preference defaults: (key, default), one row per stored key. A key without a row defaults
  // to the empty text; the first matching row wins.
  static constexpr std::array<std::array<std::u16string_view, 2>, 77> PrefsDefaultValue_2D = {{
      {PrefKey_LinkConfig, u""},
      {PrefKey_CurrentWord, u"天"},
      {u"当前成语", u"凿壁借光"},
      {PrefKey_CurrentPoetry, u"山村咏怀"},
      {u"消消乐水果是哪种皮肤_int", u"0"},
      {PrefKey_BurnAfterReading, u""},
      {u"不允许自动翻转_bool", u"true"},
      {PrefKey_ShowMonster, u"false"},
      {u"路面上显示箭棍按钮_bool", u"true"},
      {u"路面上显示跳跃按钮_bool", u"true"},
      {u"路面上显示前进按钮_bool", u"true"},
      {PrefKey_ShowGuInPoetryContent02, u"今"},
      {u"成语自动播放_bool", u"false"},
      {u"字表_页码_int", u"1"},
      {u"字表_未掌握的字", u""},
      {u"字表_设置的跳字", u""},
      {u"箭矢数量", u"0"},
      {u"箭矢类型", u"0"},
      {PrefKey_LevelScore, u"0"},
      {u"积分兑换的宠物名", u"duck"},
      {PrefKey_LearnedWordsInLocal, u""},
      {u"云端旧的学习记录", u""},
      {PrefKey_LearnedWordsInThisRound, u""},
      {u"上节课刚刚学完的字", u""},
      {PrefKey_MistakenWords, u""},
      {u"词条_页面_int", u"0"},
      {u"天气_int", u"0"},
      {PrefKey_TimeAppOnBackground, u"0"},
      {u"想学习时长分钟_int", u"20"},
      {u"听古诗单曲循环_bool", u"true"},
      {u"听成语单曲循环_bool", u"false"},
      {u"听上下五千年单曲循环_bool", u"false"},
      {u"读古诗下标", u"001"},
      {u"折叠菜单_选中卡片", u"听古诗"},
      {u"字库字表点击字卡的音频类型", u"字"},
      {u"看儿歌标题", u"太阳公公起得早"},
      {u"听古诗标题", u"咏鹅"},
      {u"听上下五千年标题", u"盘古开天地-1"},
      {u"听成语标题", u"凿壁借光"},
      {u"看成语标题", u"凿壁借光"},
      {u"已学成语故事", u""},
      {u"读系列的点读音频类型", u"字"},
      {u"甲骨文的页码_int", u"0"},
      {u"甲骨文的点读音频类型", u"句"},
      {u"每日复习的关卡名", u"南瓜灯"},
      {u"PinyinPracticeLastWord", u"天"},
      {u"拼音课用户数据JSON", u""},
      {u"首页古典模式_bool", u"false"},
      {PrefKey_WordsPerLesson, u"3"},
      {PrefKey_UserStudyInfo, u""},
      {u"课外小灶的数据", u""},
      {u"OpList", u""},
      {PrefKey_LocalOpList, u""},
      {PrefKey_ManualErrorRecord, u""},
      {PrefKey_PhoneNumber, u""},
      {u"上一次登录过的手机号", u""},
      {u"登录次数", u"0"},
      {u"昵称", u""},
      {u"性别", u"女"},
      {u"上次签到日期", u"20180814"},
      {u"钻石数_int", u"0"},
      {u"上一次提示升级的版本号", u""},
      {u"最近一次联网的日期", u"2024.10.28"},
      {u"HasRequestedMicPermission_bool", u"false"},
      {PrefKey_LatestVersionStored, u""},
      {u"强制升级的最小版本号", u"2018.01.01"},
      {PrefKey_FirstInstall, u"true"},
      {u"口号", u"波莫识字：一站式中文启蒙。4合1：2700字、拼音、古诗、成语。"},
      {u"OpListMaxLength_int", u"300"},
      {u"我所知道的最近一次提交时间", u""},
      {u"联系我们处提示的营销内容", u""},
      {u"功能卡片展示的用户评论", u""},
      {PrefKey_XXLLooserDevices, u""},
      {u"词条页_各年级页码", u""},
      {u"字卡_各年级页码", u""},
      {PrefKey_StudyResumeCheckpoint, u""},
      {u"一键开始_各年级字", u""},
  }};

  // Lesson links: (link name, title shown for it, what it teaches: 音 sound, 形 shape, 义 meaning).
  static constexpr std::array<std::array<std::u16string_view, 3>, 18> LinkCodeAndTitle_2D = {{
      {u"记忆曲线复习", u"记忆曲线复习✓", u""},
      {u"字入场", u"字入场", u"音"},
      {u"白字黑板", u"字形:古变今", u"形"},
      {u"白字黑板讲解", u"讲解:音形义", u"音形义"},
      {u"红字黑板", u"黑板-红字", u"音形义"},
      {u"黄字黑板", u"黑板-黄字", u"音形义"},
      {u"照着写", u"写字:田字格", u"形"},
      {u"消消乐", u"写字:消消乐", u"形"},
      {u"拼音", u"拼音:拼读", u"音"},
      {u"组词", u"组词:造句", u"义"},
      {u"偏旁魂环", u"偏旁:形似字", u"形"},
      {u"文化百科", u"文化小百科", u"义"},
      {u"飞花令", u"古诗:飞花令", u"义"},
      {u"字退场", u"字退场", u"音"},
      {u"小猫游戏", u"课后练习\u3000\u3000✓", u""},
      {u"小复习", u"小狗测验", u""},
      {u"切水果:拼音", u"切水果:拼音", u"音"},
      {u"巩固:听音辨字", u"巩固:听音辨字", u"音"},
  }};

  // The parents' lesson plan: always exactly these links, in this order.
  static constexpr std::array<std::u16string_view, 11> ShowList_LinkConfig = {
      u"记忆曲线复习", u"白字黑板", u"白字黑板讲解", u"照着写",   u"消消乐", u"拼音",
      u"组词",         u"文化百科", u"飞花令",       u"小猫游戏", u"小复习",
  };
  // Default lesson plan: the pinyin link off, the ten others on.
  static constexpr std::u16string_view LinkConfig_XiJiang =
      u"记忆曲线复习=True，白字黑板=True，白字黑板讲解=True，照着写=True，消消乐=True，拼音=False，"
      u"组词=True，文化百科=True，飞花令=True，小猫游戏=True，小复习=True，";

  // Study seconds per character of a link, for the lesson-length estimate.
  static constexpr std::array<std::pair<std::u16string_view, int>, 8> LinkNameAndCosting = {{
      {u"字入场", 2},
      {u"白字黑板", 30},
      {u"拼音", 28},
      {u"组词", 30},
      {u"文化百科", 30},
      {u"飞花令", 60},
      {u"字退场", 15},
      {u"小复习", 180},
  }};

  // Link and screen names: recorded as the playing link, used as lesson-plan keys and template
  // names.
  static constexpr std::u16string_view Link_OpeningDailyReview = u"记忆曲线复习";
  // This link has a title row and a cost of 2 seconds but no entry in ShowList_LinkConfig, so a
  // plan text such as LinkConfig_XiJiang carries no on or off value for it.
  static constexpr std::u16string_view Link_WordEnter = u"字入场";
  // The longer name 白字黑板讲解 begins with this text, so a plain substring search for it hits the
  // teaching link too. In a plan text, match up to the equals sign: 白字黑板= does not occur inside
  // 白字黑板讲解=True.
  static constexpr std::u16string_view Link_Bb_White = u"白字黑板";
  static constexpr std::u16string_view Link_Bb_White_Teaching = u"白字黑板讲解";
  // Present in the title table, yet absent from both the plan and the cost table, as is the yellow
  // board below.
  static constexpr std::u16string_view Link_Bb_Red = u"红字黑板";
  static constexpr std::u16string_view Link_Bb_Yellow = u"黄字黑板";
  // On in the default plan but without a cost row, and so is 消消乐 below. An estimate that adds up
  // LinkNameAndCosting gets no seconds from either.
  static constexpr std::u16string_view Link_ZhaoZheXie = u"照着写";
  static constexpr std::u16string_view Link_XiaoXiaoLe = u"消消乐";
  // The one link that LinkConfig_XiJiang sets to False. It still has a cost row of 28 seconds, so
  // those seconds belong in an estimate only when the plan in use says True. The same two
  // characters also end 切水果:拼音, a different link, so compare whole names.
  static constexpr std::u16string_view Link_PinYin = u"拼音";
  static constexpr std::u16string_view Link_ZuCi = u"组词";
  // Name and title differ here: 偏旁魂环 is the key, 偏旁:形似字 is what the title table shows for it. A
  // title used as a key would find nothing.
  static constexpr std::u16string_view Link_SoulLink = u"偏旁魂环";
  static constexpr std::u16string_view Link_Wiki_Culture = u"文化百科";
  // At 60 seconds per character this is the largest cost row after 小复习. A lesson of three
  // characters counts 180 seconds for this link alone.
  static constexpr std::u16string_view Link_FeiHuaLing = u"飞花令";
  static constexpr std::u16string_view Link_WordExit = u"字退场";
  // Link_XFXIsEnd begins with the same three characters, so a prefix test cannot tell the review
  // from its end.
  static constexpr std::u16string_view Link_XiaoFuXi = u"小复习";
  // The colon is the ASCII one, as in the title row for this link. The full-width ： used in some
  // resource paths looks much alike but does not compare equal, and a lookup with it would miss.
  static constexpr std::u16string_view Link_CutFruitInReview = u"切水果:拼音";
  static constexpr std::u16string_view Link_RecogWordsInReview = u"巩固:听音辨字";
  // The plan uses this name, while the title table shows 课后练习 with two full-width blanks and a
  // tick. Compare and store the name, not the title.
  static constexpr std::u16string_view Link_GameCat = u"小猫游戏";
  // From here to the end of the group no name has a row in the title, plan or cost tables, so a
  // lookup by one of them has to cope with finding nothing.
  static constexpr std::u16string_view Link_XFXIsEnd = u"小复习结束时";
  static constexpr std::u16string_view Link_ThisRoundIsEnd = u"本轮学习结束时";
  static constexpr std::u16string_view Link_ListeningStory = u"听成语";
  static constexpr std::u16string_view Link_ListeningPoetry = u"听古诗";
  static constexpr std::u16string_view Link_LevelledReaing_Playing = u"预制体-分级阅读-儿歌";
  // The poetry reading, poetry showing and ancient-to-modern screens come as a list and a playing
  // screen. Within a pair only the ending, 列表 or 播放, tells them apart.
  static constexpr std::u16string_view Link_PoetryReading_List = u"读古诗列表";
  static constexpr std::u16string_view Link_PoetryReading_Playing = u"读古诗播放";
  static constexpr std::u16string_view Link_PoetryShowing_List = u"赏古诗列表";
  static constexpr std::u16string_view Link_PoetryShowing_Playing = u"赏古诗播放";
  static constexpr std::u16string_view Link_GBJCards_List = u"古变今列表";
  static constexpr std::u16string_view Link_GBJCards_Playing = u"古变今播放";
  static constexpr std::u16string_view Link_AllWordsInThreeParts = u"词条-音形义";

  // Child profile.
  static constexpr std::array<std::u16string_view, 4> ShowList_UserInfo = {
      u"孩子的上学情况", u"孩子已经认识多少字", u"识字三阶段", u"上一次选择的学习模式"};
  // Four pairs in the order of ShowList_UserInfo, each written as key, equals sign and value and
  // closed by the full-width comma. Splitting at that comma leaves an empty piece after the last
  // pair, which a reader has to skip. The first value, 幼儿园小班、中班, contains the mark 、, which is not
  // the separator, so it stays in one piece.
  static constexpr std::u16string_view DefaultUserInfo =
      u"孩子的上学情况=幼儿园小班、中班，孩子已经认识多少字=0-20，识字三阶段=细讲，"
      u"上一次选择的学习模式=细讲，";
  // School stage and the lesson size that choosing it sets (3 when the stage is unknown).
  static constexpr std::array<std::pair<std::u16string_view, int>, 4> KidGradeLevel_2D = {{
      {u"还没上幼儿园", 2},
      {u"幼儿园小班、中班", 3},
      {u"幼儿园大班", 4},
      {u"已经上小学", 5},
  }};

  // Poems: (first poem of a half-year, half-year label). The dot in three titles is U+2022.
  static constexpr std::array<std::array<std::u16string_view, 2>, 12> PoetryGrade_2D = {{
      {u"咏鹅", u"一年级上"},
      {u"春晓", u"一年级下"},
      {u"梅花", u"二年级上"},
      {u"村居", u"二年级下"},
      {u"所见", u"三年级上"},
      {u"绝句\u2022迟日江山丽", u"三年级下"},
      {u"鹿柴", u"四年级上"},
      {u"四时田园杂兴\u2022梅子金黄", u"四年级下"},
      {u"示儿", u"五年级上"},
      {u"四时田园杂兴\u2022昼出耘田", u"五年级下"},
      {u"宿建德江", u"六年级上"},
      {u"寒食", u"六年级下"},
  }};
  // Line positions of a poem without a stored layout; a poem of n lines uses the first n.
  static constexpr std::array<engine::Vec3, 8> Default_LinesPos = {{
      {0, 400, 0},
      {480, 220, 0},
      {0, 20, 0},
      {450, -180, 0},
      {300, 400, 0},
      {200, 220, 0},
      {100, 20, 0},
      {0, -180, 0},
  }};

  // Pinyin: 41 groups of a syllable or final and its four tone-marked forms (whole syllables,
  // finals, single vowels), then 23 single initials.
  static constexpr std::array<std::u16string_view, 228> PIN_YIN_TABLE = {
      u"yuan", u"yuān", u"yuán", u"yuǎn", u"yuàn", u"ying", u"yīng", u"yíng", u"yǐng", u"yìng",
      u"yin",  u"yīn",  u"yín",  u"yǐn",  u"yìn",  u"yue",  u"yuē",  u"yué",  u"yuě",  u"yuè",
      u"yun",  u"yūn",  u"yún",  u"yǔn",  u"yùn",  u"zhi",  u"zhī",  u"zhí",  u"zhǐ",  u"zhì",
      u"chi",  u"chī",  u"chí",  u"chǐ",  u"chì",  u"shi",  u"shī",  u"shí",  u"shǐ",  u"shì",
      u"ri",   u"rī",   u"rí",   u"rǐ",   u"rì",   u"si",   u"sī",   u"sí",   u"sǐ",   u"sì",
      u"zi",   u"zī",   u"zí",   u"zǐ",   u"zì",   u"ci",   u"cī",   u"cí",   u"cǐ",   u"cì",
      u"yi",   u"yī",   u"yí",   u"yǐ",   u"yì",   u"wu",   u"wū",   u"wú",   u"wǔ",   u"wù",
      u"yu",   u"yū",   u"yú",   u"yǔ",   u"yù",   u"ye",   u"yē",   u"yé",   u"yě",   u"yè",
      u"ang",  u"āng",  u"áng",  u"ǎng",  u"àng",  u"ong",  u"ōng",  u"óng",  u"ǒng",  u"òng",
      u"eng",  u"ēng",  u"éng",  u"ěng",  u"èng",  u"ing",  u"īng",  u"íng",  u"ǐng",  u"ìng",
      u"an",   u"ān",   u"án",   u"ǎn",   u"àn",   u"ao",   u"āo",   u"áo",   u"ǎo",   u"ào",
      u"ai",   u"āi",   u"ái",   u"ǎi",   u"ài",   u"ou",   u"ōu",   u"óu",   u"ǒu",   u"òu",
      u"en",   u"ēn",   u"én",   u"ěn",   u"èn",   u"er",   u"ēr",   u"ér",   u"ěr",   u"èr",
      u"ei",   u"ēi",   u"éi",   u"ěi",   u"èi",   u"in",   u"īn",   u"ín",   u"ǐn",   u"ìn",
      u"ui",   u"uī",   u"uí",   u"uǐ",   u"uì",   u"iu",   u"iū",   u"iú",   u"iǔ",   u"iù",
      u"ie",   u"iē",   u"ié",   u"iě",   u"iè",   u"un",   u"ūn",   u"ún",   u"ǔn",   u"ùn",
      u"ün",   u"ǖn",   u"ǘn",   u"ǚn",   u"ǜn",   u"üe",   u"üē",   u"üé",   u"üě",   u"üè",
      u"ue",   u"uē",   u"ué",   u"uě",   u"uè",   u"a",    u"ā",    u"á",    u"ǎ",    u"à",
      u"o",    u"ō",    u"ó",    u"ǒ",    u"ò",    u"e",    u"ē",    u"é",    u"ě",    u"è",
      u"i",    u"ī",    u"í",    u"ǐ",    u"ì",    u"u",    u"ū",    u"ú",    u"ǔ",    u"ù",
      u"ü",    u"ǖ",    u"ǘ",    u"ǚ",    u"ǜ",    u"zh",   u"ch",   u"sh",   u"b",    u"p",
      u"m",    u"f",    u"d",    u"t",    u"n",    u"l",    u"g",    u"k",    u"h",    u"j",
      u"q",    u"x",    u"r",    u"z",    u"c",    u"s",    u"y",    u"w",
  };
  // Each of the six vowels unmarked, then in its four tones.
  static constexpr std::array<char16_t, 30> YIN_DIAO_6 = {
      u'a', u'ā', u'á', u'ǎ', u'à', u'o', u'ō', u'ó', u'ǒ', u'ò', u'e', u'ē', u'é', u'ě', u'è',
      u'i', u'ī', u'í', u'ǐ', u'ì', u'u', u'ū', u'ú', u'ǔ', u'ù', u'ü', u'ǖ', u'ǘ', u'ǚ', u'ǜ',
  };
  // The whole syllables: the first 80 texts of PIN_YIN_TABLE.
  static constexpr std::array<std::u16string_view, 80> ZhengTiRenDu_Yin_Jie = [] {
    std::array<std::u16string_view, 80> whole{};
    // Copies views, not letters, so both tables share the same literals. The first 80 entries are
    // 16 groups of five: index 0 is yuan, index 79 is yè, and index 80 starts the final ang. A
    // group inserted or moved within that stretch would silently change which texts count as whole
    // syllables.
    for (size_t i = 0; i < whole.size(); ++i) whole[i] = PIN_YIN_TABLE[i];
    // The lambda runs during compilation because the table it fills is constexpr. An index beyond
    // the source table would stop the build instead of reading past the end.
    return whole;
  }();

  // Appended to the first characters of grades 2 to 6 to form the grade-milestone characters.
  static constexpr std::array<std::u16string_view, 6> AnchorWords = {u"霜", u"咏", u"鸳",
                                                                     u"杂", u"昼", u"塑"};
  // Province colours of the wiki map, picked by |number before "-"| modulo 12.
  static constexpr std::array<engine::Color, 12> ALL_MAP_WIKI_COLORS = {
      engine::Color::FromBytes(255, 133, 82, 255),  engine::Color::FromBytes(190, 238, 98, 255),
      engine::Color::FromBytes(84, 242, 242, 255),  engine::Color::FromBytes(249, 137, 72, 255),
      engine::Color::FromBytes(249, 98, 125, 255),  engine::Color::FromBytes(249, 118, 115, 255),
      engine::Color::FromBytes(245, 230, 99, 255),  engine::Color::FromBytes(96, 211, 148, 255),
      engine::Color::FromBytes(92, 200, 255, 255),  engine::Color::FromBytes(180, 220, 127, 255),
      engine::Color::FromBytes(155, 148, 247, 255), engine::Color::FromBytes(14, 177, 210, 255),
  };
  // One-time notices; each raises the run-time flag of the same name until it has been shown.
  static constexpr std::array<std::u16string_view, 2> AllBurnAfterReading = {u"家长必读",
                                                                             u"隐藏怪物按钮"};
  // This pair contains the text of Match_NewLine, so turning \n into it may be done only once:
  // a\nb becomes a\r\nb, but a second pass finds the \n inside the pair and gives a\r\r\nb.
  static constexpr std::u16string_view Replace_NewLine = u"\r\n";
  static constexpr std::u16string_view Match_NewLine = u"\n";
  // The characters that have ancient-to-modern picture cards.
  static constexpr std::u16string_view GBJAltasNames =
      u"丈上下东丝两中丰主举之乌乐乘了事云五亡京亭人从仓付令休众似使侯儿元先光入共养内军"
      u"冬出刀刃分前力化北千南卧印即却卿厌原去及友口古可叶同名向君吴吹告周喜回固图土坐垂"
      u"壮壶处夕多大天夫失女奴好如妆子孚孟宅安宗官定宫家宿寒寸少尚尺居山岳川州工左已巾希"
      u"帝干平年并延建开异弓御德心戏成我户所手折插改教文斜新日早明昏昔星春暮曲月有望朝木"
      u"条来林柳树桑楚欲此步比毛氐气水永汉沙没泉火焚熏燕片牛犬玉王琴瓜生田甲男畏疑登白皆"
      u"皇盖目直相看知石示祭离禾秦穿立竹笑细罗羊羌美羽老聿自至舍舞舟色芒若荣蜀行衣西见角"
      u"解负走足身车辛连送酒醉采里重野鉴长门闭间降限雀雨雷青非面音须风食饮香马高鬼鱼鸟鹿"
      u"麦黄齐齿龟";

  // Scene names, loaded by name.
  static constexpr std::u16string_view Scene_Agree_00 = u"00Agree";
  // The leading digits are part of the scene name but do not identify it: 00Agree, 00Load and
  // 00HomePage share them. Only the whole text does.
  static constexpr std::u16string_view Scene_Load_00 = u"00Load";
  static constexpr std::u16string_view Scene_StartingPage_01 = u"01首页面";
  // Written with hyphens, while the plain start page has none, so this name cannot be built by
  // adding an ending to Scene_StartingPage_01.
  static constexpr std::u16string_view Scene_StartingPage_01_Classical = u"01-首页面-古典模式";
  static constexpr std::u16string_view Scene_PinYinHome_zandor_20260529 = u"00HomePage";
  static constexpr std::u16string_view Scene_PinYinLesson_zandor_20260612 = u"01Lesson";
  static constexpr std::u16string_view Scene_Playground_02 = u"02游乐场";
  static constexpr std::u16string_view Scene_ParentsInterface_02 = u"02家长界面";
  static constexpr std::u16string_view Scene_ShowingWords_02 = u"02二级菜单之字";
  static constexpr std::u16string_view Scene_ShowingPoetry_02 = u"02二级菜单之诗";
  static constexpr std::u16string_view Scene_FeaturesScene_02 = u"02特色功能";
  static constexpr std::u16string_view Scene_Transition_ChinaMap_03 = u"03进度条";
  static constexpr std::u16string_view Scene_StudyWord_03 = u"03识字模块";
  static constexpr std::u16string_view Scene_GameCat_03 = u"03小猫场景";
  static constexpr std::u16string_view Scene_GameIdiom_03 = u"03成语场景";
  static constexpr std::u16string_view Scene_GameXiaoFuXi_03 = u"03小狗场景";
  static constexpr std::u16string_view Scene_XXLReview_03 = u"03消消乐批量查看";
  // The constant ends in 04 but the scene text starts with Z-, so the number in the constant's
  // name is no guide to the text here.
  static constexpr std::u16string_view Scene_TestWriting_04 = u"Z-笔画测试";

  // Resource paths under the packaged resources; a path ending in "/" is a folder prefix.
  static constexpr std::u16string_view Path_00Dictionary = u"00字典";
  // The closing slash is already there, so an item name is joined on directly; a second slash
  // would make a different path text.
  static constexpr std::u16string_view Path_DialogueBox = u"02弹框/";
  static constexpr std::u16string_view Path_CrossScene_Assets = u"跨场景的资源/";
  // Lies inside the folder of Path_CrossScene_Assets and repeats its text. They are separate
  // literals, so a renamed folder has to be changed in both.
  static constexpr std::u16string_view Path_ObjectPool = u"跨场景的资源/资源池内的/";
  static constexpr std::u16string_view Path_GBJSprites = u"01古变今图集/";
  // One item inside the folder that Path_Atlas names: 图集/ followed by 偏旁部首 gives exactly this
  // text.
  static constexpr std::u16string_view Path_PianPangSprite = u"图集/偏旁部首";
  static constexpr std::u16string_view Path_Atlas = u"图集/";
  static constexpr std::u16string_view Path_FruitPrefab = u"00水果笔画库/";
  static constexpr std::u16string_view Path_SO_Idiom = u"成语SO/";
  // Easily confused with two others: 成语SO/ above is a folder prefix, and Path_Table_IdiomList ends
  // in the same words under Table/. The part before the slash tells them apart.
  static constexpr std::u16string_view Path_SO_IdiomTable = u"SO/成语故事列表";
  static constexpr std::u16string_view Path_SO_Audio = u"SO/音频：系统音效";
  static constexpr std::u16string_view Path_SO_DataGameXXL = u"SO/Data/消消乐游戏";
  static constexpr std::u16string_view Path_SO_Pariticles = u"SO/预制体：粒子特效";
  static constexpr std::u16string_view Path_SO_Data_LeveledReading = u"SO/分级阅读";
  static constexpr std::u16string_view Path_SO_Data_PoetryLinesPos = u"SO/诗句浮现位置";
  static constexpr std::u16string_view Path_SO_Data_PoemLayout = u"SO/数据：摆一摆";
  static constexpr std::u16string_view Path_SO_AllLevels = u"SO/所有关卡";
  static constexpr std::u16string_view Path_Bg_PoetryLines = u"诗句浮现背景/";
  static constexpr std::u16string_view Path_EveryRoundStory = u"每轮剧情/";
  // The only path starting with SO/ that also ends in a slash, so it is a folder to which a name
  // is added and not an asset by itself.
  static constexpr std::u16string_view Path_GamePrefab = u"SO/预制体：各个游戏/";
  static constexpr std::u16string_view Path_Audio_LeveledReading = u"音频-儿歌/";
  // Like the other resource paths here, the table paths carry no file ending; adding one would
  // make a different text.
  static constexpr std::u16string_view Path_Table_ChineseCharactersList = u"Table/偏旁：汉字集合";
  static constexpr std::u16string_view Path_Table_HistoryAndPopulation = u"Table/历史-人口";
  static constexpr std::u16string_view Path_Table_HistoryAndEvent = u"Table/历史-年表";
  static constexpr std::u16string_view Path_Table_HistoryAndDynasty = u"Table/历史-朝代";
  static constexpr std::u16string_view Path_Table_SameToneText = u"Table/同音字";
  static constexpr std::u16string_view Path_Table_SimilarWord = u"Table/形似字";
  static constexpr std::u16string_view Path_Table_IdiomList = u"Table/成语故事列表";
  static constexpr std::u16string_view Path_Table_YearsList = u"Table/上下五千年列表";
  static constexpr std::u16string_view Path_Table_PoetryConent = u"Table/正文表";
  static constexpr std::u16string_view Path_Table_LevelNames = u"Table/关卡名";
  static constexpr std::u16string_view Path_Table_Milestone = u"Table/界碑";
  static constexpr std::u16string_view Path_Table_WhiteWords = u"Table/白字表";
  static constexpr std::u16string_view Path_Table_PoetryThought = u"Table/诗中心思想";
  static constexpr std::u16string_view Path_Table_SentenceTxt = u"Table/造句";

  // Object tags and object names.
  static constexpr std::u16string_view Tag_Canvas = u"Canvas";
  static constexpr std::u16string_view Tag_Player = u"Player";
  static constexpr std::u16string_view Tag_Ground = u"Ground";
  static constexpr std::u16string_view Tag_AudioPlayer = u"Zuvo音频播放器";
  static constexpr std::u16string_view Tag_StartScene_BgParent = u"首页面-背景图";
  static constexpr std::u16string_view Tag_StartScene_LighthouseParent = u"首页面-灯塔父物体";
  // The parent's tag just above begins with this text, so a search by prefix would find the parent
  // as well. The same holds for 首页面-动画 and 首页面-动画父物体 below. Compare whole tags.
  static constexpr std::u16string_view Tag_StartScene_Lighthouse = u"首页面-灯塔";
  static constexpr std::u16string_view Tag_StartScene_HorizontalTitle = u"首页面-横向标题";
  static constexpr std::u16string_view Tag_StartScene_Oracle = u"首页面-甲骨文";
  static constexpr std::u16string_view Tag_StartScene_MiddleLine = u"首页面-中轴线";
  static constexpr std::u16string_view Tag_StartScene_AnimParent = u"首页面-动画父物体";
  static constexpr std::u16string_view Tag_StartScene_Anim = u"首页面-动画";
  static constexpr std::u16string_view Tag_PoetryContent_RedPointParent = u"诗二级菜单-红点父物体";
  static constexpr std::u16string_view Tag_StudyScene_Barrier = u"识字模块-屏障";
  static constexpr std::u16string_view Tag_XXL_Stroke = u"消消乐-白笔画";
  static constexpr std::u16string_view Tag_SLink_PianPang = u"魂环-偏旁";
  static constexpr std::u16string_view Tag_SLink_TargetWord = u"魂环-目标字卡";
  static constexpr std::u16string_view Tag_SLink_CircleParent = u"魂环-魂环圈";
  static constexpr std::u16string_view Tag_RecogWord_Drum = u"桥上认字-鼓";
  static constexpr std::u16string_view Tag_RecogWord_HingeJoint = u"桥上认字-引爆点";
  static constexpr std::u16string_view Tag_RecogWord_Circle = u"桥上认字-光圈";
  static constexpr std::u16string_view Tag_CutFruit_Blade = u"切水果-刀光";
  static constexpr std::u16string_view Tag_ThoeryTitle = u"大语文体系";
  static constexpr std::u16string_view Tag_GameEvent = u"GameEvent";
  static constexpr std::u16string_view Tag_Arrow = u"Arrow";
  static constexpr std::u16string_view Tag_Enemy = u"Enemy";
  static constexpr std::u16string_view Tag_Token = u"Token";
  static constexpr std::u16string_view Tag_OracleWord = u"OracleWord";
  static constexpr std::u16string_view Tag_ParentControl = u"弹框-家长控制";
  static constexpr std::u16string_view Tag_MiniPlayer = u"系统迷你播放器";
  // One word without a blank, unlike DebugNextBtn, whose text is "Debug Next". Neither can stand
  // in for the other.
  static constexpr std::u16string_view Tag_ButtonNext = u"ButtonNext";

  // Effect template names.
  static constexpr std::u16string_view FX_RainHard = u"FX-RainHard";
  // The number at the end is part of the template's name, here and in the next three, so the text
  // without it names something else.
  static constexpr std::u16string_view FX_CloudExplosionGreen_66 = u"FX-CloudExplosionGreen-66";
  static constexpr std::u16string_view FX_DustDirtyPoof_40 = u"FX-DustDirtyPoof-40";
  static constexpr std::u16string_view FX_DustMotesCalm_42 = u"FX-DustMotesCalm-42";
  static constexpr std::u16string_view FX_MusicalNotes_122 = u"FX-MusicalNotes-122";
  static constexpr std::u16string_view FX_Star_Explo_Orange = u"FX-星星爆炸橙";
  static constexpr std::u16string_view FX_STAR_EXPLO_YELLOW = u"FX-星星爆炸黄";
  // The orange and yellow names above are this text plus 橙 or 黄, so only an exact comparison
  // singles out the plain effect.
  static constexpr std::u16string_view FX_STAR_EXPLO = u"FX-星星爆炸";
  static constexpr std::u16string_view FX_HAPPY_COLOR_PAPER = u"FX-彩带纷飞";
  static constexpr std::u16string_view FX_FIREWORKS_FOUR = u"FX-烟花四个";
  // From this one on, the names do not start with FX-, unlike the effects above, so that prefix
  // cannot be used to recognise an effect name.
  static constexpr std::u16string_view FX_STAR_EXPLO_CIRCLE = u"星星爆炸-规则圆形";
  static constexpr std::u16string_view FX_Happy_Petal = u"花瓣纷飞";
  static constexpr std::u16string_view FX_Happy_Heart = u"欢庆爱心";
  static constexpr std::u16string_view FX_FIREWORKS_ONE = u"原地绽放的烟花";
  static constexpr std::u16string_view FX_FIREWORKS_TWO_QUICK = u"两个快速同时升起的烟花";
  static constexpr std::u16string_view FX_Other_Disappear_Smoke = u"灰飞烟灭";

  // Sorting-layer names.
  static constexpr std::u16string_view SortingLayer_BG = u"BG";
  static constexpr std::u16string_view SortingLayer_Default = u"Default";
  static constexpr std::u16string_view SortingLayer_SceneAnim = u"场景动画";
  static constexpr std::u16string_view SortingLayer_GuBianJin = u"古变今";
  // The text is Daoju, although the constant says PropAnim. Layers go by the text, so search for
  // that when tracing a layer.
  static constexpr std::u16string_view SortingLayer_PropAnim = u"Daoju";
  static constexpr std::u16string_view SortingLayer_WordAnim = u"Word";
  // Lower-case p, while Word and Balloon beside it start with a capital. Text comparison respects
  // case, so Puzzle would be another name; likewise the last layer is Popup, with a small u.
  static constexpr std::u16string_view SortingLayer_Puzzle = u"puzzle";
  static constexpr std::u16string_view SortingLayer_Balloon = u"Balloon";
  static constexpr std::u16string_view SortingLayer_PopUp = u"Popup";

  // Results of the platform query.
  static constexpr std::u16string_view PLATFORM_WINDOWS_PC = u"WINDOWS_PC";
  static constexpr std::u16string_view PLATFORM_ANDROID = u"ANDROID";
  static constexpr std::u16string_view PLATFORM_IOS = u"IOS";
  static constexpr std::u16string_view PLATFORM_OPENHARMONY = u"OPENHARMONY";
  // A fifth answer beside the four platforms, so a chain of tests on those four needs a branch
  // left over for it.
  static constexpr std::u16string_view PLATFORM_UNRECOG = u"UNRECOG";

  // App markets of device brands and the app's own application id.
  static constexpr std::u16string_view HUAWEI = u"com.huawei.appmarket";
  static constexpr std::u16string_view XIAOMI = u"com.xiaomi.market";
  static constexpr std::u16string_view OPPO = u"com.oppo.market";
  // Not of the form com.brand.market, and several others are not either, so an id cannot be built
  // from a brand name and has to be listed.
  static constexpr std::u16string_view VIVO = u"com.bbk.appstore";
  static constexpr std::u16string_view TENCENT = u"com.tencent.android.qqdownloader";
  static constexpr std::u16string_view MEIZU = u"com.meizu.mstore";
  static constexpr std::u16string_view SAMSUNG = u"com.sec.android.app.samsungapps";
  static constexpr std::u16string_view LENOVO = u"com.lenovo.leos.appstore";
  // Its parts stand in another order: the other ids in this group begin with "com.", so a check on
  // that beginning would miss this one.
  static constexpr std::u16string_view ZTE = u"zte.com.market";
  static constexpr std::u16string_view COOL = u"com.yulong.android.coolmart";
  static constexpr std::u16string_view Gionee = u"com.gionee.aora.market";
  // Android treats application ids as case-sensitive, so the capitals in this text matter.
  static constexpr std::u16string_view M_PACKAGE_NAME = u"com.Dakri.TV5521";
  // Download page of the maker's web site, joined to the site host from the settings.
  static constexpr std::u16string_view PGYER = u"/downloadurl";

  // Field names of the server's form posts.
  static constexpr std::u16string_view KEY_ACTION = u"action";
  static constexpr std::u16string_view KEY_PHONE = u"phone";
  static constexpr std::u16string_view KEY_VERSION = u"version";
  static constexpr std::u16string_view KEY_EQUIP_TYPES = u"equip_types";
  static constexpr std::u16string_view KEY_EQUIP_NUM = u"equip_num";
  static constexpr std::u16string_view KEY_EQUIP_NAME = u"equip_name";
  static constexpr std::u16string_view KEY_LOGIN_TIMES = u"login_times";
  static constexpr std::u16string_view KEY_COMMIT_TIME = u"commit_time";
  static constexpr std::u16string_view KEY_CURRENT_WORD = u"current_word";
  static constexpr std::u16string_view KEY_JUST_LEARNED_WORD = u"just_learned_word";
  static constexpr std::u16string_view KEY_INFO_FROM_USER = u"info_from_user";
  static constexpr std::u16string_view KEY_FOCUS_WORDS = u"focus_words";
  static constexpr std::u16string_view KEY_SKIP_WORDS = u"skip_words";
  static constexpr std::u16string_view KET_OP_LIST = u"op_list";
  // A different field from study_report at the end of the group, though the texts differ only in a
  // capital and an underscore. Picking the wrong constant posts the value under the other name.
  static constexpr std::u16string_view KEY_STUDY_REPORT_COMPLETE = u"studyReport";
  static constexpr std::u16string_view KEY_STUDY_TIME = u"studyTime";
  static constexpr std::u16string_view KEY_ACCURACY_RATE = u"accuracyRate";
  // Another such pair: learnedWords here, learned_words on the next line. Go by the text when
  // choosing between them.
  static constexpr std::u16string_view KEY_LEARNED_WORDS_COMPLETE = u"learnedWords";
  static constexpr std::u16string_view KEY_LEARNED_WORDS = u"learned_words";
  static constexpr std::u16string_view KEY_CODE = u"code";
  static constexpr std::u16string_view KEY_SEX = u"sex";
  static constexpr std::u16string_view KEY_NICKNAME = u"nickname";
  static constexpr std::u16string_view KEY_STONE = u"stone";
  static constexpr std::u16string_view KEY_POETRY_LEVEL = u"poetry_level";
  static constexpr std::u16string_view KEY_ROUND_LEVEL = u"round_level";
  static constexpr std::u16string_view KEY_DATE_OF_BIRTH = u"date_of_birth";
  // Written currentFont, while current_word has an underscore. The field names follow no single
  // spelling rule, so use the constant and do not derive the text.
  static constexpr std::u16string_view KEY_CURRENT_FONT = u"currentFont";
  static constexpr std::u16string_view KEY_STUDY_REPORT = u"study_report";

  // Other texts.
  static constexpr std::u16string_view SEND_NOW_OPLIST = u"SNOP";
  // A second name for the key in PrefKey_WordsPerLesson: a value written through one is read
  // through the other, and that key's default row serves both.
  static constexpr std::u16string_view MaxWordsCountByParent = u"每节课学几个字";
  // Has to match a row of KidGradeLevel_2D letter for letter, including the mark 、. That row gives
  // 3, and an unknown stage gives 3 as well, so a misspelling here would not show in the lesson
  // size.
  static constexpr std::u16string_view DefaultKidGradeLevel = u"幼儿园小班、中班";
  // The full-width bar, not the ASCII | that StudyCheckpoint puts between character and link. Code
  // that splits at one does not split at the other.
  static constexpr std::u16string_view Sign_RoundEnd_Seperator = u"｜";
  static constexpr std::u16string_view DefaultStartingWord = u"天";
  // Parts key and value inside one pair: 拼音=False gives 拼音 and False. A key or value that held
  // this sign itself would be cut in the wrong place.
  static constexpr std::u16string_view Dict_KeySeletor = u"=";
  // Parts one pair from the next, and also stands after the last one. Only the full-width comma is
  // meant, whereas the trigger words in SEND_NOW_IF_CONTAINS may be separated by either comma.
  static constexpr std::u16string_view Dict_ElementSeletor = u"，";
  static constexpr std::u16string_view Mark_FeiJiZi = u"Ω";
  // Four characters in a row without a separator, so they are taken apart by position: index 0 is
  // 日, index 3 is 元. Each is one UTF-16 unit, which makes size() 4.
  static constexpr std::u16string_view DEFAULT_SIMILAR_WORD = u"日月大元";
  static constexpr std::u16string_view SPECIALWORD = u"卬";
  // A digit's position equals its value: find(u'7') gives 7, and a character outside the ten gives
  // npos. Full-width digits are not in the text.
  static constexpr std::u16string_view NUMBERS = u"0123456789";
  // Lower case only and without tone marks. A capital has to be folded first, and vowels such as ā
  // or ü are not found here; YIN_DIAO_6 holds those.
  static constexpr std::u16string_view LETTERS = u"abcdefghijklmnopqrstuvwxyz";
  // A set for testing single characters, not a phrase. The curly quotes are ordinary characters to
  // C++ and need no backslash.
  static constexpr std::u16string_view CHINESE_PUNCTUATION = u"、，。？：；！“”《》【】（）";
  // Not a one-for-one counterpart of the Chinese set: it holds | and -, which that set lacks, and
  // no quotation marks. Placed in a regular expression, the ] and - would need escaping.
  static constexpr std::u16string_view ENGLISH_PUNCTUATION = u",.:?!;|[]-()";
  static constexpr std::u16string_view Cookie_Word = u"大关卡饼干字的模板";
  // Exactly Cookie_Word plus (Clone), with no blank between. A comparison with the plain name
  // therefore fails, and a renamed template has to be changed in both constants.
  static constexpr std::u16string_view Cookie_Word_Clone = u"大关卡饼干字的模板(Clone)";
  static constexpr std::u16string_view RedLine_Clone = u"大关卡连线的模板(Clone)";
  static constexpr std::u16string_view forceUpdate_Content =
      u"有特别重大的版本更新。为保证用户体验，本次更新是强制的";
  static constexpr std::u16string_view DebugNextBtn = u"Debug Next";
  static constexpr std::u16string_view ShowCongratuationPrefix = u"天、我";
  // Occurs inside both SureDestroyUser and CancelDestroyUser, so a "contains" test would take
  // cancelling for the request itself. Compare these three as whole texts.
  static constexpr std::u16string_view ConfigDestroyUserBtn = u"DestroyUser";
  static constexpr std::u16string_view SureDestroyUser = u"SureDestroyUser";
  static constexpr std::u16string_view CancelDestroyUser = u"CancelDestroyUser";
  static constexpr std::u16string_view Mark_Tab = u"\t";
  static constexpr std::u16string_view Mark_EnSpace = u" ";
  // U+3000 is the full-width blank, normally as wide as one Chinese character. The escape keeps it
  // apart from an ordinary blank in the source, where the two are hard to tell by eye.
  static constexpr std::u16string_view Mark_EmSpace = u"\u3000";
  static constexpr std::u16string_view Mark_EmSpace_Two = u"\u3000\u3000";

  // Agreement pages of the maker's web site (joined to the site host from the settings) and the
  // compiled-in texts shown until the web copy arrives.
  static constexpr std::u16string_view URL_UserAgreement = u"/useragreement";
  // Starts with a slash, like the other page paths, so the host joined in front of it has to end
  // without one.
  static constexpr std::u16string_view URL_Privacy = u"/privacy";
  // The compiler joins the literals on successive lines with nothing between them, so the only
  // line breaks in the text are the two written after the title.
  static constexpr std::u16string_view Content_UserAgreement =
      u"用户协议\n\n欢迎使用本应用。本应用为儿童识字启蒙提供课程、游戏与阅读内容，请家长陪同孩子"
      u"阅读本协议。使用本应用即表示您同意：仅将本应用用于家庭学习；登录时提供的手机号用于同步"
      u"学习进度；我们会不断改进内容与服务，并在版本更新时告知重要变化。如有疑问，请通过家长界面的"
      u"“联系我们”与我们沟通。";
  // Makes promises to parents: recordings stay in memory and are not uploaded, and study records
  // on the server are deleted after the account is closed. A change in what the app collects,
  // keeps or sends has to change this text too.
  static constexpr std::u16string_view Content_Privacy =
      u"隐私政策\n\n我们重视孩子和家长的隐私。本应用只在提供服务所必需时收集信息：登录用的手机号、"
      u"学习进度与设置、设备型号和运行报错信息（用于改进应用）。录音只保存在本机内存中，不会上传。"
      u"我们不向第三方出售任何个人信息。家长可在家长界面注销账号，注销后服务器上的学习记录将被删除"
      u"。";

  // Numbers.
  static constexpr float PROMP_TIME_AFTER_BEGIN_1 = 0.5f;
  // The name repeats the value, so a new number calls for a new name as well.
  static constexpr int SmartTip_Time_6 = 6;
  static constexpr int MAX_POETRY_INDEX_INT = 129;
  static constexpr float SCORE_ARROW_BUTTON_THREADHOLD = 0.1f;
  static constexpr int IS_PHONE_NUMBER_LENGTH = 15;
  static constexpr int maxWordCountInEveryLine = 17;
  static constexpr float MovingSpeedForGround = 6.0f;
  static constexpr float IntervalForEveryPoetryLine = 0.33f;
  static constexpr float AutoClickAfterShowing = 1.6f;
  // This and the next two are plain ints and not an enum, so the compiler accepts any number where
  // one of them is meant. They have to stay distinct for a comparison to tell them apart.
  static constexpr int Fruit_Sleep = 4;
  static constexpr int Fruit_OpenEyes = 5;
  static constexpr int Fruit_Ghost = 6;
  static constexpr float AdjacentFruitDistance = 8.0f;
  static constexpr float StandardFonstScale = 4.6826062f;
  // Together with the height below this makes 16:9, since 2208 × 9 and 1242 × 16 both give 19872.
  // Changing one alone changes the shape.
  static constexpr float ReferenceResolutionX_2208 = 2208.0f;
  static constexpr float ReferenceResolutionY_1242 = 1242.0f;

  // Run-time slots, empty at start, set by server replies and never stored.
  // Trigger words of the operation log, separated by "," or "，".
  static inline std::u16string SEND_NOW_IF_CONTAINS;
  // The newer version announced by the server and its description.
  static inline std::u16string newestVersion;
  // Stored apart from newestVersion, so code that sets one has to set the other, or an old
  // description would stand beside a new version. The inline keyword gives the whole program one
  // string however many files include the header. No lock guards it, so reads and writes belong on
  // one thread.
  static inline std::u16string updateContent;
  // Device name reported with a forced logout.
  static inline std::u16string EQUIP_NAME_RECENT_LOGIN;
};

}  // namespace zuvo
