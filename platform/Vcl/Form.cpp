#include "Vcl/Form.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <map>
#include <stdexcept>

#include "Vcl/Button.h"
#include "Vcl/ComboBox.h"
#include "Vcl/Dispatch.h"
#include "Vcl/Edit.h"
#include "Vcl/FormLayout.h"
#include "Vcl/ListView.h"
#include "Vcl/Panel.h"
#include "Vcl/RichEdit.h"
#include "Vcl/SpeedButton.h"
#include "Vcl/Splitter.h"
#include "Vcl/TreeView.h"

namespace vcl {

namespace {

// How long a shown window waits for the focus before it draws itself unactivated.
constexpr std::chrono::milliseconds FocusWait{250};

using ControlFactory = std::unique_ptr<TControl> (*)(QWidget* parent);

template <class Control>
std::unique_ptr<TControl> Make(QWidget* parent) {
  return std::make_unique<Control>(parent);
}

// The classes a layout may name.
ControlFactory FindClass(std::string_view name) {
  static const std::map<std::string_view, ControlFactory> classes = {
      {"TButton", &Make<TButton>},
      {"TComboBox", &Make<TComboBox>},
      {"TEdit", &Make<TEdit>},
      {"TListView", &Make<TListView>},
      {"TPanel", &Make<TPanel>},
      {"TRichEdit", &Make<TRichEdit>},
      {"TSpeedButton", &Make<TSpeedButton>},
      {"TSplitter", &Make<TSplitter>},
      {"TTreeView", &Make<TTreeView>},
  };
  const auto it = classes.find(name);
  if (it == classes.end())
    throw std::logic_error("layout names an unknown class: " + std::string(name));
  return it->second;
}

[[noreturn]] void LayoutFault(const std::string& what) {
  throw std::logic_error("layout: " + what);
}

// The tab stops of each parent in ascending order, depth first.
void SetTabOrder(const TWinControl& form, const FormLayout& layout) {
  std::map<std::string_view, const ControlLayout*> byName;
  for (const ControlLayout& c : layout.Controls) byName[c.Name] = &c;
  std::vector<QWidget*> chain;
  auto collect = [&](auto&& self, const TWinControl* parent) -> void {
    std::vector<TControl*> stops;
    for (TControl* c : parent->Controls()) {
      if (byName[c->Name()]->TabOrder >= 0) stops.push_back(c);
    }
    std::stable_sort(stops.begin(), stops.end(), [&](TControl* a, TControl* b) {
      return byName[a->Name()]->TabOrder < byName[b->Name()]->TabOrder;
    });
    for (TControl* c : stops) {
      if (c->Widget()->focusPolicy() != Qt::NoFocus) chain.push_back(c->Widget());
      if (auto* w = dynamic_cast<TWinControl*>(c)) self(self, w);
    }
  };
  collect(collect, &form);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace

TForm::TForm() : TWinControl(new QWidget(nullptr)) {}

TForm::~TForm() {
  // The wrappers go first, so that no signal of a dying widget reaches a handler.
  QWidget* window = Widget();
  components_.clear();
  delete window;
}

TControl* TForm::FindComponent(std::string_view name) const {
  for (const auto& c : components_) {
    if (c->Name() == name) return c.get();
  }
  return nullptr;
}

void TForm::Load(const FormLayout& layout) {
  ConfigureWindow(layout);
  CreateControls(layout);
  SetFields();
  SetTabOrder(*this, layout);
  AlignAll();
  BindHandlers(layout);
}

void TForm::ConfigureWindow(const FormLayout& layout) {
  QWidget* window = Widget();
  window->setWindowTitle(QString::fromUtf8(layout.Caption.data(), layout.Caption.size()));
  window->resize(layout.ClientWidth, layout.ClientHeight);
  ControlLayout self;
  self.Width = layout.ClientWidth;
  self.Height = layout.ClientHeight;
  self.Visible = false;  // shown by Show()
  TWinControl::Configure(self, layout.Color, layout.Font);
}

void TForm::CreateControls(const FormLayout& layout) {
  // In creation order; a parent is always listed before its children.
  for (const ControlLayout& c : layout.Controls) {
    auto* parent = c.Parent.empty() ? this : dynamic_cast<TWinControl*>(FindComponent(c.Parent));
    if (!parent) LayoutFault(std::string(c.Name) + ": no parent " + std::string(c.Parent));
    std::unique_ptr<TControl> control = FindClass(c.Class)(parent->Widget());
    control->SetName(std::string(c.Name));
    parent->InsertControl(control.get());
    TFont* parentFont = parent->Font();
    const FontLayout font =
        c.Font.value_or(FontLayout{parentFont->Name(), parentFont->Height(), parentFont->Color()});
    control->Configure(c, c.ParentColor ? parent->Color() : c.Color, font);
    components_.push_back(std::move(control));
  }
}

void TForm::SetFields() {
  for (const auto& c : components_) {
    if (!SetField(c->Name(), c.get())) LayoutFault("the form has no field " + c->Name());
  }
}

void TForm::AlignAll() {
  // From the window inwards.
  AlignControls();
  for (const auto& c : components_) {
    if (auto* w = dynamic_cast<TWinControl*>(c.get())) w->AlignControls();
  }
}

void TForm::BindHandlers(const FormLayout& layout) {
  for (const ControlLayout& c : layout.Controls) {
    for (const EventBinding& e : c.Events) {
      const TMethod method = MethodAddress(e.Handler);
      if (std::holds_alternative<std::monostate>(method) ||
          !FindComponent(c.Name)->BindEvent(e.Event, method)) {
        LayoutFault(std::string(c.Name) + "." + std::string(e.Event) + ": cannot bind " +
                    std::string(e.Handler));
      }
    }
  }
  for (const EventBinding& e : layout.Events) {
    if (e.Event != "OnActivate" || !BindMethod(OnActivate, MethodAddress(e.Handler))) {
      LayoutFault("form." + std::string(e.Event) + ": cannot bind " + std::string(e.Handler));
    }
  }
}

TControl* TForm::ActiveControl() const {
  // The innermost control around the focused widget (a combo box's edit field belongs to it).
  for (QWidget* w = Widget()->focusWidget(); w && w != Widget(); w = w->parentWidget()) {
    for (const auto& c : components_) {
      if (c->Widget() == w) return c.get();
    }
  }
  return nullptr;
}

void TForm::SetActiveControl(TControl* control) {
  control->SetFocus();
}

void TForm::Show() {
  QWidget* window = Widget();
  window->ensurePolished();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desktop = screen->virtualGeometry();
    const QSize outer = window->frameGeometry().size();
    window->move(std::max(desktop.left(), desktop.center().x() - outer.width() / 2),
                 std::max(desktop.top(), desktop.center().y() - outer.height() / 2));
  }
  // The window draws nothing until its first activation has run, so that the built window is
  // never on the screen: on X the window is exposed, and painted, before the focus arrives. If
  // the window system withholds the focus, the window draws itself in a moment all the same.
  if (!activated_) {
    window->setUpdatesEnabled(false);
    QTimer::singleShot(FocusWait, window, [window] { window->setUpdatesEnabled(true); });
  }
  window->show();
  window->activateWindow();
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  // The window becomes the application's active form once: it is the only form, and the error
  // box is not a form.
  if (watched == Widget() && event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    // Painted once the handler has run (an update waits for the event loop).
    Widget()->setUpdatesEnabled(true);
    if (!Widget()->focusWidget()) {
      for (QWidget* w = Widget()->nextInFocusChain(); w != Widget(); w = w->nextInFocusChain()) {
        if (w->isVisibleTo(Widget()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
          w->setFocus(Qt::ActiveWindowFocusReason);
          break;
        }
      }
    }
    if (OnActivate) Dispatch([this] { OnActivate(this); });
  }
  return TWinControl::eventFilter(watched, event);
}

}  // namespace vcl
