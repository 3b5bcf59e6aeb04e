#pragma once
// The poem boss level "08大关卡": a poem is rebuilt line by line. The current line's characters
// lie shuffled on a round plate as cookies (CookieWord); the child draws one stroke through them
// in reading order while a line follows the finger (LineControl), and on release the linked
// characters fly into the line's cells of the poem panel. After the last line the plate dissolves
// and a scroll (GameBossScrollControl) types the poem's central idea over its narration; a poem
// with line marks closes at once. Then Uninstall raises OnLeavePage.
//
// The page is UI in canvas units (a world unit is 100 of them): the plate's cookies stand 280
// units from its centre and the finger's point is held within 3 world units of it. A line's clips
// are found by counting the segments of the lines before it (one clip per segment) and played in
// order on the narration channel. No code creates the level: the scene "大关卡" carries it
// (GameBossCarrier goes home once the page is gone).
//
// Lifetime: Instance is set when the page wakes and cleared when it goes. Objects kept across
// frames are Refs; the pointer's animation, the fly-in and the line clips are tasks of the page,
// the scroll's overflow timer a task of the scroll. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IPoetryContent.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/render/input/EventHandlers.h"
#include "util/ListenerId.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class LineRenderer;
class Text;
}  // namespace engine

namespace zuvo {

class CookieWord;
class DataGameBoss;

class GameBoss : public engine::Component, public IPoetryContent {
 public:
  static constexpr std::u16string_view PANEL_TEMFONT = u"Panel_TemFont";
  static constexpr std::u16string_view PANEL_POETRY = u"Panel_Poetry";
  static constexpr std::u16string_view PANEL_PLATE = u"panel_plate";
  static constexpr std::u16string_view PANEL_SQUARE = u"Panel_Square";
  static constexpr std::u16string_view PANEL_GAMEOVER = u"Panel_GameOver";
  static constexpr std::u16string_view ITEM = u"Item";
  static constexpr std::u16string_view TITLE = u"title";
  static constexpr std::u16string_view LINE = u"Line(Clone)";
  static constexpr std::u16string_view CLOSE = u"Close";
  static constexpr std::u16string_view BOSSWORD = u"Word";
  // The holder's name in the page (its field name is Panel_TempFont).
  static constexpr std::u16string_view kHolderName = PANEL_TEMFONT;
  static constexpr std::u16string_view kDataPath = u"SO/Data/大关卡游戏";
  // Cookies stand this far from the plate's centre (canvas units); the finger is held within
  // kPlateReach world units of it.
  static constexpr float kCookieRadius = 280;
  static constexpr float kPlateReach = 3;
  // The link sounds and fly-in notes (group 10, eight rising notes).
  static constexpr int kNoteGroup = 10;
  static constexpr int kNotes = 8;

  // ---- set on the template ----
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::GameObject> btnTip;
  engine::Ref<engine::GameObject> lineModel;

  // ---- found under the page on its first update ----
  engine::Ref<engine::GameObject> Panel_TempFont;
  engine::Ref<engine::GameObject> Panel_Poetry;
  engine::Ref<engine::GameObject> panel_plate;
  engine::Ref<engine::GameObject> Panel_Square;
  engine::Ref<engine::GameObject> Item;

  // ---- run-time ----
  std::u16string _currentTitle;
  std::vector<std::shared_ptr<engine::AudioClip>> poetryClips;
  std::vector<std::u16string> _allLines;
  std::shared_ptr<DataGameBoss> res;
  std::vector<engine::Ref<engine::GameObject>> grid;
  std::u16string answer;
  std::vector<engine::Ref<engine::GameObject>> cookieWord;
  int LocalLevel = 1;
  int currentSentence = 0;
  bool isThisLevelOver = false;
  engine::Ref<engine::GameObject> _lineObj;
  engine::TaskHandle _ienumeratorTipToPlay;

  static GameBoss* Instance();
  static void Describe(engine::FieldList<GameBoss>& f);
  // The level's component types (the page, the cookie, the line, the scroll, the carrier).
  static void Register();

  // IPoetryContent.
  ListenerId AddOnLeavePage(std::function<void()> action) override;
  void RemoveOnLeavePage(ListenerId id) override;
  size_t LeaveListeners() const { return _onLeavePage.size(); }

  // When Instance lives: raises OnLeavePage (when it has listeners) and forgets its listeners,
  // stops the narration and the page's tasks. The page stays.
  static void Uninstall();
  // The back button: the click, the page destroyed, Uninstall.
  void OnClickBack();

  // The grid's row spacing for `lines` lines on a pad, a wide phone or another phone.
  static float Spacing(int lines, bool pad, bool widePhone);
  // Cookie i of n on the plate (index 0 at the top, clockwise), canvas units.
  static engine::Vec3 CookiePlace(int i, int n);

  // The connecting line, the child "大关卡连线的模板(Clone)" (looked up when not cached).
  engine::GameObject* _LineObj();
  // Hides the pointer and shows the connecting line (logs its absence in the operation log).
  void StopAnimAndShowLine();
  // Plays the current line's clips in order (nothing past the last line).
  void PlayTipAudioForCurrentSentence();
  // Lays the current line's cookies out and marks its first character.
  void SetQuestionOfASentence();
  // A cookie touched: links it when it shows the next character to link. True when linked.
  bool TryLink(CookieWord& cookie);
  // The plate's centre (world).
  engine::Vec3 PlateCentre() const;
  engine::GameObject* Pointer() const;
  std::u16string CurrentLine() const;

