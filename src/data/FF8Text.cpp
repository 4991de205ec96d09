#include "FF8Text.h"

#include "HexText.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

constexpr int TableCount = FF8Text::EntryCount / FF8Text::TableStride;
constexpr int LatinTable = 0;
constexpr int JapaneseTable = 1;
// Japanese two-byte characters: prefix 0x19 + n reads table 2, 0x1A table 3, 0x1B table 4.
constexpr quint8 FirstPrefix = 0x19;
constexpr quint8 LastPrefix = 0x1B;
constexpr int FirstPrefixTable = 2;
constexpr quint8 FirstCharacter = 0x20;
// Bytes 0x01..0x1F are the game's control codes; each takes the next byte as argument.
constexpr quint8 FirstControlCode = 0x01;
constexpr quint8 PageBreak = 0x01;
constexpr quint8 LineBreak = 0x02;
// Entries 0xE8..0xFF of the Latin table are two-letter groups written "{xy}".
constexpr quint8 FirstGroup = 0xE8;
constexpr int GroupLength = 4;

// clang-format off
const char *const table[FF8Text::EntryCount] = {
    // 0: table 0, Latin
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    " ", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "%", "/", ":", "!", "?",
    "…", "+", "-", "=", "*", "&", "「", "」", "(", ")", "·", ".", ",", "~", "“", "”",
    "‘", "#", "$", "'", "_", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
    "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "a",
    "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
    "r", "s", "t", "u", "v", "w", "x", "y", "z", "À", "Á", "Â", "Ä", "Ç", "È", "É",
    "Ê", "Ë", "Ì", "Í", "Î", "Ï", "Ñ", "Ò", "Ó", "Ô", "Ö", "Ù", "Ú", "Û", "Ü", "Œ",
    "ß", "à", "á", "â", "ä", "ç", "è", "é", "ê", "ë", "ì", "í", "î", "ï", "ñ", "ò",
    "ó", "ô", "ö", "ù", "ú", "û", "ü", "œ", "", "[", "]", "■", "○", "♦", "【", "】",
    "□", "", "『", "』", "", ";", "", "¯", "×", "", "", "↓", "°", "¡", "¿", "─",
    "«", "»", "±", "♫", "", "↑", "", "", "", "™", "<", ">", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "®", "", "", "", "", "", "{in}", "{e }", "{ne}", "{to}", "{re}", "{HP}", "{l }", "{ll}",
    // 240: table 1, Japanese one byte (its first 16 entries are the last 16 of table 0)
    "{GF}", "{nt}", "{il}", "{o }", "{ef}", "{on}", "{ w}", "{ r}", "{wi}", "{fi}", "{EC}", "{s }", "{ar}", "{FE}", "{ S}", "{ag}",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "バ", "ば", "ビ", "び", "ブ", "ぶ", "ベ", "べ", "ボ", "ぼ", "ガ", "が", "ギ", "ぎ", "グ", "ぐ",
    "ゲ", "げ", "ゴ", "ご", "ザ", "ざ", "ジ", "じ", "ズ", "ず", "ゼ", "ぜ", "ゾ", "ぞ", "ダ", "だ",
    "ヂ", "ぢ", "ヅ", "づ", "デ", "で", "ド", "ど", "ヴ", "パ", "ぱ", "ピ", "ぴ", "プ", "ぷ", "ペ",
    "ぺ", "ポ", "ぽ", "０", "１", "２", "３", "４", "５", "６", "７", "８", "９", "、", "。", "\u3000",
    "ハ", "は", "ヒ", "ひ", "フ", "ふ", "ヘ", "へ", "ホ", "ほ", "カ", "か", "キ", "き", "ク", "く",
    "ケ", "け", "コ", "こ", "サ", "さ", "シ", "し", "ス", "す", "セ", "せ", "ソ", "そ", "タ", "た",
    "チ", "ち", "ツ", "つ", "テ", "て", "ト", "と", "ウ", "う", "ア", "あ", "イ", "い", "エ", "え",
    "オ", "お", "ナ", "な", "ニ", "に", "ヌ", "ぬ", "ネ", "ね", "ノ", "の", "マ", "ま", "ミ", "み",
    "ム", "む", "メ", "め", "モ", "も", "ラ", "ら", "リ", "り", "ル", "る", "レ", "れ", "ロ", "ろ",
    "ヤ", "や", "ユ", "ゆ", "ヨ", "よ", "ワ", "わ", "ン", "ん", "ヲ", "を", "ッ", "っ", "ャ", "ゃ",
    "ュ", "ゅ", "ョ", "ょ", "ァ", "ぁ", "ィ", "ぃ", "ゥ", "ぅ", "ェ", "ぇ", "ォ", "ぉ", "Ａ", "Ｂ",
    "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ",
    "Ｓ", "Ｔ", "Ｕ", "Ｖ", "Ｗ", "Ｘ", "Ｙ", "Ｚ", "！", "？", "…", "＋", "－", "＝", "＊", "／",
    // 480: table 2, after 0x19 (first 16 entries shared with table 1)
    "％", "＆", "「", "」", "（", "）", "収", "容", "所", "駅", "・", "．", "，", "：", "～", "ー",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "ｅ", "Ⅷ", "悪", "安", "暗", "闇", "以", "異", "違", "一", "員", "右", "運", "鋭", "液", "越",
    "園", "援", "炎", "煙", "押", "屋", "音", "下", "化", "何", "果", "火", "我", "会", "回", "快",
    "海", "格", "確", "覚", "学", "喚", "完", "間", "関", "岸", "顔", "器", "機", "気", "技", "吸",
    "急", "給", "居", "巨", "共", "強", "恐", "近", "金", "空", "軍", "形", "警", "撃", "激", "血",
    "月", "剣", "見", "験", "減", "言", "個", "呼", "己", "御", "光", "効", "口", "好", "攻", "校",
    "甲", "行", "降", "高", "合", "告", "黒", "獄", "今", "混", "佐", "左", "砂", "催", "殺", "三",
    "山", "散", "斬", "使", "士", "始", "止", "死", "試", "事", "持", "時", "次", "治", "自", "失",
    "実", "射", "捨", "弱", "取", "手", "殊", "受", "呪", "修", "終", "臭", "襲", "集", "出", "術",
    "女", "召", "将", "少", "消", "称", "笑", "上", "場", "常", "状", "食", "審", "心", "振", "新",
    "針", "震", "人", "刃", "水", "睡", "制", "性", "成", "整", "生", "精", "聖", "製", "青", "石",
    "切", "折", "説", "先", "千", "宣", "戦", "選", "全", "蘇", "早", "相", "装", "増", "即", "息",
    "速", "属", "続", "体", "対", "態", "袋", "隊", "代", "大", "択", "誰", "弾", "断", "男", "値",
    "地", "着", "中", "仲", "虫", "調", "超", "長", "沈", "追", "通", "低", "定", "敵", "的", "徹",
    // 720: table 3, after 0x1A (first 16 entries shared with table 2)
    "撤", "鉄", "店", "転", "点", "電", "吐", "怒", "倒", "刀", "塔", "盗", "当", "等", "統", "逃",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "頭", "闘", "動", "同", "特", "毒", "突", "内", "二", "入", "認", "能", "波", "敗", "倍", "買",
    "売", "爆", "発", "判", "半", "反", "班", "費", "避", "非", "飛", "備", "尾", "必", "不", "浮",
    "負", "武", "部", "風", "復", "物", "分", "兵", "平", "変", "返", "歩", "放", "方", "法", "砲",
    "防", "本", "魔", "味", "岬", "脈", "眠", "夢", "無", "名", "命", "明", "滅", "面", "黙", "目",
    "野", "薬", "与", "用", "要", "来", "雷", "落", "乱", "嵐", "理", "率", "流", "了", "料", "領",
    "力", "冷", "霊", "連", "狼", "嘯", "差", "込", "決", "×", "東", "前", "禁", "道", "具", "系",
    "設", "翼", "肩", "身", "知", "欠", "殴", "牙", "苦", "進", "魂", "作", "帰", "思", "兄", "弟",
    "仁", "義", "刊", "処", "助", "怪", "勝", "種", "程", "度", "際", "影", "界", "画", "表", "響",
    "項", "各", "得", "世", "獲", "基", "有", "割", "意", "情", "存", "加", "可", "他", "多", "示",
    "欲", "話", "経", "偽", "『", "』", "神", "暴", "支", "型", "遺", "医", "育", "宇", "塩", "応",
    "王", "家", "花", "階", "凱", "街", "官", "館", "記", "客", "教", "業", "局", "区", "掘", "窟",
    "渓", "計", "建", "研", "現", "庫", "湖", "工", "広", "構", "港", "荒", "講", "国", "査", "祭",
    "市", "室", "車", "住", "昇", "乗", "城", "森", "図", "正", "席", "跡", "接", "旋", "船", "層",
    // 960: table 4, after 0x1B (first 16 entries shared with table 3)
    "操", "造", "束", "族", "村", "谷", "探", "段", "宙", "柱", "駐", "庭", "艇", "邸", "島", "堂",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "洞", "念", "拝", "白", "漠", "畑", "編", "墓", "宝", "民", "務", "門", "洋", "裏", "陸", "立",
    "寮", "礼", "列", "路", "廊", "牢", "問", "績", "第", "退", "頼", "北", "砕", "究", "博", "書",
    "主", "々", "保", "健", "訓", "練", "施", "秘", "密", "向", "質", "配", "直", "利", "単", "数",
    "照", "指", "類", "注", "置", "最", "参", "交", "換", "号", "粉", "羽", "竜", "糸", "爪", "極",
    "南", "札", "英", "雄", "万", "彦", "骨", "筆", "習", "創", "雑", "誌", "題", "後", "改", "犯",
    "破", "壊", "導", "草", "菜", "球", "更", "偉", "未", "隠", "円", "輪", "触", "賢", "者", "皮",
    "溶", "解", "活", "角", "楽", "腕", "赤", "守", "鈴", "救", "師", "星", "忘", "信", "件", "結",
    "晶", "謎", "休", "燃", "古", "鳥", "銃", "原", "丘", "陵", "番", "諸", "雪", "天", "封", "鎖",
    "初", "記", "憶", "位", "期", "移", "足", "在", "報", "優", "写", "真", "順", "象", "帯", "議",
    "聞", "視", "走", "魚", "式", "俺", "騎", "鬼", "開", "外", "威", "君", "素", "比", "劣", "難",
    "遠", "愛", "皆", "紹", "介", "犬", "満", "枚", "字", "辺", "引", "小", "別", "除", "限", "両",
    "功", "良", "継", "伝", "過", "側", "重", "複", "係", "打", "語", "圏", "条", "互", "末", "倉",
    "敷", "私", "圧", "縮", "子", "供", "頃", "感", "葉", "残", "待", "離", "元", "否", "線", "約",
};
// clang-format on

