// The confusion pool's top-up characters that the course does not teach (大, 中, 小): a pinyin
// record each (reading and translation only), so that an option drawn from the pool always has
// its pinyin, and their syllables join the pinyin table's clips. They stay off the course: the
// course is the levels' lines, not the records.

export const TOP_UP = ['大', '中', '小'];

// [character, record] pairs for the top-up characters outside `course`; adds each syllable, in
// the table's clip form (tone 0 for the neutral tone), to `syllables`.
export function topUpRecords(course, { pinyin, marked, numbered, cedictReadings, cedictEnglish, syllables, problems }) {
  const out = [];
  for (const c of TOP_UP) {
    if (course.includes(c)) continue;
    const pro = pinyin(c, { type: 'array' })[0];
    const reading = cedictReadings(c).find((r) => /^[a-z:]+[1-5]$/.test(r) && marked(r) === pro);
    if (!reading) {
      problems.push(`${c}: no CC-CEDICT reading matches pinyin-pro's ${pro}`);
      continue;
    }
    const py = marked(reading);
    syllables.add(numbered(py).replace(/5$/, '0').replace(/v/g, 'ü'));
    out.push([c, { pinYin: py, translation: cedictEnglish(c, reading) }]);
  }
  return out;
}
