// The program's own texts, in code page 932.
#pragma once

#include <string_view>

// "職業分類"
inline constexpr std::string_view ApplicationTitle = "\220E\213\306\225\252\227\336";

// "ヒット件数 ＝ ": the hit count's digits follow directly.
inline constexpr std::string_view HitCountText = "\203q\203b\203g\214\217\220\224 \201\201 ";

// "  ***   200件以上は表示されません。　***": follows the digits from 200 hits on.
inline constexpr std::string_view CountNote =
    "  ***   200\214\217\210\310\217\343\202\315\225\134\216\246\202\263\202\352\202\334\202\271"
    "\202\361\201B\201@***";

// Only the first ListedHitLimit - 1 hits of the explanation and index searches get a row.
inline constexpr int ListedHitLimit = 200;
