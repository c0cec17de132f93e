// The tree view: nodes with labels, expanded or collapsed, at most one selected.
#pragma once

#include <QTreeWidget>

#include "System/AnsiString.h"
#include "Vcl/Controls.h"

namespace vcl {

class TreeWidget;

class TTreeNode : public QTreeWidgetItem {
 public:
  TTreeNode() = default;

  // Position in pre-order over all nodes of the tree, collapsed branches counted.
  int AbsoluteIndex() const;
  sys::AnsiString Text() const;
};

// Lines, buttons and root lines shown; the selection highlights the label only, and only while
// the tree has the focus; a label that the width cuts off is shown whole in a tip.
//
// Mouse: a left click on a label selects its node, a click on a plus or minus button expands or
// collapses without selecting, a double click on a label expands or collapses; the right and
// middle buttons select nothing, and dragging moves nothing. A click on the label of the node
// already selected, while the tree has the focus, opens an edit of the label after the
// double-click time; no key opens one. The edited label stays in the tree only. In AutoExpand
// mode a click that selects a node expands it, and the node that loses the selection collapses
// together with its ancestors up to the nearest ancestor of the new one, unless Ctrl is held.
//
// Keys: up, down, Home, End, Page Up and Page Down move over the visible nodes; right expands a
// collapsed node or else moves to its first child; left collapses an expanded node or else moves
// to its parent; typed characters select the next visible node whose label begins with them.
//
// Collapsing a branch that holds the selected node selects the collapsed node. Taking the focus
// other than by a click while no node is selected selects the first node. OnChange runs at once on
// every change of the selected node, whatever caused it, and never otherwise.
class TTreeView : public TWinControl {
 public:
  explicit TTreeView(QWidget* parent);

  // The selected node, or null before the first selection.
  TTreeNode* Selected() const;
  // Node at pre-order position `index`.
  TTreeNode* Item(int index) const;
  int Count() const { return count_; }

  TTVChangedEvent OnChange;

  void Configure(const ControlLayout& layout, TColor color, const FontLayout& font) override;
  bool BindEvent(std::string_view event, const TMethod& method) override;

  QTreeWidget* Tree() const;

 private:
  void SelectionMoved(QTreeWidgetItem* current);
  void Collapsed(QTreeWidgetItem* node);

  TreeWidget* tree_;
  int count_ = 0;
};

}  // namespace vcl
