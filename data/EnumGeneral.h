#pragma once
// The study-flow values by which the lesson driver and every game link talk to each other: a
// game link has a start value and a "_Finish" value one higher that it sends back when it ends;
// a few values are driver events or button actions. The names are stored (the resume checkpoint
// "识字断点" holds character + "|" + name) and logged ("Flow: " + name), so they are part of the
// storage format: never rename or reorder a value.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zuvo {

enum class EnumGeneral : int32_t {
  DailyReview = 0,
  PumpkinLamp = 1,
  PumpkinLamp_Finish = 2,
  WhichLinkShouldBe_CurrentWordBegin = 3,
  GameNewWordEnter_Begin_NotCareFinish_OnlyForShowing = 4,
  GameBbWhite = 5,
  GameBbWhite_Finish = 6,
  GameBbRed = 7,
  GameBbRed_Finish = 8,
  GameBbYellow = 9,
  GameBbYellow_Finish = 10,
  GameWritingZhaoZheXie = 11,
  GameWritingZhaoZheXie_Finish = 12,
  GameWritingXiaoXiaoLe = 13,
  GameWritingXiaoXiaoLe_Finish = 14,
  GamePinYin = 15,
  GamePinYin_Finish = 16,
  GameZuCi = 17,
  GameZuCi_Finish = 18,
  GameSoulLink = 19,
  GameSoulLink_Finish = 20,
  GameWiKiCulture = 21,
  GameWiKiCulture_Finish = 22,
  GameFeiHuaLing = 23,
  GameFeiHuaLing_Finish = 24,
  CurrentWordFinish = 25,
  CurrentWordExit = 26,
  CurrentWordExit_Finish = 27,
  WhichLinkShouldBe_CurrentWordEnd = 28,
  GameCat = 29,
  GameCat_Finish = 30,
  Mainline_EnterGameCat = 31,
  MainLine_WhackAMole = 32,
  MainLine_WhackAMole_Finish = 33,
  Mainline_DrivingTrain = 34,
  Mainline_DrivingTrain_Finish = 35,
  StarBox_One = 36,
  Mainline_BubbleShooter = 37,
  Mainline_BubbleShooter_Finish = 38,
  Mainline_AvatarWearingGlasses = 39,
  Mainline_AvatarWearingGlasses_Finish = 40,
  Mainline_GiftBox = 41,
  Mainline_GiftBox_Finish = 42,
  Mainline_GameRecogInReview = 43,
  Mainline_GameRecogInReview_Finish = 44,
  StarBox_Two = 45,
  Mainline_GameCutFruitInReview = 46,
  Mainline_GameCutFruitInReview_Finish = 47,
  MainLine_GameWritingXXL = 48,
  MainLine_GameWritingXXL_Finish = 49,
  MainLine_ChallengeTogether = 50,
  MainLine_ChallengeTogether_Finish = 51,
  StarBox_Three = 52,
  Mainline_AfterThreePartsInReview = 53,
  Mainline_AfterXFX = 54,
  Mainline_AfteCurrentRoundStudy = 55,
  Mainline_ThreePartsOfLearnWords = 56,
  Mainline_LevelledReading = 57,
  GameXiaoFuXi = 58,
  GameXiaoFuXi_Finish = 59,
  OnLinkStart = 60,
  BtnBack_OnClick = 61,
  BtnSkip_OnClick = 62,
  NPC_OnClick = 63,
  NPC_FinishPlayingVideo = 64,
  Click_GameLamp = 65,
  Click_GameCat = 66,
  Click_GameDog = 67,
};

inline constexpr size_t kEnumGeneralCount = 68;

// The value's name exactly as declared; the empty text for a value outside the enumeration.
std::u16string_view EnumGeneralName(EnumGeneral value);
// The text form of a value in rich text and logs (Zuvo_AddColor, Zuvo_SpecialForBox): its name.
std::u16string TextForm(EnumGeneral value);
// The value whose name equals `name` exactly (ordinal, case-sensitive); empty otherwise.
std::optional<EnumGeneral> EnumGeneralFromName(std::u16string_view name);

}  // namespace zuvo
