// A window's layout as constant data: the window's settings and its controls with their nesting,
// places, looks, texts, hints, tab order, class settings and the handlers bound to their events.
// Texts are UTF-8, except tree node texts, which are code page 932 like the tables they come
// from.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Vcl/Controls.h"

namespace vcl {

struct FontLayout {
  std::string_view Name{};
  int Height = -12;
  TColor Color = clWindowText;
};

struct EventBinding {
  std::string_view Event{};    // "OnChange", "OnClick", ...
  std::string_view Handler{};  // a published method of the form
};

struct ColumnLayout {
  std::string_view Caption{};
  int Width = 0;          // pixels; ignored for an auto-sized column
  bool AutoSize = false;  // takes the width the other columns leave
};

// The nodes of a tree in pre-order, each with its number of children.
struct TreeNodesSource {
  int Count = 0;
  std::string_view (*Text)(int index) = nullptr;
  int (*ChildCount)(int index) = nullptr;
};

enum class TBevelCut { bvNone, bvRaised };
using enum TBevelCut;

enum class TAlignment { taLeftJustify, taCenter };
using enum TAlignment;

struct ControlLayout {
  std::string_view Class{};
  std::string_view Name{};
  std::string_view Parent{};  // empty: the form itself
  TAlign Align = alNone;
  TAnchors Anchors{};
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int TabOrder = -1;  // within the parent; -1: no tab stop
  bool Visible = true;
  TColor Color = clBtnFace;
  bool ParentColor = false;
  std::optional<FontLayout> Font{};  // empty: the parent's font
  std::string_view Text{};           // caption or text
  std::string_view Hint{};           // shown as a tooltip when not empty

  // Class settings; each class reads those it has.
  TBevelCut BevelOuter = bvRaised;  // panels
  TAlignment Alignment = taCenter;
  bool BorderNone = false;  // edit boxes without border
  int GroupIndex = 0;       // speed buttons
  bool Down = false;
  std::span<const std::string_view> Items{};  // combo box items, list rows
  int DropDownCount = 8;
  std::span<const ColumnLayout> Columns{};  // list views
  bool GridLines = false;
  bool RowSelect = false;
  bool AutoExpand = false;  // tree views
  int Indent = 19;
  const TreeNodesSource* Nodes = nullptr;
  int MinSize = 30;  // splitters
  std::span<const EventBinding> Events{};
};

struct FormLayout {
  std::string_view Caption{};
  int ClientWidth = 0, ClientHeight = 0;
  TColor Color = clBtnFace;
  FontLayout Font{};
  std::span<const EventBinding> Events{};
  std::span<const ControlLayout> Controls{};
};

}  // namespace vcl
