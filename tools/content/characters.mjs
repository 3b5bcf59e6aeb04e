// The hand-written part of content pack v1: the first 60 characters of a standard first-grade
// reading list, in course order and split into six units of ten, with what open data does not
// give: the blackboard kind, the stroke names, two compound words (checked against CC-CEDICT),
// one short sentence for the first word, and for some characters a culture-wiki text, the five
// elements and the yellow-blackboard quiz. Pinyin, translations and stroke shapes come from the
// packages (see make-content.mjs and docs/content-format.md).

export const UNITS = [
  { title: '一年级', lines: ['天地人', '你我他', '一二三四'] },
  { title: '二年级', lines: ['五上下', '口耳目', '手足', '站坐'] },
  { title: '三年级', lines: ['日月水火', '山石田禾', '对云'] },
  { title: '四年级', lines: ['雨风花鸟虫', '六七八九十'] },
  { title: '五年级', lines: ['爸妈马土', '不画打', '棋鸡字'] },
  { title: '六年级', lines: ['词语句子', '桌纸文', '书学音'] },
];

// wordType: 0 white-character blackboard (pictographs), 1 red-character blackboard, 2 yellow
// blackboard (a quiz), 3 brief explanation.
export const CHARACTERS = {
  天: { type: 0, strokes: '横-横-撇-捺', words: ['天空', '蓝天'], sentence: '天空中飘着白白的云。',
    wiki: '天：天字下面是一个张开手脚站着的人，上面的一横是人头顶上的天空。：古时候的人说“天圆地方”，觉得天像一口大锅盖在地上。' },
  地: { type: 1, yellow: '提土旁+也', strokes: '横-竖-提-横折钩-竖-竖弯钩', words: ['大地', '土地'], sentence: '春天来了，大地变绿了。', five: '土' },
  人: { type: 0, strokes: '撇-捺', words: ['大人', '人们'], sentence: '大人带着小朋友去公园。',
    wiki: '人：人字像一个侧着身子站立的人。：一撇一捺，互相支撑，才能站得稳。' },
  你: { type: 1, yellow: '单人旁+尔', strokes: '撇-竖-撇-横钩-竖钩-撇-点', words: ['你们', '你好'], sentence: '你们好，欢迎来做客。' },
  我: { type: 1, strokes: '撇-横-竖钩-提-斜钩-撇-点', words: ['我们', '自我'], sentence: '我们一起去上学。' },
  他: { type: 1, yellow: '单人旁+也', strokes: '撇-竖-横折钩-竖-竖弯钩', words: ['他们', '其他'], sentence: '他们在操场上跑步。' },
  一: { type: 1, strokes: '横', words: ['一起', '第一'], sentence: '我们一起去公园玩。' },
  二: { type: 1, strokes: '横-横', words: ['二月', '十二'], sentence: '二月的风还有点冷。' },
  三: { type: 1, strokes: '横-横-横', words: ['三月', '三角'], sentence: '三月里桃花开了。' },
  四: { type: 2, strokes: '竖-横折-撇-竖弯-横', words: ['四季', '四方'], sentence: '一年有四季。', yellow: '大口框+儿' },
  五: { type: 1, strokes: '横-竖-横折-横', words: ['五星', '五月'], sentence: '天上挂着一颗五星。' },
  上: { type: 1, strokes: '竖-横-横', words: ['上学', '上面'], sentence: '我每天高高兴兴去上学。' },
  下: { type: 1, strokes: '横-竖-点', words: ['下雨', '上下'], sentence: '下雨了，我们打着伞回家。' },
  口: { type: 0, strokes: '竖-横折-横', words: ['门口', '口水'], sentence: '妈妈在门口等我。' },
  耳: { type: 0, strokes: '横-竖-竖-横-横-提', words: ['耳朵', '木耳'], sentence: '小兔子的耳朵长长的。' },
  目: { type: 0, strokes: '竖-横折-横-横-横', words: ['节目', '目光'], sentence: '晚上我们一起看节目。' },
  手: { type: 0, strokes: '撇-横-横-竖钩', words: ['双手', '手心'], sentence: '我用双手捧起一捧水。' },
  足: { type: 0, strokes: '竖-横折-横-竖-横-撇-捺', words: ['足球', '手足'], sentence: '哥哥喜欢踢足球。' },
  站: { type: 1, yellow: '立字旁+占', strokes: '点-横-点-撇-横-竖-横-竖-横折-横', words: ['车站', '站立'], sentence: '爸爸在车站等我们。' },
  坐: { type: 1, strokes: '撇-点-撇-点-横-竖-横', words: ['坐下', '乘坐'], sentence: '大家坐下来听故事。' },
  日: { type: 0, strokes: '竖-横折-横-横', words: ['日出', '生日'], sentence: '我们早早起来看日出。', five: '火',
    wiki: '日：日字像天上圆圆的太阳，中间的一点是太阳的光。：古人用太阳升起和落下来计算一天，所以一天也叫一日。' },
  月: { type: 0, strokes: '撇-横折钩-横-横', words: ['月亮', '月光'], sentence: '晚上的月亮又圆又亮。',
    wiki: '月：月字像一弯月牙。：月亮圆了又缺，缺了又圆，大约一个月变一回。' },
  水: { type: 0, strokes: '竖钩-横撇-撇-捺', words: ['水果', '河水'], sentence: '小朋友都爱吃水果。', five: '水',
    wiki: '水：水字像一条弯弯流动的小河，两边是溅起的水花。' },
  火: { type: 0, strokes: '点-撇-撇-捺', words: ['火车', '火山'], sentence: '火车呜呜地开过来了。', five: '火',
    wiki: '火：火字像一堆燃烧的火苗。：有了火，人们可以煮饭和取暖。' },
  山: { type: 0, strokes: '竖-竖折-竖', words: ['山羊', '高山'], sentence: '山羊在山坡上吃草。', five: '土',
    wiki: '山：山字像三座连在一起的山峰，中间的最高。' },
  石: { type: 0, strokes: '横-撇-竖-横折-横', words: ['石头', '岩石'], sentence: '小河边有很多石头。', five: '金' },
  田: { type: 0, strokes: '竖-横折-横-竖-横', words: ['田地', '种田'], sentence: '农民伯伯在田地里干活。', five: '土',
    wiki: '田：田字像一块块整齐的田地，中间的十字是田间的小路。' },
  禾: { type: 0, strokes: '撇-横-竖-撇-点', words: ['禾苗', '禾谷'], sentence: '田里的禾苗长高了。', five: '木' },
  对: { type: 1, strokes: '横撇-点-横-竖钩-点', words: ['对面', '不对'], sentence: '学校对面有一个公园。' },
  云: { type: 0, strokes: '横-横-撇折-点', words: ['白云', '云朵'], sentence: '蓝天上飘着几朵白云。', five: '水' },
  雨: { type: 0, strokes: '横-竖-横折钩-竖-点-点-点-点', words: ['雨水', '下雨'], sentence: '雨水落在小花上。', five: '水',
    wiki: '雨：雨字上面的一横是天，下面的点点是从天上落下来的雨滴。' },
  风: { type: 1, strokes: '撇-横斜钩-撇-点', words: ['大风', '风车'], sentence: '大风吹得树叶沙沙响。' },
  花: { type: 1, yellow: '草字头+化', strokes: '横-竖-竖-撇-竖-撇-竖弯钩', words: ['花朵', '开花'], sentence: '公园里的花朵真好看。', five: '木' },
  鸟: { type: 0, strokes: '撇-横折钩-点-竖折折钩-横', words: ['小鸟', '鸟儿'], sentence: '小鸟在树上唱歌。',
    wiki: '鸟：鸟字像一只站着的小鸟，上面是头和眼睛，下面是身子和爪子。' },
  虫: { type: 0, strokes: '竖-横折-横-竖-提-点', words: ['虫子', '昆虫'], sentence: '小鸡在草地上找虫子。' },
  六: { type: 3, strokes: '点-横-撇-点', words: ['六月', '六十'], sentence: '六月一日是儿童节。' },
  七: { type: 3, strokes: '横-竖弯钩', words: ['七月', '七彩'], sentence: '七月的天气很热。' },
  八: { type: 3, strokes: '撇-捺', words: ['八月', '八方'], sentence: '八月的西瓜又大又甜。' },
  九: { type: 3, strokes: '撇-横折弯钩', words: ['九月', '九十'], sentence: '九月我们开学了。' },
  十: { type: 3, strokes: '横-竖', words: ['十分', '十月'], sentence: '今天的天气十分好。' },
  爸: { type: 1, yellow: '父字头+巴', strokes: '撇-点-撇-捺-横折-竖-横-竖弯钩', words: ['爸爸', '老爸'], sentence: '爸爸陪我放风筝。' },
  妈: { type: 1, yellow: '女字旁+马', strokes: '撇点-撇-横-横折-竖折折钩-提', words: ['妈妈', '姑妈'], sentence: '妈妈给我讲故事。' },
  马: { type: 0, strokes: '横折-竖折折钩-提', words: ['马车', '木马'], sentence: '马车在路上跑得飞快。', five: '火',
    wiki: '马：马字像一匹扬起鬃毛奔跑的马。' },
  土: { type: 0, strokes: '横-竖-横', words: ['泥土', '土地'], sentence: '种子在泥土里发芽。', five: '土' },
  不: { type: 1, strokes: '横-撇-竖-点', words: ['不是', '不对'], sentence: '这不是我的铅笔。' },
  画: { type: 1, strokes: '横-竖-横折-横-竖-横-竖折-竖', words: ['画画', '图画'], sentence: '我最喜欢画画了。' },
  打: { type: 1, yellow: '提手旁+丁', strokes: '横-竖钩-提-横-竖钩', words: ['打开', '打球'], sentence: '请打开你的书。' },
  棋: { type: 1, yellow: '木字旁+其', strokes: '横-竖-撇-点-横-竖-竖-横-横-横-撇-点', words: ['下棋', '棋子'], sentence: '爷爷和我一起下棋。', five: '木' },
  鸡: { type: 1, strokes: '横撇-点-撇-横折钩-点-竖折折钩-横', words: ['小鸡', '公鸡'], sentence: '小鸡叽叽叽地叫。' },
  字: { type: 1, yellow: '宝盖头+子', strokes: '点-点-横钩-横撇-竖钩-横', words: ['写字', '生字'], sentence: '我认真地写字。' },
  词: { type: 1, yellow: '言字旁+司', strokes: '点-横折提-横折钩-横-竖-横折-横', words: ['生词', '词语'], sentence: '老师教我们读生词。' },
  语: { type: 1, yellow: '言字旁+吾', strokes: '点-横折提-横-竖-横折-横-竖-横折-横', words: ['语文', '词语'], sentence: '我喜欢上语文课。' },
  句: { type: 1, strokes: '撇-横折钩-竖-横折-横', words: ['句子', '造句'], sentence: '这个句子写得真好。' },
  子: { type: 0, strokes: '横撇-竖钩-横', words: ['孩子', '桌子'], sentence: '孩子们在院子里玩。',
    wiki: '子：子字像一个张开双臂的小娃娃。' },
  桌: { type: 1, strokes: '竖-横-竖-横折-横-横-横-竖-撇-点', words: ['桌子', '书桌'], sentence: '桌子上放着一盆花。', five: '木' },
  纸: { type: 1, yellow: '绞丝旁+氏', strokes: '撇折-撇折-提-撇-竖提-横-斜钩', words: ['纸条', '剪纸'], sentence: '我在纸条上写了一句话。' },
  文: { type: 1, strokes: '点-横-撇-捺', words: ['文字', '作文'], sentence: '文字可以记下我们说的话。' },
  书: { type: 1, strokes: '横折-横折钩-竖-点', words: ['书包', '读书'], sentence: '我背着书包去上学。' },
  学: { type: 1, strokes: '点-点-撇-点-横钩-横撇-竖钩-横', words: ['学生', '学校'], sentence: '我是一名小学生。' },
  音: { type: 1, strokes: '点-横-点-撇-横-竖-横折-横-横', words: ['音乐', '声音'], sentence: '教室里传来好听的音乐。' },
};

