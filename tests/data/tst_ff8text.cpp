/*
 * Checks FF8Text in both directions: toString turns bytes into text and toFF8 turns text into
 * bytes, while character and fullWidthDigits are tested by themselves. Each test slot takes its
 * rows from the slot of the same name ending in _data and fetches them by column name. The
 * expected characters are listed here apart from the tables under test, so a wrong table entry
 * shows up as a failed row. MixedText builds long input, partly from FF8Text::character, and the
 * bytes it encodes to are held against stored sizes and SHA-256 sums.
 */
#include "FF8Text.h"

#include <QCryptographicHash>
#include <QTest>

// Byte strings compared as spaced hexadecimal read well when a comparison fails.
static QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

// Qt Test runs the private slots and finds the rows of a test by name, so a slot and its _data
// partner must be renamed together.
class TestFF8Text : public QObject
{
    Q_OBJECT
private slots:
    void latinTable_data();
    void latinTable();
    void decode_data();
    void decode();
    void encode_data();
    void encode();
    void japaneseTables_data();
    void japaneseTables();
    void japaneseEntriesSurviveEncoding_data();
    void japaneseEntriesSurviveEncoding();
    void sharedTableLayout_data();
    void sharedTableLayout();
    void fullWidthDigits_data();
    void fullWidthDigits();
    void largeMixedTextEncodesAsBefore_data();
    void largeMixedTextEncodesAsBefore();
};

// The Latin table as the game's font lays it out, from byte 0x20; "" marks a byte
// without character.
static QStringList latinCharacters()
{
    // The place in the list is the byte minus 0x20, so an entry added or lost shifts everything
    // after it. One space, ten digits and 26 signs come before A, which puts it at 0x20 + 37 =
    // 0x45.
    QStringList list;
    // The space is added by itself because the signs below are split at spaces and would lose it.
    list << QStringLiteral(" ");
    for (char c = '0'; c <= '9'; ++c)
        list << QString(QLatin1Char(c));
    list << QStringLiteral("% / : ! ? … + - = * & 「 」 ( ) · . , ~ “ ” ‘ # $ ' _").split(u' ');
    for (char c = 'A'; c <= 'Z'; ++c)
        list << QString(QLatin1Char(c));
    for (char c = 'a'; c <= 'z'; ++c)
        list << QString(QLatin1Char(c));
    // These 47 letters run from 0x79 to 0xA7; the empty entry after them is 0xA8.
    list << QStringLiteral("À Á Â Ä Ç È É Ê Ë Ì Í Î Ï Ñ Ò Ó Ô Ö Ù Ú Û Ü Œ ß à á â ä ç è é ê ë ì í î ï "
                           "ñ ò ó ô ö ù ú û ü œ")
                .split(u' ');
    list << QString();
    // A "-" in this stretch marks a byte without character; the real minus sign is in the earlier
    // list, at 0x32. The marks must stay, since they keep the later signs in place: × is the
    // sixteenth entry and so falls on 0xA9 + 15 = 0xB8.
    for (const QString &c :
        QStringLiteral("[ ] ■ ○ ♦ 【 】 □ - 『 』 - ; - ¯ × - - ↓ ° ¡ ¿ ─ « » ± ♫ - ↑ - - - ™ < >")
            .split(u' '))
        list << (c == QStringLiteral("-") ? QString() : c);
    for (int b = 0xCC; b <= 0xE1; ++b)
        list << QString();
    list << QStringLiteral("®");
    for (int b = 0xE3; b <= 0xE7; ++b)
        list << QString();
    // The 24 groups fill 0xE8 to 0xFF. They are split at commas because some contain a space, as
    // {e } does.
    list << QStringLiteral("{in},{e },{ne},{to},{re},{HP},{l },{ll},{GF},{nt},{il},{o },{ef},{on},{ w},{ r},"
                           "{wi},{fi},{EC},{s },{ar},{FE},{ S},{ag}")
                .split(u',');
    return list;
}

