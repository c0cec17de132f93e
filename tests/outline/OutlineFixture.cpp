/*
 * Implements the outline fixture's helpers. SetUp wraps the outline's change handler so each
 * selection change is counted before the window's own handler runs. The click helpers aim at
 * points taken from a node's row after scrolling it into view. Shows compares the text pane and
 * both header panels with one entry's tables. TextInColour and MarkRed read and set the pane's
 * character colours.
 */
#include "OutlineFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "System/Cp932.h"

void OutlineTest::SetUp() {
  WindowTest::SetUp();
  // Counts the changes on the way to the window's own handler.
  vcl::TTVChangedEvent handler = Outline().OnChange;
  // SetUp stops here when the window has no change handler, so the wrapper below never holds an
  // empty one to call.
  ASSERT_TRUE(handler);
  Outline().OnChange = [this, handler](TObject* sender, TTreeNode* node) {
    ++changes_;
    handler(sender, node);
  };
}

int OutlineTest::SelectedNode() {
  TTreeNode* node = Outline().Selected();
  // AbsoluteIndex counts nodes in pre-order, which is how entries are numbered.
  return node ? node->AbsoluteIndex() : -1;
}

QPoint OutlineTest::LabelPoint(EntryNumber n) {
  Tree()->scrollToItem(Node(n));
  const QRect rect = Tree()->visualItemRect(Node(n));
  // Eight pixels in from the left of the node's row, at the row's middle height.
  return {rect.left() + 8, rect.center().y()};
}

void OutlineTest::ClickNode(EntryNumber n, Qt::KeyboardModifiers modifiers) {
  Click(Tree()->viewport(), LabelPoint(n), Qt::LeftButton, modifiers);
}

void OutlineTest::ClickButton(EntryNumber n) {
  const QPoint label = LabelPoint(n);
  // Goes further left by those 8 pixels plus half the indentation: with indentation 19, 8 + 9 = 17
  // pixels left of the label point.
  Click(Tree()->viewport(), {label.x() - 8 - Tree()->indentation() / 2, label.y()});
}

void OutlineTest::TabIntoOutline() {
  // At most ten Tab presses, so a focus chain that never reaches the outline ends at the assertion
  // instead of looping.
  for (int i = 0; i < 10 && Focused() != &Outline(); ++i) {
    Key(QApplication::focusWidget(), Qt::Key_Tab);
  }
  ASSERT_EQ(Focused(), &Outline());
}

testing::AssertionResult OutlineTest::Shows(EntryNumber e) {
  TForm1& f = Form();
  if (f.RichEdit1->Text() != EntryTexts[e]) {
    return testing::AssertionFailure() << "the text pane shows \"" << Utf8(f.RichEdit1->Text())
                                       << "\", not entry " << e << "'s text";
  }
  if (f.Panel3->Caption() != MajorGroupLabels[e] || f.Panel4->Caption() != MediumGroupLabels[e]) {
    return testing::AssertionFailure()
           << "the panels show \"" << Utf8(f.Panel3->Caption()) << "\" and \""
           << Utf8(f.Panel4->Caption()) << "\", not entry " << e << "'s labels";
  }
  return testing::AssertionSuccess();
}

QString OutlineTest::FirstLine() {
  return Form().RichEdit1->Edit()->document()->firstBlock().text();
}

QString OutlineTest::TextInColour(const QColor& colour) {
  QString found;
  for (QTextBlock block = Form().RichEdit1->Edit()->document()->begin(); block.isValid();
       block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      // Every run of the given colour is kept, in every block, joined in text order.
      if (it.fragment().charFormat().foreground().color() == colour) found += it.fragment().text();
    }
  }
  return found;
}

void OutlineTest::MarkRed(int start, int length) {
  TRichEdit* pane = Form().RichEdit1;
  pane->SetSelStart(start);
  pane->SetSelLength(length);
  pane->SelAttributes()->SetColor(vcl::clRed);
  // Clears the selection after colouring, leaving the caret at start.
  pane->SetSelLength(0);
}

QWidget* OutlineTest::LabelEditor() {
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  return editor && Tree()->isAncestorOf(editor) ? editor : nullptr;
}

void OutlineTest::WaitPastDoubleClick() {
  // 150 ms beyond the double-click interval, so the next click is taken as a new single click.
  QTest::qWait(QApplication::doubleClickInterval() + 150);
}
