#pragma once
// The app's extension library: static operations on texts, numbers, random picks, collections,
// rich text, colours, dates and the map text. Each operation takes its receiver as the first
// argument. They keep no state (random picks draw from engine::Random, which tests may seed) and
// never fail for the inputs they handle: an empty text, array or map stands for "nothing".
//
// Texts are UTF-16; lengths and positions count code units. Operations that work character by
// character (to array, reversing, de-duplicating, random picks and orders, character sets) keep a
// surrogate pair together as one character, so they never produce a lone surrogate.
// Numbers are written and read with "." as the decimal point whatever the process locale.
//
// Engine objects (scene objects, components, assets) are held as engine::Ref<T> or shared
// pointers; absent or destroyed counts as "no object".
//
// Objects, transforms and layout: the scene object is the transform (engine::GameObject). The
// operations act at once and return nothing, a value or the object given. Only Zuvo_SetActive,
// Zuvo_WithAngleZ and Zuvo_EnsureWithinCameraView take an absent target (and do nothing); for
// the others an absent target or main camera is a caller error: it is logged and answered with a
// default (nothing moves), never a crash.
//
// UI, tweens, events and delayed calls: a press on a button or toggle wired by Zuvo_AddListener
// plays the click at the pointer's release, runs the 0.08 s press animation (0.8 of the scale and
// back) and then the action, once per press: a second tap while that animation runs is taken as
// part of the same press (a button's action is not run again; a toggle's new value is reported
// after the first, when the animation ends). Tasks started here live on the component given and
// end with it; the facade's forms (HZuvo::MyInvoke, HZuvo::StartCoroutine) run on the state object.
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <source_location>
#include <typeinfo>

#include "util/StringMap.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "engine/render/ui/EventTrigger.h"
#include "engine/render/ui/UiEvent.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class Button;
class Canvas;
class Graphic;
class ParticleSystem;
class PositionConstraint;
class RectTransform;
class Renderer2D;
class Selectable;
class SpriteRenderer;
class Toggle;
}  // namespace engine

namespace zuvo {

// The text form of a value in rich text and logs ("True"/"False", decimal integers, floats with
// at most 7 significant digits, texts as they stand). Another type joins Zuvo_AddColor and
// Zuvo_SpecialForBox by declaring `std::u16string TextForm(T)` in its own namespace.
std::u16string TextForm(bool value);
std::u16string TextForm(char16_t value);
std::u16string TextForm(int value);
std::u16string TextForm(unsigned value);
std::u16string TextForm(long value);
std::u16string TextForm(unsigned long value);
std::u16string TextForm(long long value);
std::u16string TextForm(unsigned long long value);
std::u16string TextForm(float value);
std::u16string TextForm(double value);  // 15 significant digits
std::u16string TextForm(std::u16string_view value);
std::u16string TextForm(const char16_t* value);  // null gives the empty text
inline std::u16string TextForm(const std::u16string& value) {
  return value;
}

class HZuvoExtension {
 public:
  // A calendar date and time without zone, to the millisecond.
  using DateTime = std::chrono::local_time<std::chrono::milliseconds>;
  using Texts = std::vector<std::u16string>;

  static constexpr char16_t _space = u'\u00A0';  // no-break space
  static constexpr std::u16string_view _specialU = u"üǖǘǚǜ";
  static constexpr std::u16string_view _replaceU = u"uūúǔù";

  // ---- Text: blank test -------------------------------------------------------------------------

  // Blank: empty or only white space (U+0085, U+00A0 and U+3000 included).
  static bool Zuvo_IsNull(std::u16string_view str);
  // An absent text is blank too.
  static bool Zuvo_IsNull(const std::u16string* str) { return !str || Zuvo_IsNull(*str); }

  // ---- Text: cutting and searching --------------------------------------------------------------

  // Empty when blank, startIndex outside the text or length <= 0; cut short at the end.
  static std::u16string Zuvo_Substring(std::u16string_view allWords, int startIndex, int length);
  // Both ends included; empty when endIndex < startIndex.
  static std::u16string Zuvo_SubstringFromAToB(std::u16string_view allWords, int startIndex,
                                               int endIndex);
  // Text after the first `start`, up to the next `end` (or the end); empty when no `start`.
  static std::u16string Zuvo_GetBetweenAB(std::u16string_view table, std::u16string_view start,
                                          std::u16string_view end);
  // Text after the first `separator`; the whole word when it does not occur. An empty separator
  // logs a warning and returns the word.
  static std::u16string Zuvo_GetRightSide(std::u16string_view word, std::u16string_view separator);
  // Empty when blank or idx is not below the length (or negative).
  static std::u16string Zuvo_RemoveAt(std::u16string_view str, int idx);
  // Removes every shortest run from A to the next B that holds no line feed (A and B literal).
  static std::u16string Zuvo_RemoveAToB(std::u16string_view str, std::u16string_view A,
                                        std::u16string_view B);
  static std::u16string Zuvo_Reverse(std::u16string_view str);
  // First occurrence of each character kept, in order; empty when blank.
  static std::u16string Zuvo_RemoveSame(std::u16string_view str);
  // Non-overlapping occurrences, left to right; 0 when either text is blank.
  static int Zuvo_ContainsCount(std::u16string_view str, std::u16string_view target);
  // (trimmed line, index among the non-empty lines); ("", -1) when absent, ("", 0) when the
  // text found spans a line break.
  static std::pair<std::u16string, int> Zuvo_GetLineByWord(std::u16string_view txt,
                                                           std::u16string_view toFindString);
  // Pieces of chunkSize code units, the last one the remainder. chunkSize < 1 logs and gives none.
  static Texts Zuvo_CutIntoPieces(std::u16string_view str, int chunkSize);
  // The last three digits directly followed by "：", without the colon; empty when none.
  static std::u16string Zuvo_GetPoetryIdx_000(std::u16string_view str);
  // Two halves, the first the longer; two empty entries for a blank text.
  static Texts Zuvo_CutTwo(std::u16string_view str);
  // Every code unit except `me` (a one-unit text) and line breaks masked with U+3000.
  static std::u16string Zuvo_LeaveMeAlone(std::u16string_view str, std::u16string_view me);
  static int Zuvo_GetAllWordsLength(const Texts& myArray);

