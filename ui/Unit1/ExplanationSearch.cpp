// The explanation search: the entries from 1 to 471 whose text holds the word, listed by their
// headings; only the first 199 hits get a row, all are counted.
#include "System/SysUtils.h"
#include "Texts.h"
#include "Unit1.h"

void TForm1::Edit2Change(TObject*) {
  ListView1->SetVisible(false);
  Edit5->SetText("");
  if (Edit2->Text().empty()) return;

  int n = 0;
  ListView1->Items()->Clear();
  // Emptying a carrier that holds a word runs its change handler at once, by re-entry: it hides
  // its result list and empties the hit count. So the list is shown only after both.
  Edit1->SetText("");
  Edit3->SetText("");
  ListView1->SetVisible(true);

  for (EntryNumber e = 1; e < EntryCount; ++e) {
    const AnsiString& word = Edit2->Text();
    if (sys::AnsiPos(word, EntryTexts[e]) > 0) {
      ++n;
      if (n < ListedHitLimit) {
        HitEntries[n] = e;
        ListView1->Items()->Add()->SetCaption(EntryHeadings[e]);
      }
    }
  }

  if (n >= ListedHitLimit) {
    Edit5->SetText(AnsiString(HitCountText) + sys::IntToStr(n) + AnsiString(CountNote));
  } else {
    Edit5->SetText(AnsiString(HitCountText) + sys::IntToStr(n));
  }
}
