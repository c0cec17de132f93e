/*
 * Drives the form with user actions drawn at random from one seeded generator, writes each action
 * into a short log of recent events, and checks the program's answers as they happen. Step picks a
 * weighted action, takes a snapshot of the shown text, the panels and the list selections, runs
 * the action, lets events settle, and then checks, in order: the action's own result, any breach
 * recorded by the signal watchers, error boxes that no action asked for, and CheckWindow. The
 * watchers, HitDisplayEnded and OutlineSelectionEnded, compare against that snapshot and record
 * only the first breach through Broke. Counters collected along the way feed Summary.
 */
#include "RandomRun.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Expected.h"
#include "System/Cp932.h"
#include "System/SysUtils.h"
#include "Vcl/Application.h"

namespace {

// Note drops the oldest entry beyond this count, so RecentEvents lists at most the last 40
// actions.
constexpr std::size_t RecentKept = 40;

// A text for the log: UTF-8 in quotes, control characters escaped, long texts cut short.
std::string Quote(const QString& text) {
  // Only the first 40 code points are written out; a longer text also gets its full length, so a
  // 50-character text logs 40 characters followed by " (50 chars)".
  constexpr int Longest = 40;
  std::string quoted = "\"";
  const QList<uint> codePoints = text.toUcs4();
  for (int i = 0; i < codePoints.size() && i < Longest; ++i) {
    const char32_t c = codePoints[i];
    if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF)) {
      char escaped[16];
      std::snprintf(escaped, sizeof escaped, "\\u{%X}", static_cast<unsigned>(c));
      quoted += escaped;
    } else {
      quoted += QString::fromUcs4(&c, 1).toStdString();
    }
  }
  quoted += '"';
  // The length given is in code points, not UTF-16 units or bytes.
  if (codePoints.size() > Longest) quoted += " (" + std::to_string(codePoints.size()) + " chars)";
  return quoted;
}

// Builds the key's display text through QKeySequence, for example "Ctrl+A"; with no modifiers it
// is just the key's name.
std::string KeyName(int key, Qt::KeyboardModifiers modifiers) {
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)))
      .toString()
      .toStdString();
}

// The items of a tree or list whose rows stand in the visible part of its viewport.
std::vector<QTreeWidgetItem*> ItemsInView(QTreeWidget* view) {
  // The iterator visits every item, including children. An item whose rect is invalid, or lies
  // outside the viewport because it is scrolled out, is skipped.
  std::vector<QTreeWidgetItem*> items;
  for (QTreeWidgetItemIterator it(view); *it; ++it) {
    const QRect rect = view->visualItemRect(*it);
    if (rect.isValid() && view->viewport()->rect().intersects(rect)) items.push_back(*it);
  }
  return items;
}

// An in-place editor is a QLineEdit whose parent is the view's viewport; EditCurrentItem uses this
// test to tell whether its click opened one.
bool IsEditorOf(QWidget* focused, QTreeWidget* view) {
  return qobject_cast<QLineEdit*>(focused) && focused->parentWidget() == view->viewport();
}

}  // namespace

// random_ is seeded once, so the same seed replays the same actions as long as the calls to Below
// and Chance happen in the same order. The old double-click interval is kept for the destructor.
// realDisplay_ is true only on the xcb platform, and only then can the clipboard actions be
// picked.
RandomRun::RandomRun(TForm1& form, unsigned seed)
    : form_(form),
      input_(form.Widget()),
      boxes_(form.Widget()),
      random_(seed),
      start_(StartTexts::Of(form)),
      doubleClickInterval_(QApplication::doubleClickInterval()),
      realDisplay_(QGuiApplication::platformName() == "xcb") {
  // The user acts at once: what waits for a second click (an in-place edit started by a click on
  // the selected item) starts with the next round of events instead of after a real delay, so
  // that a run does not depend on the speed of the machine and replays exactly.
  QApplication::setDoubleClickInterval(0);
  // The hit displays and the outline selections are checked the moment they end, after the
  // program's own handler of the same signal, since one event may hold several.
  for (int l = 0; l < 2; ++l) {
    // l picks both the list and its slot in selected_: 0 is ListView1 and 1 is ListView2.
    TListView* list = l == 0 ? form.ListView1 : form.ListView2;
    // The connections are kept in watches_ so the destructor can cut them, because the lambdas
    // capture this.
    watches_.push_back(QObject::connect(list->List(), &QTreeWidget::itemSelectionChanged,
                                        [this, l] { HitDisplayEnded(l); }));
  }
  watches_.push_back(
      QObject::connect(form.TreeView1->Tree(), &QTreeWidget::currentItemChanged,
                       [this](QTreeWidgetItem* node) { OutlineSelectionEnded(node); }));
  // A caption committed from an in-place editor, however the edit began, is the user's text. An
  // edit is always of the list's current row, which stays current until the editor closes.
  for (QTreeWidget* list : {form.ListView1->List(), form.ListView2->List()}) {
    // These connections are not kept in watches_. The lambda captures only the list, and the list
    // is the connection's context, so the connection lives as long as the list.
    QObject::connect(list->itemDelegate(), &QAbstractItemDelegate::commitData, list, [list] {
      if (QTreeWidgetItem* row = list->currentItem()) MarkEdited(row);
    });
  }
}

// Cuts the watchers before the run goes away, then puts back the double-click interval that the
// constructor set to zero.
RandomRun::~RandomRun() {
  for (const QMetaObject::Connection& watch : watches_) QObject::disconnect(watch);
  QApplication::setDoubleClickInterval(doubleClickInterval_);
}

