// The window as the user first sees it, its tab order, its resizing and its single activation.
#include <QApplication>
#include <QFontDatabase>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <variant>

#include "WindowFixture.h"

namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, ActivationLeavesTheStartState) {
  TForm1& f = Form();
  EXPECT_EQ(f.RichEdit1->Text(), EntryTexts[0]);
  for (vcl::TControl* hidden :
       {static_cast<vcl::TControl*>(f.Edit1), static_cast<vcl::TControl*>(f.Edit2),
        static_cast<vcl::TControl*>(f.Edit3), static_cast<vcl::TControl*>(f.ListView1),
        static_cast<vcl::TControl*>(f.ListView2)}) {
    EXPECT_FALSE(hidden->Visible()) << hidden->Name();
  }
  EXPECT_EQ(f.Edit1->Text(), Cp("職業名検索"));
  EXPECT_EQ(f.Edit2->Text(), Cp("解説検索"));
  EXPECT_EQ(f.Edit3->Text(), Cp("索引検索"));
  EXPECT_EQ(f.ListView1->Items()->Count(), 1);
  EXPECT_EQ(f.ListView1->Items()->Item(0)->Caption(), Cp("検索結果"));
  EXPECT_EQ(f.TreeView1->Selected(), nullptr);
  EXPECT_TRUE(f.TreeView1->Visible());
  EXPECT_EQ(f.Edit4->Text(), "");
  EXPECT_EQ(Focused(), f.Edit4);
  EXPECT_EQ(f.Edit5->Text(), Cp("ヒット件数 ="));
  EXPECT_TRUE(f.SpeedButton1->Down());
  EXPECT_FALSE(f.SpeedButton2->Down());
  EXPECT_FALSE(f.SpeedButton3->Down());
  for (vcl::TSpeedButton* b : {f.SpeedButton1, f.SpeedButton2, f.SpeedButton3}) {
    EXPECT_EQ(b->Font()->Color(), vcl::clMaroon);
  }
  EXPECT_EQ(f.Panel3->Caption(), Cp("　大分類"));
  EXPECT_EQ(f.Panel4->Caption(), Cp("　中分類"));
  EXPECT_EQ(f.ComboBox1->Text(), "10");
  EXPECT_EQ(f.ComboBox1->ComboBox()->currentIndex(), -1);
  EXPECT_EQ(f.RichEdit1->Font()->Height(), -12);
  EXPECT_EQ(f.Widget()->windowTitle().toStdString(), "ソラベルク(2026.12.14 Q.Vendrak)");
}

// Every font of the window, the application's and the text pane's character formats included,
// names a family the system has: the layout's face names reach Qt as the faces they are mapped
// to, so that no font is looked up through the fallback search that a name Qt does not know
// costs, and the window draws in the same two faces.
TEST_F(StartupTest, FontsNameTheSystemsFamilies) {
  TForm1& f = Form();
  std::vector<std::pair<QString, QStringList>> fonts = {
      {"application", QApplication::font().families()}};
  fonts.emplace_back("window", f.Widget()->font().families());
  for (const QWidget* w : f.Widget()->findChildren<QWidget*>()) {
    fonts.emplace_back(w->metaObject()->className(), w->font().families());
  }
  QTextCursor text(f.RichEdit1->Edit()->document());
  text.movePosition(QTextCursor::NextCharacter);
  fonts.emplace_back("text pane's text", text.charFormat().fontFamilies().toStringList());
  for (const auto& [owner, families] : fonts) {
    ASSERT_FALSE(families.isEmpty()) << owner.toStdString();
    for (const QString& family : families) {
      EXPECT_TRUE(QFontDatabase::hasFamily(family))
          << owner.toStdString() << ": " << family.toStdString();
    }
  }
  EXPECT_EQ(QFontInfo(f.TreeView1->Widget()->font()).family(), "IPAGothic");
  EXPECT_EQ(QFontInfo(f.Edit4->Widget()->font()).family(), "IPAPGothic");
  EXPECT_EQ(QFontInfo(f.RichEdit1->Edit()->document()->defaultFont()).family(), "IPAGothic");
}

TEST_F(StartupTest, LayoutPlacesTheControls) {
  TForm1& f = Form();
  struct Place {
    vcl::TControl* control;
    int left, top, width, height;
  };
  const Place places[] = {
      {f.PanelUnder, 0, 416, 772, 25}, {f.Panel1, 0, 0, 220, 416},    {f.Splitter1, 220, 0, 3, 416},
      {f.Panel2, 223, 0, 549, 416},    {f.Panel3, 0, 0, 549, 17},     {f.Panel4, 0, 17, 549, 17},
      {f.RichEdit1, 0, 34, 549, 382},  {f.TreeView1, 0, 0, 220, 416}, {f.Panel5, 723, 0, 49, 25},
      {f.ComboBox1, 3, 3, 46, 20},     {f.Edit4, 34, 2, 103, 20},     {f.Button1, 0, 0, 33, 25},
  };
  for (const Place& p : places) {
    EXPECT_EQ(p.control->Widget()->geometry(), QRect(p.left, p.top, p.width, p.height))
        << p.control->Name();
  }
}

