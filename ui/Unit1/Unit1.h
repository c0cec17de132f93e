// The main window: the outline, the three incremental searches with their result lists, the text
// pane with the group labels above it, and the font size.
#pragma once

#include "System/AnsiString.h"
#include "Unit2.h"
#include "Vcl/Button.h"
#include "Vcl/ComboBox.h"
#include "Vcl/Edit.h"
#include "Vcl/Form.h"
#include "Vcl/FormLayout.h"
#include "Vcl/ListView.h"
#include "Vcl/Panel.h"
#include "Vcl/RichEdit.h"
#include "Vcl/SpeedButton.h"
#include "Vcl/Splitter.h"
#include "Vcl/TreeView.h"

using sys::AnsiString;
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
  TPanel* Panel1;        // the left pane: the outline, covered by a result list while one shows
  TTreeView* TreeView1;  // the outline of the classification, one node per entry
  TListView* ListView1;  // the result list of the heading and explanation searches
  TPanel* Panel2;        // the right pane: the two group captions over the text pane
  TPanel* PanelUnder;    // the bar at the bottom: the search controls and the size box
  TListView* ListView2;  // the result list of the index search: name and reading
  TEdit* Edit4;          // the search box
  TButton* Button1;      // Clear: empties the search box and the carriers
  TSpeedButton* SpeedButton1;  // mode button of the heading search
  TSpeedButton* SpeedButton2;  // mode button of the explanation search
  TSpeedButton* SpeedButton3;  // mode button of the index search
  TEdit* Edit5;                // the hit-count display
  // The carriers of the search word, one per mode: the search box hands its word to the chosen
  // mode's carrier, whose change handler runs that search.
  TEdit* Edit1;          // carrier of the heading search
  TEdit* Edit2;          // carrier of the explanation search
  TEdit* Edit3;          // carrier of the index search
  TSplitter* Splitter1;  // between the left and the right pane
  TPanel* Panel3;        // the caption of the shown entry's major group
  TPanel* Panel4;        // the caption of the shown entry's medium group
  TRichEdit* RichEdit1;  // the text pane: the shown entry's text, a hit's search word in red
  TPanel* Panel5;        // holds the size box at the right end of the bottom bar
  TComboBox* ComboBox1;  // the size box: the text pane's font size in points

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