  // ---- Text: splitting --------------------------------------------------------------------------
  // Cut at every separator, left to right; with several, the first that matches at a position
  // wins. k cuts give k + 1 pieces; removeEmpty drops only zero-length pieces. An empty separator
  // never matches.

  static Texts Zuvo_SplitByString(std::u16string_view word, std::u16string_view separator,
                                  bool removeEmpty = false);
  static Texts Zuvo_SplitByArray(std::u16string_view word, const Texts& separator,
                                 bool removeEmpty = false);
  // CR LF, CR alone and LF alone each make one break.
  static Texts Zuvo_SplitByNewLine(std::u16string_view word, bool removeEmpty = false);
  // Before and after the first `seperator`; the word alone when it does not occur.
  static Texts Zuvo_SplitByFirstShow(std::u16string_view word, std::u16string_view seperator);
  // Text between the first and second separator; empty when it does not occur.
  static std::u16string Zuvo_SplitByStr_OnlyRightSide_MaybeEmpty(std::u16string_view word,
                                                                 std::u16string_view separator);
  // Cut after every character of the set `seperator`, which stays at the end of its piece.
  static Texts Zuvo_SplitButKeepSeperator(std::u16string_view word, std::u16string_view seperator,
                                          bool removeEmpty = false);
  // (text outside the marked runs, non-blank runs between two marks); an unclosed run is dropped.
  static std::pair<std::u16string, Texts> Zuvo_SplitByMark(std::u16string_view words,
                                                           std::u16string_view mark);

  // ---- Text: filters ----------------------------------------------------------------------------

  // Only U+4E00..U+9FA5; empty when blank.
  static std::u16string Zuvo_ToPureChineses(std::u16string_view str);
  static std::u16string Zuvo_ToPureNumbers(std::u16string_view str);
  static std::u16string Zuvo_ToPureLetters(std::u16string_view str);
  static std::u16string Zuvo_RemoveNumbers(std::u16string_view str);
  // Empty when blank; unchanged when bannedChars is blank.
  static std::u16string Zuvo_RemoveChars(std::u16string_view str, std::u16string_view bannedChars);
  static std::u16string Zuvo_Remove_r_n_space(std::u16string_view str);
  // U+0020 becomes U+00A0.
  static std::u16string Zuvo_ReplaceSpace(std::u16string_view str);
  // Without every shortest "<...>" run that holds no line feed.
  static std::u16string Zuvo_DeRichText(std::u16string_view source);

  // ---- Text: classification ---------------------------------------------------------------------

  static bool Zuvo_IsPureChineseWord(std::u16string_view str);
  static bool Zuvo_IsPureNumber(std::u16string_view str);  // any Unicode decimal digit
  // A contiguous part of the 15 Chinese punctuation marks (the empty text included).
  static bool Zuvo_IsPureChinesePunctuation(std::u16string_view str);
  static bool Zuvo_IsPureLetter(std::u16string_view str);
  static bool Zuvo_HasNumber(std::u16string_view str);  // any Unicode number category
  // Chinese name of a Chinese punctuation mark; empty for anything else.
  static std::u16string Zuvo_TranslateChinesePunc(std::u16string_view name);

  // ---- Map text ---------------------------------------------------------------------------------

  static StringMap Zuvo_ToMyDict(std::u16string_view str) { return StringMap::FromText(str); }
  static StringMap Zuvo_ToMyDict_LIFO(std::u16string_view str) {
    return StringMap::FromTextLastWins(str);
  }
  static std::u16string Zuvo_ToString(const StringMap& dict, std::u16string_view keySelector = {},
                                      std::u16string_view elementSelector = {}) {
    return dict.ToText(keySelector, elementSelector);
  }
  // Entries of any range of (key, value) pairs, in its order; a repeated key takes its last value.
  template <class Pairs>
  static StringMap Zuvo_ToStringStringDict(const Pairs& source) {
    StringMap map;
    for (const auto& [k, v] : source) map.Set(k, v);
    return map;
  }
  static StringMap Zuvo_ToStringStringDict(const Texts& keys, const Texts& values);
  static StringMap Zuvo_Clone(const StringMap& source) { return source; }
  static StringMap Zuvo_DeepCopy(const StringMap& source) { return source; }
  static int Zuvo_IndexOf(const StringMap& dict, std::u16string_view key) {
    return dict.IndexOf(key);
  }

  // ---- Numbers: conversions ---------------------------------------------------------------------

  // Decimal number (white space, sign, point, exponent, "," group separators) truncated toward
  // zero and clamped to 32 bits; 0 when unreadable. Read in double precision, so every 32-bit
  // integer survives.
  static int Zuvo_ToInt_Maybe_0(std::u16string_view str);
  static int Zuvo_ToInt_Maybe_0(const std::u16string* str) {
    return str ? Zuvo_ToInt_Maybe_0(*str) : 0;
  }
  // The same reading as a single-precision number; 0 when unreadable or beyond float range.
  static float Zuvo_ToFloat(std::u16string_view str);
  // "true" in any letter case, nothing around it.
  static bool Zuvo_ToBool(std::u16string_view str);
  static int Zuvo_ToInt_Ceil(float num);
  // Truncated toward zero; clamped; 0 for NaN.
  static int Zuvo_ToInt_Floor(float num);
  // Halves away from zero (2.5 gives 3, -2.5 gives -3).
  static int Zuvo_ToInt_Round(float num);
  static bool Zuvo_IsEven(int num) { return (num & 1) == 0; }
  // Below 0.001 (values under one thousandth count as not positive); false for NaN.
  static bool Zuvo_IsSmallerThanZero(float num) { return num < 0.001f; }
  static bool Zuvo_IsNearlyEqual(std::pair<float, float> range, float epsilon = 0.01f);
  // Fixed point with two decimals, halves away from zero ("12.50").
  static std::u16string Zuvo_ToString_WithPoint(float num);
  // At least three digits ("007", "-005", "1234").
  static std::u16string Zuvo_ToString_Three(int num);
  static std::u16string Zuvo_GetNextOne(std::u16string_view strNumber);
  static std::u16string Zuvo_GetPreviousOne(std::u16string_view strNumber);

