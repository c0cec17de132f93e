// The heading search: every entry from 1 to 471 whose heading holds the word gets a row.
#include "System/SysUtils.h"
#include "Texts.h"
#include "Unit1.h"

void TForm1::Edit1Change(TObject*) {
  ListView1->SetVisible(false);
  Edit5->SetText("");
  if (Edit1->Text().empty()) return;

  int n = 0;
  ListView1->Items()->Clear();
  // Emptying a carrier that holds a word runs its change handler at once, by re-entry: it hides
  // its result list and empties the hit count. So the list is shown only after both.
  Edit2->SetText("");
  Edit3->SetText("");
  ListView1->SetVisible(true);

  for (EntryNumber e = 1; e < EntryCount; ++e) {
    const AnsiString& word = Edit1->Text();
    if (sys::AnsiPos(word, EntryHeadings[e]) > 0) {
      ++n;
      HitEntries[n] = e;
      ListView1->Items()->Add()->SetCaption(EntryHeadings[e]);
    }
  }

  Edit5->SetText(AnsiString(HitCountText) + sys::IntToStr(n));
}
