// The result list's select event on its own: once for the row that loses the selection and once
// for the row that gains it, for the user's changes only.
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "Vcl/ListView.h"

namespace {

using vcl::TListItem;
using vcl::TListView;

// One run of the event: the row, whether it gained the selection, and the list's selection as
// the handler then sees it.
struct Event {
  int row;
  bool selected;
  int selCount;
  bool operator==(const Event&) const = default;
};

void PrintTo(const Event& e, std::ostream* os) {
  *os << "{row " << e.row << (e.selected ? " gained" : " lost") << ", SelCount " << e.selCount
      << "}";
}

class SelectEventTest : public testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    host_->resize(300, 200);
    list_ = new TListView(host_.get());
    list_->SetBounds(0, 0, 300, 200);
    list_->OnSelectItem = [this](vcl::TObject*, TListItem* item, bool selected) {
      events_.push_back({item->Index(), selected, list_->SelCount()});
    };
    for (const char* caption : {"one", "two", "three"}) list_->Items()->Add()->SetCaption(caption);
    host_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host_.get()));
    list_->SetFocus();
  }
  void TearDown() override {
    delete list_;
    host_.reset();
  }

  QTreeWidget* Widget() { return list_->List(); }
  void ClickRow(int row) {
    const QRect rect = Widget()->visualItemRect(Widget()->topLevelItem(row));
    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {}, rect.center());
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Widget(), static_cast<Qt::Key>(key), modifiers);
  }
  // The events since the last call.
  std::vector<Event> Events() { return std::exchange(events_, {}); }
  int SelectedRow() { return list_->Selected() ? list_->Selected()->Index() : -1; }

  std::unique_ptr<QWidget> host_;
  TListView* list_ = nullptr;
  std::vector<Event> events_;
};

TEST_F(SelectEventTest, ClicksRaiseOneEventPerRowThatChanges) {
  ClickRow(0);
  EXPECT_EQ(Events(), (std::vector<Event>{{0, true, 1}}));
  ClickRow(2);
  EXPECT_EQ(Events(), (std::vector<Event>{{0, false, 0}, {2, true, 1}}));
  EXPECT_EQ(SelectedRow(), 2);
  ClickRow(2);  // the row already selected
  EXPECT_EQ(Events(), std::vector<Event>{});
  EXPECT_EQ(SelectedRow(), 2);
}

TEST_F(SelectEventTest, ArrowKeysMoveTheSelection) {
  ClickRow(0);
  Events();
  Key(Qt::Key_Down);
  EXPECT_EQ(Events(), (std::vector<Event>{{0, false, 0}, {1, true, 1}}));
  Key(Qt::Key_Up);
  EXPECT_EQ(Events(), (std::vector<Event>{{1, false, 0}, {0, true, 1}}));
  Key(Qt::Key_Up);  // already on the first row
  EXPECT_EQ(Events(), std::vector<Event>{});
  EXPECT_EQ(SelectedRow(), 0);
}

TEST_F(SelectEventTest, AClickBelowTheRowsRemovesTheSelection) {
  ClickRow(1);
  Events();
  const QRect last = Widget()->visualItemRect(Widget()->topLevelItem(2));
  ASSERT_LT(last.bottom() + 20, Widget()->viewport()->height());
  QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {},
                    {last.center().x(), last.bottom() + 20});
  EXPECT_EQ(Events(), (std::vector<Event>{{1, false, 0}}));
  EXPECT_EQ(list_->SelCount(), 0);
  EXPECT_EQ(list_->Selected(), nullptr);
}

TEST_F(SelectEventTest, TheProgramsChangesRaiseNothing) {
  ClickRow(1);
  Events();
  list_->Items()->Item(1)->SetCaption("changed");
  list_->Items()->Add()->SetCaption("four");
  EXPECT_EQ(SelectedRow(), 1);
  list_->Items()->Clear();
  list_->Items()->Add()->SetCaption("again");
  EXPECT_EQ(Events(), std::vector<Event>{});
  EXPECT_EQ(list_->SelCount(), 0);
  EXPECT_EQ(list_->Selected(), nullptr);
  // The refilled list selects by the user's hand as before.
  ClickRow(0);
  EXPECT_EQ(Events(), (std::vector<Event>{{0, true, 1}}));
}

}  // namespace
