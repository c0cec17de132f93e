/*
 * Builds the program's main form, shows it and runs the event loop until it is activated, so each
 * benchmark starts from a window ready for the user. The global Form1 points at the form only
 * while a BenchWindow lives. The static helpers send input with sendEvent, so each event is
 * handled before the call returns; CatchUp then runs the queued work, such as layouts and paints.
 */
#include "BenchWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <stdexcept>

namespace {

// Zero means no window has been timed yet; only the process's first window sets it.
double firstWindowMilliseconds = 0;

}  // namespace

double BenchWindow::FirstWindowMilliseconds() {
  return firstWindowMilliseconds;
}

BenchWindow::BenchWindow() {
  QElapsedTimer built;
  built.start();
  form_ = std::make_unique<TForm1>();
  // The form's own code can reach it through the global, so the global is set before Load and Show
  // run, and cleared before the form is destroyed.
  Form1 = form_.get();
  form_->Load(TForm1::Layout());
  form_->Show();
  // FormActivate hides the carriers; until then the window is not ready for the user.
  QElapsedTimer waited;
  waited.start();
  while (form_->Edit1->Visible()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Throws after 10 seconds so that an activation that never comes cannot hang the run.
    if (waited.elapsed() > 10000) throw std::runtime_error("the window was never activated");
  }
  // Nanoseconds to milliseconds: 250,000,000 ns gives 250 ms.
  if (firstWindowMilliseconds == 0) firstWindowMilliseconds = built.nsecsElapsed() * 1e-6;
}

BenchWindow::~BenchWindow() {
  Form1 = nullptr;
  form_.reset();
  CatchUp();
}

void BenchWindow::Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Key code 0: the character is carried only as the event's text.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

void BenchWindow::Key(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

void BenchWindow::Click(QWidget* widget, QPoint at) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  // No button is held after the release, so the buttons state is NoButton.
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

void BenchWindow::Click(QWidget* widget) {
  Click(widget, widget->rect().center());
}

void BenchWindow::ClickRow(vcl::TListView* list, int row) {
  QTreeWidget* widget = list->List();
  // visualItemRect is in the viewport's coordinates, so the click goes to the viewport.
  Click(widget->viewport(), widget->visualItemRect(widget->topLevelItem(row)).center());
}

void BenchWindow::CatchUp() {
  // A pass can post more (a layout request posts a paint), so a few passes.
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents(QEventLoop::AllEvents);
}