// Uniform in [0, n-1], so n must be at least 1; Below(3) gives 0, 1 or 2. Each call uses up the
// shared generator, so adding or moving a call shifts every later choice of a seed.
int RandomRun::Below(int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

// Draws one value on each call, even when p is 0 or 1, so it always moves the sequence forward.
bool RandomRun::Chance(double p) {
  return std::uniform_real_distribution<double>(0, 1)(random_) < p;
}

void RandomRun::Note(std::string event) {
  recent_.push_back(std::move(event));
  if (recent_.size() > RecentKept) recent_.pop_front();
}

// Oldest first, each event indented by two spaces on its own line.
std::string RandomRun::RecentEvents() const {
  std::string events;
  for (const std::string& event : recent_) events += "  " + event + "\n";
  return events;
}

// Keeps only the first breach reported in a step. Step clears it before each action.
void RandomRun::Broke(std::string what) {
  if (!broken_) broken_ = std::move(what);
}

// Returns early when no row is selected or the same row stays selected, for example after a
// repeated signal. selected_ is updated in both cases, so only a change to a new row gets checked.
void RandomRun::HitDisplayEnded(int l) {
  TListView* list = l == 0 ? form_.ListView1 : form_.ListView2;
  TListItem* row = list->Selected();
  if (!row || row == selected_[l]) {
    selected_[l] = row;
    return;
  }
  selected_[l] = row;
  const AnsiString& word = form_.Edit4->Text();
  const std::string what =
      "hit display of row " + std::to_string(row->Index()) + " of " + list->Name() + ": ";
  EntryNumber entry = 0;
  Violation v;
  if (l == 0) {
    entry = HitEntries[row->Index() + 1];
    v = CheckEntryShown(form_, entry, {word}, true);
  } else {
    // In ListView2 the entry comes from the row's caption; an entry of 0 means the caption names
    // no minor group.
    const AnsiString caption = row->Caption();
    entry = expected::IndexSelection(caption);
    if (entry == 0) {
      // With no entry to show, the pane and both panels must still match the snapshot in shown_.
      if (form_.RichEdit1->Text() != shown_.text || form_.Panel3->Caption() != shown_.major ||
          form_.Panel4->Caption() != shown_.medium)
        v = "a row whose caption names no minor group changed the display";
    } else {
      // The expected marks are the search word and the caption's first six bytes.
      v = CheckEntryShown(form_, entry, {word, std::string_view(caption).substr(0, 6)}, true);
    }
  }
  // The focus test runs only when no other breach was found and an entry was actually shown.
  if (!v && entry != 0 && form_.ActiveControl() != list)
    v = "the focus is not in " + list->Name() + " after its hit display";
  if (v) return Broke(what + *v);
  ++counts_.hitDisplays;
  // The snapshot moves to what is now shown, so a later selection in the same step is compared
  // against this display.
  shown_ = {form_.RichEdit1->Text(), form_.Panel3->Caption(), form_.Panel4->Caption()};
}

void RandomRun::OutlineSelectionEnded(QTreeWidgetItem* node) {
  // currentItemChanged can pass a null item, and then there is nothing to check.
  if (!node) return;
  if (Violation v = CheckEntryShown(form_, EntryOfNode(form_.TreeView1->Tree(), node), {}, false))
    return Broke("outline selection: " + *v);
  ++counts_.outlineSelections;
  shown_ = {form_.RichEdit1->Text(), form_.Panel3->Caption(), form_.Panel4->Caption()};
}

std::string RandomRun::Summary() const {
  std::ostringstream out;
  out << counts_.events << " events: " << counts_.listsWithRows << " ending with a list of hits, "
      << counts_.hitDisplays << " hit displays, " << counts_.outlineSelections
      << " outline selections, " << counts_.rightButtonSearches << " right-button searches, "
      << counts_.errorBoxes << " error boxes, " << counts_.labelEdits << " label edits, "
      << counts_.captionEdits << " caption edits";
  // The offer counts only mean something on a real display, because the clipboard actions never
  // run anywhere else.
  if (realDisplay_)
    out << "; pastes and middle clicks with " << counts_.emptyOffers << " empty, "
        << counts_.foreignOffers << " foreign, " << counts_.hugeOffers << " huge texts";
  return out.str();
}

// Each character is drawn from one of seven equally likely kinds; two of the seven take the first
// UTF-16 unit of a content word. An empty content word adds nothing, and the emoji takes two
// units, so the length of the result can differ from count.
QString RandomRun::Characters(int count) {
  // Code page 932 cannot hold these: the yen sign, the euro sign, an emoji, a Hangul syllable,
  // a combining accent, the replacement character, a snowman, an accented Latin letter.
  static constexpr std::array<char32_t, 8> Unholdable = {0xA5,   0x20AC, 0x1F600, 0xAC00,
                                                         0x0301, 0xFFFD, 0x2603,  0xE9};
  QString text;
  for (int i = 0; i < count; ++i) {
    char32_t c = 0;
    switch (Below(7)) {
      case 0:
        // 0x20 + [0, 0x5E] covers 0x20 to 0x7E.
        c = 0x20 + Below(0x5F);  // printable ASCII
        break;
      case 1:
        // Covers U+FF61 to U+FF9F.
        c = 0xFF61 + Below(0x3F);  // half-width katakana and marks
        break;
      case 2:
        // Covers U+3041 to U+3093.
        c = 0x3041 + Below(0x53);  // hiragana
        break;
      case 3:
        // Covers U+FF01 to U+FF5E.
        c = 0xFF01 + Below(0x5E);  // full-width ASCII
        break;
      case 4:
        c = Unholdable[Below(Unholdable.size())];
        break;
      default: {
        const QString word = ContentWord();
        text += word.left(1);
        continue;
      }
    }
    text += QString::fromUcs4(&c, 1);
  }
  return text;
}

QString RandomRun::ContentWord() {
  std::string_view cell;
  // A heading, an explanation text or an index line, each with chance one third; the row inside
  // the chosen table is also drawn uniformly.
  switch (Below(3)) {
    case 0:
      cell = EntryHeadings[Below(EntryCount)];
      break;
    case 1:
      cell = EntryTexts[Below(EntryCount)];
      break;
    default:
      cell = OccupationIndex[Below(static_cast<int>(OccupationIndex.size()))];
      break;
  }
  // A run of one to four whole characters of the cell.
  if (cell.empty()) return {};
  // starts holds the byte offset of each code page 932 character, where a lead byte makes a
  // character two bytes long, and ends with the cell's size. For a cell of "A", "B" and one
  // double-byte character, starts is {0,1,2,4}. With first=1 and Below(4)=3, last = min(5, 3) = 3,
  // so the word is bytes 1 to 4: "B" and the double-byte character.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < cell.size();) {
    starts.push_back(i);
    i += sys::IsLeadByte(static_cast<unsigned char>(cell[i])) ? 2 : 1;
  }
  starts.push_back(cell.size());
  const int first = Below(static_cast<int>(starts.size()) - 1);
  const int last = std::min<int>(first + 1 + Below(4), static_cast<int>(starts.size()) - 1);
  return sys::ToUnicode(cell.substr(starts[first], starts[last] - starts[first]));
}

