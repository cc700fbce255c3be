<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AnswerKey</name>
    <message>
        <source>Answer key</source>
        <translation>解答</translation>
    </message>
    <message>
        <source>every ring adds up to %1</source>
        <translation>どの輪も和は %1</translation>
    </message>
    <message>
        <source>The solutions of the %1 puzzle</source>
        <translation>%1 パズルの解</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>詳しくは「%1 --help」を実行してください。</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>オプション「%1」にはファイル名が必要です</translation>
    </message>
    <message>
        <source>unknown paper &apos;%1&apos; (a4 or letter)</source>
        <translation>不明な用紙「%1」（a4 または letter）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; doesn&apos;t allow an argument</source>
        <translation>オプション「%1」は引数を取りません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; cannot be combined with &apos;%2&apos;</source>
        <translation>オプション「%1」は「%2」と一緒に使えません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs --worksheet</source>
        <translation>オプション「%1」には --worksheet が必要です</translation>
    </message>
    <message>
        <source>the worksheet is a PDF file, not written to a terminal; redirect standard output to a file or a pipe</source>
        <translation>問題用紙は PDF ファイルなので端末には書き出しません。標準出力をファイルかパイプにリダイレクトしてください</translation>
    </message>
    <message>
        <source>%1: cannot write to standard output: %2</source>
        <translation>%1: 標準出力に書き込めません: %2</translation>
    </message>
    <message>
        <source>Usage: %1 [QT-OPTION]...
   or: %1 --worksheet FILE [--answers] [--paper a4|letter] [--layout handout|window]
   or: %1 --help | --version
%2: put the digits 1 to 9 into five interlaced rings so that every ring has the
same sum. Solve shows the solutions; Print prints a worksheet on the default printer.

      --worksheet FILE  write the worksheet to the PDF file FILE (- for standard
                        output) instead of opening the window; needs no display
                        and no printer
      --answers         add the answer key after the worksheet
      --paper PAPER     the worksheet&apos;s paper, a4 or letter; the system&apos;s paper
                        (PAPERSIZE, /etc/papersize) by default
      --layout LAYOUT   handout (the default), a page for pupils to write on, or
                        window, the page Print prints
  -h, --help            show this help and exit
      --version         show the version and exit

Qt&apos;s standard options (-display, -platform, -style, ...) are accepted too.
The manual page %1(6) tells more.
</source>
        <translation>使い方: %1 [Qt のオプション]...
    または: %1 --worksheet ファイル [--answers] [--paper a4|letter] [--layout handout|window]
    または: %1 --help | --version
%2: 1 から 9 までの数字を、絡み合った五つの輪に、どの輪の和も等しくなるように
入れます。「解く」は解を表示し、「印刷」は問題用紙を既定のプリンターで印刷します。

      --worksheet ファイル  ウィンドウを開かずに、問題用紙を PDF ファイル ファイル
                            に書き出す（- は標準出力）。ディスプレイもプリンター
                            も不要
      --answers             問題用紙の後に解答を付ける
      --paper 用紙          問題用紙の用紙。a4 または letter。既定はシステムの
                            用紙（PAPERSIZE、/etc/papersize）
      --layout 配置         handout（既定）は児童・生徒が書き込むための用紙、
                            window は「印刷」で印刷されるページ
  -h, --help                このヘルプを表示して終了する
      --version             バージョンを表示して終了する

Qt の標準オプション（-display、-platform、-style など）も使えます。
詳しくはマニュアルページ %1(6) をご覧ください。
</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (handout or window)</source>
        <translation>不明なレイアウト「%1」（handout または window）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous; possibilities:</source>
        <translation>オプション「%1」はあいまいです。候補:</translation>
    </message>
    <message>
        <source>License MIT &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>ライセンス MIT &lt;https://opensource.org/licenses/MIT&gt;。
