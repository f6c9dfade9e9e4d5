#pragma once

#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "gx/base/GxObject.h"
#include "tools/sample/road/RoadStep.h"

struct SRoadStop;

// One screen of the road as the player met it.
struct SRoadScreen {
  std::string m_strName;
  double m_dSeconds = 0;  // wall-clock time since the run started
  unsigned m_uFrame = 0;  // frames since the launch
  // The client's dialogs visible on that frame, in a fixed order.
  std::vector<std::string> m_Dialogs;
  // The newest platform message box of that frame ("title: text"), if any.
  std::string m_strMessage;

  // One line: "road: <screen> <seconds> s  frame <n>  [<dialogs>]", flushed.
  void Print(std::FILE* out) const;
};

// What the player saw on the road from the start of the client to the
// first map, and on to the stop when one was asked for.
struct SRoadReport {
  std::vector<SRoadScreen> m_Screens;
  bool m_bReachedMap = false;
  // The stop asked for (empty: the first map) and whether its last screen
  // showed (without a stop: the first map).
  std::string m_strStop;
  bool m_bReachedEnd = false;
  // Why a playing player gave up (a message box on the road, no progress).
  std::string m_strStuck;

  const SRoadScreen* Find(const std::string& name) const;
  // The time to the login dialog and the outcome (the screens' lines are
  // printed as they show).
  void Print(std::FILE* out) const;
};

// The sample world's player: each frame it looks at the client's screens
// and writes down every screen of the road when it first shows, printing its
// line at once; in a window, where the person at it plays, it also prints
// "road: <screen> ready" once a screen that waits for them has settled,
// "road: keyboard shown" / "hidden" as the text keyboard comes and goes, and
// for the story dialogue "road: story line typed left" / "right" once a
// line is typed to its end and waits for a tap, and "road: story over" once
// it has gone (a person taps each line once, however late the window shows
// it). A playing
// player (off screen, where nobody else can) also takes the road: it agrees
// to the update, presses the start button, types the sample kit account into
// the kit's login (or logs in with the one it remembered), picks the first
// character, enters the game, closes the
// announcement once the own figure stands on the first map (the loading
// screen gone), goes on to the stop when one was asked for and, half a
// second after the first map (a second and a half after a stop's last
// screen, or the frames its step asks), ends the run. It gives up, ending the run, on a
// message box the road does not expect or after 30 s of game time without a
// new screen. It never reaches into the client's dialogs other than by
// looking: touches and typing go through the platform's entries.
class CRoadPlayer : public gx::GxObject {
 public:
  using Clock = std::chrono::steady_clock;

  // The kit account and password the player types (the sample kit service's).
  static constexpr const char* kAccount = "orlyx";
  static constexpr const char* kPassword = "orlyx1";
  static constexpr unsigned kStuckFrames = 900;
  static constexpr unsigned kMapFrames = 30;
  // Frames a stop's last screen is looked at: a waiting box's panel shows
  // after a second.
  static constexpr unsigned kStopEndFrames = 90;
  // Frames a screen stays ready before the player acts, as a person would look first.
  static constexpr unsigned kSettleFrames = 5;

  // stop: the stop's steps follow the first map's (null: none). A playing
  // player going on to a stop that starts at the first map takes the road
  // there without drawing it (the start's own run draws it), each frame taking
  // the client's frame time. From the first map on, a playing player going to
  // a stop draws only the frames a picture may be taken of (the one before it
  // acts on a step or runs a queued input, the last screen's last look), every
  // frame still taking the frame time.
  CRoadPlayer(SRoadReport& report, Clock::time_point start, bool plays, const SRoadStop* stop = nullptr);

  // Pictures of the screens the player acts on (the update question, the
  // login dialog, the kit's login before and after typing, the character
  // list) and of the first map when the run ends:
  // "<folder><screen>.png", the frame drawn last.
  void SetPictureFolder(const std::string& folder) { m_strPictures = folder; }
  // Looks (and plays) once a frame from now on; the scheduler keeps the player.
  void Start();
  void Tick(float);