void TestFF8Text::latinTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QStringList list = latinCharacters();
    // Bytes below 0x20 are left out, as they are control codes and have rows of their own in
    // decode_data.
    for (int b = 0x20; b <= 0xFF; ++b) {
        QString text = list.value(b - 0x20);
        // A byte without character is expected as an escape with two lower-case hex digits, so
        // 0xA8 gives {xa8}, and that escape must encode back to the same byte.
        if (text.isEmpty())
            text = QStringLiteral("{x%1}").arg(b, 2, 16, QLatin1Char('0'));
        QTest::addRow("byte-%02x", b) << QByteArray(1, char(b)) << text;
    }
    QTest::newRow("group-with-space") << QByteArray(1, char(0xE9)) << QStringLiteral("{e }");
}

// One row serves both directions. This works as long as no character stands twice in the Latin
// listing, because the encoder could give back just one of the two bytes.
void TestFF8Text::latinTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(FF8Text::toString(bytes, false), text);
    QCOMPARE(hex(FF8Text::toFF8(text, false)), hex(bytes));
}

// The rows cover where reading stops, how a byte below 0x20 takes the next byte as its argument,
// and how 19, 1a and 1b choose another table in Japanese mode.
void TestFF8Text::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<QString>("text");
    // The zero byte ends the text, so the 45 after it is not read as a second A.
    QTest::newRow("latin-stops-at-zero") << QByteArray::fromHex("455f0045") << false << QStringLiteral("Aa");
    QTest::newRow("empty") << QByteArray() << false << QString();
    QTest::newRow("latin-group") << QByteArray::fromHex("e8") << false << QStringLiteral("{in}");
    QTest::newRow("latin-no-character") << QByteArray::fromHex("a8") << false << QStringLiteral("{xa8}");
    QTest::newRow("control-code-with-argument")
        << QByteArray::fromHex("0241") << false << QStringLiteral("{x0241}");
    // Here the zero is the argument of 02 and not the end of the text, so the 45 is still read as
    // A.
    QTest::newRow("control-code-zero-argument-goes-on")
        << QByteArray::fromHex("020045") << false << QStringLiteral("{x0200}A");
    // No argument follows 03, so the escape holds one byte and nothing is read past the end.
    QTest::newRow("control-code-as-last-byte")
        << QByteArray::fromHex("4503") << false << QStringLiteral("A{x03}");
    QTest::newRow("latin-prefix-is-control-code")
        << QByteArray::fromHex("1922") << false << QStringLiteral("{x1922}");
    // The place after the prefix is 0x22 - 0x20 = 2, the third character of that listing. In Latin
    // mode the same two bytes stay an escape, as the row above shows.
    QTest::newRow("japanese-table-2") << QByteArray::fromHex("1922") << true << QStringLiteral("悪");
    QTest::newRow("japanese-table-3") << QByteArray::fromHex("1a79") << true << QStringLiteral("×");
    QTest::newRow("japanese-table-4") << QByteArray::fromHex("1b20") << true << QStringLiteral("洞");
    // The listing after 1b has 208 characters, so its last byte is 0x20 + 207 = 0xEF. For f5 both
    // the prefix and the byte must appear in the escape.
    QTest::newRow("japanese-table-4-past-end")
        << QByteArray::fromHex("1bf5") << true << QStringLiteral("{x1bf5}");
    // A byte below 0x20 after a prefix is not looked up, although FF8Text::character does have
    // entries at such low indexes, as sharedTableLayout_data shows.
    QTest::newRow("japanese-prefix-low-argument")
        << QByteArray::fromHex("1910") << true << QStringLiteral("{x1910}");
    // The prefix takes the zero as its argument, so the text goes on and 8a is read from the
    // one-byte table.
    QTest::newRow("japanese-prefix-zero-argument")
        << QByteArray::fromHex("19008a") << true << QStringLiteral("{x1900}ア");
    QTest::newRow("japanese-lone-prefix") << QByteArray::fromHex("1a") << true << QStringLiteral("{x1a}");
    QTest::newRow("japanese-one-byte") << QByteArray::fromHex("8a") << true << QStringLiteral("ア");
    QTest::newRow("japanese-ideographic-space")
        << QByteArray::fromHex("5f") << true << QStringLiteral("\u3000");
    // The same byte is the group {in} in Latin mode, so the mode must match the one the bytes were
    // written for.
    QTest::newRow("japanese-e8-is-exclamation") << QByteArray::fromHex("e8") << true << QStringLiteral("！");
    QTest::newRow("japanese-stops-at-zero") << QByteArray::fromHex("53005d") << true << QStringLiteral("０");
}

