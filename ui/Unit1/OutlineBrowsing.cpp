// Selecting a node of the outline shows its entry: the node's pre-order position is the entry's
// number.
#include "Unit1.h"

void TForm1::TreeView1Change(TObject*, TTreeNode*) {
  TTreeNode* node = TreeView1->Selected();
  // A notice without a selected node (none is sent while the window lives) leaves the display.
  if (!node) return;
  const EntryNumber e = node->AbsoluteIndex();

  RichEdit1->SetText(EntryTexts[e]);
  Panel3->SetCaption(MajorGroupLabels[e]);
  Panel4->SetCaption(MediumGroupLabels[e]);
}
