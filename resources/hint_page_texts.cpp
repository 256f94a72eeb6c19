/*
 * Supplies the text of every register hint page as data: makePages assembles one HintPage per
 * register plus a memory map page, and hintPages builds that list once and hands out a shared
 * reference. The pages hold only strings and bit ranges; hint_pictures.cpp measures, wraps and
 * paints them. Two pairs of nearly alike registers come from small builder lambdas, so their
 * shared rows and notes are written once.
 */
#include "resources/hint_pages.h"

// What each register hint page says: the register's name, full name and
// address, its bit strip, the table of its fields and the notes on how the
// program uses it.

namespace korvid::pictures {

namespace {

// Reads a UTF-8 byte string into a QString; every page text passes through it, so the literals
// must be stored as UTF-8.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The three column heads shared by every page with a bit strip; the memory map page gives its own.
const QStringList kBitHeads = {s("ビット"), s("名称"), s("意味")};

// The pages are data: one row per field, as they read best.
// clang-format off
std::vector<HintPage> makePages()
{
    // Pages are appended in the order the hint index shows them, so a page's position here is its
    // number in hintPages, hintPictureCaption and paintHintPicture.
    std::vector<HintPage> pages;

    // The strip and both byte captions are left empty: with no strip, paintHintPicture skips
    // paintStrip and paintTable narrows the name column from 104 to 80 pixels.
    pages.push_back(HintPage{
        s("メモリマップ"), s("MAP"), s("ZLK30 のメモリマップ"), s("000H〜7FFH"),
        {}, {}, {},
        {s("アドレス"), s("エリア"), s("内容（SA ごとに 1 ワード）")},
        {
            {s("000-07FH"), s("コントロール"), s("偶数:コントロールバイト 奇数:ステータス")},
            {s("080-0FFH"), s("DO"), s("局へ送る出力データ")},
            {s("100-17FH"), s("DI"), s("局から受け取った入力データ")},
            {s("180-47FH"), s("C1〜C6"), s("カウンタ 1〜6（各 80H バイト）")},
            {s("480-4FFH"), s("C7"), s("受信したシリアルデータ")},
            {s("500-57FH"), s("DRC"), s("変化を検出する DI ビットのマスク")},
            {s("580-58FH"), s("レジスタ"), s("SCR SSR HPR INT0R\nINT1R C1CR C2CR BCR")},
            {s("590-595H"), s("識別"), s("文字列 \"ZLK30 \"")},
        },
        {
            s("局番 SA（1〜3FH）のワードは「エリア先頭 + 2×SA」にあり、下位バイトが偶数アドレスです。"),
            s("ビッグエンディアンのバスでは、CPU から見たバイトアドレスの偶数と奇数が入れ替わります。"),
            s("8 ビットバスでは、ワードをバイトごとに 2 回で読み書きします（HPR）。"),
        }});

    // Each strip lists its fields from bit 15 down to bit 0 without gaps, hi never below lo; a
    // field marked true is unused, so paintStrip shades it and labels it in regular weight. A
    // newline in a row text starts a new line in its table cell.
    pages.push_back(HintPage{
        s("SCR"), s("SCR"), s("スキャンコントロールレジスタ"), s("580H"),
        {{15, 14, s("−"), true}, {13, 8, s("1 サイクル最終 SA")}, {7, 6, s("−"), true},
         {5, 0, s("連続スキャン最終 SA")}},
        s("上位バイト 581H"), s("下位バイト 580H"), kBitHeads,
        {
            {s("13-8"), s("1 サイクル\n最終 SA"),
             s("0 以外を書くと SA 1 からこの SA まで 1 回だけスキャンする。終わると 0 に戻る。")},
            {s("5-0"), s("連続スキャン\n最終 SA"),
             s("0 以外を書くと SA 1 からこの SA までのスキャンを繰り返す。0 を書くとそのサイクルの終わりで停止する。")},
        },
        {
            s("上位と下位を同時に 0 以外にはできません。スキャン中は上位バイトに 0 以外を書けません（1 サイクルスキャン中は下位バイトも）。"),
            s("BCR の bit 4 が 1（全二重）のとき、最終 SA に 1 は書けません。"),
            s("BCR の bit 4 がボードの全二重/半二重ジャンパと違うと書き込まれず、警告が出ます。"),
            s("起動時とリスタート時は 0004H（SA 1〜4 の連続スキャン）になります。"),
        }});

    // The bit texts such as "10" or "5-0" are never parsed; paintTable only measures them to size
    // the bit column.
    pages.push_back(HintPage{
        s("SSR"), s("SSR"), s("スキャンステータスレジスタ"), s("582H"),
        {{15, 11, s("−"), true}, {10, 10, s("ERR")}, {9, 9, s("SIO")}, {8, 8, s("DIC")},
         {7, 7, s("SCN")}, {6, 6, s("−"), true}, {5, 0, s("次の SA")}},
        s("上位バイト 583H"), s("下位バイト 582H"), kBitHeads,
        {
            {s("10"), s("ERR 応答なし"), s("前のサイクルで応答しなかった局があった。")},
            {s("9"), s("SIO シリアル"), s("前のサイクルでシリアルデータを新たに持った局があった。")},
            {s("8"), s("DIC DI 変化"), s("前のサイクルで DRC マスクを通った DI の変化があった。")},
            {s("7"), s("SCN スキャン中"), s("スキャン中は 1。停止すると下位バイト全体が 00H。")},
            {s("5-0"), s("次の SA"), s("スキャン中、次に呼び出す局の SA。")},
        },
        {
            s("読み出し専用です。レジスタ書き込みダイアログは開きません。"),
            s("上位バイトはサイクルが終わるたびに書き換わります。"),
            s("下位バイトは 1 ステップごとに変わるため、レジスタウィンドウでは赤く表示しません。"),
        }});

    // Each byte caption is centred on one line under its eight bits, 192 pixels wide.
    pages.push_back(HintPage{
        s("HPR"), s("HPR"), s("ハザードプロテクトレジスタ"), s("584H"),
        {{15, 13, s("−"), true}, {12, 12, s("WPE")}, {11, 9, s("−"), true}, {8, 8, s("WPA")},
         {7, 5, s("−"), true}, {4, 4, s("RPE")}, {3, 1, s("−"), true}, {0, 0, s("RPA")}},
        s("上位バイト 585H（書き込み側）"), s("下位バイト 584H（読み出し側）"), kBitHeads,
        {
            {s("12"), s("WPE"), s("1:書き込みハザードプロテクト有効。")},
            {s("8"), s("WPA"), s("1:最初のバイトを一時バッファに保持中。")},
            {s("4"), s("RPE"), s("1:読み出しハザードプロテクト有効。")},
            {s("0"), s("RPA"), s("1:ワードをラッチ済みで、次の読み出しはバッファから。")},
        },
        {
            s("8 ビットバスで DO〜C7 エリア（080H〜4FFH）のワードを 2 回に分けて読み書きしても、上下のバイトが食い違わないようにします。"),
            s("書き込み:最初のバイトはバッファに入り、次のバイトの書き込みで 2 バイトが同時にメモリへ入ります。"),
            s("読み出し:最初の読み出しでワード全体をラッチし、もう一方のバイトはラッチした値を返します。"),
            s("レジスタ書き込みで変わるのは WPE と RPE だけです。"),
        }});

    // The three lists are indexed together: entry i describes factor bit 7 - i, so index 0 is bit
    // 7 and index 7 is bit 0.
    const QStringList factorRowsBits = {s("7"), s("6"), s("5"), s("4"), s("3"), s("2"), s("1"), s("0")};
    const QStringList factorNames = {s("スキャン終了"), s("CHK2"), s("CHK1"), s("シリアル受信"),
                                     s("サイクル終了"), s("DI 変化・停止"), s("DI 変化・サイクル"),
                                     s("DI 変化・即時")};
    const QStringList factorMeanings = {
        s("1 サイクルスキャンの終了と、\n連続スキャンの停止"),
        s("同じ局が 3 回続けて応答しなかった"),
        s("局が応答しなかった（続けて 1 回目）"),
        s("シリアルデータを新たに持つ局があった"),
        s("スキャンのサイクルが 1 回終わった"),
        s("サイクル中に DI 変化。この要因が 1 の間スキャンは止まる"),
        s("サイクル中に DRC マスクを通った DI の変化があった"),
        s("DRC マスクを通った DI の変化。変化したそのときに立つ"),
    };
    // Builds INT0R when given false and INT1R when given true; it captures the factor lists by
    // reference, so it must run while they live, as it does here.
    auto interruptPage = [&](bool int1) {
        // The strip, rows and notes start empty in the aggregate and are filled in below.
        HintPage page{
            int1 ? s("INT1R") : s("INT0R"),
            int1 ? s("INT1R") : s("INT0R"),
            int1 ? s("割り込み 1 レジスタ") : s("割り込み 0 レジスタ"), int1 ? s("588H") : s("586H"),
            {}, int1 ? s("上位バイト 589H（許可）") : s("上位バイト 587H（許可）"),
            int1 ? s("下位バイト 588H（要因）") : s("下位バイト 586H（要因）"), kBitHeads, {}, {}};
        // INT1R shades bits 10-8 and 2-0, which matches the factors it leaves out.
        if (int1)
            page.strip = {{15, 11, s("許可 E7〜E3")}, {10, 8, s("−"), true},
                          {7, 3, s("要因 F7〜F3")}, {2, 0, s("−"), true}};
        else
            page.strip = {{15, 8, s("許可 E7〜E0")}, {7, 0, s("要因 F7〜F0")}};
        page.rows.push_back({int1 ? s("15-11") : s("15-8"), s("許可"),
                             s("bit 8+n が 1 のとき要因 n を立てる。")});
        // last is the index of the final factor row: 4 for INT1R stops at factor bit 3, and 7 for
        // INT0R runs to bit 0, giving 5 or 8 factor rows after the enable row.
        const int last = int1 ? 4 : 7;
        for (int i = 0; i <= last; ++i)
            page.rows.push_back({factorRowsBits[i], factorNames[i], factorMeanings[i]});
        page.notes = {
            s("要因ビットは 1 を書くとクリアされます（0 を書いた要因はそのまま）。"),
            s("要因が 1 つでもあるとセンターボードの割り込みランプが点灯します。"),
        };
        // The last note differs per register and is appended after the two shared ones.
        if (int1)
            page.notes.push_back(s("要因 2〜0 は INT1R にはありません。許可ビット 10〜8 は書けません。"));
        else
            page.notes.push_back(s("要因 4 は、前のサイクルに DI 変化がなかったときだけ立ちます。"));
        return page;
    };
    pages.push_back(interruptPage(false));
    pages.push_back(interruptPage(true));

    pages.push_back(HintPage{
        s("コントロールワード"), s("CTRL"), s("コントロールワード"),
        s("000H + 2×SA"),
        {{15, 15, s("0")}, {14, 12, s("エラー回数")}, {11, 11, s("E3")}, {10, 10, s("ERR")},
         {9, 9, s("DIC")}, {8, 8, s("SIO")}, {7, 6, s("保持")}, {5, 4, s("モード")},
         {3, 0, s("エリアコード")}},
        s("ステータスバイト（奇数）"), s("コントロールバイト（偶数）"), kBitHeads,
        {
            {s("14-12"), s("エラー回数"), s("続けて応答しなかった回数（7 で止まる）。")},
            {s("11 / 10"), s("E3 / ERR"), s("3 回以上続けて応答なし /\n応答なしがあった。")},
            {s("9 / 8"), s("DIC / SIO"), s("DI が変化した / シリアルデータが待機中。")},
            {s("5-4"), s("モード"),
             s("00:同じエリアを繰り返す\n01:1 回転送して 0 に戻る\n10:次のエリアへ（C6 の次は DI）\n11:次のエリアへ（C6 のあと 0 に戻る）")},
            {s("3-0"), s("エリアコード"),
             s("0:DI　1〜6:C1〜C6\n7, 15:C7 シリアル（1 回）\n8:DI（1 回）\n9〜14:C1〜C6 を 0 にクリア（1 回）")},
        },
        {
            s("ステータスバイトは応答があるたびに書き直されます。"),
            s("「1 回」のコードは転送のあと、コードとモードが 0 に戻ります。bit 7-6 はそのまま残ります。"),
        }});

    // Builds C1CR when given false and C2CR when given true; the two pages differ only in name,
    // address, byte captions and the wording of their CHK texts.
    auto counterPage = [&](bool second) {
        return HintPage{
            second ? s("C2CR") : s("C1CR"),
            second ? s("C2CR") : s("C1CR"),
            second ? s("CHK2 カウントレジスタ") : s("CHK1 カウントレジスタ"),
            second ? s("58CH") : s("58AH"),
            {{15, 8, s("−"), true}, {7, 0, second ? s("CHK2 の回数") : s("CHK1 の回数")}},
            second ? s("上位バイト 58DH") : s("上位バイト 58BH"),
            second ? s("下位バイト 58CH") : s("下位バイト 58AH"), kBitHeads,
            {{s("7-0"), s("回数"),
              second ? s("CHK2（同じ局が 3 回続けて応答しなかった）の回数。FFH で止まる。")
                     : s("CHK1（局が応答しなかった、続けて 1 回目）の回数。FFH で止まる。")},
             {s("0（書き込み）"), s("クリア"), s("bit 0 に 1 を書くと回数が 00H に戻る。")}},
            {
                second ? s("CHK2 のたびにセンターボードの CHK2 LED が赤く点灯します。")
                       : s("CHK1 のたびにセンターボードの CHK1 LED が赤く点灯します。"),
                s("上位バイトへの 8 ビット書き込みは何もしません。"),
                s("ケーブルを抜いたり、ノイズボタンを押したりすると数が増えます。"),
            }};
    };
    pages.push_back(counterPage(false));
    pages.push_back(counterPage(true));

    // The last page, so its index is one less than the page count.
    pages.push_back(HintPage{
        s("BCR"), s("BCR"), s("ボードコントロールレジスタ"), s("58EH"),
        {{15, 11, s("−"), true}, {10, 8, s("予備")}, {7, 5, s("−"), true}, {4, 4, s("FD")},
         {3, 2, s("−"), true}, {1, 0, s("速度")}},
        s("上位バイト 58FH"), s("下位バイト 58EH"), kBitHeads,
        {
            {s("10-8"), s("予備"), s("書き込めるが、動作には使われない。")},
            {s("4"), s("FD 全二重"), s("1:全二重、0:半二重。ボードのジャンパと合わせる。")},
            {s("1-0"), s("転送速度"), s("11:12 Mbps　10:6 Mbps\n01:3 Mbps　00:1.5 Mbps")},
        },
        {
            s("スキャン中は書き込めません。値はスキャン開始時に使われます。"),
            s("bit 4 がジャンパと違うと警告が出て、SCR に書いてもスキャンしません。"),
            s("起動時は全二重なら 0013H、半二重なら 0003H です。"),
        }});

    // Ten pages in all, in the order they were pushed.
    return pages;
}
// clang-format on

} // namespace

const std::vector<HintPage>& hintPages()
{
    // Built on the first call only and kept for the life of the program; C++ makes this first
    // initialization safe even when threads race to it. Callers must check an index before using
    // it, as hintPictureCaption and paintHintPicture do.
    static const std::vector<HintPage> all = makePages();
    return all;
}

} // namespace korvid::pictures
