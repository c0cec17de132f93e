// The main window's layout: 21 controls at 96 dots per inch, with their looks, texts, hints, tab
// order and the handlers bound to their events.
#include "ReleaseDate.h"
#include "Unit1.h"

namespace {

using namespace vcl;

// The proportional face serves the window, the bottom bar and the two group captions; the
// fixed-pitch face below serves the outline, both result lists and the text pane, as the Font
// entries of Controls show.
constexpr std::string_view ProportionalGothic = "ＭＳ Ｐゴシック";
constexpr std::string_view FixedGothic = "ＭＳ ゴシック";

// Each binding pairs an event with a handler name; that name must be a key of the table in
// TForm1::MethodAddress, which answers an unknown name with an empty TMethod. All fourteen handler
// names bound here are keys there.
constexpr EventBinding FormEvents[] = {{"OnActivate", "FormActivate"}};
constexpr EventBinding SpeedButton1Events[] = {{"OnClick", "SpeedButton1Click"}};
constexpr EventBinding SpeedButton2Events[] = {{"OnClick", "SpeedButton2Click"}};
constexpr EventBinding SpeedButton3Events[] = {{"OnClick", "SpeedButton3Click"}};
constexpr EventBinding Edit4Events[] = {{"OnChange", "Edit4Change"}};
constexpr EventBinding Button1Events[] = {{"OnClick", "Button1Click"}};
constexpr EventBinding Edit1Events[] = {{"OnChange", "Edit1Change"}};
constexpr EventBinding Edit2Events[] = {{"OnChange", "Edit2Change"}};
constexpr EventBinding Edit3Events[] = {{"OnChange", "Edit3Change"}};
constexpr EventBinding ComboBox1Events[] = {{"OnChange", "ComboBox1Change"}};
constexpr EventBinding TreeView1Events[] = {{"OnChange", "TreeView1Change"}};
constexpr EventBinding ListView1Events[] = {{"OnSelectItem", "ListView1SelectItem"}};
constexpr EventBinding ListView2Events[] = {{"OnSelectItem", "ListView2SelectItem"}};
constexpr EventBinding RichEdit1Events[] = {{"OnMouseUp", "RichEdit1MouseUp"}};

// ComboBox1Change passes the box's text to StrToInt, so each choice here is a whole number of
// points; the box starts at "10".
constexpr std::string_view SizeItems[] = {"9", "10", "12", "14", "16", "20", "24"};
// One row shown in both lists until a search runs; Edit1Change and Edit2Change clear ListView1,
// and Edit3Change clears ListView2, before adding hits.
constexpr std::string_view PlaceholderRow[] = {"検索結果"};
// One auto-sized column, which Edit1Change and Edit2Change fill with entry headings.
constexpr ColumnLayout ListView1Columns[] = {{.Caption = "該当する職業分類", .AutoSize = true}};
// Edit3Change sets an index line's part before "/" as a row's caption and the rest as its one
// sub-item, so these two columns must stay in this order.
constexpr ColumnLayout ListView2Columns[] = {{.Caption = "該当する職業名", .Width = 220},
                                             {.Caption = "よみ", .AutoSize = true}};

// TreeView1Change takes a node's AbsoluteIndex as the entry number, so node i of this source must
// be entry i of EntryTexts, MajorGroupLabels and MediumGroupLabels; the count is EntryCount, entry
// 0 included.
const TreeNodesSource Outline = {
    .Count = EntryCount,
    .Text = [](int i) { return OutlineNodes[i].Text; },
    .ChildCount = [](int i) { return OutlineNodes[i].ChildCount; },
};

// Each Name must be a key of TForm1::SetField, whose Assign leaves the field null if Class is not
// the field's type. Widths add up: Panel1 220 + Splitter1 3 + Panel2 549 = 772, and heights 416 +
// the bar's 25 = 441. TreeView1 and both lists fill Panel1 on top of each other, so a shown list
// covers the outline. SpeedButton1 to 3 share GroupIndex 1, so pressing one releases the others;
// SpeedButton1 starts down, so typing first runs the heading search. Panel3 and Panel4 are 17 high
// each, which puts RichEdit1 at top 34.
const ControlLayout Controls[] = {
    {.Class = "TSplitter", .Name = "Splitter1", .Align = alLeft,
     .Left = 220, .Top = 0, .Width = 3, .Height = 416, .MinSize = 30},
    {.Class = "TPanel", .Name = "PanelUnder", .Align = alBottom,
     .Left = 0, .Top = 416, .Width = 772, .Height = 25, .TabOrder = 0,
     .Color = clGrayText, .Font = FontLayout{ProportionalGothic, -12, clNavy}, .BevelOuter = bvNone},
    {.Class = "TSpeedButton", .Name = "SpeedButton1", .Parent = "PanelUnder",
     .Left = 139, .Top = 2, .Width = 44, .Height = 20,
     .Font = FontLayout{ProportionalGothic, -12, clMaroon}, .Text = "職業名",
     .Hint = "大分類～小分類の標準職業名を検索します。", .GroupIndex = 1, .Down = true,
     .Events = SpeedButton1Events},
    {.Class = "TSpeedButton", .Name = "SpeedButton2", .Parent = "PanelUnder",
     .Left = 184, .Top = 3, .Width = 55, .Height = 20,
     .Font = FontLayout{ProportionalGothic, -12, clMaroon}, .Text = "職業解説",
     .Hint = "職業分類の内容を検索します。", .GroupIndex = 1, .Events = SpeedButton2Events},
    {.Class = "TSpeedButton", .Name = "SpeedButton3", .Parent = "PanelUnder",
     .Left = 237, .Top = 3, .Width = 58, .Height = 20,
     .Font = FontLayout{ProportionalGothic, -12, clMaroon}, .Text = "索引",
     .Hint = "使われている（いた）職業名を検索します。", .GroupIndex = 1,
     .Events = SpeedButton3Events},
    {.Class = "TEdit", .Name = "Edit4", .Parent = "PanelUnder",
     .Left = 34, .Top = 2, .Width = 103, .Height = 20, .TabOrder = 0, .Color = clWindow,
     .Font = FontLayout{ProportionalGothic, -12, clNavy},
     .Hint = "検索したい語を入力します。", .Events = Edit4Events},
    {.Class = "TButton", .Name = "Button1", .Parent = "PanelUnder",
     .Left = 0, .Top = 0, .Width = 33, .Height = 25, .TabOrder = 1,
     .Font = FontLayout{ProportionalGothic, -12, clNavy}, .Text = "Clear",
     .Hint = "検索語の入力欄をクリアします。", .Events = Button1Events},
    {.Class = "TEdit", .Name = "Edit5", .Parent = "PanelUnder",
     .Left = 301, .Top = 7, .Width = 253, .Height = 21, .TabOrder = 2, .ParentColor = true,
     .Font = FontLayout{ProportionalGothic, -12, clWhite}, .Text = "ヒット件数 =",
     .BorderNone = true},
    {.Class = "TEdit", .Name = "Edit1", .Parent = "PanelUnder",
     .Left = 363, .Top = 3, .Width = 23, .Height = 20, .TabOrder = 3, .Color = clWhite,
     .Text = "職業名検索", .Events = Edit1Events},
    {.Class = "TEdit", .Name = "Edit2", .Parent = "PanelUnder",
     .Left = 387, .Top = 3, .Width = 24, .Height = 20, .TabOrder = 4, .Color = clWhite,
     .Text = "解説検索", .Events = Edit2Events},
    {.Class = "TEdit", .Name = "Edit3", .Parent = "PanelUnder",
     .Left = 412, .Top = 3, .Width = 23, .Height = 20, .TabOrder = 5, .Color = clWindow,
     .Text = "索引検索", .Events = Edit3Events},
    {.Class = "TPanel", .Name = "Panel5", .Parent = "PanelUnder", .Align = alRight,
     .Left = 723, .Top = 0, .Width = 49, .Height = 25, .TabOrder = 6, .Text = "Panel5"},
    {.Class = "TComboBox", .Name = "ComboBox1", .Parent = "Panel5",
     .Anchors = {.Left = false, .Top = true, .Right = true, .Bottom = false},
     .Left = 3, .Top = 3, .Width = 46, .Height = 20, .TabOrder = 0, .Color = clWindow,
     .Font = FontLayout{ProportionalGothic, -12, clNavy}, .Text = "10",
     .Hint = "文字の大きさを変えます。", .Items = SizeItems, .DropDownCount = 8,
     .Events = ComboBox1Events},
    {.Class = "TPanel", .Name = "Panel1", .Align = alLeft,
     .Left = 0, .Top = 0, .Width = 220, .Height = 416, .TabOrder = 1, .Text = "Panel1",
     .BevelOuter = bvNone},
    {.Class = "TTreeView", .Name = "TreeView1", .Parent = "Panel1", .Align = alClient,
     .Left = 0, .Top = 0, .Width = 220, .Height = 416, .TabOrder = 0,
     .Font = FontLayout{FixedGothic, -12, clBlack}, .AutoExpand = true, .Indent = 19,
     .Nodes = &Outline, .Events = TreeView1Events},
    {.Class = "TListView", .Name = "ListView1", .Parent = "Panel1", .Align = alClient,
     .Left = 0, .Top = 0, .Width = 220, .Height = 416, .TabOrder = 2, .Color = clInfoBk,
     .Font = FontLayout{FixedGothic, -12, clMaroon}, .Items = PlaceholderRow,
     .Columns = ListView1Columns, .GridLines = true, .Events = ListView1Events},
    {.Class = "TListView", .Name = "ListView2", .Parent = "Panel1", .Align = alClient,
     .Left = 0, .Top = 0, .Width = 220, .Height = 416, .TabOrder = 1, .Visible = false,
     .Color = clInfoBk, .Font = FontLayout{FixedGothic, -12, clMaroon}, .Items = PlaceholderRow,
     .Columns = ListView2Columns, .GridLines = true, .RowSelect = true,
     .Events = ListView2Events},
    {.Class = "TPanel", .Name = "Panel2", .Align = alClient,
     .Left = 223, .Top = 0, .Width = 549, .Height = 416, .TabOrder = 2, .Text = "Panel2",
     .BevelOuter = bvNone},
    {.Class = "TPanel", .Name = "Panel3", .Parent = "Panel2", .Align = alTop,
     .Left = 0, .Top = 0, .Width = 549, .Height = 17, .TabOrder = 0,
     .Font = FontLayout{ProportionalGothic, -12, clBlack}, .Text = "　大分類",
     .Alignment = taLeftJustify},
    {.Class = "TPanel", .Name = "Panel4", .Parent = "Panel2", .Align = alTop,
     .Left = 0, .Top = 17, .Width = 549, .Height = 17, .TabOrder = 1,
     .Font = FontLayout{ProportionalGothic, -12, clBlack}, .Text = "　中分類",
     .Alignment = taLeftJustify},
    {.Class = "TRichEdit", .Name = "RichEdit1", .Parent = "Panel2", .Align = alClient,
     .Left = 0, .Top = 34, .Width = 549, .Height = 382, .TabOrder = 2, .Color = clInfoBk,
     .Font = FontLayout{FixedGothic, -12, clWindowText}, .Text = "RichEdit1",
     .Events = RichEdit1Events},
};

// The caption joins its literals with the SHOKUGYO_RELEASE_DATE macro at compile time; the client
// area of 772 by 441 matches the sums of the control sizes above.
const FormLayout Form1Layout = {
    .Caption = "ソラベルク(" SHOKUGYO_RELEASE_DATE " Q.Vendrak)",
    .ClientWidth = 772,
    .ClientHeight = 441,
    .Color = clBtnFace,
    .Font = {ProportionalGothic, -12, clWindowText},
    .Events = FormEvents,
    .Controls = Controls,
};

}  // namespace

// Form1Layout has static storage, so the returned reference stays valid for the program's whole
// run.
const FormLayout& TForm1::Layout() { return Form1Layout; }
