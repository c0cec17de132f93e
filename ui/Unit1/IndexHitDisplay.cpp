// Choosing a row of the index search shows the minor group whose heading holds the row's first
// three bytes, with the search word and then the row's occupation code marked red.
#include "Unit1.h"

void TForm1::ListView2SelectItem(TObject*, TListItem*, bool) {
  if (ListView2->SelCount() == 0) return;
  const AnsiString c3 = ListView2->Selected()->Caption().substr(0, 3);

  EntryNumber e = 0;
  for (EntryNumber i = 1; i < EntryCount; ++i) {
    if (sys::AnsiPos(c3, EntryHeadings[i]) > 0) {
      e = i;
      break;
    }
  }
  // Only a caption edited in place can name no minor group; the display then stays as it was.
  if (e == 0) return;

  RichEdit1->SetAlign(vcl::alNone);
  RichEdit1->SetHeight(0);
  RichEdit1->DefAttributes()->SetColor(vcl::clBlack);
  RichEdit1->SetText("");
  RichEdit1->SetText(EntryTexts[e]);
  Panel3->SetCaption(MajorGroupLabels[e]);
  Panel4->SetCaption(MediumGroupLabels[e]);

  Find_clRed(Edit4->Text());
  const AnsiString c6 = ListView2->Selected()->Caption().substr(0, 6);
  Find_clRed(c6);

  RichEdit1->SetAlign(vcl::alClient);
  SetActiveControl(ListView2);
}