void TestFF8Text::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, japanese);
    QFETCH(QString, text);
    QCOMPARE(FF8Text::toString(bytes, japanese), text);
}

// A character that the chosen mode cannot write is dropped without an error, which is why some
// rows expect fewer bytes than characters, or none.
void TestFF8Text::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("latin-group") << QStringLiteral("{in}") << false << QByteArray::fromHex("e8");
    // Group names are read in both modes, but e8 decodes to ！ in Japanese mode, so this text does
    // not come back as it was.
    QTest::newRow("japanese-mode-reads-latin-groups")
        << QStringLiteral("{in}") << true << QByteArray::fromHex("e8");
    QTest::newRow("upper-case-is-no-group") << QStringLiteral("{IN}") << false << QByteArray::fromHex("4d52");
    QTest::newRow("escape-lower-case") << QStringLiteral("{xa8}") << false << QByteArray::fromHex("a8");
    QTest::newRow("escape-upper-case") << QStringLiteral("{xA8}") << false << QByteArray::fromHex("a8");
    QTest::newRow("escape-pair") << QStringLiteral("{x0241}") << false << QByteArray::fromHex("0241");
    // The escape {xa8} is read when it stands alone, but a closing brace as seventh character
    // makes it fail here. The text is then taken letter by letter: x, a, 8 and b give 76 5f 29 60,
    // and the braces are dropped.
    QTest::newRow("seventh-character-brace-fails")
        << QStringLiteral("{xa8}b}") << false << QByteArray::fromHex("765f2960");
    // A number conversion that accepts a sign would take +1 as a value; the digits must be plain
    // hex, so x, + and 1 are written as characters.
    QTest::newRow("escape-with-sign-is-not-hex")
        << QStringLiteral("{x+1}") << false << QByteArray::fromHex("763122");
    // The text ends before a closing brace, so x and 4 are written as characters and the brace is
    // dropped.
    QTest::newRow("escape-cut-by-end") << QStringLiteral("{x4") << false << QByteArray::fromHex("7625");
    QTest::newRow("lone-brace") << QStringLiteral("{") << false << QByteArray();
    QTest::newRow("line-feed") << QStringLiteral("\n") << false << QByteArray::fromHex("02");
    // The marker and the line feeds on both sides of it become the single byte 01.
    QTest::newRow("new-page") << QStringLiteral("a\n{NewPage}\nb") << false << QByteArray::fromHex("5f0160");
    // Without the second line feed there is no page break: the first one becomes 02 and the name
    // is written as letters.
    QTest::newRow("new-page-without-line-feed")
        << QStringLiteral("\n{NewPage}") << false << QByteArray::fromHex("02526375545f6563");
    QTest::newRow("latin-times") << QStringLiteral("×") << false << QByteArray::fromHex("b8");
    // The Latin byte b8 for × is not used in Japanese mode, where it would decode to another
    // character.
    QTest::newRow("japanese-times-lowest-table")
        << QStringLiteral("×") << true << QByteArray::fromHex("1a79");
    // This character stands in two listings, as 1ac8 and as 1ba1. The lower table wins, so 1ba1
    // does not come back as the same bytes.
    QTest::newRow("japanese-ki-table-3-before-4")
        << QStringLiteral("記") << true << QByteArray::fromHex("1ac8");
    // The sign is also entry 00 of table 2, but the single byte is chosen.
    QTest::newRow("japanese-percent-single-byte")
        << QStringLiteral("％") << true << QByteArray::fromHex("f0");
    QTest::newRow("japanese-katakana") << QStringLiteral("ア") << true << QByteArray::fromHex("8a");
    QTest::newRow("latin-drops-katakana") << QStringLiteral("ア") << false << QByteArray();
    QTest::newRow("unknown-character-dropped")
        << QStringLiteral("A€a") << false << QByteArray::fromHex("455f");
    // The Japanese tables hold the full-width Ａ and not the plain letter.
    QTest::newRow("japanese-drops-latin-letter") << QStringLiteral("A") << true << QByteArray();
    QTest::newRow("name") << QStringLiteral("Squall") << false << QByteArray::fromHex("576f735f6a6a");
}