これはフリーソフトウェアです。自由に変更し、再配布できます。
法律で認められる範囲で、一切の保証はありません。
</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>%1: the folder %2 must be writable, for the file is replaced only by a whole one</source>
        <translation>%1: フォルダー %2 は書き込み可能でなければなりません。ファイルは完全な新しいファイルでのみ置き換えられます</translation>
    </message>
    <message>
        <source>%1: the symbolic link %2 belongs to another user, in a folder everyone may write</source>
        <translation>%1: シンボリックリンク %2 は、誰でも書き込めるフォルダーにある別のユーザーのものです</translation>
    </message>
</context>
<context>
    <name>Handout</name>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付：</translation>
    </message>
    <message>
        <source>The five Tavenic rings overlap to create 9 separate areas. Assign one of the digits 1 through 9 to each of the areas so that the numbers in each ring sum to the same value. There are several unique solutions. Find one on your own: try out your ideas in the small figure, then write your answer in the large one.</source>
        <translation>五つのタベニックの輪が重なり合って、9 つの区画ができています。1 から 9 までの数字を一つずつ区画に入れて、どの輪の数の和も等しくなるようにしてください。解はいくつかあります。自分で一つ見つけましょう。小さい図で考えを試してから、大きい図に答えを書いてください。</translation>
    </message>
    <message>
        <source>Every ring adds up to:</source>
        <translation>どの輪も和は：</translation>
    </message>
    <message>
        <source>First try</source>
        <translation>下書き</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The five Tavenic rings overlap to create 9 
separate  areas.  Assign one of the digits 1 
through 9 to each of the areas so that the 
numbers in each ring sum to the same value.

There are several unique solutions.  Try to 
find at least one on your own before pressing 
the &quot;Solve&quot; button.
.</source>
        <translation>五つのタベニックの輪が重なり合って、
9 つの区画ができています。1 から 9 まで
の数字を一つずつ区画に入れて、どの輪の
数の和も等しくなるようにしてください。