// Joins one to three parts. Each part is a content word with chance 5/10, one to four random
// characters with chance 4/10, or one control text with chance 1/10. The control texts include a
// lone high surrogate.
QString RandomRun::AnyWord() {
  static const std::array<QString, 5> Controls = {QStringLiteral("\n"), QStringLiteral("\r"),
                                                  QStringLiteral("\t"), QStringLiteral("\r\n"),
                                                  QString(QChar(0xD800))};
  QString word;
  for (int parts = 1 + Below(3); parts > 0; --parts) {
    const int kind = Below(10);
    if (kind < 5) {
      word += ContentWord();
    } else if (kind < 9) {
      word += Characters(1 + Below(4));
    } else {
      word += Controls[Below(Controls.size())];
    }
  }
  return word;
}

// A random point inside the widget, turned into window coordinates. max(1, …) keeps Below's
// argument at least 1 for a widget of zero width or height.
QPoint RandomRun::PointIn(const QWidget* widget) {
  const QRect rect = widget->rect();
  return input_.InWindow(widget, QPoint(rect.left() + Below(std::max(1, rect.width())),
                                        rect.top() + Below(std::max(1, rect.height()))));
}

// Clicks only when the focus is not already there, and only at a point where the widget itself is
// on top. Returns whether the focus arrived.
bool RandomRun::FocusByClick(QWidget* widget, const std::string& name) {
  // The focus may sit on the widget's owner: a combo box for its edit field, a text edit for
  // its viewport.
  auto focused = [&] {
    QWidget* focus = input_.Focused();
    return focus == widget || focus->isAncestorOf(widget);
  };
  if (focused()) return true;
  const std::optional<QPoint> at = PointOnTop(widget);
  if (!at) return false;  // covered or cut off by the window's size
  Note("click into " + name);
  input_.Click(*at);
  return focused();
}

// Presses Tab up to 16 times, writing each press to the log, until the target or one of its
// children has the focus. On false the caller skips its action.
bool RandomRun::FocusByTab(const QWidget* target) {
  for (int presses = 0; presses < 16; ++presses) {
    QWidget* focused = input_.Focused();
    if (focused == target || target->isAncestorOf(focused)) return true;
    Note("Tab");
    input_.Key(Qt::Key_Tab);
  }
  return false;
}

// ListView1 is chosen first when both lists are visible.
TListView* RandomRun::ShownList() {
  if (form_.ListView1->Visible()) return form_.ListView1;
  if (form_.ListView2->Visible()) return form_.ListView2;
  return nullptr;
}

Violation RandomRun::TypeIntoSearchBox() {
  if (!FocusByClick(form_.Edit4->LineEdit(), "the search box")) return std::nullopt;
  // Kinds 0 to 2 press an edit key, where Backspace is three of the seven entries. Kinds 3 to 6
  // select all first, so the typed text replaces the word. Kinds 7 to 9 type at the cursor.
  const int kind = Below(10);
  if (kind < 3) {
    static constexpr std::array<int, 7> Keys = {
        Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete,
        Qt::Key_Left,      Qt::Key_Home,      Qt::Key_End};
    const int key = Keys[Below(Keys.size())];
    Note("key " + KeyName(key, {}) + " in the search box");
    input_.Key(key);
  } else {
    // Over the whole word, or into it where the cursor stands.
    if (kind < 7) {
      Note("Ctrl+A in the search box");
      input_.Key(Qt::Key_A, Qt::ControlModifier);
    }
    // Content words are drawn more often because they tend to find hits.
    const QString text = Chance(0.7) ? ContentWord() : Characters(1 + Below(3));
    Note("type " + Quote(text) + " into the search box");
    input_.Type(text);
  }
  return std::nullopt;
}

