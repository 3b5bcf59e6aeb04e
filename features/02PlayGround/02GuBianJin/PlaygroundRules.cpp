#include "features/02PlayGround/02GuBianJin/PlaygroundRules.h"

#include "core/HZuvoExtension.h"

namespace zuvo::PlaygroundRules {

const std::vector<Theme>& Themes() {
  static const std::vector<Theme> themes = {
      {u"天与地|日月星辰：",
       u"天日月星木水火土山岳泉原石田川州沙春冬气云风雨雷光早明夕暮昏昔青白黄乌寒香细荣新异平直$$$$"
       u"$$$$$$$"},
      {u"天与地|丈量四方：", u"东西南北中上下左前里内此间大多少两五千寸尺丈条$$$$$$$$$$$$$"},
      {u"牛及马|动物：", u"牛马羊犬鹿角龟鱼鸟雀燕羽毛孚$$$$"},
      {u"树同花|植物：", u"树叶禾麦竹瓜芒柳林桑$$$$$$$$"},
      {u"人和家|个人：", u"人从众比化非我自身心目口齿手足力男女儿子夫名友相面色美重丰壮老高好$$$"},
      {u"人和家|社会：", u"皇帝君王主元御侯卿宗官德奴工周秦汉吴楚蜀羌氐古野年却鬼孟军$$$$$$$"},
      {u"人和家|器物：", u"家宅门户所衣丝罗巾甲聿文音乐戏曲琴图辛玉弓舟仓酒醉壶刀刃车亭京宫尚片$$"},
      {u"人和家|举止：",
       u"永斜干之事步处付可采连向知皆疑解开入来欲及送乘举望去回有立垂坐登似盖吹见居长离生出同希朝至"
       u"亡"
       u"闭宿妆成已饮先如插看限使教卧笑走厌示定祭告安舞休熏即鉴共穿舍了分失折若改食焚喜没印齐降并负"
       u"养固延畏令行须建$$$$$$$$$"},
  };
  return themes;
}

Rows AllShowingWords(const std::vector<Theme>& themes) {
  Rows out;
  for (const Theme& theme : themes) {
    const auto pieces = HZuvoExtension::Zuvo_CutIntoPieces(theme.characters, kCardsPerRow);
    for (const std::u16string& piece : pieces)
      if (!piece.empty()) out.rows.push_back(std::u16string(theme.title) + piece);
    out.pages += (int(pieces.size()) + kRowsPerPage - 1) / kRowsPerPage;
  }
  return out;
}

std::u16string RowTitle(std::u16string_view row) {
  const size_t colon = row.find(u'：');
  return std::u16string(colon == std::u16string_view::npos ? row : row.substr(0, colon));
}

std::u16string RowCharacters(std::u16string_view row) {
  const size_t colon = row.find(u'：');
  return colon == std::u16string_view::npos ? std::u16string()
                                            : std::u16string(row.substr(colon + 1));
}

Page Previous(Page at, int pages) {
  if (pages <= 0) return {};
  if (at.clickTimes <= 0) return {pages - 1, kRowsPerPage * pages - kRowsPerPage};
  return {at.clickTimes - 1, at.currentScreen - kRowsPerPage};
}

Page Next(Page at, int pages) {
  if (pages <= 0 || at.clickTimes >= pages - 1) return {};
  return {at.clickTimes + 1, at.currentScreen + kRowsPerPage};
}

std::u16string Counter(int clickTimes, int pages) {
  const std::string s = std::to_string(clickTimes + 1) + " / " + std::to_string(pages);
  return std::u16string(s.begin(), s.end());
}

int NextFrame(int index, int count) {
  if (count <= 0) return 0;
  const int next = (index + 1) % count;
  return next < 0 ? next + count : next;
}

int FirstPlayFrame(int index, int count) {
  if (count <= 0) return 0;
  const int at = index % count;
  return at < 0 ? at + count : at;
}

}  // namespace zuvo::PlaygroundRules
