#include "Vcl/Application.h"

#include <QFont>
#include <QPixmapCache>
#include <QProxyStyle>
#include <cstdio>

#include "System/Cp932.h"
#include "Vcl/Dispatch.h"
#include "Vcl/ErrorBox.h"
#include "Vcl/Graphics.h"
#include "Vcl/LastResort.h"
#include "Vcl/SteadyCaret.h"

namespace vcl {

TApplication* Application = nullptr;

namespace {

// Tooltips wake after half a second, as on the platform the layout was made for.
class HintStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 500;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

TApplication::TApplication(int& argc, char** argv)
    : qt_(std::make_unique<QApplication>(argc, argv)) {
  InstallLastResortHandler();
  Application = this;
}

TApplication::~TApplication() {
  mainForm_.reset();
  Application = nullptr;
}

void TApplication::Initialize() {
  // The layout's Japanese faces, mapped to their metric twins on this system.
  QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
  // The user interface font of a Japanese system: hints and message boxes in the proportional
  // gothic at 9 points (12 pixels). Qt lays out a new edit box's empty text in it before the
  // box is given its own font, so with Qt's default face here the window loaded a face that it
  // never draws with.
  QFont interfaceFont(QtFamily("ＭＳ Ｐゴシック"));
  interfaceFont.setPixelSize(12);
  QApplication::setFont(interfaceFont);
  QApplication::setStyle(new HintStyle);
  new SteadyCaret(qt_.get());
  // The style keeps the pixmaps it draws buttons, frames and scroll bars from, keyed by the
  // widget's palette; every colour change gives a widget a new palette, so the cache fills with
  // pixmaps that are never drawn again, up to its limit (10 MB by default, counted in whole
  // kilobytes, so small pixmaps take up to twice that). The window's live pixmaps need far less.
  // (The mode buttons, recoloured at every mode click, draw with the palettes they kept, see
  // InternedPaletteButton: the cache keeps the names of the pixmaps it evicts.)
  QPixmapCache::setCacheLimit(1024);
}

void TApplication::SetTitle(sys::AnsiString title) {
  title_ = std::move(title);
  QApplication::setApplicationName(sys::ToUnicode(title_));
}

int TApplication::Run() {
  if (!mainForm_) return 0;
  mainForm_->Show();
  return qt_->exec();
}

void TApplication::ShowException(const sys::AnsiString& message) {
  ErrorBox box(sys::ToUnicode(title_), sys::ToUnicode(ErrorBoxText(message)),
               mainForm_ ? mainForm_->Widget() : nullptr);
  box.exec();
}

sys::AnsiString ErrorBoxText(const sys::AnsiString& message) {
  // The full stop follows when the last character sorts after "." by its first byte.
  std::size_t last = 0;
  for (std::size_t i = 0; i < message.size();
       i += sys::IsLeadByte(static_cast<unsigned char>(message[i])) ? 2 : 1) {
    last = i;
  }
  if (!message.empty() && static_cast<unsigned char>(message[last]) > '.') return message + ".";
  return message;
}

void HandleException(const sys::AnsiString& message) {
  if (Application) {
    Application->ShowException(message);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}

}  // namespace vcl
