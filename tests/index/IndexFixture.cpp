/*
 * Implements the IndexTest helpers. SetUp switches the window to index search before each test.
 * The row readers take column 0 or 1 of the index list, EditCaption drives an in-place edit,
 * DragSplitter drags by mouse, and RedRuns collects the text pane's red text.
 */
#include "IndexFixture.h"

#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>

void IndexTest::SetUp() {
  WindowTest::SetUp();
  Click(Form().SpeedButton3->Widget());
  // Every index test relies on this button staying held.
  ASSERT_TRUE(Form().SpeedButton3->Down());
}

std::string IndexTest::Caption(int row) {
  return Form().ListView2->Items()->Item(row)->text(0).toStdString();
}

std::string IndexTest::Reading(int row) {
  return Form().ListView2->Items()->Item(row)->text(1).toStdString();
}

void IndexTest::EditCaption(int row, const QString& text) {
  ChooseRow(row);
  QTreeWidget* list = Form().ListView2->List();
  // A second click on the chosen row opens the editor; a null result means none opened.
  QLineEdit* editor = ClickAgainToEdit(list, list->topLevelItem(row));
  ASSERT_NE(editor, nullptr) << "no editor opened on row " << row;
  // Ctrl+A then Backspace empties the editor, so the typed text replaces the caption rather than
  // being inserted into it.
  Key(editor, Qt::Key_A, Qt::ControlModifier);
  Key(editor, Qt::Key_Backspace);
  Type(editor, text);
  Key(editor, Qt::Key_Return);
  QApplication::processEvents();  // the list takes the edited text in a queued call
}

void IndexTest::DragSplitter(int dx) {
  QWidget* splitter = Form().Splitter1->Widget();
  const QPoint from = splitter->rect().center();
  const QPoint to = from + QPoint(dx, 0);
  QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(splitter, to);
  QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, to);
  QApplication::processEvents();
}

std::vector<std::string> IndexTest::RedRuns() {
  // Colours are compared by name, in #rrggbb form, so alpha plays no part.
  const QString red = QColor(255, 0, 0).name();
  const QString black = QColor(0, 0, 0).name();
  std::vector<std::string> runs;
  const QTextDocument* document = Form().RichEdit1->Edit()->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    bool inRun = false;  // a run ends at the line's end
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QString color = fragment.charFormat().foreground().color().name();
      if (color == red) {
        // Adjacent red fragments merge into one run: red "717" followed by red "-10" gives
        // "717-10".
        if (!inRun) runs.emplace_back();
        runs.back() += fragment.text().toStdString();
        inRun = true;
      } else {
        EXPECT_EQ(color.toStdString(), black.toStdString()) << fragment.text().toStdString();
        inRun = false;
      }
    }
  }
  return runs;
}