  // ---- Numbers: random values and orders --------------------------------------------------------

  // Uniform in [from, to); logs an error and gives 0 when to <= from.
  static int Zuvo_RandomOne(std::pair<int, int> range);
  // Uniform in [from, to), never equal to `to`; logs an error and gives 0 when to <= from.
  static float Zuvo_RandomOne(std::pair<float, float> range);
  // One character; empty when blank.
  static std::u16string Zuvo_RandomOne(std::u16string_view str);
  // a < threshhold <= b.
  static bool Zuvo_IsCross(std::pair<float, float> range, float threshhold) {
    return range.first < threshhold && threshhold <= range.second;
  }
  // Fisher-Yates over the characters.
  static std::u16string Zuvo_RandomMyself(std::u16string_view str);
  // Random-key order over the characters.
  static std::u16string Zuvo_MixOrder(std::u16string_view sourceStr);
  // Up to `count` characters from distinct positions, in picking order.
  static std::u16string Zuvo_RandomSelectTryBest(std::u16string_view input, int count);
  // `quantity` characters in random order: toAddStr once and others of sourceStr, topped up
  // with "天地人你我他" when the source is short.
  static std::u16string Zuvo_RandomTake(std::u16string_view sourceStr, std::u16string_view toAddStr,
                                        int quantity);
  // A new list of the elements in random order (random keys, stable for ties).
  template <class T>
  static std::vector<T> Zuvo_DisOrder(const std::vector<T>& ienum) {
    std::vector<std::pair<int, size_t>> keys;
    keys.reserve(ienum.size());
    for (size_t i = 0; i < ienum.size(); ++i) keys.emplace_back(RandomKey(), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> out;
    out.reserve(ienum.size());
    for (const auto& k : keys) out.push_back(ienum[k.second]);
    return out;
  }
  // `quantity` entries in random order: toAddItem and quantity - 1 others of `list`. Empty when
  // the list is empty, or (with a log line) when quantity is not in 1..list size.
  static Texts Zuvo_RandomTake_MaybeNull(const Texts& list, std::u16string_view toAddItem,
                                         int quantity);

  // ---- Collections of texts ---------------------------------------------------------------------

  // One entry per character; the empty text gives one empty entry.
  static Texts Zuvo_ToArray(std::u16string_view targetStr);
  static Texts Zuvo_ToList(std::u16string_view targetStr) { return Zuvo_ToArray(targetStr); }
  static Texts Zuvo_ToArray_WithSameIdx(std::u16string_view txt) {
    return Zuvo_SplitByNewLine(txt, true);
  }
  static std::u16string Zuvo_ToString(const Texts& myStringArray,
                                      std::u16string_view separator = {});
  // Entries exactly equal to target; 0 when target is blank.
  static int Zuvo_ContainsCount(const Texts& myArray, std::u16string_view target);
  static bool Zuvo_HasSameValue(const Texts& myArray);
  // The non-blank entries, in order.
  static Texts Zuvo_RemoveEmpty(const Texts& allObj);
  // Column valueIdx of the first row whose column 0 equals key; empty when none. Rows are any
  // indexable range of texts (vectors, arrays, C arrays of char16_t pointers).
  template <class Table>
    requires requires(const Table& t) {
      std::u16string_view(std::begin(t)[0][0]);
      std::size(std::begin(t)[0]);
    }
  static std::u16string Zuvo_GetValueByKey(const Table& array2D, std::u16string_view key,
                                           int valueIdx = 1) {
    for (const auto& row : array2D) {
      if (std::size(row) == 0 || std::u16string_view(row[0]) != key) continue;
      if (valueIdx < 0 || static_cast<size_t>(valueIdx) >= std::size(row)) return {};
      return std::u16string(std::u16string_view(row[valueIdx]));
    }
    return {};
  }
  // Value of the first pair whose key equals key; a default value (0 for numbers) when none.
  template <class Pairs, class Key>
    requires requires(const Pairs& t) {
      std::begin(t)->first;
      std::begin(t)->second;
    }
  static auto Zuvo_GetValueByKey(const Pairs& array2D, const Key& key)
      -> std::remove_cvref_t<decltype(std::begin(array2D)->second)> {
    for (const auto& p : array2D) {
      if (p.first == key) return p.second;
    }
    return {};
  }

  // ---- Generic collections ----------------------------------------------------------------------

  template <class T>
  static std::vector<T> Zuvo_Add(const std::vector<T>& first, const T& second) {
    return Zuvo_Add(first, std::vector<T>{second});
  }
  template <class T>
  static std::vector<T> Zuvo_Add(const std::vector<T>& first, const std::vector<T>& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    std::vector<T> out(first);
    out.insert(out.end(), second.begin(), second.end());
    return out;
  }
  template <class T, class Range>
  static void Zuvo_AddMany(std::vector<T>& list, const Range& elements) {
    list.insert(list.end(), std::begin(elements), std::end(elements));
  }
  template <class Range, class Action>
  static void Zuvo_ForEach(const Range& list, Action&& action) {
    for (const auto& e : list) action(e);
  }
  template <class Table>
  static int Zuvo_GetLength(const Table& array2D) {
    return static_cast<int>(std::size(array2D));
  }
  // (currentIndex + 1) modulo the length; currentIndex + 1 for an empty array.
  template <class T>
  static int Zuvo_GetNextOne(const std::vector<T>& myArray, int currentIndex) {
    if (myArray.empty()) return currentIndex + 1;
    return (currentIndex + 1) % static_cast<int>(myArray.size());
  }
  // The last position before 0, else (currentIndex - 1) modulo the length.
  template <class T>
  static int Zuvo_GetPreviousOne(const std::vector<T>& myArray, int currentIndex) {
    int n = static_cast<int>(myArray.size());
    if (currentIndex == 0) return n - 1;
    if (n == 0) return currentIndex - 1;
    return (currentIndex - 1) % n;
  }
  // A uniformly chosen element; a default value (0, empty, null) when the array is empty.
  template <class T>
  static T Zuvo_GetRandomOne(const std::vector<T>& array) {
    if (array.empty()) return T{};
    return array[static_cast<size_t>(Zuvo_RandomOne(std::pair{0, static_cast<int>(array.size())}))];
  }
  template <class T, class U>
  static int Zuvo_IndexOf(const std::vector<T>& array, const U& item) {
    auto it = std::find(array.begin(), array.end(), item);
    return it == array.end() ? -1 : static_cast<int>(it - array.begin());
  }
  template <class T>
  static bool Zuvo_IsNull(const std::vector<T>& iEnum) {
    return iEnum.empty();
  }
  // Set difference: elements not equal to `second`, each distinct value once, first-seen order.
  template <class T>
  static std::vector<T> Zuvo_Remove(const std::vector<T>& array, const T& second) {
    return Zuvo_Remove(array, std::vector<T>{second});
  }
  template <class T>
  static std::vector<T> Zuvo_Remove(const std::vector<T>& array, const std::vector<T>& second) {
    std::vector<T> out;
    for (const T& e : array) {
      if (std::find(second.begin(), second.end(), e) != second.end()) continue;
      if (std::find(out.begin(), out.end(), e) != out.end()) continue;
      out.push_back(e);
    }
    return out;
  }
  // A copy without the element at toRemove; an unchanged copy when it is outside the array.
  template <class T>
  static std::vector<T> Zuvo_RemoveAt(const std::vector<T>& array, int toRemove) {
    std::vector<T> out(array);
    if (toRemove >= 0 && static_cast<size_t>(toRemove) < out.size()) {
      out.erase(out.begin() + toRemove);
    }
    return out;
  }
  template <class T>
  static std::vector<T> Zuvo_RemoveSame(const std::vector<T>& array) {
    return Zuvo_Remove(array, std::vector<T>{});
  }
  // At most newArrayCount elements from startIdx on (a negative start counts as 0).
  template <class T>
  static std::vector<T> Zuvo_SubArray(const std::vector<T>& oldArray, int newArrayCount,
                                      int startIdx = 0) {
    if (newArrayCount <= 0) return {};
    size_t start = static_cast<size_t>(std::max(startIdx, 0));
    if (start >= oldArray.size()) return {};
    size_t count = std::min(static_cast<size_t>(newArrayCount), oldArray.size() - start);
    return std::vector<T>(oldArray.begin() + start, oldArray.begin() + start + count);
  }

  // ---- Rich text --------------------------------------------------------------------------------

  // Hexadecimal colour of a colour name ("red" -> "FF515A", "" -> "FFE08D"); other texts as they
  // stand. Case-sensitive.
  static std::u16string TranslateColorName(std::u16string_view myColor);
  // "<color=#C>V</color>", framed by no-break spaces when addSpace; C is the translated colour
  // without "#", V the text form of the value.
  template <class T>
  static std::u16string Zuvo_AddColor(const T& str, std::u16string_view myColor = {},
                                      bool addSpace = true) {
    return AddColorText(TextForm(str), myColor, addSpace);
  }
  // Colours the clamped range startIndex..endIndex (at least one code unit); `color` as given.
  static std::u16string Zuvo_ColorByRange(std::u16string_view content, int startIndex, int endIndex,
                                          std::u16string_view color);
  // Characters 0..cutOffIdx coloured (no spaces), the rest plain.
  static std::u16string Zuvo_ColorByIndex(std::u16string_view allWords, int cutOffIdx,
                                          std::u16string_view colorName = u"red");
  static std::u16string Zuvo_AddFont(std::u16string_view text, std::u16string_view fontName);
  static std::u16string Zuvo_AddPyFont(std::u16string_view text);
  static std::u16string Zuvo_AddWordFont_FXHT(std::u16string_view text);
  static std::u16string Zuvo_AddWordFont(std::u16string_view text);
  static std::u16string Zuvo_AddQuotes_CN(std::u16string_view word);
  static std::u16string Zuvo_AddQuotes_EN(std::u16string_view word);
  // "<size=N>str</size>" with every U+0020 of the result turned into U+00A0.
  static std::u16string Zuvo_SetFontSize(std::u16string_view str, float fontSize);
  static std::u16string Zuvo_AddBold(std::u16string_view str);
  // One character per line (CR LF between them).
  static std::u16string Zuvo_ToVerticalAlign(std::u16string_view str);
  // Every "【...】" (no line feed inside) becomes red bold text, sized in percent when given.
  static std::u16string Zuvo_FormatSpecialText(std::u16string_view input,
                                               std::optional<int> size = std::nullopt);
  // Red, NBSP-framed, sized, bold emphasis for a word inside a dialog text.
  template <class T>
  static std::u16string Zuvo_SpecialForBox(const T& str, float size = 130) {
    return Zuvo_AddBold(Zuvo_SetFontSize(Zuvo_AddColor(str, u"red", true), size));
  }
  // After j, q or x anywhere in the text, every ü-letter loses its dots (ǖ -> ū ...).
  static std::u16string Zuvo_UChangeU(std::u16string_view str);

  // ---- Colours ----------------------------------------------------------------------------------

  // RRGGBB, RRGGBBAA, RGB or RGBA, with or without "#"; opaque white when unreadable.
  static engine::Color Zuvo_ToColor(std::u16string_view htmlValue);
  // RRGGBB upper case; channels x255 rounded half to even, clamped; alpha dropped.
  static std::u16string Zuvo_ToHtmlColor(const engine::Color& newColor);

  // ---- Dates ------------------------------------------------------------------------------------

  // "yyyy.MM.dd" (a real date, ASCII digits) written "M月d号"; empty for anything else.
  static std::u16string Zuvo_ToFormattedDate(std::u16string_view dateStr);
  // Year first, "-", "/" or "." between date parts, optional time "H:mm[:ss[.fff]]" after a
  // space or "T", optional "Z" or "+hh:mm" (then converted to UTC). The minimum date
  // (0001-01-01 00:00) when empty or unreadable.
  static DateTime Zuvo_ToDateTime(std::u16string_view str);
  static DateTime MinDateTime();

  // ---- engine objects in collections ----
  static bool Zuvo_IsNull(const engine::Object* o) {
    return !o || !o->Life()->object || o->IsDestroyPending();
  }
  template <class T>
  static bool Zuvo_IsNull(const engine::Ref<T>& r) {
    return Zuvo_IsNull(static_cast<const engine::Object*>(r.Get()));
  }
  template <class T>
  static bool Zuvo_IsNull(const std::shared_ptr<T>& asset) {
    return !asset;
  }
  // The first live element whose name is exactly `myName`; none when `myName` is blank.
  template <class P>
  static P Zuvo_GetItemByName(const std::vector<P>& allObj, std::u16string_view myName) {
    if (allObj.empty() || Zuvo_IsNull(myName)) return P{};
    for (const auto& o : allObj)
      if (!Zuvo_IsNull(o) && NameOf(o) == myName) return o;
    return P{};
  }
  // Depth first over the object and its descendants; inactive ones only when findHiding.
  template <class T>
  static T* Zuvo_GetComponentInGrandChildren(const engine::GameObject* transform,
                                             bool findHiding = false) {
    return transform ? transform->GetComponentInChildren<T>(findHiding) : nullptr;
  }
  // The T on the object, added when it has none.
  template <class T>
  static T* Zuvo_TryGetComponent(engine::GameObject* go) {
    if (!go) return nullptr;
    if (T* t = go->GetComponent<T>()) return t;
    return go->AddComponent<T>();
  }
  template <class T>
  static T* Zuvo_TryGetComponent(engine::Component* c) {
    return c ? Zuvo_TryGetComponent<T>(c->gameObject()) : nullptr;
  }
  // Empty, or its first element absent or destroyed.
  template <class P>
  static bool Zuvo_IsInvalid(const std::vector<P>& iEnum) {
    return iEnum.empty() || Zuvo_IsNull(iEnum.front());
  }
  template <class P>
  static std::vector<P> Zuvo_RemoveEmpty(const std::vector<P>& allObj) {
    std::vector<P> out;
    for (const auto& o : allObj)
      if (!Zuvo_IsNull(o)) out.push_back(o);
    return out;
  }

  // ---- Objects: tests -------------------------------------------------------------------------

  // Set once, and its object destroyed (or on its way out this frame); false for a null reference.
  template <class T>
  static bool Zuvo_IsDestroyed(const engine::Ref<T>& target) {
    return target.IsSet() && Zuvo_IsNull(target);
  }
  // Only an absent text: the empty text is not null.
  static bool Zuvo_IsSystemNull(const std::u16string* str) { return str == nullptr; }
  // No call bound to the event in its file; listeners added at run time do not count.
  template <class... A>
  static bool Zuvo_IsNull(const engine::UiEvent<A...>& call) {
    return call.PersistentCount() <= 0;
  }
  // The run-time type is exactly T (a derived type does not match); false for no object.
  template <class T>
  static bool _Is(const engine::Object* obj) {
    return obj && typeid(*obj) == typeid(T);
  }
  static bool _Is(const engine::Object* obj, const std::type_info& myType) {
    return obj && typeid(*obj) == myType;
  }
  static bool Zuvo_IsGameObject(const engine::Object* obj) { return _Is<engine::GameObject>(obj); }
  // Among loaded assets a template stands for a scene object.
  static bool Zuvo_IsGameObject(const std::shared_ptr<engine::Asset>& asset);
  static bool Zuvo_IsAudioClip(const std::shared_ptr<engine::Asset>& asset);
  // Does nothing for an absent or destroyed object.
  static void Zuvo_SetActive(engine::GameObject* object, bool value);
  static void Zuvo_SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    Zuvo_SetActive(object.Get(), value);
  }