// The search itself is checked by the watchers and by CheckWindow in Step, not here.
Violation RandomRun::PasteIntoSearchBox() {
  if (!FocusByClick(form_.Edit4->LineEdit(), "the search box")) return std::nullopt;
  if (Chance(0.5)) {
    Note("Ctrl+A in the search box");
    input_.Key(Qt::Key_A, Qt::ControlModifier);
  }
  // 90% of pastes are 20 to 2019 units long, the rest 20000 to 49999.
  const int length = Chance(0.9) ? 20 + Below(2000) : 20000 + Below(30000);
  const QString piece = Chance(0.5) ? ContentWord() : AnyWord();
  QString word;
  while (word.size() < length) word += piece;
  Note("paste " + Quote(word) + " into the search box");
  input_.Paste(word);
  return std::nullopt;
}

Violation RandomRun::CommitIntoSearchBox() {
  if (!FocusByClick(form_.Edit4->LineEdit(), "the search box")) return std::nullopt;
  const QString word = AnyWord();
  Note("input method commits " + Quote(word) + " into the search box");
  input_.Commit(word);
  return std::nullopt;
}

// In one case of ten the press lands on the button and the release lands over the hit-count
// display instead of the button.
Violation RandomRun::ClickModeButton() {
  const int n = Below(3);
  TSpeedButton* button = n == 0   ? form_.SpeedButton1
                         : n == 1 ? form_.SpeedButton2
                                  : form_.SpeedButton3;
  if (Chance(0.9)) {
    Note("click " + button->Name());
    input_.Click(input_.CenterOf(button->Widget()));
  } else {
    Note("press " + button->Name() + ", release over the hit-count display");
    input_.Press(input_.CenterOf(button->Widget()), Qt::LeftButton, Qt::NoModifier);
    input_.Release(input_.CenterOf(form_.Edit5->Widget()), Qt::LeftButton, Qt::NoModifier);
  }
  return std::nullopt;
}

Violation RandomRun::ClickClear() {
  Note("click Clear");
  input_.Click(input_.CenterOf(form_.Button1->Widget()));
  return std::nullopt;
}

Violation RandomRun::ClickOutline() {
  QTreeWidget* tree = form_.TreeView1->Tree();
  const std::vector<QTreeWidgetItem*> items = ItemsInView(tree);
  QPoint at;
  std::string where;
  // When no node is visible, or by a 10% chance, the click goes to a random point of the viewport.
  if (items.empty() || Chance(0.1)) {
    at = PointIn(tree->viewport());
    where = "somewhere";
  } else {
    QTreeWidgetItem* item = items[Below(static_cast<int>(items.size()))];
    const QRect rect = tree->visualItemRect(item);
    const bool onButton = item->childCount() > 0 && Chance(0.25);
    // A point half an indentation to the left of the node's rect, where the expand and collapse
    // sign stands; it is only used for nodes with children.
    const QPoint local = onButton ? QPoint(rect.left() - tree->indentation() / 2, rect.center().y())
                                  : QPoint(rect.left() + 2 + Below(20), rect.center().y());
    at = input_.InWindow(tree->viewport(), local);
    where = std::string(onButton ? "the button of node " : "node ") +
            std::to_string(EntryOfNode(tree, item));
  }
  // 10% double-clicks, 10% Ctrl+clicks, 80% plain clicks.
  const int kind = Below(10);
  if (kind == 0) {
    Note("double-click " + where + " of the outline");
    input_.DoubleClick(at);
  } else if (kind == 1) {
    Note("Ctrl+click " + where + " of the outline");
    input_.Click(at, Qt::LeftButton, Qt::ControlModifier);
  } else {
    Note("click " + where + " of the outline");
    input_.Click(at);
  }
  return std::nullopt;
}

Violation RandomRun::KeysInOutline() {
  if (!FocusByTab(form_.TreeView1->Tree())) return std::nullopt;
  static constexpr std::array<int, 12> Keys = {
      Qt::Key_Up,  Qt::Key_Down,   Qt::Key_Down,     Qt::Key_Left,     Qt::Key_Right, Qt::Key_Home,
      Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Asterisk, Qt::Key_Minus, Qt::Key_Plus};
  // Each action presses one to three keys or typed characters.
  for (int presses = 1 + Below(3); presses > 0; --presses) {
    if (Chance(0.15)) {
      // Typed characters select the next node whose label begins with them.
      const QString text = ContentWord().left(1);
      Note("type " + Quote(text) + " into the outline");
      input_.Type(text);
      continue;
    }
    const int key = Keys[Below(Keys.size())];
    Note("key " + KeyName(key, {}) + " in the outline");
    input_.Key(key);
  }
  return std::nullopt;
}

Violation RandomRun::ClickResultList() {
  TListView* list = ShownList();
  // With no list visible, the outline is clicked instead; that action then also uses up the
  // generator's numbers.
  if (!list) return ClickOutline();
  QTreeWidget* view = list->List();
  const std::vector<QTreeWidgetItem*> rows = ItemsInView(view);
  // The modifier is drawn before it is known whether a row or a random point gets clicked.
  const Qt::KeyboardModifiers modifiers = Chance(0.1) ? Qt::ControlModifier : Qt::NoModifier;
  if (rows.empty() || Chance(0.15)) {
    const QPoint at = PointIn(view->viewport());
    Note("click " + list->Name() + " somewhere");
    input_.Click(at, Qt::LeftButton, modifiers);
    return std::nullopt;
  }
  QTreeWidgetItem* row = rows[Below(static_cast<int>(rows.size()))];
  const QRect rect = view->visualItemRect(row);
  const QPoint at = input_.InWindow(
      view->viewport(), QPoint(rect.left() + Below(std::max(1, rect.width())), rect.center().y()));
  Note(std::string(modifiers ? "Ctrl+click" : "click") + " row " +
       std::to_string(view->indexOfTopLevelItem(row)) + " of " + list->Name());
  input_.Click(at, Qt::LeftButton, modifiers);
  return std::nullopt;
}

