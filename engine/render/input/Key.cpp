/*
 * Converts between Key values, their text names and SDL keycodes. One table of names, indexed by
 * the enumerator's number, serves both text directions, so the name that KeyName gives for a key
 * leads KeyFromName back to the same key. Keycodes take a separate path, which turns runs of
 * neighbouring codes into offsets from a first enumerator and maps the others one by one. Both
 * paths depend on the order of the enumerators in Key. Input that matches nothing comes out as
 * Key::None, or as "None" in text.
 */
#include "engine/render/input/Key.h"

#include <SDL2/SDL_keycode.h>

#include <array>
#include <cctype>

namespace engine {

namespace {
// The entry at index i names the key numbered i, so the list must follow the order of the
// enumerators: a swapped pair would compile and misname both keys. An extra entry fails to
// compile, but a forgotten one leaves a null pointer at the end of the array, which the
// conversions to string in this file can't take.
const std::array<const char*, size_t(Key::Count)>& Names() {
  static const std::array<const char*, size_t(Key::Count)> names = {"None",
                                                                    "Escape",
                                                                    "Return",
                                                                    "Backspace",
                                                                    "Delete",
                                                                    "Tab",
                                                                    "Space",
                                                                    "Left",
                                                                    "Right",
                                                                    "Up",
                                                                    "Down",
                                                                    "Home",
                                                                    "End",
                                                                    "PageUp",
                                                                    "PageDown",
                                                                    "LeftShift",
                                                                    "RightShift",
                                                                    "LeftControl",
                                                                    "RightControl",
                                                                    "A",
                                                                    "B",
                                                                    "C",
                                                                    "D",
                                                                    "E",
                                                                    "F",
                                                                    "G",
                                                                    "H",
                                                                    "I",
                                                                    "J",
                                                                    "K",
                                                                    "L",
                                                                    "M",
                                                                    "N",
                                                                    "O",
                                                                    "P",
                                                                    "Q",
                                                                    "R",
                                                                    "S",
                                                                    "T",
                                                                    "U",
                                                                    "V",
                                                                    "W",
                                                                    "X",
                                                                    "Y",
                                                                    "Z",
                                                                    "Digit0",
                                                                    "Digit1",
                                                                    "Digit2",
                                                                    "Digit3",
                                                                    "Digit4",
                                                                    "Digit5",
                                                                    "Digit6",
                                                                    "Digit7",
                                                                    "Digit8",
                                                                    "Digit9",
                                                                    "F1",
                                                                    "F2",
                                                                    "F3",
                                                                    "F4",
                                                                    "F5",
                                                                    "F6",
                                                                    "F7",
                                                                    "F8",
                                                                    "F9",
                                                                    "F10",
                                                                    "F11",
                                                                    "F12"};
  return names;
}

// Compares byte by byte with the C library's tolower, which is enough for the plain ASCII names of
// the table.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Different lengths can't match, so "Back" is not taken for "Backspace"; the check also keeps
  // index i inside both views in the loop.
  if (a.size() != b.size()) return false;
  // The casts matter: tolower is defined for unsigned char values and EOF, and a non-ASCII byte in
  // a signed char would be negative.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace

// Tries the table first, then the aliases, then a bare digit. An empty name fits none of them and
// gives Key::None.
Key KeyFromName(std::string_view name) {
  const auto& names = Names();
  // Index 0 is "None"; it is left out because that name reaches the same result at the last
  // return.
  for (size_t i = 1; i < names.size(); ++i)
    if (SameIgnoringCase(name, names[i])) return Key(i);
  // Aliases work on input only: KeyName answers "Escape" for a key that was given as "Back".
  if (SameIgnoringCase(name, "Back") || SameIgnoringCase(name, "Esc")) return Key::Escape;
  if (SameIgnoringCase(name, "Enter")) return Key::Return;
  // The table has "Digit7" but not "7", so a single digit is turned into an offset: '7' - '0' is
  // 7, and Digit0 + 7 is Digit7. Bare letters need no such step, as their table names are single
  // letters.
  if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0])))
    return Key(int(Key::Digit0) + (name[0] - '0'));
  return Key::None;
}

std::string KeyName(Key key) {
  // The conversion to an unsigned type turns a negative value into a very large one, so the single
  // comparison below covers both ends. Key::Count equals the table's size and therefore gives
  // "None" too.
  size_t i = size_t(key);
  return i < Names().size() ? Names()[i] : "None";
}

Key KeyFromSdl(int k) {
  // SDL's letter keycodes are the lower-case ASCII codes, one after another: SDLK_c is 2 past
  // SDLK_a, and Key::A + 2 is Key::C. This and the next two lines hold only while A to Z, Digit0
  // to Digit9 and F1 to F12 stay unbroken runs in the enum.
  if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
  // The digits of the main row; those of the number pad have keycodes of their own and end as
  // Key::None.
  if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Digit0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return Key(int(Key::F1) + (k - SDLK_F1));
  // These codes form no run that matches the enum's order, so each is listed.
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_RETURN:
    // Enter on the number pad counts as Return, so callers need not test for two keys.
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_RCTRL:
      return Key::RightControl;
    default:
      return Key::None;
  }
}

}  // namespace engine