// Where a character's reading in the dictionary and the reading pinyin-pro gives differ, the one
// a first grader learns (checked by hand).
// The stroke test screen's one character, outside the course (no level line holds it, so no lesson
// or list offers it): a record, an asset with its stroke sheet and medians, its stroke names.
export const DEVELOPER_CHARACTERS = {
  卬: { strokes: '撇-竖提-横折钩-竖', sentence: '卬是一个很少见的字。' },
};

export const READINGS = {};

// Poems: texts from the poetry data where it holds them (converted to simplified characters),
// else written here; readings of polyphonic characters in these lines, checked by hand. In level
// order: the poem list groups a grade's poems under the poem that opens each of its terms (the
// first poem after each term comment), so every grade lists some.
export const POEMS = [
  // 一年级上
  { title: '咏鹅', dynasty: '唐', author: '骆宾王', source: { file: 'quantangshi/poet.tang.4000.json', title: '詠鵝' },
    idea: '这首诗写了白鹅在水里游戏的样子，表达了诗人对白鹅的喜爱。' },
  { title: '山村咏怀', dynasty: '宋', author: '邵雍',
    lines: ['一去二三里，', '烟村四五家。', '亭台六七座，', '八九十枝花。'],
    idea: '这首诗用一到十的数字，写了山村的小路、人家、亭台和花朵，像一幅美丽的图画。' },
  { title: '江南', dynasty: '汉', author: '汉乐府',
    lines: ['江南可采莲，', '莲叶何田田。', '鱼戏莲叶间。', '鱼戏莲叶东，', '鱼戏莲叶西，', '鱼戏莲叶南，', '鱼戏莲叶北。'],
    idea: '这首诗写了江南人们采莲的热闹场面，鱼儿在莲叶间快乐地游来游去。' },
  { title: '忆江南', dynasty: '唐', author: '白居易', source: { file: 'quantangshi/poet.tang.49000.json', title: '憶江南 一' },
    idea: '这首词写了江南春天美丽的景色，表达了诗人对江南的怀念。' },
  // 一年级下
  { title: '春晓', dynasty: '唐', author: '孟浩然', source: { file: 'quantangshi/poet.tang.7000.json', title: '春曉' },
    idea: '这首诗写了春天早晨醒来听到的鸟叫声，也想到夜里的风雨吹落了多少花。' },
  { title: '登鹳雀楼', dynasty: '唐', author: '王之涣', source: { file: 'quantangshi/poet.tang.13000.json', title: '登鸛雀樓' },
    idea: '这首诗写了登上高楼看到的大好风景，告诉我们想看得更远，就要站得更高。' },
  // 二年级上
  { title: '梅花', dynasty: '宋', author: '王安石', source: { file: 'quantangshi/poet.song.32000.json', title: '梅花', first: '牆角' },
    idea: '这首诗写了墙角的梅花不怕寒冷，独自开放，远远就能闻到它的香气。' },
  { title: '悯农', dynasty: '唐', author: '李绅', source: { file: 'quantangshi/poet.tang.25000.json', title: '古風二首 二' },
    idea: '这首诗写了农民在太阳下种地的辛苦，告诉我们要爱惜每一粒粮食。' },
  // 三年级下
  { title: '绝句•迟日江山丽', dynasty: '唐', author: '杜甫', source: { file: 'quantangshi/poet.tang.11000.json', title: '絕句二首 一' },
    idea: '这首诗写了春天的江山多么美丽，花草飘香，燕子飞来飞去，鸳鸯在沙上睡觉。' },
  { title: '江雪', dynasty: '唐', author: '柳宗元', source: { file: 'quantangshi/poet.tang.18000.json', title: '江雪' },
    idea: '这首诗写了大雪里一位老人独自在江上钓鱼，四周安安静静的。' },
  // 四年级上
  { title: '鹿柴', dynasty: '唐', author: '王维', source: { file: 'quantangshi/poet.tang.6000.json', title: '輞川集 鹿柴' },
    idea: '这首诗写了空山深林里的安静，只听见人说话的声音，看见阳光照在青苔上。' },
  { title: '风', dynasty: '唐', author: '李峤', source: { file: 'quantangshi/poet.tang.3000.json', title: '風', first: '解落' },
    idea: '这首诗没有写一个风字，却让我们看到风吹落叶子、吹开花朵、掀起大浪。' },
  { title: '寻隐者不遇', dynasty: '唐', author: '贾岛', source: { file: 'quantangshi/poet.tang.32000.json', title: '尋隱者不遇' },
    idea: '这首诗写了诗人去山里找一位老师，童子说老师去采药了，就在云雾深深的山中。' },
  // 五年级上
  { title: '示儿', dynasty: '宋', author: '陆游', source: { file: 'quantangshi/poet.song.136000.json', title: '示兒', first: '死去' },
    idea: '这首诗是诗人写给儿子的，他盼望国家重新统一，表达了诗人深深的爱国之情。' },
  { title: '望庐山瀑布', dynasty: '唐', author: '李白', source: { file: 'quantangshi/poet.tang.8000.json', title: '望廬山瀑布水二首 二' },
    idea: '这首诗写了庐山瀑布从高高的山上飞流直下，好像银河从天上落下来。' },
  { title: '咏柳', dynasty: '唐', author: '贺知章', source: { file: 'quantangshi/poet.tang.5000.json', title: '詠柳' },
    idea: '这首诗写了春天柳树的美丽，把春风比作一把剪刀，剪出了细细的柳叶。' },
  // 六年级上
  { title: '宿建德江', dynasty: '唐', author: '孟浩然', source: { file: 'quantangshi/poet.tang.7000.json', title: '宿建德江' },
    idea: '这首诗写了诗人晚上把船停在江边，看见江中的月亮，想起了远方的家乡。' },
  { title: '赠汪伦', dynasty: '唐', author: '李白', source: { file: 'quantangshi/poet.tang.8000.json', title: '贈汪倫' },
    idea: '这首诗写了好朋友汪伦唱着歌来送李白，表达了朋友之间深深的情谊。' },
  { title: '绝句', dynasty: '唐', author: '杜甫', source: { file: 'quantangshi/poet.tang.11000.json', title: '絕句四首 三' },
    idea: '这首诗写了黄鹂在柳树上唱歌、白鹭飞上青天，窗外是雪山，门前停着大船。' },
  // By hand: chinese-poetry holds the older text (床前看月光, 举头望山月), not the one children learn.
  { title: '静夜思', dynasty: '唐', author: '李白',
    lines: ['床前明月光，', '疑是地上霜。', '举头望明月，', '低头思故乡。'],
    idea: '这首诗写了诗人在安静的夜里看见月光，想起了远方的家乡。' },
];
export const POEM_READINGS = {
  曲项: ['qū', 'xiàng'], 叶间: ['yè', 'jiān'], 鹿柴: ['lù', 'zhài'], 返景: ['fǎn', 'yǐng'],
  一行: ['yì', 'háng'], 一去: ['yī', 'qù'], 门泊: ['mén', 'bó'], 当午: ['dāng', 'wǔ'], 只在: ['zhǐ', 'zài'],
};