  // ---- Camera and visibility (main camera) ----------------------------------------------------

  // An axis-aligned box: its centre and half sizes.
  struct Bounds {
    engine::Vec3 center;
    engine::Vec3 extents;
  };
  // The depth range the app's cameras see, in front of the camera.
  static constexpr float kNearClip = 0.3f;
  static constexpr float kFarClip = 1000.0f;

  // The box meets or lies inside the view volume (its six planes).
  static bool Zuvo_IsVisible(const Bounds& bounds);
  // The position in viewport coordinates v: 0 < v.x < 1, 0 < v.y < 1 and v.z > 0 (all strict).
  static bool Zuvo_IsVisible_Center(const engine::GameObject* target);
  static bool Zuvo_IsVisible_Center(const engine::Component* target);
  // An object off screen (viewport edges count as on) is pulled to the inner band 0.1..0.9 on
  // both axes; its world z stays.
  static void Zuvo_EnsureWithinCameraView(engine::GameObject* trans);
  // Multiplies the local scale by orthographic size / 6.23, capped at 1.1; every call again.
  static void Zuvo_SetTransformScale(engine::GameObject* target);

  // ---- Pointer and screen (main camera; the pointer is the primary one, in screen pixels) -----

  // Moves to the world point under the pointer, z 0; returns it.
  static engine::Vec3 Zuvo_FollowMe(engine::GameObject* p_transform);
  // The same for the point a tenth of the screen width left of and a twentieth of its height
  // above the pointer; returns (x, y) of the placed point.
  static engine::Vec2 Zuvo_FollowMeAtLeftUpCorner(engine::GameObject* p_transform);
  // Turns about the view axis so that the up axis points at the world point under the pointer.
  static void Zuvo_RotateAroundMe(engine::GameObject* p_transform);
  // Turns about the view axis so that the up axis points at the target.
  static void Zuvo_LookAtYou(engine::GameObject* p_transform, const engine::GameObject* target);
  // Moves to the world point of the screen point (screenWidth, screenHeight), then local z 0.
  static void Zuvo_ScreenToWorldPoint(engine::GameObject* p_transform, float screenWidth,
                                      float screenHeight);
  // The world vector spanning widthSpace of the screen width; heightSpace is not used.
  static engine::Vec3 Zuvo_GetScreenSpacing(const engine::Component* mono, float widthSpace = 0,
                                            float heightSpace = 0);
  // The world point (depth 36) of relative's screen point moved by the given screen fractions.
  static engine::Vec3 Zuvo_WithOffsetPos(const engine::GameObject* relative, float offsetX = 0.2f,
                                         float offsetY = 1.0f / 7);
  // |B - A| of two screen points in the canvas's own units (no camera), times its scale factor.
  static engine::Vec2 Zuvo_ToScreenSpace(const engine::Canvas* canvas, engine::Vec3 A,
                                         engine::Vec3 B);