void TestFF8Text::encode()
{
    QFETCH(QString, text);
    QFETCH(bool, japanese);
    QFETCH(QByteArray, bytes);
    QCOMPARE(hex(FF8Text::toFF8(text, japanese)), hex(bytes));
}

void TestFF8Text::japaneseTables_data()
{
    QTest::addColumn<QByteArray>("prefix"); // empty for the one-byte table
    QTest::addColumn<QString>("characters"); // from byte 0x20 on, one per byte
    // The listing fills 0x20 to 0xFF with 224 characters. The ideographic space is at place 63,
    // which is byte 0x5f, and ア is at place 106, which is 0x8a.
    QString oneByte = QStringLiteral("バばビびブぶベべボぼガがギぎグぐ"
                                     "ゲげゴごザざジじズずゼぜゾぞダだ"
                                     "ヂぢヅづデでドどヴパぱピぴプぷペ"
                                     "ぺポぽ０１２３４５６７８９、。"
                                     "\u3000"
                                     "ハはヒひフふヘへホほカかキきクく"
                                     "ケけコこサさシしスすセせソそタた"
                                     "チちツつテてトとウうアあイいエえ"
                                     "オおナなニにヌぬネねノのマまミみ"
                                     "ムむメめモもラらリりルるレれロろ"
                                     "ヤやユゆヨよワわンんヲをッっャゃ"
                                     "ュゅョょァぁィぃゥぅェぇォぉ");
    // The full-width letters follow one another in Unicode, so the loop fills 0xCE to 0xE7 and ！
    // lands on 0xE8.
    for (char16_t letter = u'Ａ'; letter <= u'Ｚ'; ++letter)
        oneByte += QChar(letter);
    oneByte += QStringLiteral("！？…＋－＝＊／％＆「」（）収容所駅・．，：～ー");
    const QString afterPrefix19 = QStringLiteral("ｅⅧ悪安暗闇以異違一員右運鋭液越"
                                                 "園援炎煙押屋音下化何果火我会回快"
                                                 "海格確覚学喚完間関岸顔器機気技吸"
                                                 "急給居巨共強恐近金空軍形警撃激血"
                                                 "月剣見験減言個呼己御光効口好攻校"
                                                 "甲行降高合告黒獄今混佐左砂催殺三"
                                                 "山散斬使士始止死試事持時次治自失"
                                                 "実射捨弱取手殊受呪修終臭襲集出術"
                                                 "女召将少消称笑上場常状食審心振新"
                                                 "針震人刃水睡制性成整生精聖製青石"
                                                 "切折説先千宣戦選全蘇早相装増即息"
                                                 "速属続体対態袋隊代大択誰弾断男値"
                                                 "地着中仲虫調超長沈追通低定敵的徹"
                                                 "撤鉄店転点電吐怒倒刀塔盗当等統逃");
    const QString afterPrefix1a = QStringLiteral("頭闘動同特毒突内二入認能波敗倍買"
                                                 "売爆発判半反班費避非飛備尾必不浮"
                                                 "負武部風復物分兵平変返歩放方法砲"
                                                 "防本魔味岬脈眠夢無名命明滅面黙目"
                                                 "野薬与用要来雷落乱嵐理率流了料領"
                                                 "力冷霊連狼嘯差込決×東前禁道具系"
                                                 "設翼肩身知欠殴牙苦進魂作帰思兄弟"
                                                 "仁義刊処助怪勝種程度際影界画表響"
                                                 "項各得世獲基有割意情存加可他多示"
                                                 "欲話経偽『』神暴支型遺医育宇塩応"
                                                 "王家花階凱街官館記客教業局区掘窟"
                                                 "渓計建研現庫湖工広構港荒講国査祭"
                                                 "市室車住昇乗城森図正席跡接旋船層"
                                                 "操造束族村谷探段宙柱駐庭艇邸島堂");
    // This listing has 13 lines of 16 characters where the two before have 14, so bytes 0xF0 to
    // 0xFF have no character after 1b.
    const QString afterPrefix1b = QStringLiteral("洞念拝白漠畑編墓宝民務門洋裏陸立"
                                                 "寮礼列路廊牢問績第退頼北砕究博書"
                                                 "主々保健訓練施秘密向質配直利単数"
                                                 "照指類注置最参交換号粉羽竜糸爪極"
                                                 "南札英雄万彦骨筆習創雑誌題後改犯"
                                                 "破壊導草菜球更偉未隠円輪触賢者皮"
                                                 "溶解活角楽腕赤守鈴救師星忘信件結"
                                                 "晶謎休燃古鳥銃原丘陵番諸雪天封鎖"
                                                 "初記憶位期移足在報優写真順象帯議"
                                                 "聞視走魚式俺騎鬼開外威君素比劣難"
                                                 "遠愛皆紹介犬満枚字辺引小別除限両"
                                                 "功良継伝過側重複係打語圏条互末倉"
                                                 "敷私圧縮子供頃感葉残待離元否線約");
    QTest::newRow("table-1-one-byte") << QByteArray() << oneByte;
    QTest::newRow("table-2-after-19") << QByteArray("\x19") << afterPrefix19;
    QTest::newRow("table-3-after-1a") << QByteArray("\x1a") << afterPrefix1a;
    QTest::newRow("table-4-after-1b") << QByteArray("\x1b") << afterPrefix1b;
}

