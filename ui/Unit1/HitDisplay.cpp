// Choosing a row of the heading or explanation search shows the row's entry with the search word
// marked red, then gives the focus back to the list.
#include "Unit1.h"

void TForm1::ListView1SelectItem(TObject*, TListItem*, bool) {
  if (!(ListView1->SelCount() > 0)) return;
  const int r = ListView1->Selected()->Index();
  const EntryNumber e = HitEntries[r + 1];

  // Out of the layout with no height, so no intermediate state is painted.
  RichEdit1->SetAlign(vcl::alNone);
  RichEdit1->SetHeight(0);
  RichEdit1->DefAttributes()->SetColor(vcl::clBlack);
  RichEdit1->SetText("");
  RichEdit1->SetText(EntryTexts[e]);
  Panel3->SetCaption(MajorGroupLabels[e]);
  Panel4->SetCaption(MediumGroupLabels[e]);
  Find_clRed(Edit4->Text());
  RichEdit1->SetAlign(vcl::alClient);

  SetActiveControl(ListView1);
}
