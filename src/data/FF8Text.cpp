/*
 * Converts text between the game's byte encoding and Unicode, in a Latin and a Japanese mode,
 * through one static table of entries. character() maps a table number and a byte to an entry;
 * toString() walks the bytes with it and writes what has no character as a {x..} escape that
 * toFF8() reads back. toFF8() goes the other way through an EncodingLookup, built from the same
 * table on first use, so a change to the table reaches both directions. Characters that no table
 * in use holds are dropped. fullWidthDigits() stands apart: it writes numbers in Shift-JIS and
 * uses none of the tables.
 */
#include "FF8Text.h"

#include "HexText.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <string>

namespace {

// Neighbouring tables start 240 entries apart while a byte counts to 256, so bytes 0xF0 to 0xFF of
// one table land on entries 0 to 15 of the next.
constexpr int TableCount = FF8Text::EntryCount / FF8Text::TableStride;
constexpr int LatinTable = 0;
constexpr int JapaneseTable = 1;
// Japanese two-byte characters: prefix 0x19 + n reads table 2, 0x1A table 3, 0x1B table 4.
constexpr quint8 FirstPrefix = 0x19;
constexpr quint8 LastPrefix = 0x1B;
constexpr int FirstPrefixTable = 2;
// Encoding never picks a byte below this from a table, because toString() would read it as a
// control code or as the end.
constexpr quint8 FirstCharacter = 0x20;
// Bytes 0x01..0x1F are the game's control codes; each takes the next byte as argument.
constexpr quint8 FirstControlCode = 0x01;
constexpr quint8 PageBreak = 0x01;
constexpr quint8 LineBreak = 0x02;
// Entries 0xE8..0xFF of the Latin table are two-letter groups written "{xy}".
constexpr quint8 FirstGroup = 0xE8;
constexpr int GroupLength = 4;

// clang-format off
const char16_t *const table[FF8Text::EntryCount] = {
    // 0: table 0, Latin
    u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
    u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
    u" ", u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"%", u"/", u":", u"!", u"?",
    u"…", u"+", u"-", u"=", u"*", u"&", u"「", u"」", u"(", u")", u"·", u".", u",", u"~", u"“", u"”",
    u"‘", u"#", u"$", u"'", u"_", u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K",
    u"L", u"M", u"N", u"O", u"P", u"Q", u"R", u"S", u"T", u"U", u"V", u"W", u"X", u"Y", u"Z", u"a",
    u"b", u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k", u"l", u"m", u"n", u"o", u"p", u"q",
    u"r", u"s", u"t", u"u", u"v", u"w", u"x", u"y", u"z", u"À", u"Á", u"Â", u"Ä", u"Ç", u"È", u"É",
    u"Ê", u"Ë", u"Ì", u"Í", u"Î", u"Ï", u"Ñ", u"Ò", u"Ó", u"Ô", u"Ö", u"Ù", u"Ú", u"Û", u"Ü", u"Œ",
    u"ß", u"à", u"á", u"â", u"ä", u"ç", u"è", u"é", u"ê", u"ë", u"ì", u"í", u"î", u"ï", u"ñ", u"ò",
    u"ó", u"ô", u"ö", u"ù", u"ú", u"û", u"ü", u"œ", u"", u"[", u"]", u"■", u"○", u"♦", u"【", u"】",
    u"□", u"", u"『", u"』", u"", u";", u"", u"¯", u"×", u"", u"", u"↓", u"°", u"¡", u"¿", u"─",
    u"«", u"»", u"±", u"♫", u"", u"↑", u"", u"", u"", u"™", u"<", u">", u"", u"", u"", u"",
    u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
    u"", u"", u"®", u"", u"", u"", u"", u"", u"{in}", u"{e }", u"{ne}", u"{to}", u"{re}", u"{HP}", u"{l }", u"{ll}",
    // 240: table 1, Japanese one byte (its first 16 entries are the last 16 of table 0)
    u"{GF}", u"{nt}", u"{il}", u"{o }", u"{ef}", u"{on}", u"{ w}", u"{ r}", u"{wi}", u"{fi}", u"{EC}", u"{s }", u"{ar}", u"{FE}", u"{ S}", u"{ag}",
    u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
    u"バ", u"ば", u"ビ", u"び", u"ブ", u"ぶ", u"ベ", u"べ", u"ボ", u"ぼ", u"ガ", u"が", u"ギ", u"ぎ", u"グ", u"ぐ",
    u"ゲ", u"げ", u"ゴ", u"ご", u"ザ", u"ざ", u"ジ", u"じ", u"ズ", u"ず", u"ゼ", u"ぜ", u"ゾ", u"ぞ", u"ダ", u"だ",
    u"ヂ", u"ぢ", u"ヅ", u"づ", u"デ", u"で", u"ド", u"ど", u"ヴ", u"パ", u"ぱ", u"ピ", u"ぴ", u"プ", u"ぷ", u"ペ",
    u"ぺ", u"ポ", u"ぽ", u"０", u"１", u"２", u"３", u"４", u"５", u"６", u"７", u"８", u"９", u"、", u"。", u"\u3000",
    u"ハ", u"は", u"ヒ", u"ひ", u"フ", u"ふ", u"ヘ", u"へ", u"ホ", u"ほ", u"カ", u"か", u"キ", u"き", u"ク", u"く",
    u"ケ", u"け", u"コ", u"こ", u"サ", u"さ", u"シ", u"し", u"ス", u"す", u"セ", u"せ", u"ソ", u"そ", u"タ", u"た",
    u"チ", u"ち", u"ツ", u"つ", u"テ", u"て", u"ト", u"と", u"ウ", u"う", u"ア", u"あ", u"イ", u"い", u"エ", u"え",
    u"オ", u"お", u"ナ", u"な", u"ニ", u"に", u"ヌ", u"ぬ", u"ネ", u"ね", u"ノ", u"の", u"マ", u"ま", u"ミ", u"み",
    u"ム", u"む", u"メ", u"め", u"モ", u"も", u"ラ", u"ら", u"リ", u"り", u"ル", u"る", u"レ", u"れ", u"ロ", u"ろ",
    u"ヤ", u"や", u"ユ", u"ゆ", u"ヨ", u"よ", u"ワ", u"わ", u"ン", u"ん", u"ヲ", u"を", u"ッ", u"っ", u"ャ", u"ゃ",
    u"ュ", u"ゅ", u"ョ", u"ょ", u"ァ", u"ぁ", u"ィ", u"ぃ", u"ゥ", u"ぅ", u"ェ", u"ぇ", u"ォ", u"ぉ", u"Ａ", u"Ｂ",
    u"Ｃ", u"Ｄ", u"Ｅ", u"Ｆ", u"Ｇ", u"Ｈ", u"Ｉ", u"Ｊ", u"Ｋ", u"Ｌ", u"Ｍ", u"Ｎ", u"Ｏ", u"Ｐ", u"Ｑ", u"Ｒ",
    u"Ｓ", u"Ｔ", u"Ｕ", u"Ｖ", u"Ｗ", u"Ｘ", u"Ｙ", u"Ｚ", u"！", u"？", u"…", u"＋", u"－", u"＝", u"＊", u"／",
    // 480: table 2, after 0x19 (first 16 entries shared with table 1)
    u"％", u"＆", u"「", u"」", u"（", u"）", u"収", u"容", u"所", u"駅", u"・", u"．", u"，", u"：", u"～", u"ー",
    u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
    u"ｅ", u"Ⅷ", u"悪", u"安", u"暗", u"闇", u"以", u"異", u"違", u"一", u"員", u"右", u"運", u"鋭", u"液", u"越",
    u"園", u"援", u"炎", u"煙", u"押", u"屋", u"音", u"下", u"化", u"何", u"果", u"火", u"我", u"会", u"回", u"快",
    u"海", u"格", u"確", u"覚", u"学", u"喚", u"完", u"間", u"関", u"岸", u"顔", u"器", u"機", u"気", u"技", u"吸",
    u"急", u"給", u"居", u"巨", u"共", u"強", u"恐", u"近", u"金", u"空", u"軍", u"形", u"警", u"撃", u"激", u"血",
    u"月", u"剣", u"見", u"験", u"減", u"言", u"個", u"呼", u"己", u"御", u"光", u"効", u"口", u"好", u"攻", u"校",
    u"甲", u"行", u"降", u"高", u"合", u"告", u"黒", u"獄", u"今", u"混", u"佐", u"左", u"砂", u"催", u"殺", u"三",
    u"山", u"散", u"斬", u"使", u"士", u"始", u"止", u"死", u"試", u"事", u"持", u"時", u"次", u"治", u"自", u"失",
    u"実", u"射", u"捨", u"弱", u"取", u"手", u"殊", u"受", u"呪", u"修", u"終", u"臭", u"襲", u"集", u"出", u"術",
    u"女", u"召", u"将", u"少", u"消", u"称", u"笑", u"上", u"場", u"常", u"状", u"食", u"審", u"心", u"振", u"新",
    u"針", u"震", u"人", u"刃", u"水", u"睡", u"制", u"性", u"成", u"整", u"生", u"精", u"聖", u"製", u"青", u"石",
    u"切", u"折", u"説", u"先", u"千", u"宣", u"戦", u"選", u"全", u"蘇", u"早", u"相", u"装", u"増", u"即", u"息",
    u"速", u"属", u"続", u"体", u"対", u"態", u"袋", u"隊", u"代", u"大", u"択", u"誰", u"弾", u"断", u"男", u"値",
    u"地", u"着", u"中", u"仲", u"虫", u"調", u"超", u"長", u"沈", u"追", u"通", u"低", u"定", u"敵", u"的", u"徹",
    // 720: table 3, after 0x1A (first 16 entries shared with table 2)
    u"撤", u"鉄", u"店", u"転", u"点", u"電", u"吐", u"怒", u"倒", u"刀", u"塔", u"盗", u"当", u"等", u"統", u"逃",
    u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
    u"頭", u"闘", u"動", u"同", u"特", u"毒", u"突", u"内", u"二", u"入", u"認", u"能", u"波", u"敗", u"倍", u"買",
    u"売", u"爆", u"発", u"判", u"半", u"反", u"班", u"費", u"避", u"非", u"飛", u"備", u"尾", u"必", u"不", u"浮",
    u"負", u"武", u"部", u"風", u"復", u"物", u"分", u"兵", u"平", u"変", u"返", u"歩", u"放", u"方", u"法", u"砲",
    u"防", u"本", u"魔", u"味", u"岬", u"脈", u"眠", u"夢", u"無", u"名", u"命", u"明", u"滅", u"面", u"黙", u"目",
    u"野", u"薬", u"与", u"用", u"要", u"来", u"雷", u"落", u"乱", u"嵐", u"理", u"率", u"流", u"了", u"料", u"領",
    u"力", u"冷", u"霊", u"連", u"狼", u"嘯", u"差", u"込", u"決", u"×", u"東", u"前", u"禁", u"道", u"具", u"系",
    u"設", u"翼", u"肩", u"身", u"知", u"欠", u"殴", u"牙", u"苦", u"進", u"魂", u"作", u"帰", u"思", u"兄", u"弟",
    u"仁", u"義", u"刊", u"処", u"助", u"怪", u"勝", u"種", u"程", u"度", u"際", u"影", u"界", u"画", u"表", u"響",
    u"項", u"各", u"得", u"世", u"獲", u"基", u"有", u"割", u"意", u"情", u"存", u"加", u"可", u"他", u"多", u"示",
    u"欲", u"話", u"経", u"偽", u"『", u"』", u"神", u"暴", u"支", u"型", u"遺", u"医", u"育", u"宇", u"塩", u"応",
    u"王", u"家", u"花", u"階", u"凱", u"街", u"官", u"館", u"記", u"客", u"教", u"業", u"局", u"区", u"掘", u"窟",
    u"渓", u"計", u"建", u"研", u"現", u"庫", u"湖", u"工", u"広", u"構", u"港", u"荒", u"講", u"国", u"査", u"祭",
    u"市", u"室", u"車", u"住", u"昇", u"乗", u"城", u"森", u"図", u"正", u"席", u"跡", u"接", u"旋", u"船", u"層",
    // 960: table 4, after 0x1B (first 16 entries shared with table 3)
    u"操", u"造", u"束", u"族", u"村", u"谷", u"探", u"段", u"宙", u"柱", u"駐", u"庭", u"艇", u"邸", u"島", u"堂",
    u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"", u"",
    u"洞", u"念", u"拝", u"白", u"漠", u"畑", u"編", u"墓", u"宝", u"民", u"務", u"門", u"洋", u"裏", u"陸", u"立",
    u"寮", u"礼", u"列", u"路", u"廊", u"牢", u"問", u"績", u"第", u"退", u"頼", u"北", u"砕", u"究", u"博", u"書",
    u"主", u"々", u"保", u"健", u"訓", u"練", u"施", u"秘", u"密", u"向", u"質", u"配", u"直", u"利", u"単", u"数",
    u"照", u"指", u"類", u"注", u"置", u"最", u"参", u"交", u"換", u"号", u"粉", u"羽", u"竜", u"糸", u"爪", u"極",
    u"南", u"札", u"英", u"雄", u"万", u"彦", u"骨", u"筆", u"習", u"創", u"雑", u"誌", u"題", u"後", u"改", u"犯",
    u"破", u"壊", u"導", u"草", u"菜", u"球", u"更", u"偉", u"未", u"隠", u"円", u"輪", u"触", u"賢", u"者", u"皮",
    u"溶", u"解", u"活", u"角", u"楽", u"腕", u"赤", u"守", u"鈴", u"救", u"師", u"星", u"忘", u"信", u"件", u"結",
    u"晶", u"謎", u"休", u"燃", u"古", u"鳥", u"銃", u"原", u"丘", u"陵", u"番", u"諸", u"雪", u"天", u"封", u"鎖",
    u"初", u"記", u"憶", u"位", u"期", u"移", u"足", u"在", u"報", u"優", u"写", u"真", u"順", u"象", u"帯", u"議",
    u"聞", u"視", u"走", u"魚", u"式", u"俺", u"騎", u"鬼", u"開", u"外", u"威", u"君", u"素", u"比", u"劣", u"難",
    u"遠", u"愛", u"皆", u"紹", u"介", u"犬", u"満", u"枚", u"字", u"辺", u"引", u"小", u"別", u"除", u"限", u"両",
    u"功", u"良", u"継", u"伝", u"過", u"側", u"重", u"複", u"係", u"打", u"語", u"圏", u"条", u"互", u"末", u"倉",
    u"敷", u"私", u"圧", u"縮", u"子", u"供", u"頃", u"感", u"葉", u"残", u"待", u"離", u"元", u"否", u"線", u"約",
};
// clang-format on

QString escape(quint8 byte)
{
    // Two digits with a leading zero, since toFF8() finds the closing brace by its position: byte
    // 7 is {x07}, with the brace at 4.
    return QStringLiteral("{x%1}").arg(byte, 2, 16, QLatin1Char('0'));
}

QString escape(quint8 first, quint8 second)
{
    return QStringLiteral("{x%1%2}").arg(first, 2, 16, QLatin1Char('0')).arg(second, 2, 16, QLatin1Char('0'));
}

QChar charAt(const QString &text, qsizetype p)
{
    // Past the end this gives the null character, so the parser can look ahead without checking
    // the length; it equals none of the characters looked for.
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
    // Kept apart by table, because the table a character is found in decides the prefix byte.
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
                // Empty entries and the four-character groups are left out. The first byte wins,
                // so a character repeated in a table always encodes the same way.
                if (entry.size() == 1 && !table.contains(entry.at(0).unicode()))
                    table.insert(entry.at(0).unicode(), quint8(b));
            }
        }
        // From 0xF0 on the groups come from the first row of table 1, since 0xF0 is position 240.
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
    // A text shorter than four characters, as near the end, equals no group.
    const auto found = std::find(groups.begin(), groups.end(), text);
    return found == groups.end() ? -1 : FirstGroup + int(found - groups.begin());
}

} // namespace