Violation RandomRun::KeysInResultList() {
  TListView* list = ShownList();
  if (!list || !FocusByTab(list->List())) return std::nullopt;
  static constexpr std::array<int, 8> Keys = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_Down,
                                              Qt::Key_Home,     Qt::Key_End,  Qt::Key_PageUp,
                                              Qt::Key_PageDown, Qt::Key_Space};
  for (int presses = 1 + Below(3); presses > 0; --presses) {
    const int key = Keys[Below(Keys.size())];
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Space && Chance(0.5) ? Qt::ControlModifier : Qt::NoModifier;
    Note("key " + KeyName(key, modifiers) + " in " + list->Name());
    input_.Key(key, modifiers);
  }
  return std::nullopt;
}

// Tries up to 8 random points. A point counts only if the form's childAt finds this widget
// exactly, so points covered by another widget or cut off by the window are rejected.
std::optional<QPoint> RandomRun::PointOnTop(const QWidget* widget) {
  for (int tries = 0; tries < 8; ++tries) {
    const QPoint at = PointIn(widget);
    if (form_.Widget()->childAt(at) == widget) return at;
  }
  return std::nullopt;
}

Violation RandomRun::RightButtonOverSelection() {
  QWidget* viewport = form_.RichEdit1->Edit()->viewport();
  // The point for the release is chosen before the selection clicks, which land at other random
  // points.
  const std::optional<QPoint> at = PointOnTop(viewport);
  if (!at) return std::nullopt;  // the pane is out of view: the splitter or the window's size
  // Cases 0 to 3 make a selection in different ways; case 4 leaves the current one.
  switch (Below(5)) {
    case 0:
      Note("click the text pane, Shift+click it further on");
      input_.Click(PointIn(viewport));
      input_.Click(PointIn(viewport), Qt::LeftButton, Qt::ShiftModifier);
      break;
    case 1:
      Note("double-click a word of the text pane");
      input_.DoubleClick(PointIn(viewport));
      break;
    case 2:
      Note("click the text pane, Ctrl+A");
      input_.Click(PointIn(viewport));
      input_.Key(Qt::Key_A, Qt::ControlModifier);
      break;
    case 3: {
      Note("click the text pane, select with Shift and the arrow keys");
      input_.Click(PointIn(viewport));
      static constexpr std::array<int, 3> Keys = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down};
      for (int presses = 1 + Below(6); presses > 0; --presses)
        input_.Key(Keys[Below(Keys.size())], Qt::ShiftModifier);
      break;
    }
    default:
      break;
  }
  UserInput::Settle();

  const int kind = Below(10);
  // 80% right button, 10% left button, 10% middle button.
  const Qt::MouseButton button = kind < 8   ? Qt::RightButton
                                 : kind < 9 ? Qt::LeftButton
                                            : Qt::MiddleButton;
  const Qt::KeyboardModifiers modifiers =
      Chance(0.2) ? (Chance(0.5) ? Qt::ShiftModifier : Qt::ControlModifier) : Qt::NoModifier;
  input_.Press(*at, button, modifiers);
  // The selection is read after the press, because the press itself may change it; this is the
  // text a right release must put in the search box.
  const AnsiString selected = form_.RichEdit1->SelText();
  const AnsiString wordBefore = form_.Edit4->Text();
  Note(std::string(button == Qt::RightButton  ? "right"
                   : button == Qt::LeftButton ? "left"
                                              : "middle") +
       " button released over the text pane, \"" + Show(selected) + "\" selected");
  input_.Release(*at, button, modifiers);
  UserInput::Settle();

  const AnsiString& word = form_.Edit4->Text();
  // A right release counts as a search only when the search box actually changed.
  if (button == Qt::RightButton && word != wordBefore) ++counts_.rightButtonSearches;
  // The box must match the selection even when the selection is empty; then the box must be empty.
  if (button == Qt::RightButton && word != selected)
    return "after a right-button release the search box holds \"" + Show(word) +
           "\", not the selection";
  // A left or middle release must leave the search box as it was.
  if (button != Qt::RightButton && word != wordBefore)
    return "a release of another button changed the search box";
  return std::nullopt;
}

Violation RandomRun::TypeIntoPane() {
  if (!FocusByClick(form_.RichEdit1->Edit()->viewport(), "the text pane")) return std::nullopt;
  if (Chance(0.2)) {
    Note("Enter in the text pane");
    input_.Key(Qt::Key_Return);
  } else {
    const QString text = Characters(1 + Below(5));
    Note("type " + Quote(text) + " into the text pane");
    input_.Type(text);
  }
  return std::nullopt;
}