const std::array<QString, FF8Text::EntryCount> &entries()
{
    static const std::array<QString, FF8Text::EntryCount> decoded = [] {
        std::array<QString, FF8Text::EntryCount> list;
        for (int i = 0; i < FF8Text::EntryCount; ++i)
            list[size_t(i)] = QString::fromUtf8(table[i]);
        return list;
    }();
    return decoded;
}

QString escape(quint8 byte)
{
    return QStringLiteral("{x%1}").arg(byte, 2, 16, QLatin1Char('0'));
}

QString escape(quint8 first, quint8 second)
{
    return QStringLiteral("{x%1%2}").arg(first, 2, 16, QLatin1Char('0')).arg(second, 2, 16, QLatin1Char('0'));
}

QChar charAt(const QString &text, qsizetype p)
{
    return p < text.size() ? text.at(p) : QChar();
}

// The byte written as two hexadecimal digits at p, or -1.
int hexByte(const QString &text, qsizetype p)
{
    const int high = HexText::digitValue(charAt(text, p));
    const int low = HexText::digitValue(charAt(text, p + 1));
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// What encoding looks up, built once from the tables: for each table, the first byte from
// 0x20 whose entry is a given single character, and the Latin letter groups in byte order.
struct EncodingLookup
{
    std::array<QHash<char16_t, quint8>, TableCount> firstByte;
    std::array<QString, 0x100 - FirstGroup> groups;
};

const EncodingLookup &encodingLookup()
{
    static const EncodingLookup lookup = [] {
        EncodingLookup built;
        for (int t = 0; t < TableCount; ++t) {
            QHash<char16_t, quint8> &table = built.firstByte[size_t(t)];
            for (int b = FirstCharacter; b <= 0xFF; ++b) {
                const QString entry = FF8Text::character(quint8(b), quint8(t));
                if (entry.size() == 1 && !table.contains(entry.at(0).unicode()))
                    table.insert(entry.at(0).unicode(), quint8(b));
            }
        }
        for (size_t g = 0; g < built.groups.size(); ++g)
            built.groups[g] = FF8Text::character(quint8(FirstGroup + g), LatinTable);
        return built;
    }();
    return lookup;
}

// The first byte from 0x20 whose entry in the table is the character, or -1.
int findInTable(QChar character, int tableNumber)
{
    const QHash<char16_t, quint8> &table = encodingLookup().firstByte[size_t(tableNumber)];
    const auto found = table.constFind(character.unicode());
    return found == table.constEnd() ? -1 : *found;
}

// The byte of the Latin letter group the text starts with, or -1.
int findGroup(QStringView text)
{
    const auto &groups = encodingLookup().groups;
    const auto found = std::find(groups.begin(), groups.end(), text);
    return found == groups.end() ? -1 : FirstGroup + int(found - groups.begin());
}

} // namespace