  // ---- Transform setters: one component replaced, the others kept; each returns its target ---

  static engine::GameObject* Zuvo_WithPosX(engine::GameObject* p_transform, float posX);
  static engine::GameObject* Zuvo_WithPosY(engine::GameObject* p_transform, float posY);
  static engine::GameObject* Zuvo_WithPosZ(engine::GameObject* p_transform, float posZ);
  static engine::GameObject* Zuvo_WithLocalX(engine::GameObject* p_transform, float localposX);
  static engine::GameObject* Zuvo_WithLocalY(engine::GameObject* p_transform, float localposY);
  static engine::GameObject* Zuvo_WithLocalZ(engine::GameObject* p_transform, float localposZ);
  // Local Euler angles in degrees; WithAngleZ does nothing for an absent target.
  static engine::GameObject* Zuvo_WithAngleX(engine::GameObject* p_transform, float angleX);
  static engine::GameObject* Zuvo_WithAngleY(engine::GameObject* p_transform, float angleY);
  static engine::GameObject* Zuvo_WithAngleZ(engine::GameObject* p_transform, float angleZ);
  static engine::GameObject* Zuvo_WithScale(engine::GameObject* transform, float myScale);
  static engine::GameObject* Zuvo_WithScaleX(engine::GameObject* transform, float myScaleX);
  // Local position 0, no rotation, scale 1.
  static engine::GameObject* Zuvo_ToDefault(engine::GameObject* p_transform);
  // One coordinate of the anchored position.
  static engine::RectTransform* Zuvo_WithUILocalX(engine::RectTransform* retc, float localX);
  static engine::RectTransform* Zuvo_WithUILocalY(engine::RectTransform* retc, float localY);

