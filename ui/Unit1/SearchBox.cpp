// The search box, the three mode buttons, the clear button and the right-button search. They only
// hand the search word to the carrier of the chosen mode (Edit1, Edit2 or Edit3), and the
// carrier's change handler searches: typing, a right-button search and a mode click all come
// down to one assignment of a carrier. A mode click first empties the other modes' carriers,
// which ends their searches; and since assigning a carrier the word it already holds raises no
// change event, a click on the mode already chosen does not search again.
#include "Unit1.h"

using vcl::clGrayText;
using vcl::clNavy;

void TForm1::Edit4Change(TObject*) {
  if (SpeedButton1->Down()) Edit1->SetText(Edit4->Text());
  if (SpeedButton2->Down()) Edit2->SetText(Edit4->Text());
  if (SpeedButton3->Down()) Edit3->SetText(Edit4->Text());
}

void TForm1::SpeedButton1Click(TObject*) {
  SpeedButton1->Font()->SetColor(clNavy);
  SpeedButton2->Font()->SetColor(clGrayText);
  SpeedButton3->Font()->SetColor(clGrayText);

  Edit2->SetText("");
  Edit3->SetText("");

  Edit1->SetText(Edit4->Text());
}

void TForm1::SpeedButton2Click(TObject*) {
  SpeedButton2->Font()->SetColor(clNavy);
  SpeedButton1->Font()->SetColor(clGrayText);
  SpeedButton3->Font()->SetColor(clGrayText);

  Edit1->SetText("");
  Edit3->SetText("");

  Edit2->SetText(Edit4->Text());
}

void TForm1::SpeedButton3Click(TObject*) {
  SpeedButton3->Font()->SetColor(clNavy);
  SpeedButton1->Font()->SetColor(clGrayText);
  SpeedButton2->Font()->SetColor(clGrayText);

  Edit1->SetText("");
  Edit2->SetText("");

  Edit3->SetText(Edit4->Text());
}

void TForm1::Button1Click(TObject*) {
  Edit1->SetText("");
  Edit2->SetText("");
  Edit3->SetText("");

  Edit4->SetText("");

  Edit4->SetFocus();
}

// The pane's selected text, exactly as selected (a line end included), becomes the search word.
void TForm1::RichEdit1MouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
  if (Button == vcl::mbRight) Edit4->SetText(RichEdit1->SelText());
}
