// Marks every occurrence of a word in the text pane red, from the text's start, left to right,
// without overlaps. Turning word wrap off and on again leaves nothing selected and the first line
// in view.
#include "Unit1.h"

void TForm1::Find_clRed(AnsiString Word) {
  RichEdit1->SetWordWrap(false);

  int p;
  do {
    const int s = RichEdit1->SelLength() != 0 ? RichEdit1->SelStart() + RichEdit1->SelLength() : 0;
    const int L = static_cast<int>(RichEdit1->Text().size());
    p = RichEdit1->FindText(Word, s, L - s);  // case matching
    if (p != -1) {
      RichEdit1->SetFocus();
      RichEdit1->SetSelStart(p);
      RichEdit1->SetSelLength(static_cast<int>(Word.size()));
    }
    RichEdit1->SelAttributes()->SetColor(vcl::clRed);
  } while (p != -1);

  RichEdit1->SetWordWrap(true);
}