// With the double-click interval at zero, a click on the text of the selected item opens its
// editor as soon as events settle. The click lands 4 pixels into the item's rect.
void RandomRun::EditCurrentItem(QTreeWidget* view) {
  QTreeWidgetItem* item = view->currentItem();
  if (!item) return;
  // A click on the item's text: on the selected item, a second click that opens an edit.
  const QRect rect = view->visualItemRect(item);
  Note("click the current item's text");
  input_.Click(input_.InWindow(view->viewport(), {rect.left() + 4, rect.center().y()}));
  UserInput::Settle();
  // No editor opened, for example because the item was not selected yet, so nothing is typed.
  if (!IsEditorOf(input_.Focused(), view)) return;
  ++(view == form_.TreeView1->Tree() ? counts_.labelEdits : counts_.captionEdits);
  if (Chance(0.3)) {
    Note("Ctrl+A, Backspace in the editor");
    input_.Key(Qt::Key_A, Qt::ControlModifier);
    input_.Key(Qt::Key_Backspace);
  }
  // An empty text in 20% of edits, so the caption may be committed empty.
  const QString text = Chance(0.2) ? QString() : AnyWord();
  Note("type " + Quote(text) + " into the editor");
  input_.Type(text);
  const int end = Below(10);
  // 60% Return, 20% Escape, 20% Tab.
  const int key = end < 6 ? Qt::Key_Return : end < 8 ? Qt::Key_Escape : Qt::Key_Tab;
  Note("key " + KeyName(key, {}) + " in the editor");
  input_.Key(key);
}

Violation RandomRun::EditNodeLabel() {
  QTreeWidget* tree = form_.TreeView1->Tree();
  if (!FocusByTab(tree)) return std::nullopt;
  // Down gives the outline a current item, so there is something to edit.
  if (!tree->currentItem()) {
    Note("key Down in the outline");
    input_.Key(Qt::Key_Down);
  }
  EditCurrentItem(tree);
  return std::nullopt;
}

Violation RandomRun::EditRowCaption() {
  TListView* list = ShownList();
  if (!list || !FocusByTab(list->List())) return std::nullopt;
  EditCurrentItem(list->List());
  return std::nullopt;
}

Violation RandomRun::ChangeSize() {
  // Set before the focus attempt, so error boxes during this action are checked by CheckSizeChange
  // and not treated as unexpected by Step.
  boxesExpected_ = true;
  QComboBox* combo = form_.ComboBox1->ComboBox();
  QLineEdit* field = combo->lineEdit();
  if (!FocusByClick(field, "the size box")) return std::nullopt;
  // Texts with spaces, hex prefixes, the bounds of a 32-bit int, signs, full-width digits and
  // letters.
  static const std::array<QString, 14> Texts = {
      QStringLiteral("12"),        QStringLiteral("  12"),       QStringLiteral("0x0C"),
      QStringLiteral("$FFFFFFFF"), QStringLiteral("2147483647"), QStringLiteral("2147483648"),
      QStringLiteral("-5"),        QStringLiteral("0"),          QStringLiteral("1638"),
      QStringLiteral("99999999"),  QStringLiteral("１２"),       QStringLiteral("12 "),
      QStringLiteral("abc"),       QStringLiteral("-$0C")};
  static const QString Typed = QStringLiteral("0123456789012345 $xX-+.aF１😀");
  for (int changes = 1 + Below(3); changes > 0; --changes) {
    const AnsiString before = form_.ComboBox1->Text();
    const int indexBefore = combo->currentIndex();
    // Of 20 kinds: 8 type one character, 4 press Backspace, 2 replace the whole text with a digit,
    // 3 press Up or Down, 3 paste a text from the list.
    const int kind = Below(20);
    if (kind < 8) {
      // Split into code points, so the emoji is typed whole and never as half a surrogate pair.
      const QList<uint> typed = Typed.toUcs4();
      const char32_t c = typed[Below(typed.size())];
      const QString character = QString::fromUcs4(&c, 1);
      Note("type " + Quote(character) + " into the size box");
      input_.Type(character);
    } else if (kind < 12) {
      Note("Backspace in the size box");
      input_.Key(Qt::Key_Backspace);
    } else if (kind < 14) {
      const QString digit = QString::number(Below(10));
      Note("Ctrl+A, type " + Quote(digit) + " into the size box");
      input_.Key(Qt::Key_A, Qt::ControlModifier);
      input_.Type(digit);
    } else if (kind < 17) {
      const int key = Chance(0.5) ? Qt::Key_Up : Qt::Key_Down;
      Note("key " + KeyName(key, {}) + " in the size box");
      input_.Key(key);
    } else {
      const QString& text = Texts[Below(Texts.size())];
      Note("Ctrl+A, paste " + Quote(text) + " into the size box");
      input_.Key(Qt::Key_A, Qt::ControlModifier);
      input_.Paste(text);
    }
    UserInput::Settle();
    // Each change is checked at once against the text and index from just before it, so one breach
    // is tied to one key.
    if (Violation v = CheckSizeChange(before, indexBefore)) return v;
  }
  return std::nullopt;
}