  // ---- Positions derived from a transform (the local y scale is the object's height) ---------

  static engine::Vec3 Zuvo_GetTopPos(const engine::GameObject* p_transform);
  static engine::Vec3 Zuvo_GetBottomPos(const engine::GameObject* p_transform);

  // ---- Children ------------------------------------------------------------------------------

  // Destroys every child, last first; they go at the end of the frame (a count taken in the
  // same frame still includes them).
  static void Zuvo_DestroyAllChildren(engine::GameObject* parent);
  static void Zuvo_HideAllChildren(engine::GameObject* parent);
  // Moves the parent to the centroid of its direct children; they stay where they are on screen
  // and keep their order.
  static void Zuvo_CenterOnChildren(engine::GameObject* aParent);

  // ---- Position constraints ------------------------------------------------------------------

  // Leader with weight 1: replaces the only source, otherwise is appended. Activates it.
  static engine::PositionConstraint* Zuvo_SetSource(engine::PositionConstraint* constraint,
                                                    engine::GameObject* leader);
  // Always a new constraint on myself, following the leader at the given overall weight.
  static engine::PositionConstraint* Zuvo_AddPosConstraint(engine::GameObject* myself,
                                                           engine::GameObject* leader,
                                                           float weight = 1);

  // ---- UI rectangles -------------------------------------------------------------------------

  // Both anchors at the parent's point (x, y), the rectangle staying where it is on screen; the
  // size delta is left alone.
  static engine::RectTransform* _SetAnchorMinMax(engine::RectTransform* rect, float x, float y);
  static void Zuvo_TopLeft(engine::RectTransform* rect) { _SetAnchorMinMax(rect, 0, 1); }
  static void Zuvo_TopMiddle(engine::RectTransform* rect) { _SetAnchorMinMax(rect, 0.5f, 1); }
  static void Zuvo_TopRight(engine::RectTransform* rect) { _SetAnchorMinMax(rect, 1, 1); }
  static void Zuvo_MiddleLeft(engine::RectTransform* rect) { _SetAnchorMinMax(rect, 0, 0.5f); }
  static engine::RectTransform* Zuvo_Middle(engine::RectTransform* rect) {
    return _SetAnchorMinMax(rect, 0.5f, 0.5f);
  }
  static void Zuvo_MiddleRight(engine::RectTransform* rect) { _SetAnchorMinMax(rect, 1, 0.5f); }
  static void Zuvo_BottomLeft(engine::RectTransform* rect) { _SetAnchorMinMax(rect, 0, 0); }
  static void Zuvo_BottomMiddle(engine::RectTransform* rect) { _SetAnchorMinMax(rect, 0.5f, 0); }
  static void Zuvo_BottomRight(engine::RectTransform* rect) { _SetAnchorMinMax(rect, 1, 0); }
  // Stretches over the whole parent, larger than it by size.
  static void Zuvo_Infinite(engine::RectTransform* rect, engine::Vec2 size);
  // Local scale (characters x scaleOfOneChar, y as it is, 0); returns (x, y) of it. Characters
  // are counted in UTF-16 units.
  static engine::Vec2 Zuvo_AdjustToContent(engine::GameObject* p_transform,
                                           std::u16string_view content, float scaleOfOneChar);
  // The collider's size = its object's rectangle size x factor (an object without a rectangle
  // keeps the size, logged).
  static void Zuvo_FitSizeByRectTrans(engine::BoxCollider2D* collider, float factor);
  // For a UI element: its layout now and every canvas placed, so sizes are right this frame.
  static void Zuvo_ForceRebuildLayout(const engine::Component* component);

