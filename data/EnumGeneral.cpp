/*
 * Converts between enumeration values and their names through one table, where the position is the
 * value. A new value needs its name at the same position, or the names after it shift. Too few
 * names would still compile and leave empty entries at the end.
 */
#include "data/EnumGeneral.h"

#include <array>

namespace zuvo {

namespace {

// In declaration order: entry i is the name of value i.
constexpr std::array<std::u16string_view, kEnumGeneralCount> kNames = {
    u"DailyReview",
    u"PumpkinLamp",
    u"PumpkinLamp_Finish",
    u"WhichLinkShouldBe_CurrentWordBegin",
    u"GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing",
    u"GameBbWhite",
    u"GameBbWhite_Finish",
    u"GameBbRed",
    u"GameBbRed_Finish",
    u"GameBbYellow",
    u"GameBbYellow_Finish",
    u"GameWritingZhaoZheXie",
    u"GameWritingZhaoZheXie_Finish",
    u"GameWritingXiaoXiaoLe",
    u"GameWritingXiaoXiaoLe_Finish",
    u"GamePinYin",
    u"GamePinYin_Finish",
    u"GameZuCi",
    u"GameZuCi_Finish",
    u"GameSoulLink",
    u"GameSoulLink_Finish",
    u"GameWiKiCulture",
    u"GameWiKiCulture_Finish",
    u"GameFeiHuaLing",
    u"GameFeiHuaLing_Finish",
    u"CurrentWordFinish",
    u"CurrentWordExit",
    u"CurrentWordExit_Finish",
    u"WhichLinkShouldBe_CurrentWordEnd",
    u"GameCat",
    u"GameCat_Finish",
    u"Mainline_EnterGameCat",
    u"MainLine_WhackAMole",
    u"MainLine_WhackAMole_Finish",
    u"Mainline_DrivingTrain",
    u"Mainline_DrivingTrain_Finish",
    u"StarBox_One",
    u"Mainline_BubbleShooter",
    u"Mainline_BubbleShooter_Finish",
    u"Mainline_AvatarWearingGlasses",
    u"Mainline_AvatarWearingGlasses_Finish",
    u"Mainline_GiftBox",
    u"Mainline_GiftBox_Finish",
    u"Mainline_GameRecogInReview",
    u"Mainline_GameRecogInReview_Finish",
    u"StarBox_Two",
    u"Mainline_GameCutFruitInReview",
    u"Mainline_GameCutFruitInReview_Finish",
    u"MainLine_GameWritingXXL",
    u"MainLine_GameWritingXXL_Finish",
    u"MainLine_ChallengeTogether",
    u"MainLine_ChallengeTogether_Finish",
    u"StarBox_Three",
    u"Mainline_AfterThreePartsInReview",
    u"Mainline_AfterXFX",
    u"Mainline_AfteCurrentRoundStudy",
    u"Mainline_ThreePartsOfLearnWords",
    u"Mainline_LevelledReading",
    u"GameXiaoFuXi",
    u"GameXiaoFuXi_Finish",
    u"OnLinkStart",
    u"BtnBack_OnClick",
    u"BtnSkip_OnClick",
    u"NPC_OnClick",
    u"NPC_FinishPlayingVideo",
    u"Click_GameLamp",
    u"Click_GameCat",
    u"Click_GameDog",
};

}  // namespace

// The view points into the static table, so it stays valid for the whole run.
std::u16string_view EnumGeneralName(EnumGeneral value) {
  auto index = static_cast<int32_t>(value);
  // A number cast to the enumeration may lie outside the table; it gets an empty name instead of a
  // read past the end.
  if (index < 0 || static_cast<size_t>(index) >= kNames.size()) return {};
  return kNames[static_cast<size_t>(index)];
}

// Scans from the start for an exact match, case included: PumpkinLamp gives value 1, while
// pumpkinlamp gives nullopt. The data mixes Mainline_ and MainLine_, so the spelling must be taken
// from the table.
std::optional<EnumGeneral> EnumGeneralFromName(std::u16string_view name) {
  // The position becomes the value, which holds only while the enumeration counts up from 0
  // without gaps.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<EnumGeneral>(i);
  return std::nullopt;
}

// Makes an owned copy of the name; a value outside the table gives empty text.
std::u16string TextForm(EnumGeneral value) {
  return std::u16string(EnumGeneralName(value));
}

}  // namespace zuvo