// Radical voices ("音频/偏旁配音/" + name) and the characters of rhymes outside the course.
export const RADICALS = [
  { name: '单人旁', say: 'dan1 ren2 pang2' },
  { name: '三点水', say: 'san1 dian3 shui3' },
  { name: '口字旁', say: 'kou3 zi4 pang2' },
  { name: '木字旁', say: 'mu4 zi4 pang2' },
  { name: '日字旁', say: 'ri4 zi4 pang2' },
];
export const RHYME_CHARACTERS = [
  { char: '发', say: 'fa1' },
  { char: '见', say: 'xian4' },
];

// The radical table "Table/偏旁：汉字集合": look-alike groups (the yellow blackboard's wrong
// options), each radical with the characters that carry it (every radical of the pack's
// characters is here) and the character whose strokes draw its picture (hanzi-writer-data's
// radStrokes, or the strokes given where its radical is another part).
export const RADICAL_GROUPS = [
  [['单人旁', '你他们休', '你'], ['双人旁', '很往', '很'], ['人字头', '会个全', '会'], ['行字旁', '街衔', '街']],
  [['提土旁', '地场城', '地'], ['土字底', '坐垫', '坐'], ['王字旁', '玩球', '玩'], ['十字头', '古直', '古', [0, 1]]],
  [['木字旁', '棋林树', '棋'], ['提手旁', '打拍找', '打'], ['木字底', '桌架', '桌'], ['禾字旁', '秋种', '秋']],
  [['宝盖头', '字家安', '家'], ['穴宝盖', '空窗', '空'], ['广字头', '床店', '床'], ['户字头', '房扇', '房']],
  [['草字头', '花草苗', '花'], ['竹字头', '笔笑', '笔'], ['父字头', '爸爷', '爸'], ['爪字头', '采爱', '采', [0, 1, 2, 3]]],
  [['言字旁', '词语说', '说'], ['绞丝旁', '纸红线', '红'], ['食字旁', '饭饱', '饭'], ['衣字旁', '衬衫', '衬']],
  [['女字旁', '妈好姐', '妈'], ['女字底', '要委', '要', [6, 7, 8]], ['子字旁', '孩孙', '孩'], ['子字底', '学季', '学']],
  [['立字旁', '站端', '站'], ['火字旁', '灯炒', '灯'], ['米字旁', '粉粒', '粉'], ['矢字旁', '短矮', '短']],
  [['鸟字旁', '鸡鸭鹅', '鸭'], ['马字旁', '驴骑', '驴'], ['鱼字旁', '鲜鲤', '鲜'], ['页字旁', '顶顺', '顶']],
  [['戈字旁', '我战', '我'], ['斤字旁', '新断', '新'], ['欠字旁', '歌欢', '歌'], ['反文旁', '数放', '数']],
  [['包字头', '句包', '包'], ['同字框', '同网', '同', [0, 1]], ['门字框', '问间', '问'], ['大口框', '国园四', '国']],
];

