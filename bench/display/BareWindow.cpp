// The yardstick of the program's start-up on a real display: a bare Qt window of the program's
// size that shows Japanese text in the program's two faces, the proportional and the fixed
// gothic at 12 pixels, and nothing else. It is shown and activated as the program's window is.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QLabel* Label(const QString& text, const QString& family, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont font(family);
  font.setPixelSize(12);
  label->setFont(font);
  return label;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(772, 441);
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(
      Label(QStringLiteral("職業名を検索します。"), QStringLiteral("IPAPGothic"), &window));
  layout->addWidget(
      Label(QStringLiteral("    011 自然科学系研究者"), QStringLiteral("IPAGothic"), &window));
  window.show();
  // Without a window manager nothing activates a window; the program's form asks, so this does.
  window.activateWindow();
  return application.exec();
}