QString FF8Text::character(quint8 index, quint8 tableNumber)
{
    const int t = tableNumber >= 1 && tableNumber <= 4 ? tableNumber : LatinTable;
    const int position = TableStride * t + index;
    return position < EntryCount ? entries()[size_t(position)] : QString();
}

QString FF8Text::toString(const QByteArray &data, bool japanese)
{
    QString text;
    const qsizetype n = data.size();
    qsizetype i = 0;
    while (i < n && data.at(i) != 0) {
        const quint8 c = quint8(data.at(i));
        const bool hasNext = i + 1 < n;
        const quint8 d = hasNext ? quint8(data.at(i + 1)) : 0;
        if (japanese && c >= FirstPrefix && c <= LastPrefix) {
            const QString entry
                = d >= FirstCharacter ? character(d, quint8(FirstPrefixTable + c - FirstPrefix)) : QString();
            if (!hasNext)
                text += escape(c);
            else
                text += entry.isEmpty() ? escape(c, d) : entry;
            i += 2;
        } else if (c >= FirstControlCode && c < FirstCharacter) {
            text += hasNext ? escape(c, d) : escape(c);
            i += 2;
        } else {
            const QString entry = character(c, quint8(japanese ? JapaneseTable : LatinTable));
            text += entry.isEmpty() ? escape(c) : entry;
            i += 1;
        }
    }
    return text;
}