  engine::Task WaitForJump();
  void GamePanelOver();
  // Dormant: the hint and the filling of every empty cell (no caller).
  engine::Task TipToPlay();
  void FillPanelSquareContent();

  // The pointer "Line(Clone)" under `parent` showing the first frame, pivot (0.5, 1).
  static engine::GameObject* CreatLine(const DataGameBoss& data, engine::GameObject* parent);
  // While `flag` holds, cycles the image of `object` through the frames every 0.04 s.
  static engine::Task Flap(std::shared_ptr<DataGameBoss> data, engine::Ref<engine::Image> image,
                           std::shared_ptr<bool> flag);

  static void Log(const std::u16string& line);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUp();
  void FinishLineIfLinked();
  engine::GameObject* PageChild(std::u16string_view name) const;
  engine::Task ReadClips(std::vector<std::shared_ptr<engine::AudioClip>> clips);
  engine::Task Dissolve();

  bool _setUp = false;
  ListenerId _nextListener = 1;
  std::vector<std::pair<ListenerId, std::function<void()>>> _onLeavePage;
  std::shared_ptr<bool> _flapping;
  engine::TaskHandle _clipTask;
};

// A cookie of the plate: a touch on it, or the finger entering it while pressed, links it when it
// shows the character next in the line.
class CookieWord : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerEnterHandler {
 public:
  engine::Ref<class LineControl> line;
  static inline int wordIdx = 0;

  static void Describe(engine::FieldList<CookieWord>& f);
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void Touched();
};

// The connecting line: its points are child transforms, the last of them following the finger
// and the others pinned at the linked cookies; the renderer draws a Catmull-Rom path through them.
class LineControl : public engine::Component {
 public:
  engine::Ref<engine::GameObject> PointObj;
  std::vector<engine::Ref<engine::GameObject>> TargetTraList;
  std::vector<engine::Vec3> TargetPosList;
  engine::Ref<engine::LineRenderer> lineRenderer;
  int SmoothSens = 20;
  std::vector<engine::Ref<engine::GameObject>> currentTra;
  bool _isFirstClick = true;
  engine::Vec3 lastMousePosition;

  static constexpr float kDepth = 100;

  static void Describe(engine::FieldList<LineControl>& f);

  // Pins the moving point at `position` (a depth one less) and adds a new moving point.
  void AddLinePos(engine::Vec3 position);
  // Unused replacements of the point lists.
  void SetTargetTransList(std::vector<engine::Ref<engine::GameObject>> list);
  void SetTaretPosList(std::vector<engine::Vec3> list);
  void SetCurrentTrans(engine::GameObject* point);
  // One pointer step at world point `p` (already at depth kDepth).
  void HandlePoint(engine::Vec3 p);
  void DrawPathHelper();

  // Where the segment from `from` towards `to` leaves the circle of `radius` round `centre` (the
  // larger root); the origin when the segment is degenerate or misses the circle.
  static engine::Vec3 CalcNewPointPos(engine::Vec3 centre, float radius, engine::Vec3 from,
                                      engine::Vec3 to);
  static std::vector<engine::Vec3> PathControlPointGenerator(const std::vector<engine::Vec3>& path);
  static engine::Vec3 Interp(const std::vector<engine::Vec3>& pts, float t);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // What the last drawing used: its control points and vertex counts.
  std::vector<engine::Vec3> _drawnPts;
  int _drawnVertices = -1;
  int _drawnCount = -1;
};

// The closing scroll: unrolls, then types the poem's central idea over its narration; past 14
// parts the label overflows upwards so the newest lines stay in view.
class GameBossScrollControl : public engine::Component {
 public:
  engine::Ref<engine::Image> Mask;
  int _textDisplayLength = 14;
  std::u16string ChinesePunctuation = u"，。：？！；、";

  static void Describe(engine::FieldList<GameBossScrollControl>& f);
  void Init(std::u16string title, std::function<void()> finish);
  engine::Task TextPrintEffect();
  engine::Task CalcLineOfText(std::u16string text, float narration);
  // The text with a line break after every punctuation mark, the last one dropped.
  std::u16string Broken(std::u16string_view text) const;
  // The parts of `text` between punctuation marks (empty ones kept).
  std::vector<std::u16string> Parts(std::u16string_view text) const;
  // Seconds until the label overflows for `text` over `narration` seconds; negative for none.
  float OverflowAt(std::u16string_view text, float narration) const;
  engine::Text* Label() const;
  // Dormant.
  void StopScrollShow();
  float CalculateLengthOfText(std::u16string_view message, engine::Text* label) const;

 private:
  engine::Task Unroll();
  std::u16string _title;
  std::function<void()> _finish;
};

// The scene "大关卡": once the page has left (OnLeavePage) it is taken away after a pause, and
// once the page is gone the child goes home.
class GameBossCarrier : public engine::Component {
 public:
  engine::Ref<GameBoss> page;
  float leaveDelay = 2.5f;

  static void Describe(engine::FieldList<GameBossCarrier>& f);

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _home = false;
};

}  // namespace zuvo