  // The player's hands: input queued for the coming frames; an entry
  // returning false is tried again on the next frame. A tap waits for its
  // node (and a free keyboard), then touches its middle down and up.
  void Queue(std::function<bool()> input) { m_Inputs.push_back(std::move(input)); }
  void QueueTap(const std::function<gx::GxNode*()>& find);
  void QueueTyping(const std::function<gx::GxNode*()>& field, const std::string& text);
  // A drag up of content the handle rides with: the finger goes down `lift()`
  // points above the handle's middle (it waits for the handle), moves up
  // `steps` times by `step` points, each move measured from where the
  // content's `travel()` has carried the handle, and comes up there. With
  // `hold`, a last move to where it is leaves the content no speed to go on
  // with once the finger lifts.
  struct SDrag {
    std::function<gx::GxNode*()> m_Handle;
    std::function<float()> m_Lift;
    std::function<float()> m_Travel;
    float m_fStep = 0;
    int m_nSteps = 0;
    bool m_bHold = false;
  };
  void QueueDragUp(const SDrag& drag);
  // A tap on a node while a box may still edit: with the keyboard up, a
  // first tap on the node only closes the keyboard (a tap beside an editing
  // box reaches nothing else), and a second one, once the view is back,
  // reaches the node; without it, one tap.
  void QueueTapPastKeyboard(const std::function<gx::GxNode*()>& find);
  // A form filled box to box: each box tapped past the keyboard still up
  // from the box before (QueueTapPastKeyboard), its text typed once it
  // edits, without the return key; the last box is left editing.
  struct SFormBox {
    std::function<gx::GxNode*()> m_Find;
    std::string m_strText;
  };
  void QueueForm(const std::vector<SFormBox>& boxes);
  // The frame drawn last, as "<folder><name>.png" (spaces become '_'),
  // after a line for each text it shows, whether it lies in its box
  // (RoadTexts.h), and one for each overlap of its controls (RoadOverlaps.h),
  // with a folder or without.
  void TakePicture(const std::string& name);

  // The road's steps from the start of the client to the first map.
  static std::vector<SRoadStep> StepsToTheFirstMap();
  // The step of that name of the road to the first map under another name,
  // its screen counting only while `when` holds too: a stop that plays that
  // part of the road again.
  static SRoadStep StepOfTheRoad(const char* name, const char* renamed, std::function<bool()> when);

 private:
  // Frames the last step's screen is looked at before the run ends.
  unsigned LookFrames() const;
  // Whether the next frame may take a picture of the one drawn now.
  bool PictureMayFollow() const;
  void Record(const std::string& name);
  // The story dialogue's lines and end, told in a window.
  void TellStory();
  void GiveUp(const std::string& why);
  void End();

  SRoadReport& m_Report;
  std::string m_strPictures;
  Clock::time_point m_Start;
  bool m_bPlays;
  std::vector<SRoadStep> m_Steps;
  size_t m_nFirstMapStep = 0;
  size_t m_nNext = 0;  // the first step not yet seen
  bool m_bPlayed = false;  // the player acted on the last step seen
  unsigned m_uReadyFrames = 0;  // frames the last step seen has been ready
  unsigned m_uFrame = 0;
  unsigned m_uLastProgress = 0;
  unsigned m_uEndFrame = 0;  // the frame the last step showed
  bool m_bEnded = false;
  bool m_bKeyboard = false;  // the text keyboard showed on the last frame
  bool m_bStoryShown = false;  // the story dialogue showed on the last frame
  bool m_bStoryLineTold = false;  // its line on show was told typed
  bool m_bUndrawn = false;  // frames are not drawn until the first map
  bool m_bSparse = false;  // from the first map on, only frames a picture may be taken of are drawn
  Clock::time_point m_LastFrame;  // when the last frame not drawn began
  std::deque<std::function<bool()>> m_Inputs;
};