QByteArray FF8Text::toFF8(const QString &text, bool japanese)
{
    static const QString newPage = QStringLiteral("{NewPage}\n");
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype p = 0;
    while (p < text.size()) {
        const QChar ch = text.at(p);
        if (ch == u'\n') {
            if (QStringView(text).mid(p + 1, newPage.size()) == newPage) {
                bytes.append(char(PageBreak));
                p += 1 + newPage.size();
            } else {
                bytes.append(char(LineBreak));
                p += 1;
            }
            continue;
        }
        if (ch == u'{') {
            const QStringView four = QStringView(text).mid(p, GroupLength);
            const int group = findGroup(four);
            if (group >= 0) {
                bytes.append(char(group));
                p += GroupLength;
            } else if (charAt(text, p + 1) == u'x' && charAt(text, p + 6) == u'}') {
                const int first = hexByte(text, p + 2);
                const int second = hexByte(text, p + 4);
                if (first >= 0 && second >= 0) {
                    bytes.append(char(first));
                    bytes.append(char(second));
                    p += 7;
                } else {
                    p += 1;
                }
            } else if (charAt(text, p + 1) == u'x' && charAt(text, p + 4) == u'}') {
                const int byte = hexByte(text, p + 2);
                if (byte >= 0) {
                    bytes.append(char(byte));
                    p += 5;
                } else {
                    p += 1;
                }
            } else {
                p += 1;
            }
            continue;
        }
        const int b = findInTable(ch, japanese ? JapaneseTable : LatinTable);
        if (b >= 0) {
            bytes.append(char(b));
        } else if (japanese) {
            for (int t = FirstPrefixTable; t < FirstPrefixTable + 3; ++t) {
                const int second = findInTable(ch, t);
                if (second >= 0) {
                    bytes.append(char(FirstPrefix + t - FirstPrefixTable));
                    bytes.append(char(second));
                    break;
                }
            }
        }
        p += 1;
    }
    return bytes;
}

QByteArray FF8Text::fullWidthDigits(int value, quint8 width)
{
    // Full-width digit d is 0x82 0x4F + d in Shift-JIS.
    QByteArray digits(2 * width, '\0');
    quint64 rest = value < 0 ? quint64(-qint64(value)) : quint64(value);
    for (int k = width - 1; k >= 0; --k) {
        digits[2 * k] = char(0x82);
        digits[2 * k + 1] = char(0x4F + rest % 10);
        rest /= 10;
    }
    return digits;
}