解はいくつかあります。「解く」ボタンを
押す前に、一つは自分で見つけましょう。</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>解く</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Ring figure</source>
        <translation>輪の図</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Tavenic Puzzle</source>
        <translation>タベニック パズル</translation>
    </message>
    <message>
        <source>Nine digits, five rings, one sum</source>
        <translation>九つの数字、五つの輪、一つの和</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printing is not available: the print system&apos;s library could not be loaded (%1).</source>
        <translation>印刷できません: 印刷システムのライブラリーを読み込めませんでした（%1）。</translation>
    </message>
    <message>
        <source>unknown reason</source>
        <translation>原因不明</translation>
    </message>
    <message>
        <source>The page could not be prepared for printing.</source>
        <translation>ページを印刷用に準備できませんでした。</translation>
    </message>
    <message>
        <source>The connection to the print server was lost.</source>
        <translation>印刷サーバーとの接続が切れました。</translation>
    </message>
    <message>
        <source>The print server&apos;s answer could not be understood.</source>
        <translation>印刷サーバーの応答を理解できませんでした。</translation>
    </message>
    <message>
        <source>The print server&apos;s answer was far longer than any print needs.</source>
        <translation>印刷サーバーの応答が、どの印刷にも必要な長さをはるかに超えていました。</translation>
    </message>
    <message>
        <source>The print server asks for a password, which this program cannot give.</source>
        <translation>印刷サーバーがパスワードを求めていますが、このプログラムは入力できません。</translation>
    </message>
    <message>
        <source>The print server accepts only encrypted connections, and encryption could not be set up.</source>
        <translation>印刷サーバーは暗号化された接続しか受け付けませんが、暗号化を確立できませんでした。</translation>
    </message>
    <message>
        <source>There is no print server at %1.</source>
        <translation>%1 に印刷サーバーがありません。</translation>
    </message>
    <message>
        <source>The print server at %1 refused the connection.</source>
        <translation>%1 の印刷サーバーが接続を拒否しました。</translation>
    </message>
    <message>
        <source>The print server at %1 could not be connected to, and the system gave no reason.</source>
        <translation>%1 の印刷サーバーに接続できませんでした。システムは理由を示しませんでした。</translation>
    </message>
    <message>
        <source>The print server at %1 cannot be reached: %2.</source>
        <translation>%1 の印刷サーバーに到達できません: %2。</translation>
    </message>
    <message>
        <source>The print server did not answer in time.</source>
        <translation>印刷サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up.</source>
        <translation>印刷サーバーの名前「%1」を解決できませんでした。</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: %2</source>
        <translation>印刷システムの設定は暗号化を求めていますが、%1 の印刷サーバーとの間で確立できませんでした: %2</translation>
    </message>
    <message>
        <source>The print server refused the request: %1 (HTTP %2).</source>
        <translation>印刷サーバーが要求を拒否しました: %1（HTTP %2）。</translation>
    </message>
    <message>
        <source>There is no default printer currently selected</source>
        <translation>既定のプリンターが選択されていません</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out; the program has asked the print server to cancel it.</source>
        <translation>ページが印刷されるかどうか確認できませんでした。プログラムは印刷サーバーに取り消しを依頼しました。</translation>
    </message>
    <message>
        <source>The print could not be started: %1</source>
        <translation>印刷を開始できませんでした: %1</translation>
    </message>
    <message>
        <source>no event descriptor.</source>
        <translation>イベント記述子がありません。</translation>
    </message>
    <message>
        <source>The print server created no job for the page.</source>
        <translation>印刷サーバーがページのジョブを作成しませんでした。</translation>
    </message>
    <message>
        <source>The %1 environment variable</source>
        <translation>環境変数 %1</translation>
    </message>
    <message>
        <source>The settings file %1</source>
        <translation>設定ファイル %1</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1 to %2).</source>
        <translation>印刷サーバーが要求を別の場所に転送しました（HTTP %1、転送先 %2）。</translation>
    </message>
    <message>
        <source>The print server sent the request elsewhere (HTTP %1).</source>
        <translation>印刷サーバーが要求を別の場所に転送しました（HTTP %1）。</translation>
    </message>
    <message>
        <source>%1 names a printer of %2 bytes, longer than any printer&apos;s name: &quot;%3&quot;.</source>
        <translation>%1 が指定するプリンター名は %2 バイトで、どのプリンター名よりも長すぎます: 「%3」。</translation>
    </message>
    <message>
        <source>The print server</source>
        <translation>印刷サーバー</translation>
    </message>
    <message>
        <source>%1 names the printer &quot;%2&quot;, which the print server does not have.</source>
        <translation>%1 が指定するプリンター「%2」は印刷サーバーにありません。</translation>
    </message>
    <message>
        <source>The page did not reach the print server whole, so it will not print.</source>
        <translation>ページが印刷サーバーに完全には届かなかったため、印刷されません。</translation>
    </message>
    <message>
        <source>Whether the page prints could not be found out, and the print server could not be reached to cancel it.</source>
        <translation>ページが印刷されるかどうか確認できませんでした。また、取り消しを依頼するための印刷サーバーにも接続できませんでした。</translation>
    </message>
    <message>
        <source>The page has printed after all.</source>
        <translation>結局、ページは印刷されました。</translation>
    </message>
    <message>
        <source>The page will not print.</source>
        <translation>ページは印刷されません。</translation>
    </message>
    <message>
        <source>The print failed.</source>
        <translation>印刷に失敗しました。</translation>
    </message>
    <message>
        <source>The print could not go on: %1</source>
        <translation>印刷を続行できませんでした: %1</translation>
    </message>
    <message>
        <source>The print server&apos;s name &quot;%1&quot; could not be looked up in time.</source>
        <translation>印刷サーバーの名前「%1」を時間内に解決できませんでした。</translation>
    </message>
    <message>
        <source>The print system&apos;s settings ask for encryption, which could not be set up with the print server at %1: the settings file %2 is not a small regular file.</source>
        <translation>印刷システムの設定は暗号化を求めていますが、%1 の印刷サーバーとの暗号化を確立できませんでした: 設定ファイル %2 は小さな通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The settings file %1 did not open in time.</source>
        <translation>設定ファイル %1 を時間内に開けませんでした。</translation>
    </message>