// Every byte from 0x20 decodes, in Japanese mode, to its character in the game's font; a
// byte past the end of a listing has none.
void TestFF8Text::japaneseTables()
{
    QFETCH(QByteArray, prefix);
    QFETCH(QString, characters);
    for (int b = 0x20; b <= 0xFF; ++b) {
        // With the empty prefix this is one byte, otherwise the prefix and the byte.
        const QByteArray bytes = prefix + char(b);
        const qsizetype index = b - 0x20;
        // One UTF-16 unit is taken per byte, which works because each listed character fits in one
        // unit. Past the end the escape names the whole sequence, as {x1bf0} does for 1b f0.
        const QString expected = index < characters.size()
            ? characters.mid(index, 1)
            : QStringLiteral("{x%1}").arg(QString::fromLatin1(bytes.toHex()));
        QCOMPARE(FF8Text::toString(bytes, true), expected);
    }
}

void TestFF8Text::japaneseEntriesSurviveEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (int b = 0x20; b <= 0xFF; ++b)
        QTest::addRow("one-byte-%02x", b) << QByteArray(1, char(b));
    // Prefix and byte are joined into one number and written as hex: 0x19 * 256 + 0x20 is "1920",
    // which becomes the bytes 19 20. A prefix from 0x10 up always gives four digits.
    for (int prefix = 0x19; prefix <= 0x1B; ++prefix) {
        for (int b = 0x20; b <= 0xFF; ++b)
            QTest::addRow("pair-%02x%02x", prefix, b)
                << QByteArray::fromHex(QByteArray::number(prefix * 256 + b, 16));
    }
}

