/*
 * Builds a fresh TForm1 for each test, points the global Form1 at it, loads the layout, shows it
 * and waits until it is active. TearDown clears the global before destroying the form. The input
 * helpers deliver key and mouse events directly to a given widget, through QApplication::sendEvent
 * or QTest.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>

#include "System/Cp932.h"

void WindowTest::SetUp() {
  form_ = std::make_unique<TForm1>();
  // The global is set before Load and Show, so code that reaches the form through it during
  // loading or activation finds this form.
  Form1 = form_.get();
  form_->Load(TForm1::Layout());
  form_->Show();
  // A fatal failure in SetUp keeps gtest from running the test body, so no test runs against a
  // window that never became active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Widget()));
}

void WindowTest::TearDown() {
  // Cleared before the reset, so the global never points at a destroyed form.
  Form1 = nullptr;
  form_.reset();
}

void WindowTest::Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Key code 0 with the character as text: the widget gets the character as typed text, not as a
    // named key, each as a press followed by a release.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

void WindowTest::Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(widget, static_cast<Qt::Key>(key), modifiers);
}

void WindowTest::Click(QWidget* widget, QPoint at, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers) {
  QTest::mouseClick(widget, button, modifiers, at);
}

void WindowTest::Click(QWidget* widget) {
  Click(widget, widget->rect().center());
}

void WindowTest::Search(const QString& word) {
  Type(form_->Edit4->Widget(), word);
}

void WindowTest::ClickRow(vcl::TListView* list, int row) {
  QTreeWidget* widget = list->List();
  // visualItemRect is in viewport coordinates, so the click goes to the viewport. `row` counts
  // top-level items.
  const QRect rect = widget->visualItemRect(widget->topLevelItem(row));
  Click(widget->viewport(), rect.center());
}

QLineEdit* WindowTest::ClickAgainToEdit(QTreeWidget* view, QTreeWidgetItem* item) {
  const QRect rect = view->visualItemRect(item);
  Click(view->viewport(), {rect.left() + 4, rect.center().y()});
  // Only a line edit inside this view counts, so a focused line edit elsewhere is not taken for
  // the in-place editor.
  auto editor = [view] {
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return focused && view->isAncestorOf(focused) ? focused : nullptr;
  };
  // The editor opens only after the double-click time, so the wait allows that plus 500 ms; with a
  // 400 ms interval it waits up to 900 ms.
  if (!QTest::qWaitFor([&] { return editor() != nullptr; },
                       QApplication::doubleClickInterval() + 500)) {
    return nullptr;
  }
  return editor();
}

std::string WindowTest::Utf8(std::string_view bytes) {
  return sys::ToUnicode(bytes).toStdString();
}
