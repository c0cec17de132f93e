// Words from which occupation names and explanation sentences are put together.
#pragma once

#include <string_view>

// What an occupation works on or with, placed before the group's own word.
inline constexpr std::u16string_view Materials[] = {
    u"金属",   u"木製",     u"電線",         u"部品",   u"ガラス",   u"合成樹脂",     u"紙器",
    u"食品",   u"自動車",   u"船舶",         u"鉄骨",   u"プレス",   u"ボイラー",     u"化学",
    u"精密",   u"計器",     u"電子",         u"光学",   u"家具",     u"建具",         u"陶磁器",
    u"ゴム",   u"皮革",     u"繊維",         u"印刷",   u"塗料",     u"肥料",         u"医薬品",
    u"石油",   u"セメント", u"コンクリート", u"鋳物",   u"機関",     u"配管",         u"貴金属",
    u"楽器",   u"玩具",     u"製版",         u"製本",   u"染色",     u"縫製",         u"製菓",
    u"醸造",   u"冷凍",     u"缶詰",         u"乳製品", u"鋼板",     u"電池",         u"時計",
    u"レンズ", u"ばね",     u"くぎ",         u"ねじ",   u"タイル",   u"ブロック",     u"クレーン",
    u"ポンプ", u"モーター", u"ベルト",       u"タイヤ", u"フィルム", u"プラスチック", u"ビニール",
    u"パルプ", u"せっけん", u"たばこ",       u"菓子",   u"パン",     u"めん類",       u"みそ",
    u"漁網",   u"畳",       u"表具",         u"看板",   u"標識",     u"工具",
};

// What is done, placed after the group's own word.
inline constexpr std::u16string_view Operations[] = {
    u"加工", u"組立", u"修理", u"検査", u"仕上", u"選別", u"包装", u"運転", u"操作",
    u"整備", u"研磨", u"塗装", u"溶接", u"切断", u"成形", u"調整", u"取付", u"梱包",
    u"設計", u"監督", u"管理", u"保守", u"点検", u"試験", u"分析", u"製造", u"製作",
};

// The person, closing a name, and how often each closes one.
struct Ending {
  std::u16string_view text;
  double weight;
};
inline constexpr Ending Endings[] = {
    {u"工", 60},    {u"員", 12},  {u"作業員", 6}, {u"作業者", 6}, {u"技術者", 5}, {u"係", 4},
    {u"工見習", 3}, {u"見習", 2}, {u"士", 3},     {u"師", 3},     {u"職長", 2},   {u"班長", 2},
    {u"主任", 2},   {u"手", 2},   {u"人", 1},     {u"工長", 2},   {u"技能工", 2}, {u"", 3},
};

// Places and kinds of work that qualify a name in parentheses.
inline constexpr std::u16string_view Qualifiers[] = {
    u"自動車", u"船舶",   u"製材所",   u"衛生試験場", u"鉄道", u"官公庁", u"病院",   u"百貨店",
    u"工場",   u"研究所", u"建設現場", u"倉庫",       u"港湾", u"発電所", u"ホテル", u"放送局",
    u"養殖場", u"採石場", u"手作業",   u"機械作業",   u"小型", u"大型",   u"屋外",   u"特殊",
};

// Latin abbreviations standing before a name's own words, kept as they are in the reading.
inline constexpr std::u16string_view LatinPrefixes[] = {
    u"NC", u"OA", u"IC", u"LSI", u"FRP", u"X線", u"CAD", u"DTP", u"HACCP",
};

// Names that are Latin abbreviations; their reading is the abbreviation itself.
inline constexpr std::u16string_view Abbreviations[] = {
    u"PT", u"OT", u"ST", u"BMET", u"MSW", u"PSW", u"AD", u"FD", u"PD", u"FA", u"PBX",
};

// Words of the explanation sentences.
inline constexpr std::u16string_view Tasks[] = {
    u"作業", u"仕事", u"業務", u"製造", u"加工", u"検査", u"運転",
    u"整備", u"修理", u"管理", u"指導", u"監督", u"販売", u"調整",
    u"組立", u"保守", u"点検", u"操作", u"仕上", u"包装", u"取扱い",
};
