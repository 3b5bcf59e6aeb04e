/*
 * Turns the constant theme table into screen strings of title, colon and characters, and takes
 * such strings apart again, next to small calculations for paging, card names and the connecting
 * line. The functions keep no state beyond the static table, so results depend on the arguments
 * alone. Table order matters: Screens pairs row n of its input with title n and leaves out rows
 * past the last theme.
 */
#include "features/02Features/OracleRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"

namespace zuvo::OracleRules {

const std::array<Theme, 8>& Themes() {
  static const std::array<Theme, 8> themes = {{
      {u"天与地|日月星辰：",
       u"天日月星木水火土山岳泉原石田川州沙春冬气云风雨雷光早明夕暮昏昔青白黄乌寒香细荣新异平直"},
      {u"天与地|丈量四方：", u"东西南北中上下左前里内此间大多少两五千寸尺丈条"},
      {u"牛及马|动物：", u"牛马羊犬鹿角龟鱼鸟雀燕羽毛孚"},
      {u"树同花|植物：", u"树叶禾麦竹瓜芒柳林桑"},
      {u"人和家|个人：", u"人从众比化非我自身心目口齿手足力男女儿子夫名友相面色美重丰壮老高好"},
      {u"人和家|社会：", u"皇帝君王主元御侯卿宗官德奴工周秦汉吴楚蜀羌氐古野年却鬼孟军"},
      {u"人和家|器物：", u"家宅门户所衣丝罗巾甲聿文音乐戏曲琴图辛玉弓舟仓酒醉壶刀刃车亭京宫尚片"},
      {u"人和家|举止：",
       u"永斜干之事步处付可采连向知皆疑解开入来欲及送乘举望去回有立垂坐登似盖吹见居长离生出同希朝至"
       u"亡闭宿妆成已饮先如插看限使教卧笑走厌示定祭告安舞休熏即鉴共穿舍了分失折若改食焚喜没印齐降"
       u"并负养固延畏令行须建"},
  }};
  return themes;
}

std::vector<std::u16string> ThemeCharacters() {
  std::vector<std::u16string> out;
  for (const Theme& t : Themes()) out.emplace_back(t.characters);
  return out;
}

// The first theme has 43 characters and gets 11 fillers to reach 54; a length already at a
// multiple of 18 gains none.
std::vector<std::u16string> FilledCharacters() {
  std::vector<std::u16string> out;
  for (const Theme& t : Themes()) {
    std::u16string s(t.characters);
    while (s.size() % 18 != 0) s += u'$';
    out.push_back(std::move(s));
  }
  return out;
}

std::u16string PictureName(std::u16string_view c) {
  return std::u16string(c) + u"0001";
}

std::vector<std::u16string> Screens(const std::vector<std::u16string>& characters,
                                    bool dropFillersOnly) {
  std::vector<std::u16string> out;
  const auto& themes = Themes();
  for (size_t row = 0; row < characters.size() && row < themes.size(); ++row) {
    const std::u16string& chars = characters[row];
    for (size_t at = 0; at < chars.size(); at += kCharactersPerScreen) {
      const std::u16string piece = chars.substr(at, kCharactersPerScreen);
      // For a filled row of 54 with 43 real characters, the piece at 40 mixes three characters
      // with one filler and stays, while those at 44, 48 and 52 are dropped.
      if (dropFillersOnly && piece.find_first_not_of(u'$') == std::u16string::npos) continue;
      out.push_back(std::u16string(themes[row].title) + piece);
    }
  }
  return out;
}

std::vector<std::u16string> Screens() {
  return Screens(ThemeCharacters(), false);
}

std::u16string ScreenTitle(std::u16string_view screen) {
  const size_t colon = screen.find(u'：');
  return std::u16string(colon == std::u16string_view::npos ? screen : screen.substr(0, colon));
}

std::u16string ScreenCharacters(std::u16string_view screen) {
  const size_t colon = screen.find(u'：');
  return colon == std::u16string_view::npos ? std::u16string()
                                            : std::u16string(screen.substr(colon + 1));
}

int OpeningScreen(int stored, int count) {
  // Without this check count - 1 would be -1, and clamp needs its low bound not above its high
  // one.
  if (count <= 0) return 0;
  return std::clamp(stored, 0, count - 1);
}

int Turn(int index, int delta, int count) {
  if (count <= 0) return 0;
  // The C++ remainder keeps the sign of the dividend: from index 0 with delta -1 and count 75, r
  // is -1 and becomes 74.
  const int r = (index + delta) % count;
  return r < 0 ? r + count : r;
}

std::u16string Counter(int index, int count) {
  return engine::ToUtf16(std::to_string(index + 1) + " / " + std::to_string(count));
}

int BottomInset(float screenRatio) {
  if (screenRatio <= 1.55f) return 0;
  if (screenRatio >= 1.95f) return 15;
  return 30;
}

std::u16string CharacterOf(std::u16string_view cardName) {
  std::u16string out;
  for (char16_t ch : cardName)
    if (ch >= 0x4E00 && ch <= 0x9FFF) out += ch;
  return out;
}

namespace {
bool OracleEndsWith(std::u16string_view s, std::u16string_view tail) {
  // The length test comes first, since the unsigned subtraction would wrap for a short name and
  // substr would throw.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
}  // namespace

std::u16string PartnerName(std::u16string_view cardName) {
  if (OracleEndsWith(cardName, kOracleSuffix))
    return std::u16string(cardName.substr(0, cardName.size() - kOracleSuffix.size())) +
           std::u16string(kModernSuffix);
  if (OracleEndsWith(cardName, kModernSuffix))
    return std::u16string(cardName.substr(0, cardName.size() - kModernSuffix.size())) +
           std::u16string(kOracleSuffix);
  return {};
}

std::array<engine::Vec3, 4> LinePath(engine::Vec2 a, engine::Vec2 b, float verticalOffset) {
  const float dy = b.y - a.y;
  // From (0, 0) to (100, -200) with offset 60, s is -1 and m is max(60, 100) = 100: down to y
  // -100, across to x 100, on to y -200. At equal heights s is 1, so the line leaves by the
  // offset, crosses and comes back.
  const float s = dy < 0 ? -1.0f : 1.0f;
  const float m = std::max(verticalOffset, std::fabs(dy) / 2);
  return {engine::Vec3{a.x, a.y, -1}, engine::Vec3{a.x, a.y + s * m, -1},
          engine::Vec3{b.x, a.y + s * m, -1}, engine::Vec3{b.x, b.y, -1}};
}

std::array<engine::Vec3, 4> LineAt(const std::array<engine::Vec3, 4>& path, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  std::array<engine::Vec3, 4> out = path;
  for (int i = 1; i < 4; ++i) {
    // Reads from path, not from out, so points already moved do not shift later ones: at t 0
    // points 1 to 3 sit on their predecessors, at t 1 the result equals path.
    const engine::Vec3 from = path[i - 1], to = path[i];
    out[i] = engine::Vec3{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                          from.z + (to.z - from.z) * t};
  }
  return out;
}

std::u16string TipText(std::u16string_view readingType) {
  std::u16string label;
  if (readingType == u"字")
    label = u"读单字";
  else if (readingType == u"词")
    label = u"读组词";
  else if (readingType == u"句")
    label = u"读句子";
  else
    label = std::u16string(readingType);
  return u"点击字卡，" + label + u"音频";
}

}  // namespace zuvo::OracleRules
