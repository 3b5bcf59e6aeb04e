// The writing games' fields of a character asset (make-content.mjs writes them):
//   StrokeMedians  each stroke's hanzi-writer-data median, in ConfigFruitTran's frame (100 px
//                  units from the character box's centre, y up), so a stroke can be drawn along it
//   WordGroup      how the writing match splits the strokes into screens: one screen up to five
//                  strokes (""), two from six to nine (the first ends after ⌈n/2⌉), three from
//                  ten ("a、b", the first two screens' last stroke counts)

// `toBox` maps a hanzi-writer-data point into the box's pixels (y down), `box` pixels wide, `ppu`
// pixels a unit.
export function strokeMedians(medians, toBox, box, ppu) {
  const round = (v) => Math.round(v * 1000) / 1000;
  return medians.map((median) =>
    median.map(toBox).map(([x, y]) => [round((x - box / 2) / ppu), round((box / 2 - y) / ppu)]));
}

export function wordGroup(strokeCount) {
  const n = strokeCount;
  if (n <= 5) return '';
  if (n <= 9) return `${Math.ceil(n / 2)}`;
  return `${Math.ceil(n / 3)}、${Math.ceil((2 * n) / 3)}`;
}