Violation RandomRun::CheckSizeChange(const AnsiString& textBefore, int indexBefore) {
  // Take empties the queue of error boxes, so each box is judged only once.
  const std::vector<ErrorBoxes::Box> boxes = boxes_.Take();
  const AnsiString text = form_.ComboBox1->Text();
  const bool changed = text != textBefore;
  const bool chosen = form_.ComboBox1->ComboBox()->currentIndex() != indexBefore;
  std::optional<AnsiString> message;
  // sys::StrToInt decides what is expected: if it throws, the size does not convert, and its
  // message is the text the error box must show.
  try {
    sys::StrToInt(text);
  } catch (const sys::EConvertError& error) {
    message = error.Message();
  }
  TRichEdit* pane = form_.RichEdit1;
  if (boxes.size() > 1) return std::to_string(boxes.size()) + " error boxes for one change";
  if (!boxes.empty()) {
    ++counts_.errorBoxes;
    const ErrorBoxes::Box& box = boxes.front();
    if (!message) return "an error box for the size \"" + Show(text) + "\", which converts";
    // The expected box text is the conversion message followed by a period. The caption must be
    // the application's title and the icon must be Critical.
    const QString expected = sys::ToUnicode(*message + ".");
    if (box.text != expected || box.caption != sys::ToUnicode(vcl::Application->Title()) ||
        box.icon != QMessageBox::Critical)
      return "the error box for \"" + Show(text) + "\" reads \"" + box.text.toStdString() +
             "\" (caption \"" + box.caption.toStdString() + "\")";
    // After a failed size the whole pane text must be selected, from 0 to its full length.
    if (pane->SelStart() != 0 || pane->SelLength() != static_cast<int>(pane->Text().size()))
      return "after a failed size the pane's text is not selected whole";
    return std::nullopt;
  }
  // A change to a text that does not convert must bring up a box. An unchanged text that does not
  // convert may go without one.
  if (changed && message)
    return "no error box for the size \"" + Show(text) + "\", which does not convert";
  // A size that converts, whether typed or chosen from the list, must leave the pane with no
  // selection.
  if ((changed || chosen) && !message && pane->SelLength() != 0)
    return "after the size \"" + Show(text) + "\" the pane has a selection";
  return std::nullopt;
}

Violation RandomRun::DragSplitter() {
  const QPoint from = input_.CenterOf(form_.Splitter1->Widget());
  // Anywhere across the window, and often near its left edge, where the left pane closes.
  const int x = Chance(0.25) ? Below(40) : Below(std::max(1, form_.Widget()->width()));
  const QPoint to(x, from.y() + Below(40) - 20);
  // In 15% of drags Escape is pressed in the middle of the drag, before the release.
  if (Chance(0.15)) {
    Note("press the splitter, move it, Escape, release");
    input_.Press(from, Qt::LeftButton, Qt::NoModifier);
    input_.Move(to);
    input_.Key(Qt::Key_Escape);
    input_.Release(to, Qt::LeftButton, Qt::NoModifier);
  } else {
    Note("drag the splitter by " + std::to_string(to.x() - from.x()));
    input_.Drag(from, to);
  }
  return std::nullopt;
}

Violation RandomRun::Resize() {
  // Width 150 to 1349 and height 120 to 919. The widget is resized directly, not through input
  // events.
  const int width = 150 + Below(1200);
  const int height = 120 + Below(800);
  Note("resize the window to " + std::to_string(width) + "x" + std::to_string(height));
  form_.Widget()->resize(width, height);
  return std::nullopt;
}

Violation RandomRun::PressTab() {
  const bool back = Chance(0.3);
  Note(back ? "Shift+Tab" : "Tab");
  input_.Key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
  return std::nullopt;
}

// The order is the search box, the pane, the size box and the hit-count display; the widget arrays
// of PasteClipboard and MiddleButton use the same indices, so before[2] is the size box.
std::array<AnsiString, 4> RandomRun::EditableTexts() {
  return {form_.Edit4->Text(), form_.RichEdit1->Text(), form_.ComboBox1->Text(),
          form_.Edit5->Text()};
}

// Offers nothing for Nothing. Otherwise it offers an AnyWord text, which, when hugeAllowed is set
// and a 5% chance hits, is repeated to at least 1,000,000 units. Returns the description written
// to the log.
std::string RandomRun::OfferText(QClipboard::Mode mode, UserInput::Offer offer, bool hugeAllowed) {
  const std::string where = mode == QClipboard::Selection ? "selection" : "clipboard";
  if (offer == UserInput::Offer::Nothing) {
    ++counts_.emptyOffers;
    input_.OfferText(mode, offer);
    return "an empty " + where;
  }
  QString text = AnyWord();
  if (hugeAllowed && Chance(0.05)) {
    const QString piece = text;
    while (text.size() < 1000000) text += piece;
    ++counts_.hugeOffers;
  }
  if (offer == UserInput::Offer::Foreign) ++counts_.foreignOffers;
  input_.OfferText(mode, offer, text);
  return std::string(offer == UserInput::Offer::Own ? "" : "another program's ") + where + " " +
         Quote(text);
}

Violation RandomRun::PasteClipboard() {
  const int target = Below(4);
  QWidget* widgets[] = {form_.Edit4->LineEdit(), form_.RichEdit1->Edit()->viewport(),
                        form_.ComboBox1->ComboBox()->lineEdit(), form_.Edit5->LineEdit()};
  static const std::array<std::string, 4> Names = {"the search box", "the text pane",
                                                   "the size box", "the hit-count display"};
  // The error-box check belongs to CheckSizeChange only when the size box is the target.
  boxesExpected_ = target == 2;
  if (!FocusByClick(widgets[target], Names[target])) return std::nullopt;
  // What the hit-count display holds is checked against the searches: it gets nothing to paste.
  const auto offer =
      target == 3 ? UserInput::Offer::Nothing : static_cast<UserInput::Offer>(Below(3));
  // Huge texts go to the search box only: the text pane lays out a huge line for minutes.
  const std::string what = OfferText(QClipboard::Clipboard, offer, target == 0);
  const std::array<AnsiString, 4> before = EditableTexts();
  const int indexBefore = form_.ComboBox1->ComboBox()->currentIndex();
  Note("Ctrl+V of " + what + " into " + Names[target]);
  input_.Key(Qt::Key_V, Qt::ControlModifier);
  UserInput::Settle();
  // A paste from an empty clipboard must leave all four texts unchanged.
  if (offer == UserInput::Offer::Nothing && EditableTexts() != before)
    return "a paste of an empty clipboard changed a text";
  // A paste into the size box is then judged like a typed change.
  if (target == 2) return CheckSizeChange(before[2], indexBefore);
  return std::nullopt;
}

