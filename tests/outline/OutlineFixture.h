// The main window with the outline at hand: clicks on a node's label or button, keys sent to the
// tree, the number of selection-change events, and what the right-hand side shows.
#pragma once

#include <QColor>
#include <QString>
#include <QTreeWidget>

#include "WindowFixture.h"

class OutlineTest : public WindowTest {
 protected:
  void SetUp() override;

  TTreeView& Outline() { return *Form().TreeView1; }
  QTreeWidget* Tree() { return Outline().Tree(); }
  TTreeNode* Node(EntryNumber n) { return Outline().Item(n); }
  // Pre-order position of the selected node, or -1 while none is selected.
  int SelectedNode();

  // Scrolls the node into view and clicks its label (or its plus or minus button).
  void ClickNode(EntryNumber n, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void ClickButton(EntryNumber n);
  QPoint LabelPoint(EntryNumber n);
  // Sends a key to the outline.
  void KeyOutline(int key) { Key(Tree(), key); }
  // Gives the outline the keyboard focus as the Tab key would.
  void TabIntoOutline();

  // How often the outline's change event has run since the window was shown.
  int Changes() const { return changes_; }

  // Whether the text pane and the header panels show entry e.
  testing::AssertionResult Shows(EntryNumber e);
  // The text pane's first line, as Unicode.
  QString FirstLine();
  // The characters of the text pane drawn in the given colour, in order.
  QString TextInColour(const QColor& colour);
  // Marks `length` bytes from `start` of the text pane in red, as the red marking does.
  void MarkRed(int start, int length);

  // The label editor, while one is open.
  QWidget* LabelEditor();
  // Waits longer than the double-click time, after which a click on a selected label edits it.
  static void WaitPastDoubleClick();

 private:
  int changes_ = 0;
};