  // ---- Sprites and renderers -----------------------------------------------------------------

  // The picture the sprite is cut from (an atlas for a packed sprite); empty without a sprite.
  static std::u16string Zuvo_GetAtlasName(const engine::SpriteRenderer* spriteRender);
  // The sprite's rectangle in texture pixels; zero without a sprite.
  static engine::Vec2 Zuvo_GetSize(const engine::SpriteRenderer* spriteRender);
  static void Zuvo_ChangeLayer(engine::Renderer2D* renderer, std::string sortingName,
                               int sortingOrder = 1);

  // "启动耗费了：" + the real seconds since start-up ("0.00", coloured) + "秒" to the app's log.
  static void Zuvo_PrintConsumingTime(const engine::Component* mono);

  // ---- Buttons and toggles -------------------------------------------------------------------

  static constexpr float kPressScale = 0.8f;
  static constexpr float kPressLegSeconds = 0.04f;
  static constexpr float kPressSeconds = 2 * kPressLegSeconds;

  // One more click listener: OnClickNormalButton(button, call). Returns the listener's id.
  static int Zuvo_AddListener(engine::Button* button, std::function<void()> call);
  // One more value listener: the press animation, then call(the new value).
  static int Zuvo_AddListener(engine::Toggle* toggle, std::function<void(bool)> call);
  // The press (click sound, animation), then action when the animation ends; at once when the
  // control was already animated by something else. A tap while its own press animation runs is
  // part of that press: the action is not run again.
  static void OnClickNormalButton(engine::Button* button, std::function<void()> action);
  // The click when the primary pointer was released this frame (once per control and frame),
  // and the press animation unless the control is already tweening: none then.
  static std::optional<engine::Tween> ButtonAnim(engine::Selectable* control);
  // An active tween (playing or paused) animates this object.
  static bool Zuvo_IsPlayingTween(const engine::GameObject* trans);
  // With a check mark the mark takes highlightedColor and the colour set keeps its highlight;
  // else the set's highlight becomes highlightedColor. The pressed colour is set either way.
  static void Zuvo_WithHighlightedColor(engine::Toggle* toggle, engine::Color highlightedColor,
                                        engine::Color pressedColor);

  // ---- Pointer-event hooks -------------------------------------------------------------------

  // Appends an entry of triggerType running action to the object's event trigger (added when
  // missing). Returns obj.
  static engine::GameObject* Zuvo_AddEventTrigger(
      engine::GameObject* obj, std::function<void()> action,
      engine::EventTrigger::EventType triggerType = engine::EventTrigger::EventType::PointerDown);

  // ---- Tweens --------------------------------------------------------------------------------

  // InOutQuad; loops as they are.
  static engine::Tween Zuvo_DoSmoothly(engine::Tween t);
  // InOutQuad, endless yoyo.
  static engine::Tween Zuvo_DoLoop(engine::Tween target);
  // InOutQuart, there and back once (2 yoyo loops).
  static engine::Tween Zuvo_DoYoyo(engine::Tween target);
  // One clockwise turn every duration seconds, for ever (linear, incremental loops).
  static engine::Tween Zuvo_Rotate360(engine::GameObject* target, float duration = 3.5f);
  // The graphic's alpha to endValue over duration, smoothly.
  static engine::Tween Zuvo_DoFade(engine::Graphic* graphic, float endValue, float duration);
  static void Zuvo_WithAlpha(engine::Graphic* graphic, float value);

  // ---- Audio fades (a tween of the source's volume; it dies with the source) ----------------

  // From 0 when the volume is exactly 1, else from where it is; plays the clip from its start.
  static engine::Tween Zuvo_FadeIn(engine::AudioSource* clip, float duration = 0.8f,
                                   float volumn = 1);
  // Resumes a paused source and fades to endValue.
  static engine::Tween Zuvo_FadeIn_Continue(engine::AudioSource* clip, float endValue,
                                            float duration = 1);
  // To 0, then pause (or stop). The volume stays 0.
  static engine::Tween Zuvo_FadeOut_Pause(engine::AudioSource* clip, float duration = 1);
  static engine::Tween Zuvo_FadeOut_Stop(engine::AudioSource* clip, float duration = 1);

  // ---- Particle settings (the system's main module) -------------------------------------------

  static void Zuvo_FXLoop(engine::ParticleSystem* particle);
  // The start colour becomes that one constant colour.
  static void Zuvo_WithStartColor(engine::ParticleSystem* particle, engine::Color color);
  // Stops the system, sets its cycle's duration and plays it again.
  static void Zuvo_ChangeDuration(engine::ParticleSystem* particle, float duration);

  // ---- Delayed calls and tasks on a component ------------------------------------------------

