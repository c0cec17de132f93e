// A run of random input events on the real window, drawn from a seed: typing any characters
// into the search box, pasting long words, input method strings, mode clicks, Clear, clicks and
// keys in the outline and in the result lists, right-button releases over selections of the
// text pane, typing into the pane, in-place edits of node labels and row captions, changes of
// the size box, splitter drags, resizes and Tab; on a real X display also pastes and middle-button
// clicks with an empty, a foreign and a huge clipboard or primary selection. Every error box is
// closed as it comes. After each event the window is checked (WindowInvariants.h), and so is what
// the event itself must have done: a hit display or an outline selection shows its entry, a
// right-button release hands the selection to the search box, a size box text raises the error box
// exactly when it is no whole number.
#pragma once

#include <QClipboard>
#include <QMetaObject>
#include <QTreeWidgetItem>
#include <array>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ErrorBoxes.h"
#include "Unit1.h"
#include "UserInput.h"
#include "WindowInvariants.h"

class RandomRun {
 public:
  RandomRun(TForm1& form, unsigned seed);
  ~RandomRun();
  RandomRun(const RandomRun&) = delete;
  RandomRun& operator=(const RandomRun&) = delete;

  // Sends the next event and checks the window; what broke, if anything.
  Violation Step();

  // The latest events, oldest first, for a failure's report.
  std::string RecentEvents() const;

  // How often the run reached the states worth reaching, for its report.
  std::string Summary() const;

 private:
  using Event = Violation (RandomRun::*)();

  // The events.
  Violation TypeIntoSearchBox();
  Violation PasteIntoSearchBox();
  Violation CommitIntoSearchBox();
  Violation ClickModeButton();
  Violation ClickClear();
  Violation ClickOutline();
  Violation KeysInOutline();
  Violation ClickResultList();
  Violation KeysInResultList();
  Violation RightButtonOverSelection();
  Violation TypeIntoPane();
  Violation EditNodeLabel();
  Violation EditRowCaption();
  Violation ChangeSize();
  Violation DragSplitter();
  Violation Resize();
  Violation PressTab();
  // On a real X display only: pastes and middle-button clicks into the editable controls, with
  // nothing, a text of this program's, another client's text or a huge one to paste.
  Violation PasteClipboard();
  Violation MiddleButton();

  // Random material.
  int Below(int n);
  bool Chance(double p);
  QString Characters(int count);
  QString ContentWord();
  QString AnyWord();
  // Puts an offer on the clipboard or the primary selection; what it was, for the log.
  std::string OfferText(QClipboard::Mode mode, UserInput::Offer offer, bool hugeAllowed);
  QPoint PointIn(const QWidget* widget);
  // A point of the widget where no other widget covers it, if one is found.
  std::optional<QPoint> PointOnTop(const QWidget* widget);

  // Helpers.
  void Note(std::string event);
  // Clicks into the widget unless it has the keyboard focus; whether it has it then.
  bool FocusByClick(QWidget* widget, const std::string& name);
  bool FocusByTab(const QWidget* target);
  TListView* ShownList();
  // An in-place edit of the current item of the tree or list, whichever `view` is.
  void EditCurrentItem(QTreeWidget* view);
  Violation CheckSizeChange(const AnsiString& textBefore, int indexBefore);
  // The texts a paste may change: search box, text pane, size box, hit-count display.
  std::array<AnsiString, 4> EditableTexts();
  // Checks run from signals, right after the program's handlers; the first violation is kept.
  void HitDisplayEnded(int list);
  void OutlineSelectionEnded(QTreeWidgetItem* node);
  void Broke(std::string what);

  TForm1& form_;
  UserInput input_;
  ErrorBoxes boxes_;
  std::mt19937 random_;
  StartTexts start_;
  int doubleClickInterval_;
  bool realDisplay_;  // the real X clipboard and primary selection
  struct Counts {
    int events = 0;
    int listsWithRows = 0;
    int hitDisplays = 0;
    int outlineSelections = 0;
    int rightButtonSearches = 0;
    int errorBoxes = 0;
    int labelEdits = 0;
    int captionEdits = 0;
    int emptyOffers = 0, foreignOffers = 0, hugeOffers = 0;  // to a paste or a middle click
  } counts_;
  bool boxesExpected_ = false;
  std::deque<std::string> recent_;

  // What the pane and the header panels showed after the last display the run has seen.
  struct Shown {
    AnsiString text, major, medium;
  } shown_;
  TListItem* selected_[2] = {nullptr, nullptr};  // the rows last seen selected in each list
  Violation broken_;
  std::vector<QMetaObject::Connection> watches_;
};