</context>
<context>
    <name>SolutionDialog</name>
    <message>
        <source>Solution found.</source>
        <translation>解が見つかりました。</translation>
    </message>
    <message>
        <source>Press OK to continue search</source>
        <translation>探索を続けるには OK を押してください</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Solution %1: %2. Every ring sums to %3.</source>
        <translation>解 %1: %2。どの輪も和は %3 です。</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Qt&apos;s Wayland plugin, which the Debian package qt6-wayland installs</source>
        <translation>Debian パッケージ qt6-wayland が入れる Qt の Wayland プラグイン</translation>
    </message>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>no X server answers at %1</source>
        <translation>%1 で応答する X サーバーがありません</translation>
    </message>
    <message>
        <source>cannot open a window on the platform %1: %2</source>
        <translation>プラットフォーム %1 でウィンドウを開けません: %2</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set, where the Wayland compositor&apos;s socket would be</source>
        <translation>XDG_RUNTIME_DIR が設定されていません（Wayland コンポジターのソケットの場所）</translation>
    </message>
    <message>
        <source>no Wayland compositor answers at %1</source>
        <translation>%1 で応答する Wayland コンポジターがありません</translation>
    </message>
    <message>
        <source>it needs %1</source>
        <translation>%1 が必要です</translation>
    </message>
    <message>
        <source>no graphical display found; run it on a desktop, or set DISPLAY to an X server (for example DISPLAY=:0).</source>
        <translation>グラフィカルなディスプレイが見つかりません。デスクトップ上で実行するか、DISPLAY に X サーバーを設定してください（例: DISPLAY=:0）。</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY=%1 cannot be found because XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR が設定されていないため WAYLAND_DISPLAY=%1 が見つかりません</translation>
    </message>
    <message>
        <source>the Wayland compositor at %1 needs %2</source>
        <translation>%1 の Wayland コンポジターには %2 が必要です</translation>
    </message>
    <message>
        <source>cannot open a window: %1, and %2.</source>
        <translation>ウィンドウを開けません: %1、また %2。</translation>
    </message>
    <message>
        <source>%1=%2 is not a scale factor windows can be drawn at (above 0, at most 16); ignored.</source>
        <translation>%1=%2 はウィンドウを描画できる拡大率ではありません（0 より大きく 16 以下）。無視します。</translation>
    </message>
    <message>
        <source>the session bus at %1 does not answer; starting without the accessibility bridge.</source>
        <translation>%1 のセッションバスが応答しません。アクセシビリティのブリッジなしで起動します。</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed.</source>
        <translation>Qt のプラットフォームプラグイン「%1」がインストールされていません。</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin &quot;%1&quot; is not installed; the Debian package %2 installs it.</source>
        <translation>Qt のプラットフォームプラグイン「%1」がインストールされていません。Debian パッケージ %2 で入ります。</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin could not be started.</source>
        <translation>Qt のプラットフォームプラグインを起動できませんでした。</translation>
    </message>
    <message>
        <source>cannot open a window on the platform: %1</source>
        <translation>プラットフォームでウィンドウを開けません: %1</translation>
    </message>
    <message>
        <source>cannot draw on the X display %1: Qt cannot paint in its %2-bit colours; use a display with 16 or 24 bits per pixel.</source>
        <translation>X ディスプレイ %1 に描画できません: Qt は %2 ビットカラーでは描画できません。1 ピクセル 16 ビットまたは 24 ビットのディスプレイを使ってください。</translation>
    </message>
    <message>
        <source>cannot open a window: the X server at %1 stopped answering.</source>
        <translation>ウィンドウを開けません: %1 の X サーバーが応答しなくなりました。</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>standard output</source>
        <translation>標準出力</translation>
    </message>
    <message>
        <source>%1: cannot write the worksheet to %2: %3</source>
        <translation>%1: 問題用紙を %2 に書き出せません: %3</translation>
    </message>
    <message>
        <source>the system&apos;s paper &apos;%1&apos; is neither A4 nor Letter; the worksheet is on A4</source>
        <translation>システムの用紙「%1」は A4 でも Letter でもないため、問題用紙は A4 で作成します</translation>
    </message>
</context>
</TS>