  // Runs call once after delay seconds of game time, never inside this call; on me, so it never
  // runs once me's object is deactivated or destroyed, or the handle is stopped. Untracked.
  static engine::TaskHandle MyInvoke(engine::Component* me, std::function<void()> call, float delay,
                                     std::source_location where = std::source_location::current());
  // The task behind MyInvoke: a wait of delay seconds (0 or less: a frame), then call.
  static engine::Task _MyInvoke_Imp(std::function<void()> call, float delay);
  // Records the launch with the task tracker (the call site), then runs routine on me inside
  // the tracker's guard under the body name "Task#<launch number>". The launch is recorded even
  // when me refuses the task (inactive).
  static engine::TaskHandle Zuvo_StartCoroutine_zandor_20260818(
      engine::Component* me, engine::Task routine,
      std::source_location where = std::source_location::current());
  static engine::TaskHandle Zuvo_StartCoroutine_zandor_20260818(engine::Component* me,
                                                                engine::Task routine,
                                                                std::string_view callerFile,
                                                                int callerLine,
                                                                std::string_view callerMember);

  // ---- Report senders (core/HZuvoExtensionSenders.cpp) ----------------------------------------
  // Form posts to the maker's report relays, as tasks. Addresses and credentials are settings
  // (engine::Settings: report_chat_id, report_bot_token, report_message_url, report_document_url,
  // image_upload_url, push_relay_url, push_sender_label); an unset address sends nothing and
  // logs one line. Every network bound counts unscaled seconds, so a paused game (time scale 0)
  // still ends them. Texts and captions go out without configured secrets (Zuvo_WithoutSecrets);
  // the Markdown and push texts also with phone numbers masked (PhoneMask::ForReport).
  // Where a sender reports its outcome, success is a reply with a status below 400.

  // The image relay's JSON reply.
  struct UploadResult {
    std::string url;
  };

  // Posts "chat_id", "text", "tg_summary" (when not blank), "tg_notify", "tg_doc" with the header
  // "Telegram-Bot-Token" to serverURl or report_message_url; time-out 3 s. onDone gets success.
  static engine::Task Zuvo_SendReportToTelegram_zandor_20260818(
      engine::Component* me, std::string fullText, std::string summary, bool notifyInTelegram,
      bool docExpected, std::string serverURl = {}, std::function<void(bool)> onDone = {});
  // Sends each existing file of `attachments` once as a document (".json" names carry `json`),
  // one after another, each given 3.5 s more to report back; then `callback`, then `onFinished`
  // (true when one upload succeeded).
  static engine::Task Zuvo_SendToTelegramFile(engine::Component* me, std::string json,
                                              std::vector<std::string> attachments,
                                              std::function<void()> callback = {},
                                              std::string caption = {},
                                              std::function<void(bool)> onFinished = {});
  // One multipart upload ("chat_id", "caption" cut to 1000 characters, the file part "document")
  // with the token header; request time-out 4 s, given up after 6 s. onDone gets success.
  static engine::Task SendSingleFileToTelegramWithTimeout(
      std::string fileBytes, std::string fileName, std::string mimeType, std::string chatId,
      std::string botToken, std::string url, std::string caption, std::function<void(bool)> onDone);
  // Stores a JPEG at image_upload_url + the escaped name ("file" part); time-out 2 s. onSuccess
  // gets the stored picture's address, or "" on failure.
  static engine::Task Zuvo_UploadImageToR2(engine::Component* me, std::string imageData,
                                           std::string fileName,
                                           std::function<void(std::string)> onSuccess = {});
  // Checks the condition now and once a frame until it holds or timeoutSeconds of unscaled time
  // have passed; logs "⏱ AwaitWithTimeout 超时未完成！" when it still does not hold.
  static engine::Task Zuvo_AwaitWithTimeout(engine::Component* me, std::function<bool()> predicate,
                                            float timeoutSeconds = 3.5f);
  // A Markdown text ("chat_id", "parse_mode", "text"); time-out 3 s. Nothing calls it.
  static engine::Task Zuvo_SendToTelegram(engine::Component* me, std::string message,
                                          std::string serverURl = {});
  // A push message ("body", "title" and "group" = push_sender_label) to push_relay_url;
  // time-out 1 s. Nothing calls it.
  static engine::Task Zuvo_SendToBark(engine::Component* me, std::string message);
  // `text` with the value of every configured credential and relay address (6 characters or
  // more) replaced by "***".
  static std::string Zuvo_WithoutSecrets(std::string_view text);

  // ---- Other ---------------------------------------------------------------------------------

  // Hands a changed data asset to the authoring tools' save hook (HZuvo::Seams::SaveAsset);
  // nothing in the running app.
  static void Zuvo_Save(const std::shared_ptr<engine::Asset>& asset);
  // The device's manufacturer or brand is "vivo" (any letter case).
  static bool Zuvo_DeviceIsVivo();

 private:
  template <class T>
  static std::u16string NameOf(const engine::Ref<T>& r) {
    if constexpr (std::is_base_of_v<engine::GameObject, T>) {
      return r->Name();
    } else {
      return r->gameObject() ? r->gameObject()->Name() : std::u16string();
    }
  }
  template <class T>
  static std::u16string NameOf(const std::shared_ptr<T>& a) {
    return a->Name();
  }
  static std::u16string AddColorText(const std::u16string& value, std::u16string_view myColor,
                                     bool addSpace);
  // Keep, or drop, every code unit that occurs in `region`.
  static std::u16string ToPure(std::u16string_view str, std::u16string_view region);
  static std::u16string RemoveRegion(std::u16string_view str, std::u16string_view region);
  // The characters of a text, a surrogate pair as one.
  static std::vector<std::u16string_view> Characters(std::u16string_view str);
  static std::u16string Join(const std::vector<std::u16string_view>& chars);
  // A fresh non-negative 31-bit key for random orders.
  static int RandomKey() { return engine::Random::Range(0, INT_MAX); }
};

}  // namespace zuvo
