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
  AnsiString Text() const;
};

// Settings: lines, buttons and root lines shown; labels editable in place; selection highlighted
// only while focused; labels cut off by the width shown in a tip. In AutoExpand mode a click that
// selects a node expands it, and the node that loses the selection collapses unless it is an
// ancestor of the new one or Ctrl is held. OnChange runs at once on every change of the selected
// node, whatever caused it.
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

 protected:
  void ApplyLook() override;

 private:
  void SelectionMoved(QTreeWidgetItem* current, QTreeWidgetItem* previous);

  TreeWidget* tree_;
  bool autoExpand_ = false;
  int count_ = 0;
};

}  // namespace vcl