// A character held by two tables encodes to the first one, so the check is on the text:
// encoding what was decoded and decoding again gives the same text.
void TestFF8Text::japaneseEntriesSurviveEncoding()
{
    QFETCH(QByteArray, bytes);
    const QString text = FF8Text::toString(bytes, true);
    // Without this check an empty text would pass the comparison below, as nothing encodes to
    // nothing.
    QVERIFY(!text.isEmpty());
    const QByteArray encoded = FF8Text::toFF8(text, true);
    QCOMPARE(FF8Text::toString(encoded, true), text);
    // An escape names its bytes exactly, so here the bytes themselves must come back. This
    // concerns 1bf0 to 1bff, the pairs without a character.
    if (text.startsWith(u'{'))
        QCOMPARE(hex(encoded), hex(bytes));
}

// The tables overlap: the rows fit a layout in which each table starts 0xF0 entries after the one
// before, so its entries 00 to 0f are the last sixteen of that table. Table 3 entry 0f is at 3 *
// 0xF0 + 0x0F = 735, the same place as table 2 entry ff.
void TestFF8Text::sharedTableLayout_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("text");
    QTest::newRow("latin-space") << 0x20 << 0 << QStringLiteral(" ");
    // A table number out of range falls back to the Latin table and does not give an empty text.
    QTest::newRow("table-number-above-4-is-latin") << 0x20 << 9 << QStringLiteral(" ");
    QTest::newRow("latin-f0-is-table-1-entry-00") << 0x00 << 1 << QStringLiteral("{GF}");
    QTest::newRow("table-1-f0-is-table-2-entry-00") << 0x00 << 2 << QStringLiteral("％");
    QTest::newRow("table-2-first") << 0x20 << 2 << QStringLiteral("ｅ");
    QTest::newRow("table-2-last-is-table-3-entry-0f") << 0x0F << 3 << QStringLiteral("逃");
    QTest::newRow("table-3-last") << 0xFF << 3 << QStringLiteral("堂");
    QTest::newRow("table-4-last-character") << 0xEF << 4 << QStringLiteral("約");
    // An entry without character gives an empty text here, while toString writes an escape for it.
    QTest::newRow("table-4-past-end") << 0xF0 << 4 << QString();
    QTest::newRow("latin-control-range-empty") << 0x05 << 0 << QString();
}

void TestFF8Text::sharedTableLayout()
{
    QFETCH(int, index);
    QFETCH(int, table);
    QFETCH(QString, text);
    QCOMPARE(FF8Text::character(quint8(index), quint8(table)), text);
}

// A digit takes two bytes, 82 and then 4f plus the digit, unlike the one-byte digits of the font
// tables. For 7 with width 2 that is 82 4f and 82 56.
void TestFF8Text::fullWidthDigits_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("seven") << 7 << 2 << QByteArray::fromHex("824f8256");
    // The width is exact: shorter numbers get leading zeros and longer ones lose their front
    // digits, so 123 is written as 23.
    QTest::newRow("keeps-last-two-digits") << 123 << 2 << QByteArray::fromHex("82518252");
    QTest::newRow("hundred-gives-zeros") << 100 << 2 << QByteArray::fromHex("824f824f");
    QTest::newRow("one-digit") << 45 << 1 << QByteArray::fromHex("8254");
    QTest::newRow("width-zero") << 45 << 0 << QByteArray();
    QTest::newRow("negative-uses-magnitude") << -42 << 2 << QByteArray::fromHex("82538251");
}

void TestFF8Text::fullWidthDigits()
{
    QFETCH(int, value);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QCOMPARE(hex(FF8Text::fullWidthDigits(value, quint8(width))), hex(bytes));
}

// A fixed-seed generator, so the mixed text is the same on every run and every platform.
class MixedText
{
public:
    explicit MixedText(quint32 seed)
        : state(seed)
    {
    }

