// The example sentence of each character's second compound word (the first word's sentence is
// in characters.mjs). A word that two characters share, or that already has a sentence as a
// first word, is written once: the first sentence found for it is the one the table keeps.
export const SECOND_SENTENCES = {
  蓝天: '蓝天上飞过一群小鸟。',
  土地: '农民伯伯在土地上种庄稼。',
  人们: '人们在广场上唱歌跳舞。',
  你好: '见到老师要说你好。',
  自我: '新同学上台做自我介绍。',
  其他: '其他小朋友也来一起玩。',
  第一: '小明跑步得了第一。',
  十二: '一年有十二个月。',
  三角: '我用纸折了一个三角。',
  四方: '小鸟飞向四方。',
  五月: '五月的花开得真美。',
  上面: '书包放在椅子上面。',
  上下: '我们上下楼梯要慢慢走。',
  口水: '看到好吃的，弟弟流口水了。',
  木耳: '妈妈做了一盘炒木耳。',
  目光: '大家的目光都看向黑板。',
  手心: '雪花落在我的手心里。',
  手足: '哥哥和我情同手足。',
  站立: '小树苗站立在风中。',
  乘坐: '我们乘坐火车去旅行。',
  生日: '今天是我的生日。',
  月光: '月光照在小河上。',
  河水: '河水哗哗地流。',
  火山: '书上画着一座大火山。',
  高山: '高山上有白白的雪。',
  岩石: '海边有很多大岩石。',
  种田: '爷爷在乡下种田。',
  禾谷: '秋天的禾谷黄了。',
  不对: '这道题做得不对，再想一想。',
  云朵: '天上的云朵像棉花糖。',
  风车: '风一吹，风车就转起来了。',
  开花: '春天到了，桃树开花了。',
  鸟儿: '鸟儿在枝头唱歌。',
  昆虫: '蜜蜂是一种昆虫。',
  六十: '爷爷今年六十岁了。',
  七彩: '雨后天上挂着七彩的彩虹。',
  八方: '客人从四面八方赶来。',
  九十: '这次考试我得了九十分。',
  十月: '十月一日是国庆节。',
  老爸: '老爸带我去钓鱼。',
  姑妈: '姑妈给我买了一本书。',
  木马: '公园里有会转的木马。',
  图画: '墙上贴着我的图画。',
  打球: '放学后我们去打球。',
  棋子: '棋盘上摆满了棋子。',
  公鸡: '公鸡喔喔地叫。',
  生字: '我每天都认几个生字。',
  词语: '老师教我们读词语。',
  造句: '我会用新词造句。',
  书桌: '我的书桌很干净。',
  剪纸: '奶奶的剪纸真好看。',
  作文: '姐姐在写作文。',
  读书: '我们一起读书吧。',
  学校: '我们的学校很美丽。',
  声音: '我听到了小鸟的声音。',
};

// One "word：sentence" line per word of the characters, in course order, each word once.
export function sentenceLines(order, characters, problems) {
  const seen = new Map();
  // A second word that is another character's first word takes that one's sentence.
  const firstOf = new Map(order.filter((c) => characters[c]).map((c) => [characters[c].words[0], characters[c].sentence]));
  const lines = [];
  const add = (c, word, sentence) => {
    if (seen.has(word)) return;
    if (!sentence) {
      problems.push(`${c}: no sentence for ${word}`);
      return;
    }
    if (!sentence.includes(word)) problems.push(`${c}: the sentence does not use ${word}`);
    seen.set(word, sentence);
    lines.push(`${word}：${sentence}`);
  };
  for (const c of order) {
    const hand = characters[c];
    if (!hand) continue;
    add(c, hand.words[0], hand.sentence);
    for (const w of hand.words.slice(1)) add(c, w, SECOND_SENTENCES[w] ?? firstOf.get(w));
  }
  return lines;
}
