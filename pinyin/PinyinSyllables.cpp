/*
 * Answers questions about pinyin spelling from word lists that are parsed once, on first use, into
 * shared read-only tables. The membership tests, the syllable list and the look-alike search read
 * those tables, while StripTone and ApplyTone work from a separate tone table and undo each other
 * for a correctly marked syllable. IsPinyin joins both sides: it strips the mark, looks the plain
 * text up, then puts the mark back to see whether it stood on the right vowel.
 */
#include "pinyin/PinyinSyllables.h"

#include <algorithm>
#include <set>

#include "engine/core/Utf.h"
#include "pinyin/TextUtil.h"

namespace zuvo::pinyin {

namespace {

// Splits at spaces and line breaks and skips empty words, so doubled or trailing spaces do no
// harm. The text is converted to UTF-16 first because ü takes more than one byte in UTF-8 and the
// loop goes character by character.
std::vector<std::u16string> Words(const char* list) {
  std::vector<std::u16string> words;
  std::u16string all = engine::ToUtf16(list);
  std::u16string word;
  for (char16_t c : all) {
    if (c == u' ' || c == u'\n') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// These three lists are joined in this order to form the units, so reordering them, or the words
// in them, changes the order callers get.
const char* kSimpleFinals = "a o e i u ü";
const char* kInitials = "b p m f d t n l g k h j q x z c s zh ch sh r y w";
const char* kCompoundFinals = "ai ei ui ao ou iu ie üe er an en in un ün ang eng ing ong";

// The pieces are joined into one string by the compiler, so each piece but the last must end with
// a space. Without the one after "er" on the first line, the list would hold "eryi" and lose both
// "er" and "yi".
const char* kSyllables =
    "a o e ai ei ao ou an en ang eng er "
    "yi ya ye yao you yan yin yang ying yong wu wa wo wai wei wan wen wang weng "
    "yu yue yuan yun "
    "ba bo bai bei bao ban ben bang beng bi bie biao bian bin bing bu "
    "pa po pai pei pao pou pan pen pang peng pi pie piao pian pin ping pu "
    "ma mo me mai mei mao mou man men mang meng mi mie miao miu mian min ming mu "
    "fa fo fei fou fan fen fang feng fu "
    "da de dai dei dao dou dan den dang deng dong di die diao diu dian ding du duo dui duan dun "
    "ta te tai tao tou tan tang teng tong ti tie tiao tian ting tu tuo tui tuan tun "
    "na ne nai nei nao nou nan nen nang neng nong ni nie niao niu nian nin niang ning "
    "nu nuo nuan nü nüe "
    "la le lai lei lao lou lan lang leng long li lia lie liao liu lian lin liang ling "
    "lu luo luan lun lü lüe "
    "ga ge gai gei gao gou gan gen gang geng gong gu gua guo guai gui guan gun guang "
    "ka ke kai kei kao kou kan ken kang keng kong ku kua kuo kuai kui kuan kun kuang "
    "ha he hai hei hao hou han hen hang heng hong hu hua huo huai hui huan hun huang "
    "ji jia jie jiao jiu jian jin jiang jing jiong ju jue juan jun "
    "qi qia qie qiao qiu qian qin qiang qing qiong qu que quan qun "
    "xi xia xie xiao xiu xian xin xiang xing xiong xu xue xuan xun "
    "zhi zha zhe zhai zhei zhao zhou zhan zhen zhang zheng zhong zhu zhua zhuo zhuai zhui "
    "zhuan zhun zhuang "
    "chi cha che chai chao chou chan chen chang cheng chong chu chua chuo chuai chui chuan "
    "chun chuang "
    "shi sha she shai shei shao shou shan shen shang sheng shu shua shuo shuai shui shuan "
    "shun shuang "
    "ri re rao rou ran ren rang reng rong ru rua ruo rui ruan run "
    "zi za ze zai zei zao zou zan zen zang zeng zong zu zuo zui zuan zun "
    "ci ca ce cai cao cou can cen cang ceng cong cu cuo cui cuan cun "
    "si sa se sai sao sou san sen sang seng song su suo sui suan sun";

// Confusion groups, nearest first: the look-alike and sound-alike letters of one row.
const char* kSimilarGroups[] = {"b p d q",
                                "b p m f",
                                "d t n l",
                                "m n",
                                "f t",
                                "g k h",
                                "j q x",
                                "g k j q",
                                "z c s",
                                "zh ch sh r",
                                "z zh",
                                "c ch",
                                "s sh",
                                "j zh",
                                "q ch",
                                "x sh",
                                "y w",
                                "a o e",
                                "i u ü",
                                "a o e i u ü",
                                "ai ei ui",
                                "ao ou iu",
                                "ie üe er",
                                "ie üe ei",
                                "an en in un ün",
                                "an ang",
                                "en eng",
                                "in ing",
                                "ang eng ing ong",
                                "un ün",
                                "ui iu"};

// Holds the lists in two shapes: vectors keep the written order for callers that walk them, sets
// give quick membership tests. Both are filled from the same words, so they cannot drift apart.
struct Tables {
  std::vector<std::u16string> units;
  std::set<std::u16string> initials, courseFinals, syllableSet;
  std::vector<std::u16string> syllables;
  std::vector<std::vector<std::u16string>> groups;

  Tables() {
    auto simple = Words(kSimpleFinals), initial = Words(kInitials),
         compound = Words(kCompoundFinals);
    units = simple;
    units.insert(units.end(), initial.begin(), initial.end());
    units.insert(units.end(), compound.begin(), compound.end());
    initials.insert(initial.begin(), initial.end());
    courseFinals.insert(simple.begin(), simple.end());
    courseFinals.insert(compound.begin(), compound.end());
    syllables = Words(kSyllables);
    syllableSet.insert(syllables.begin(), syllables.end());
    // The words of a group go in unchecked, and SimilarUnits hands them out as units, so a new
    // group should use only words from the three unit lists.
    for (const char* g : kSimilarGroups) groups.push_back(Words(g));
  }
};

// Built on the first call, which C++ makes safe across threads, and never changed afterwards.
// References returned by Units and Syllables point into it and so stay valid while the program
// runs.
const Tables& T() {
  static const Tables tables;
  return tables;
}

struct ToneRow {
  char16_t plain;
  char16_t toned[4];
};

constexpr ToneRow kTones[] = {
    {u'a', {u'ā', u'á', u'ǎ', u'à'}}, {u'o', {u'ō', u'ó', u'ǒ', u'ò'}},
    {u'e', {u'ē', u'é', u'ě', u'è'}}, {u'i', {u'ī', u'í', u'ǐ', u'ì'}},
    {u'u', {u'ū', u'ú', u'ǔ', u'ù'}}, {u'ü', {u'ǖ', u'ǘ', u'ǚ', u'ǜ'}},
};

// Covers the same six vowels as the plain column of kTones, so a vowel ApplyTone picks through it
// has a row there. A vowel added to one must be added to the other.
bool IsVowel(char16_t c) {
  return c == u'a' || c == u'o' || c == u'e' || c == u'i' || c == u'u' || c == u'ü';
}

}  // namespace

const std::vector<std::u16string>& PinyinSyllables::Units() {
  return T().units;
}

// Expects toneless lower-case text: "ai" is a unit, "AI" and "āi" are not.
bool PinyinSyllables::IsUnit(std::u16string_view plain) {
  const auto& u = T().units;
  return std::find(u.begin(), u.end(), plain) != u.end();
}

bool PinyinSyllables::IsInitial(std::u16string_view plain) {
  return T().initials.count(std::u16string(plain)) > 0;
}

bool PinyinSyllables::IsCourseFinal(std::u16string_view plain) {
  return T().courseFinals.count(std::u16string(plain)) > 0;
}

bool PinyinSyllables::IsSyllable(std::u16string_view plain) {
  return T().syllableSet.count(std::u16string(plain)) > 0;
}

const std::vector<std::u16string>& PinyinSyllables::Syllables() {
  return T().syllables;
}

// Both outputs are reset first, so the caller's old values do not matter. With several marks the
// tone is that of the last one: "māmá" gives "mama", tone 2 and marks 2, which is why callers that
// want a single syllable must look at `marks`.
std::u16string PinyinSyllables::StripTone(std::u16string_view textIn, int& tone, int& marks) {
  tone = 0;
  marks = 0;
  std::u16string out;
  for (char16_t c : text::ToLower(textIn)) {
    bool found = false;
    for (const auto& row : kTones) {
      for (int t = 0; t < 4 && !found; ++t) {
        if (row.toned[t] == c) {
          out += row.plain;
          // Columns run from tone 1 to tone 4, so the index is one less than the tone.
          tone = t + 1;
          ++marks;
          found = true;
        }
      }
      if (found) break;
    }
    if (!found) out += c == u'v' ? u'ü' : c;
  }
  return out;
}

std::u16string PinyinSyllables::ApplyTone(std::u16string_view plain, int tone) {
  std::u16string out(plain);
  // Any tone outside 1 to 4 leaves the text as it is, which also keeps the index tone - 1 below
  // within the row.
  if (tone < 1 || tone > 4) return out;
  size_t at = std::u16string::npos;
  // The order of these tests is the spelling rule. "xiao" marks its a although o comes last, "xue"
  // marks its e, and "zhou" marks its o, where the fallback would have taken the u.
  if (auto a = out.find(u'a'); a != std::u16string::npos) {
    at = a;
  } else if (auto e = out.find(u'e'); e != std::u16string::npos) {
    at = e;
  } else if (auto ou = out.find(u"ou"); ou != std::u16string::npos) {
    at = ou;
  } else {
    // Walks backwards to the last vowel: "gui" marks the i and "liu" the u. The condition tests
    // before it decrements, so the unsigned index stops at 0 without wrapping.
    for (size_t i = out.size(); i-- > 0;) {
      if (IsVowel(out[i])) {
        at = i;
        break;
      }
    }
  }
  // No vowel to carry the mark, as in "zh".
  if (at == std::u16string::npos) return out;
  for (const auto& row : kTones) {
    if (row.plain == out[at]) out[at] = row.toned[tone - 1];
  }
  return out;
}

// Syllables are tested before units because many texts are both, such as "a" and "ai", and a
// marked syllable must also pass the placement test. Units that are no syllable, such as "zh" or
// "i", are left for the second test.
bool PinyinSyllables::IsPinyin(std::u16string_view textIn) {
  int tone, marks;
  std::u16string plain = StripTone(textIn, tone, marks);
  if (plain.empty() || marks > 1) return false;
  if (IsSyllable(plain)) {
    if (marks == 0) return true;
    std::u16string written = text::ToLower(textIn);
    // StripTone has already read v as ü in `plain`, so the written form needs the same change
    // before they are compared. "lvè" becomes "lüè", which equals ApplyTone("lüe", 4) and passes;
    // "haǒ" fails because the rules give "hǎo".
    std::replace(written.begin(), written.end(), u'v', u'ü');
    return ApplyTone(plain, tone) == written;  // the mark sits where the rules put it
  }
  // A letter of the course carries a mark only when it is a vowel on its own or a final.
  if (IsUnit(plain)) return marks == 0 || !IsInitial(plain);
  return false;
}

// Goes through the groups in table order and gathers the neighbours of `unit`, so the position of
// a group decides how near its letters rank. For "b" the first group gives p, d, q and the second
// adds m and f, making p, d, q, m, f.
std::vector<std::u16string> PinyinSyllables::SimilarUnits(std::u16string_view unit) {
  std::vector<std::u16string> out;
  if (!IsUnit(unit)) return out;
  for (const auto& group : T().groups) {
    if (std::find(group.begin(), group.end(), unit) == group.end()) continue;
    for (const auto& item : group) {
      // Leaves out the unit itself and letters an earlier group gave, so each result appears once,
      // at its nearest rank.
      if (item != unit && std::find(out.begin(), out.end(), item) == out.end()) {
        out.push_back(item);
      }
    }
  }
  return out;
}

}  // namespace zuvo::pinyin