TEST_F(StartupTest, TabSkipsHiddenControls) {
  TForm1& f = Form();
  Key(f.Edit4->Widget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), f.Button1);
  Key(f.Button1->Widget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), f.Edit5);
  Key(f.Edit5->Widget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), f.ComboBox1);
  Key(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), f.TreeView1);
  Key(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(Focused(), f.RichEdit1);
}

TEST_F(StartupTest, ResizingKeepsTheLeftPaneAndTheBottomBar) {
  TForm1& f = Form();
  f.Widget()->resize(1000, 600);
  QApplication::processEvents();
  EXPECT_EQ(f.Panel1->Width(), 220);
  EXPECT_EQ(f.PanelUnder->Height(), 25);
  EXPECT_EQ(f.PanelUnder->Top(), 575);
  EXPECT_EQ(f.Panel2->Width(), 1000 - 223);
  EXPECT_EQ(f.RichEdit1->Height(), 575 - 34);
  EXPECT_EQ(f.Panel5->Left(), 1000 - 49);
  EXPECT_EQ(f.ComboBox1->Left(), 3);
  EXPECT_EQ(f.Edit4->Left(), 34);
}

// Counts the paints of the watched widgets.
class PaintCount : public QObject {
 public:
  explicit PaintCount(std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) w->installEventFilter(this);
  }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The window is first drawn as activation leaves it: the result list and the search carriers,
// which it hides, are never painted, and the outline and the text pane are painted once. It
// matters on X, where the window is exposed before the focus arrives (xdisplay.first_paint runs
// this test on Xvfb).
TEST(StartupPaintTest, TheBuiltWindowIsNeverDrawn) {
  TForm1 f;
  Form1 = &f;
  f.Load(TForm1::Layout());
  PaintCount built{f.ListView1->List()->viewport(), f.Edit1->Widget(), f.Edit2->Widget(),
                   f.Edit3->Widget()};
  PaintCount shown{f.TreeView1->Tree()->viewport(), f.RichEdit1->Edit()->viewport()};
  f.Show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.Widget()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.paints >= 2; }));
  QTest::qWait(100);
  EXPECT_EQ(built.paints, 0);
  EXPECT_EQ(shown.paints, 2);
  Form1 = nullptr;
}

TEST_F(StartupTest, ActivationRunsOnce) {
  TForm1& f = Form();
  f.RichEdit1->SetText("x");
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  f.Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.Widget()));
  EXPECT_EQ(f.RichEdit1->Text(), "x");
  EXPECT_EQ(Focused(), f.Edit4);
}

// The window's methods as the layout reaches them, by name.
class PublishedForm : public TForm1 {
 public:
  using TForm1::MethodAddress;
};

// All 15 methods are reachable by name, the marking too, which no event runs: called by its name
// it marks the word in the text pane. A name the window does not publish finds nothing.
TEST_F(StartupTest, EveryMethodIsReachableByName) {
  PublishedForm f;
  f.Load(TForm1::Layout());
  for (const char* name : {"TreeView1Change", "Edit1Change", "ListView1SelectItem", "Edit2Change",
                           "Button1Click", "ComboBox1Change", "Find_clRed", "RichEdit1MouseUp",
                           "FormActivate", "Edit3Change", "SpeedButton1Click", "SpeedButton2Click",
                           "SpeedButton3Click", "Edit4Change", "ListView2SelectItem"}) {
    EXPECT_FALSE(std::holds_alternative<std::monostate>(f.MethodAddress(name))) << name;
  }
  EXPECT_TRUE(std::holds_alternative<std::monostate>(f.MethodAddress("FormCreate")));

  const vcl::TMethod marking = f.MethodAddress("Find_clRed");
  ASSERT_TRUE(std::holds_alternative<vcl::TStringMethod>(marking));
  f.RichEdit1->SetText("abcab");
  std::get<vcl::TStringMethod>(marking)("ab");
  QString red;
  const QTextBlock block = f.RichEdit1->Edit()->document()->firstBlock();
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const bool isRed = it.fragment().charFormat().foreground().color() == Qt::red;
    red += isRed ? it.fragment().text() : QString(it.fragment().length(), '_');
  }
  EXPECT_EQ(red, "ab_ab");
}

}  // namespace