Violation RandomRun::MiddleButton() {
  const int target = Below(7);
  TListView* list = ShownList();
  // The sixth target is the shown list's viewport, or Panel3 when no list is visible.
  QWidget* widgets[] = {form_.Edit4->LineEdit(),
                        form_.RichEdit1->Edit()->viewport(),
                        form_.ComboBox1->ComboBox()->lineEdit(),
                        form_.Edit5->LineEdit(),
                        form_.TreeView1->Tree()->viewport(),
                        list ? list->List()->viewport() : form_.Panel3->Widget(),
                        form_.SpeedButton1->Widget()};
  static const std::array<std::string, 7> Names = {
      "the search box", "the text pane",    "the size box", "the hit-count display",
      "the outline",    "the shown widget", "SpeedButton1"};
  const std::optional<QPoint> at = PointOnTop(widgets[target]);
  if (!at) return std::nullopt;
  boxesExpected_ = target == 2;
  const auto offer =
      target == 3 ? UserInput::Offer::Nothing : static_cast<UserInput::Offer>(Below(3));
  const std::string what = OfferText(QClipboard::Selection, offer, target == 0);
  const std::array<AnsiString, 4> before = EditableTexts();
  const int indexBefore = form_.ComboBox1->ComboBox()->currentIndex();
  Note("middle click into " + Names[target] + " with " + what);
  // In 20% of clicks the button is pressed on the target and released at a random point of the
  // form.
  if (Chance(0.2)) {
    input_.Press(*at, Qt::MiddleButton, Qt::NoModifier);
    const QPoint elsewhere = PointIn(form_.Widget());
    input_.Move(elsewhere);
    input_.Release(elsewhere, Qt::MiddleButton, Qt::NoModifier);
  } else {
    input_.Click(*at, Qt::MiddleButton);
  }
  UserInput::Settle();
  // A click into a list or the outline may show an entry; an editable control pastes nothing.
  if (offer == UserInput::Offer::Nothing && target < 4 && EditableTexts() != before)
    return "a middle click with an empty selection changed a text";
  if (target == 2) return CheckSizeChange(before[2], indexBefore);
  return std::nullopt;
}

Violation RandomRun::Step() {
  struct Weighted {
    Event event;
    int weight;
  };
  // The weights add up to 110 on a real display; without one the last two weigh 0, so the total is
  // 100.
  static constexpr std::array<Weighted, 19> Events = {{
      {&RandomRun::TypeIntoSearchBox, 22},
      {&RandomRun::PasteIntoSearchBox, 3},
      {&RandomRun::CommitIntoSearchBox, 4},
      {&RandomRun::ClickModeButton, 8},
      {&RandomRun::ClickClear, 3},
      {&RandomRun::ClickOutline, 8},
      {&RandomRun::KeysInOutline, 5},
      {&RandomRun::ClickResultList, 12},
      {&RandomRun::KeysInResultList, 8},
      {&RandomRun::RightButtonOverSelection, 7},
      {&RandomRun::TypeIntoPane, 2},
      {&RandomRun::EditNodeLabel, 2},
      {&RandomRun::EditRowCaption, 3},
      {&RandomRun::ChangeSize, 6},
      {&RandomRun::DragSplitter, 2},
      {&RandomRun::Resize, 2},
      {&RandomRun::PressTab, 3},
      // Only on a real display, so that the other runs keep their sequences.
      {&RandomRun::PasteClipboard, 5},
      {&RandomRun::MiddleButton, 5},
  }};
  auto weight = [&](const Weighted& w) {
    const bool x = w.event == &RandomRun::PasteClipboard || w.event == &RandomRun::MiddleButton;
    return x && !realDisplay_ ? 0 : w.weight;
  };
  int total = 0;
  for (const Weighted& w : Events) total += weight(w);
  // Walks the table, subtracting weights until pick falls inside one. pick = 30 passes 22, 3 and
  // 4, leaving 1, which is below 8, so ClickModeButton is picked.
  int pick = Below(total);
  // pick is always below the total, so the loop always breaks; this start value is never the one
  // used.
  Event event = Events.front().event;
  for (const Weighted& w : Events) {
    if (pick < weight(w)) {
      event = w.event;
      break;
    }
    pick -= weight(w);
  }

  // The snapshot and the selections are taken before the action, so the watchers compare against
  // the state before it.
  shown_ = {form_.RichEdit1->Text(), form_.Panel3->Caption(), form_.Panel4->Caption()};
  selected_[0] = form_.ListView1->Selected();
  selected_[1] = form_.ListView2->Selected();
  broken_.reset();

  // Cleared for each step; only the actions that check error boxes themselves set it.
  boxesExpected_ = false;
  // An action's own breach is returned at once, before the events settle.
  if (Violation v = (this->*event)()) return v;
  UserInput::Settle();
  // Breaches recorded by the watchers while the action ran or while events settled.
  if (broken_) return broken_;
  if (!boxesExpected_) {
    // With no box expected, any error box fails the step, and only the first box's text is
    // reported.
    const std::vector<ErrorBoxes::Box> boxes = boxes_.Take();
    if (!boxes.empty()) return "an error box: " + boxes.front().text.toStdString();
  }

  // Only steps that pass every check are counted.
  ++counts_.events;
  if (TListView* list = ShownList(); list && list->Items()->Count() > 0) ++counts_.listsWithRows;
  return CheckWindow(form_, start_);
}
