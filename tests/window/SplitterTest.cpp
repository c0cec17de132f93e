// The splitter between the left pane and the right pane: closing the left pane, reopening it by
// a drag from the window's left edge and resizing the window, in any order, leave the splitter
// directly right of the left pane and the right pane beside it.
#include <QApplication>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "WindowFixture.h"

namespace {

// One action on the window: a drag of the splitter to window x `to` (pressed one pixel into
// it), or a resize of the window to `width` (its height kept).
struct Action {
  enum { Drag, Resize } kind;
  int value;
  int leftWidth;  // the left pane's width afterwards
};

struct Sequence {
  std::string name;
  std::vector<Action> actions;
};

void PrintTo(const Sequence& sequence, std::ostream* out) {
  *out << sequence.name;
}

class SplitterTest : public WindowTest, public testing::WithParamInterface<Sequence> {
 protected:
  void DragSplitterTo(int x) {
    QWidget* splitter = Form().Splitter1->Widget();
    const QPoint press(1, splitter->height() / 2);
    QTest::mousePress(splitter, Qt::LeftButton, Qt::NoModifier, press);
    const QPoint release = splitter->mapFromParent(QPoint(x + 1, splitter->y() + press.y()));
    QTest::mouseMove(splitter, release);
    QTest::mouseRelease(splitter, Qt::LeftButton, Qt::NoModifier, release);
    QApplication::processEvents();
  }
};

TEST_P(SplitterTest, KeepsTheSplitterRightOfTheLeftPane) {
  TForm1& f = Form();
  int step = 0;
  for (const Action& a : GetParam().actions) {
    ++step;
    if (a.kind == Action::Drag) {
      DragSplitterTo(a.value);
    } else {
      f.Widget()->resize(a.value, f.Widget()->height());
      QApplication::processEvents();
    }
    const int height = f.Widget()->height() - 25;
    EXPECT_EQ(f.Panel1->Widget()->geometry(), QRect(0, 0, a.leftWidth, height)) << "step " << step;
    EXPECT_EQ(f.Splitter1->Widget()->geometry(), QRect(a.leftWidth, 0, 3, height))
        << "step " << step;
    EXPECT_EQ(f.Panel2->Widget()->geometry(),
              QRect(a.leftWidth + 3, 0, f.Widget()->width() - a.leftWidth - 3, height))
        << "step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SplitterTest,
    testing::Values(
        Sequence{"CloseThenReopen", {{Action::Drag, 20, 0}, {Action::Drag, 150, 150}}},
        Sequence{"CloseResizeReopen",
                 {{Action::Drag, 30, 0}, {Action::Resize, 900, 0}, {Action::Drag, 300, 300}}},
        Sequence{"CloseReopenResizeCloseResizeReopen",
                 {{Action::Drag, 5, 0},
                  {Action::Drag, 100, 100},
                  {Action::Resize, 700, 100},
                  {Action::Drag, 25, 0},
                  {Action::Resize, 1000, 0},
                  {Action::Drag, 400, 400},
                  {Action::Drag, 250, 250}}},
        Sequence{"ResizeThenClose", {{Action::Resize, 600, 220}, {Action::Drag, 10, 0}}}),
    [](const testing::TestParamInfo<Sequence>& s) { return s.param.name; });

}  // namespace
