#pragma once
// The kinds of question the parents' gate asks: the facade names one when it opens the gate.

namespace zuvo {

enum class questionType {
  matchWord = 0,
  OneDigitmultiplyOperation = 1,
  twoDigitMultiplyOneDigit = 2
};

}  // namespace zuvo
