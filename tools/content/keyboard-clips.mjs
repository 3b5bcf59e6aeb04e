// The pinyin keyboard's clips (音频/拼音表/ + part without tone + tone digit, as the app's
// syllable lookup names them: ǎng -> ang3, the key zh -> zh0, ǘ -> ü2): every key text with 0
// and the four tones of each final and whole syllable. What espeak-ng reads for each: a toned
// form as itself; a 0 form in its teaching reading (b bo1, d de1, g ge1, j ji1, zh zhi1, z zi1,
// y yi1, w wu1, a final in tone 1); a final that espeak-ng cannot read alone by the syllable
// that sounds it (i yi, ü yu, ie ye, iu you, ui wei, un wen, in yin ...).

export const INITIALS = ['b', 'p', 'm', 'f', 'd', 't', 'n', 'l', 'g', 'k', 'h', 'j', 'q', 'x',
  'zh', 'ch', 'sh', 'r', 'z', 'c', 's', 'y', 'w'];
export const FINALS = ['a', 'o', 'e', 'i', 'u', 'ü', 'ai', 'ei', 'ui', 'ao', 'ou', 'iu', 'ie',
  'üe', 'er', 'an', 'en', 'in', 'un', 'ün', 'ang', 'eng', 'ing', 'ong'];
export const WHOLE = ['zhi', 'chi', 'shi', 'ri', 'zi', 'ci', 'si', 'yi', 'wu', 'yu', 'ye', 'yue',
  'yuan', 'yin', 'yun', 'ying'];

const TEACHING = {
  b: 'bo', p: 'po', m: 'mo', f: 'fo', d: 'de', t: 'te', n: 'ne', l: 'le', g: 'ge', k: 'ke',
  h: 'he', j: 'ji', q: 'qi', x: 'xi', zh: 'zhi', ch: 'chi', sh: 'shi', r: 'ri', z: 'zi', c: 'ci',
  s: 'si', y: 'yi', w: 'wu',
};
const SOUNDED_BY = {
  i: 'yi', u: 'wu', ü: 'yu', ie: 'ye', iu: 'you', ui: 'wei', un: 'wen', in: 'yin', ing: 'ying',
  üe: 'yue', ün: 'yun',
};

// [file name without extension, what espeak-ng reads], skipping names in `have`.
export function keyboardClips(have = new Set()) {
  const out = [];
  const add = (name, say) => {
    if (!have.has(name)) out.push([name, say.replace(/ü/g, 'v')]);
  };
  for (const s of INITIALS) add(`${s}0`, `${TEACHING[s]}1`);
  for (const s of [...FINALS, ...WHOLE]) {
    const said = SOUNDED_BY[s] ?? s;
    add(`${s}0`, `${said}1`);
    for (const tone of [1, 2, 3, 4]) add(`${s}${tone}`, `${said}${tone}`);
  }
  return out;
}