// Any table number other than 1 to 4 means the Latin table. The result is empty where the table
// has no character.
QString FF8Text::character(quint8 index, quint8 tableNumber)
{
    const int t = tableNumber >= 1 && tableNumber <= 4 ? tableNumber : LatinTable;
    const int position = TableStride * t + index;
    // No table follows table 4: its index 0xF0 gives 960 + 240 = 1200, just past the last entry
    // listed.
    if (position >= EntryCount)
        return QString();
    // The table is static: the text is read where it stands, never copied.
    const char16_t *entry = table[position];
    // The string points into the table, which lives as long as the program, so it may be kept.
    // Finding the length relies on the zero that ends each literal.
    return QString::fromRawData(
        reinterpret_cast<const QChar *>(entry), qsizetype(std::char_traits<char16_t>::length(entry)));
}

// Decodes up to the first zero byte that is not an argument, or to the end of data. Each round
// takes one character, one escape or one pair of bytes, and what has no character is kept as an
// escape so that its bytes are not lost.
QString FF8Text::toString(const QByteArray &data, bool japanese)
{
    QString text;
    const qsizetype n = data.size();
    qsizetype i = 0;
    while (i < n && data.at(i) != 0) {
        const quint8 c = quint8(data.at(i));
        const bool hasNext = i + 1 < n;
        const quint8 d = hasNext ? quint8(data.at(i + 1)) : 0;
        // Tested before the control codes, whose range holds 0x19 to 0x1B too. In Latin text these
        // three bytes stay control codes.
        if (japanese && c >= FirstPrefix && c <= LastPrefix) {
            // 0x1A gives table 2 + 0x1A - 0x19 = 3. A second byte below 0x20 is not looked up and
            // becomes an escape: the first 16 entries are shared with the table before, and the
            // next 16 are empty.
            const QString entry
                = d >= FirstCharacter ? character(d, quint8(FirstPrefixTable + c - FirstPrefix)) : QString();
            if (!hasNext)
                text += escape(c);
            else
                text += entry.isEmpty() ? escape(c, d) : entry;
            // Both bytes are spent, so a zero as the second does not end the text: 0x19 0x00
            // becomes {x1900}. After a lone last byte i passes n, which also ends the loop.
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

// Encodes by looking at the text from p on, with the special forms tested before single
// characters. No terminating zero is added and nothing limits the length, so a caller with a field
// of fixed size has to see to both.
QByteArray FF8Text::toFF8(const QString &text, bool japanese)
{
    static const QString newPage = QStringLiteral("{NewPage}\n");
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype p = 0;
    while (p < text.size()) {
        const QChar ch = text.at(p);
        if (ch == u'\n') {
            // The page form has to be tried first, or its newline would be taken for a line break
            // and the letters of NewPage encoded as text. It spans 11 characters: the newline
            // before, the nine of the marker and the newline after.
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
                // The closing brace at 6 marks the two-byte form: {x0320} gives 0x03 and 0x20 and
                // spans 7 characters.
                const int first = hexByte(text, p + 2);
                const int second = hexByte(text, p + 4);
                if (first >= 0 && second >= 0) {
                    bytes.append(char(first));
                    bytes.append(char(second));
                    p += 7;
                } else {
                    // Not an escape after all: only the brace is dropped, and the next round reads
                    // the x and the rest as plain text.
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
                // A brace that starts no known form is dropped alone. In Latin text {Hi} encodes
                // as Hi, as the closing brace is in no table either.
                p += 1;
            }
            continue;
        }
        // One byte is tried first: 収 is 0xF6 in the one-byte Japanese table and needs no prefix.
        const int b = findInTable(ch, japanese ? JapaneseTable : LatinTable);
        if (b >= 0) {
            bytes.append(char(b));
        } else if (japanese) {
            // The tables are asked in order and the first match ends the search: 記 is in tables 3
            // and 4 and becomes 0x1A 0xC8, even if it was decoded from 0x1B 0xA1.
            for (int t = FirstPrefixTable; t < FirstPrefixTable + 3; ++t) {
                const int second = findInTable(ch, t);
                if (second >= 0) {
                    bytes.append(char(FirstPrefix + t - FirstPrefixTable));
                    bytes.append(char(second));
                    break;
                }
            }
        }
        // Reached also when nothing was found; such a character leaves no byte.
        p += 1;
    }
    return bytes;
}

// Writes exactly width digits, from the last to the first. Short values get leading zeros and long
// ones lose their high digits: 123 at width 2 gives 23, the bytes 82 51 82 52.
QByteArray FF8Text::fullWidthDigits(int value, quint8 width)
{
    // Full-width digit d is 0x82 0x4F + d in Shift-JIS.
    QByteArray digits(2 * width, '\0');
    // The sign is dropped. Widening to 64 bits first keeps the negation of the smallest int from
    // overflowing.
    quint64 rest = value < 0 ? quint64(-qint64(value)) : quint64(value);
    for (int k = width - 1; k >= 0; --k) {
        digits[2 * k] = char(0x82);
        digits[2 * k + 1] = char(0x4F + rest % 10);
        rest /= 10;
    }
    return digits;
}