// What the blackboard's playlist says before and after the radical ("前缀：" / "后缀：" + place).
export const RADICAL_PLACES = ['左边', '右边', '上面', '下面', '里面', '外面'];


// The levelled-reading collection "SO/分级阅读": our own rhymes, the first line the title. Timed
// ones are voiced line by line (make-rhymes.mjs) and their lines timed from the clips' lengths;
// the rest are read without a recording. Characters outside the course get their reading as a
// note ("[...]"), from pinyin-pro, with the polyphones read in context fixed here.
export const RHYMES = [
  { title: '太阳公公起得早', timed: true, sort: '生活', page: '001',
    lines: ['红红的脸儿对我笑，', '小鸟叽叽喳喳叫，', '我和妈妈上学了。'] },
  { title: '天地人', timed: true, sort: '识字', page: '001',
    lines: ['天上有白云，', '地上有小草，', '人人爱笑，', '你我他一起跑。'] },
  { title: '下雨了', timed: true, sort: '自然', page: '002',
    lines: ['下雨了，下雨了，', '小花张开小嘴巴，', '禾苗喝水长高了，', '小鸟躲在树下。'] },
  { title: '数一数', timed: false, sort: '数数', page: '002',
    lines: ['一二三，三二一，', '我们一起数一数，', '四五六七八九十，', '数完再来做游戏。'] },
  { title: '小手', timed: false, sort: '身体', page: '003',
    lines: ['小手拍拍，', '小脚跺跺，', '眼睛看看，', '耳朵听听。'] },
  { title: '月亮船', timed: false, sort: '自然', page: '003',
    lines: ['弯弯的月亮像小船，', '小船摇呀摇，', '我坐在船上看星星，', '星星对我眨眼睛。'] },
  { title: '小星星', timed: true, sort: '自然', page: '004',
    lines: ['一闪一闪亮晶晶，', '满天都是小星星，', '挂在天上放光明。'] },
  { title: '大苹果', timed: true, sort: '生活', page: '004',
    lines: ['我是一个大苹果，', '小朋友们都爱我，', '请你先去洗洗手，', '手不干净别碰我。'] },
  { title: '小花猫', timed: true, sort: '动物', page: '005',
    lines: ['小花猫，喵喵叫，', '不洗脸，把镜照，', '小朋友们哈哈笑。'] },
  { title: '春天', timed: true, sort: '自然', page: '005',
    lines: ['春天来了，', '花儿开了，', '小草绿了，', '小鸟唱歌了。'] },
];
export const RHYME_READINGS = { 得早: ['de', 'zǎo'], 长高: ['zhǎng', 'gāo'], 数一: ['shǔ', 'yī'], 数完: ['shǔ', 'wán'], 一数: ['yì', 'shǔ'] };

// The opening story "每轮剧情/!开场白": four lines, the third empty, with 天.
export const OPENING_STORY = '抬起头来看一看，\n高高蓝蓝是什么？\n\n是天，我们的第一个字！';
export const DEFAULT_STORY = '小朋友，我们一起来认字吧！';
// The mascot drama's later episodes "每轮剧情/第1轮" and "第2轮": three to five lines, at most 16
// characters each (the popup shows 16 a line), voiced whole by one clip.
export const DRAMA_EPISODES = {
  第1轮: '小狗出门去玩耍，\n看见天上的太阳。\n太阳说：早上好！\n小狗说：太阳你好！',
  第2轮: '下雨了，小狗躲在树下。\n一只小鸟飞过来，\n小鸟说：做朋友吧！\n小狗说：好呀好呀！',
};
