// The window's fields and handlers by name, as the layout refers to them.
#include <functional>
#include <map>

#include "Unit1.h"

namespace {

// Stores the dynamic_cast result, so a component of another class leaves the field null and makes
// SetField report false.
template <class Control>
bool Assign(Control*& field, vcl::TComponent* component) {
  field = dynamic_cast<Control*>(component);
  return field != nullptr;
}

// Wraps the form and the handler in a std::function returned as a TMethod; Args is deduced from
// the handler, so one template serves every signature, and the form pointer is captured, so the
// form must outlive the returned value.
template <class... Args>
vcl::TMethod Bind(TForm1* form, void (TForm1::*method)(Args...)) {
  return std::function<void(Args...)>([form, method](Args... args) { (form->*method)(args...); });
}

}  // namespace

// Finds the field setter by the layout's control name; an unknown name gives false without
// touching any field.
bool TForm1::SetField(std::string_view name, vcl::TComponent* c) {
  using Setter = bool (*)(TForm1*, vcl::TComponent*);
  // Built once, on the first call; its keys view string literals, which live for the whole run, so
  // the string_view keys never dangle. One entry per control of the layout, 21 in all.
  static const std::map<std::string_view, Setter> fields = {
      {"Panel1", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Panel1, c); }},
      {"TreeView1", [](TForm1* f, vcl::TComponent* c) { return Assign(f->TreeView1, c); }},
      {"ListView1", [](TForm1* f, vcl::TComponent* c) { return Assign(f->ListView1, c); }},
      {"Panel2", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Panel2, c); }},
      {"PanelUnder", [](TForm1* f, vcl::TComponent* c) { return Assign(f->PanelUnder, c); }},
      {"ListView2", [](TForm1* f, vcl::TComponent* c) { return Assign(f->ListView2, c); }},
      {"Edit4", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Edit4, c); }},
      {"Button1", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Button1, c); }},
      {"SpeedButton1", [](TForm1* f, vcl::TComponent* c) { return Assign(f->SpeedButton1, c); }},
      {"SpeedButton2", [](TForm1* f, vcl::TComponent* c) { return Assign(f->SpeedButton2, c); }},
      {"SpeedButton3", [](TForm1* f, vcl::TComponent* c) { return Assign(f->SpeedButton3, c); }},
      {"Edit5", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Edit5, c); }},
      {"Edit1", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Edit1, c); }},
      {"Edit2", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Edit2, c); }},
      {"Edit3", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Edit3, c); }},
      {"Splitter1", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Splitter1, c); }},
      {"Panel3", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Panel3, c); }},
      {"Panel4", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Panel4, c); }},
      {"RichEdit1", [](TForm1* f, vcl::TComponent* c) { return Assign(f->RichEdit1, c); }},
      {"Panel5", [](TForm1* f, vcl::TComponent* c) { return Assign(f->Panel5, c); }},
      {"ComboBox1", [](TForm1* f, vcl::TComponent* c) { return Assign(f->ComboBox1, c); }},
  };
  // The setter runs only when the name was found; a failed cast also yields false.
  const auto it = fields.find(name);
  return it != fields.end() && it->second(this, c);
}

// Turns a handler name from the layout into a call on this form; an unknown name gives an empty
// TMethod.
vcl::TMethod TForm1::MethodAddress(std::string_view name) {
  using Getter = vcl::TMethod (*)(TForm1*);
  // Built once like the fields table; besides the fourteen handlers the layout binds, it also
  // offers Find_clRed, which no event of the layout names.
  static const std::map<std::string_view, Getter> methods = {
      {"TreeView1Change", [](TForm1* f) { return Bind(f, &TForm1::TreeView1Change); }},
      {"Edit1Change", [](TForm1* f) { return Bind(f, &TForm1::Edit1Change); }},
      {"ListView1SelectItem", [](TForm1* f) { return Bind(f, &TForm1::ListView1SelectItem); }},
      {"Edit2Change", [](TForm1* f) { return Bind(f, &TForm1::Edit2Change); }},
      {"Button1Click", [](TForm1* f) { return Bind(f, &TForm1::Button1Click); }},
      {"ComboBox1Change", [](TForm1* f) { return Bind(f, &TForm1::ComboBox1Change); }},
      {"Find_clRed", [](TForm1* f) { return Bind(f, &TForm1::Find_clRed); }},
      {"RichEdit1MouseUp", [](TForm1* f) { return Bind(f, &TForm1::RichEdit1MouseUp); }},
      {"FormActivate", [](TForm1* f) { return Bind(f, &TForm1::FormActivate); }},
      {"Edit3Change", [](TForm1* f) { return Bind(f, &TForm1::Edit3Change); }},
      {"SpeedButton1Click", [](TForm1* f) { return Bind(f, &TForm1::SpeedButton1Click); }},
      {"SpeedButton2Click", [](TForm1* f) { return Bind(f, &TForm1::SpeedButton2Click); }},
      {"SpeedButton3Click", [](TForm1* f) { return Bind(f, &TForm1::SpeedButton3Click); }},
      {"Edit4Change", [](TForm1* f) { return Bind(f, &TForm1::Edit4Change); }},
      {"ListView2SelectItem", [](TForm1* f) { return Bind(f, &TForm1::ListView2SelectItem); }},
  };
  const auto it = methods.find(name);
  // Each lookup makes a new std::function bound to this form.
  return it == methods.end() ? vcl::TMethod{} : it->second(this);
}
