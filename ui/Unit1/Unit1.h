// The main window: the outline, the three incremental searches with their result lists, the text
// pane with the group labels above it, and the font size.
#pragma once

#include "System/AnsiString.h"
#include "Unit2.h"
#include "Vcl/Button.h"
#include "Vcl/ComboBox.h"
#include "Vcl/Edit.h"
#include "Vcl/FormLayout.h"
#include "Vcl/Forms.h"
#include "Vcl/ListView.h"
#include "Vcl/Panel.h"
#include "Vcl/RichEdit.h"
#include "Vcl/SpeedButton.h"
#include "Vcl/Splitter.h"
#include "Vcl/TreeView.h"

using vcl::AnsiString;
using vcl::TButton;
using vcl::TComboBox;
using vcl::TEdit;
using vcl::TListItem;
using vcl::TListView;
using vcl::TMouseButton;
using vcl::TObject;
using vcl::TPanel;
using vcl::TRichEdit;
using vcl::TShiftState;
using vcl::TSpeedButton;
using vcl::TSplitter;
using vcl::TTreeNode;
using vcl::TTreeView;

class TForm1 : public vcl::TForm {
 public:
  TPanel* Panel1;
  TTreeView* TreeView1;
  TListView* ListView1;
  TPanel* Panel2;
  TPanel* PanelUnder;
  TListView* ListView2;
  TEdit* Edit4;
  TButton* Button1;
  TSpeedButton* SpeedButton1;
  TSpeedButton* SpeedButton2;
  TSpeedButton* SpeedButton3;
  TEdit* Edit5;
  TEdit* Edit1;
  TEdit* Edit2;
  TEdit* Edit3;
  TSplitter* Splitter1;
  TPanel* Panel3;
  TPanel* Panel4;
  TRichEdit* RichEdit1;
  TPanel* Panel5;
  TComboBox* ComboBox1;

  void TreeView1Change(TObject* Sender, TTreeNode* Node);
  void Edit1Change(TObject* Sender);
  void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
  void Edit2Change(TObject* Sender);
  void Button1Click(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void Find_clRed(AnsiString Word);
  void RichEdit1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormActivate(TObject* Sender);
  void Edit3Change(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void Edit4Change(TObject* Sender);
  void ListView2SelectItem(TObject* Sender, TListItem* Item, bool Selected);

  // The window's layout, from which the application builds it.
  static const vcl::FormLayout& Layout();

 protected:
  bool SetField(std::string_view name, vcl::TComponent* component) override;
  vcl::TMethod MethodAddress(std::string_view name) override;
};

extern TForm1* Form1;

// Cell r + 1 holds the entry that row r of ListView1 stands for; cell 0 is never used.
extern int HitEntries[EntryCount];