    // Table characters of every table, letter groups, well-formed and broken escapes, line
    // and page breaks, and characters no table has, in a random-ish order.
    QString build(qsizetype length)
    {
        // These pieces are whole and broken page breaks, cut or invalid escapes and stray braces.
        // Two neighbouring pieces may also join into something new.
        static const QStringList pieces = { QStringLiteral("\n"), QStringLiteral("\n{NewPage}\n"),
            QStringLiteral("\n{NewPage}"), QStringLiteral("{"), QStringLiteral("{x"), QStringLiteral("{x4"),
            QStringLiteral("{xZZ}"), QStringLiteral("{x+1}"), QStringLiteral("{IN}"), QStringLiteral("}") };
        QString text;
        // The length is tested before a piece is added, so the text can run past it, by at most
        // ten characters when the longest piece is added last.
        while (text.size() < length) {
            switch (next(8)) {
            case 0:
                text += pieces.at(qsizetype(next(quint32(pieces.size()))));
                break;
            case 1:
                text += QStringLiteral("{x%1}").arg(next(256), 2, 16, QLatin1Char('0'));
                break;
            case 2:
                text += QStringLiteral("{x%1}").arg(next(65536), 4, 16, QLatin1Char('0'));
                break;
            case 3:
                // The values run from 0x20 to 0x301F, which stays clear of the surrogates.
                text += QChar(char16_t(0x20 + next(0x3000)));
                break;
            default:
                // Four of the eight choices lead here, so about half the steps add a table entry.
                // An empty entry adds nothing and the loop simply goes on.
                text += FF8Text::character(quint8(next(256)), quint8(next(5)));
                break;
            }
        }
        return text;
    }

private:
    // Gives a value from 0 to bound - 1; the bound must not be zero. Each call moves the state on,
    // so an added or removed call changes all the text after it.
    quint32 next(quint32 bound)
    {
        // The unsigned product wraps at 32 bits, which is well defined. The low eight bits are
        // left out because they repeat after short cycles. Seed 1 gives the state 1015568748,
        // shifted 3967065, and modulo 8 that is 1, so the text starts with a one-byte escape.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    }

    quint32 state;
};

// The sizes and sums belong to the exact input text, which depends on the seed, the pieces, the
// order of the draws and the entries of FF8Text::character. A change to one of these calls for new
// values even when the encoder is unchanged.
void TestFF8Text::largeMixedTextEncodesAsBefore_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("japanese");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("sha256");
    QTest::newRow("latin") << 1u << false << 4397
                           << QByteArrayLiteral(
                                  "7d12e071ba7d9936384944af19cadd5e64f9fb79f8e981f42007111fc8da8d95");
    QTest::newRow("japanese") << 1u << true << 6645
                              << QByteArrayLiteral(
                                     "ee0142c267758d2d5730fca115c17e5a0975b0d4120e176d7af605e8cc86ee19");
    QTest::newRow("latin-other-seed")
        << 2u << false << 4404
        << QByteArrayLiteral("cc1b077a807b3fc376fd91c8e4cd8b14d0215ee443505a8858e70c2fe8f1d268");
    QTest::newRow("japanese-other-seed")
        << 2u << true << 6625
        << QByteArrayLiteral("9018a71b29de8ac773e8432ff2e5f56b3e188a37cee45ecb16efcdb12727deeb");
}

// 16 KiB of mixed text against the bytes the table-walking encoder gave for it: a faster
// lookup must choose the same byte for every character.
void TestFF8Text::largeMixedTextEncodesAsBefore()
{
    QFETCH(quint32, seed);
    QFETCH(bool, japanese);
    QFETCH(int, size);
    QFETCH(QByteArray, sha256);
    // The length counts characters and not bytes. The output is much shorter, 4397 bytes for the
    // first row, because escapes shrink and characters unknown to the mode are dropped.
    const QByteArray bytes = FF8Text::toFF8(MixedText(seed).build(16 * 1024), japanese);
    // The size is compared first, since a differing number says more than two differing sums.
    QCOMPARE(bytes.size(), size);
    QCOMPARE(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(), sha256);
}

// No application object is created. The moc output is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestFF8Text)
#include "tst_ff8text.moc"
