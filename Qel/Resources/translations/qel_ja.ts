<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>qel</name>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/DataTab.cpp" line="58"/>
        <source>%n years</source>
        <translation>
            <numerusform>%n 年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/DataTab.cpp" line="59"/>
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/HotKey.cpp" line="124"/>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/HotKey.cpp" line="127"/>
        <source>Ctrl+Alt+E is taken by another program. Bind the command qel --replay to a key in your desktop&apos;s keyboard settings instead.</source>
        <translation>Ctrl+Alt+E はほかのプログラムが使用しています。代わりに、デスクトップのキーボード設定でコマンド qel --replay をキーに割り当ててください。</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/HotKey.cpp" line="131"/>
        <source>This desktop doesn&apos;t let Qel listen for Ctrl+Alt+E. Bind the command qel --replay to a key in your desktop&apos;s keyboard settings instead.</source>
        <translation>このデスクトップでは Qel が Ctrl+Alt+E を受け取れません。代わりに、デスクトップのキーボード設定でコマンド qel --replay をキーに割り当ててください。</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="27"/>
        <source>Measured</source>
        <translation>実測</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="27"/>
        <source>Process sum</source>
        <translation>プロセス合計</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="72"/>
        <location filename="../../Pages/Memory/BubbleModel.cpp" line="26"/>
        <source>Compressed</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="71"/>
        <location filename="../../Pages/Memory/BubbleModel.cpp" line="27"/>
        <source>Kernel &amp; locked</source>
        <translation>カーネルと固定</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="67"/>
        <source>%@ available</source>
        <translation>%@ 空き</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="71"/>
        <source>%@ used of %@</source>
        <translation>%@ / %@ 使用</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="92"/>
        <source>No battery</source>
        <translation>バッテリーなし</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="93"/>
        <source>On battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="93"/>
        <source>On AC power</source>
        <translation>AC 電源</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="94"/>
        <source>, charging</source>
        <translation>、充電中</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="95"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="96"/>
        <source>Unavailable</source>
        <translation>取得不可</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="99"/>
        <source>Not charging</source>
        <translation>充電していません</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="153"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="113"/>
        <source>Process %@</source>
        <translation>プロセス %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="114"/>
        <source>Keeping the display on</source>
        <translation>ディスプレイをオンのままにしています</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="115"/>
        <source>Keeps the computer awake when idle or with the lid closed</source>
        <translation>アイドル時やふたを閉じたときもコンピューターをスリープさせません</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="20"/>
        <source>Thermal state: %@</source>
        <translation>熱状態：%@</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="25"/>
        <source>Battery %@%</source>
        <translation>バッテリー %@%</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="26"/>
        <source>, on AC power</source>
        <translation>、AC 電源</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="36"/>
        <source>%@ disk free</source>
        <translation>ディスク空き %@</translation>
    </message>
    <message>
        <location filename="../../Kit/PageTable.cpp" line="20"/>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="50"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="43"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="64"/>
        <location filename="../../App/SampleReport.cpp" line="97"/>
        <location filename="../../Kit/PageTable.cpp" line="33"/>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="73"/>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="52"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="46"/>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="80"/>
        <location filename="../../Kit/PageTable.cpp" line="46"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="48"/>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="85"/>
        <location filename="../../Kit/PageTable.cpp" line="40"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="49"/>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <location filename="../../Kit/PageTable.cpp" line="53"/>
        <location filename="../../Window/Overview/OverviewFacts.cpp" line="51"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="59"/>
        <source>Energy (est.)</source>
        <translation>エネルギー（推定）</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="69"/>
        <source>Unknown path</source>
        <translation>パス不明</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="17"/>
        <source>No profile for this process</source>
        <translation>このプロセスのプロファイルはありません</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="18"/>
        <source>Qel keeps long-term profiles for apps only, not for individual system processes.</source>
        <translation>Qel が長期プロファイルを記録するのはアプリだけで、個々のシステムプロセスは対象外です。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="19"/>
        <source>Qel keeps long-term profiles for apps only, and this program doesn&apos;t belong to one.</source>
        <translation>Qel が長期プロファイルを記録するのはアプリだけで、このプログラムはどのアプリにも属していません。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="25"/>
        <source>No notable change</source>
        <translation>目立った変化なし</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="25"/>
        <source>Its usage has stayed within its own usual range.</source>
        <translation>使用量はいつもの範囲内に収まっています。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="29"/>
        <source>Lighter since the update to %@</source>
        <translation>%@ へのアップデート以降、軽くなりました</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="30"/>
        <source>Since it updated on %@, it uses %@% less memory on average than before.</source>
        <translation>%@ にアップデートされて以降、メモリ使用量が以前より平均 %@% 減っています。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="33"/>
        <source>Heavier since the update to %@</source>
        <translation>%@ へのアップデート以降、重くなりました</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="34"/>
        <source>Since it updated on %@, it uses %@% more memory on average than before.</source>
        <translation>%@ にアップデートされて以降、メモリ使用量が以前より平均 %@% 増えています。</translation>
    </message>
    <message>
        <location filename="../../App/SampleDevices.cpp" line="34"/>
        <source>No process under your account is listening on a port right now.</source>
        <translation>現在、自分のアカウントでポートを待ち受けているプロセスはありません。</translation>
    </message>
    <message>
        <location filename="../../App/SampleDevices.cpp" line="41"/>
        <location filename="../../Pages/Network/PortList.cpp" line="89"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="43"/>
        <source>Processor</source>
        <translation>プロセッサー</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="44"/>
        <source>Chip</source>
        <translation>チップ</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="45"/>
        <location filename="../../App/SampleReport.cpp" line="98"/>
        <source>Cores</source>
        <translation>コア</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="46"/>
        <source>%@ (%@, %@)</source>
        <translation>%@（%@、%@）</translation>
    </message>
    <message numerus="yes">
        <location filename="../../App/SampleReport.cpp" line="46"/>
        <source>%n logical</source>
        <translation>
            <numerusform>論理コア %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../App/SampleReport.cpp" line="47"/>
        <source>%n performance</source>
        <translation>
            <numerusform>高性能 %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../App/SampleReport.cpp" line="47"/>
        <source>%n efficiency</source>
        <translation>
            <numerusform>高効率 %n</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="49"/>
        <location filename="../../App/SampleReport.cpp" line="55"/>
        <source>Load over one second</source>
        <translation>1 秒間の負荷</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="50"/>
        <source>%@ (user %@, system %@)</source>
        <translation>%@（ユーザー %@、システム %@）</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="53"/>
        <source>Per core</source>
        <translation>コアごと</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="55"/>
        <source>can&apos;t be read here (no processor counters)</source>
        <translation>ここでは読み取れません（プロセッサーのカウンターがありません）</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="57"/>
        <source>Load average, one minute</source>
        <translation>ロードアベレージ（1 分）</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="58"/>
        <source>Thermal state</source>
        <translation>熱状態</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="59"/>
        <source>%@ (no thermal zones here)</source>
        <translation>%@（温度センサーなし）</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="66"/>
        <location filename="../../App/SampleReport.cpp" line="69"/>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="66"/>
        <location filename="../../App/SampleReport.cpp" line="129"/>
        <source>can&apos;t be read here</source>
        <translation>ここでは読み取れません</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="70"/>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="73"/>
        <source>Pressure</source>
        <translation>プレッシャー</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="74"/>
        <source>Swap used</source>
        <translation>スワップ使用量</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="81"/>
        <location filename="../../App/SampleReport.cpp" line="86"/>
        <source>Over one second</source>
        <translation>1 秒間</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="81"/>
        <source>down %@, up %@</source>
        <translation>下り %@、上り %@</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="83"/>
        <source>Addresses</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="83"/>
        <source>none on a physical interface</source>
        <translation>物理インターフェイスにはありません</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="84"/>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="86"/>
        <source>read %@, write %@</source>
        <translation>読み込み %@、書き込み %@</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="90"/>
        <source>Graphics</source>
        <translation>グラフィックス</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="93"/>
        <location filename="../../App/SampleReport.cpp" line="96"/>
        <source>Use</source>
        <translation>使用率</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="93"/>
        <source>no graphics processor reports its use here</source>
        <translation>使用率を報告するグラフィックスプロセッサーはありません</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="98"/>
        <location filename="../../App/SampleReport.cpp" line="109"/>
        <location filename="../../App/SampleReport.cpp" line="110"/>
        <location filename="../../App/SampleReport.cpp" line="111"/>
        <location filename="../../App/SampleReport.cpp" line="114"/>
        <location filename="../../App/SampleReport.cpp" line="115"/>
        <source>not reported</source>
        <translation>報告されていません</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="103"/>
        <source>Battery and power</source>
        <translation>バッテリーと電源</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="105"/>
        <location filename="../../App/SampleReport.cpp" line="107"/>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="105"/>
        <location filename="../../App/SampleReport.cpp" line="151"/>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="108"/>
        <source>%@, %@</source>
        <translation>%@、%@</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="108"/>
        <source>charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="108"/>
        <source>on AC</source>
        <translation>AC 電源</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="108"/>
        <source>on battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="109"/>
        <source>Health</source>
        <translation>状態</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="110"/>
        <source>Cycles</source>
        <translation>回数</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="111"/>
        <source>Energy left</source>
        <translation>残りエネルギー</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="114"/>
        <source>Charger rating</source>
        <translation>充電器の定格</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="115"/>
        <source>Power in</source>
        <translation>入力電力</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="116"/>
        <source>Charging power</source>
        <translation>充電電力</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="116"/>
        <source>not charging or not reported</source>
        <translation>充電していないか、報告されていません</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="120"/>
        <location filename="../../App/SampleReport.cpp" line="121"/>
        <location filename="../../App/SampleReport.cpp" line="122"/>
        <source>Power draw</source>
        <translation>消費電力</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="121"/>
        <source>can&apos;t be read here (no battery to measure it)</source>
        <translation>ここでは読み取れません（測定するバッテリーがありません）</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="122"/>
        <source>can&apos;t be read here (measured only while on battery)</source>
        <translation>ここでは読み取れません（バッテリー駆動時のみ測定）</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="127"/>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="129"/>
        <location filename="../../App/SampleReport.cpp" line="131"/>
        <source>System disk</source>
        <translation>システムディスク</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="131"/>
        <location filename="../../App/SampleReport.cpp" line="139"/>
        <source>%@ total, %@ free</source>
        <translation>合計 %@、空き %@</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="134"/>
        <source>Volumes</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="134"/>
        <source>none found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="136"/>
        <source>internal</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="136"/>
        <source>external</source>
        <translation>外部</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="137"/>
        <source>system volume</source>
        <translation>システムボリューム</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="138"/>
        <source>Volume</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="145"/>
        <source>Kept awake by</source>
        <translation>スリープを妨げているもの</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="148"/>
        <location filename="../../App/SampleReport.cpp" line="151"/>
        <source>Holders</source>
        <translation>保持者</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="148"/>
        <source>can&apos;t be read here (logind does not answer on the system bus)</source>
        <translation>ここでは読み取れません（logind がシステムバスで応答しません）</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="154"/>
        <source>unnamed</source>
        <translation>名前なし</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="24"/>
        <source>Whole computer</source>
        <translation>コンピューター全体</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="24"/>
        <source>Temperature and battery</source>
        <translation>温度とバッテリー</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="24"/>
        <source>Single process</source>
        <translation>単一プロセス</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="39"/>
        <source>When these things happen, Qel tells you which process it is and what to do. Short spikes won&apos;t bother you.</source>
        <translation>こうしたことが起きると、Qel はどのプロセスが原因で、何をすればよいかを知らせます。短いスパイクでは通知しません。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="48"/>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="49"/>
        <source>Pause alerts for 1 hour</source>
        <translation>アラートを 1 時間一時停止</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="48"/>
        <source>No alerts appear while paused. They resume automatically.</source>
        <translation>一時停止中はアラートを表示しません。自動的に再開します。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/BackgroundTab.cpp" line="15"/>
        <location filename="../../Sheets/Settings/BackgroundTab.cpp" line="18"/>
        <source>Quiet mode</source>
        <translation>静音モード</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/BackgroundTab.cpp" line="16"/>
        <source>Drops processes that are not in front, have no window and use a lot of CPU to background priority. Restored when you turn this off or quit Qel.</source>
        <translation>前面になく、ウインドウがなく、CPU を多く使うプロセスをバックグラウンド優先度に下げます。オフにするか Qel を終了すると元に戻ります。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="47"/>
        <source>Erase all history?</source>
        <translation>すべての履歴を消去しますか？</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="48"/>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="130"/>
        <source>Erase all history</source>
        <translation>すべての履歴を消去</translation>
    </message>
    <message>
        <location filename="../../Kit/Widgets/AskFirst.cpp" line="19"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="87"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="93"/>
        <source>The history folder could not be opened</source>
        <translation>履歴フォルダーを開けませんでした</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="95"/>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="104"/>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="105"/>
        <source>Keep history for</source>
        <translation>履歴の保存期間</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="104"/>
        <source>Older days are deleted automatically. The usual baseline is kept.</source>
        <translation>古い日のデータは自動的に削除されます。いつもの基準値は残ります。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="98"/>
        <source>7 days</source>
        <translation>7 日</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/DataTab.cpp" line="35"/>
        <source>Stored in a database on this computer only. %n days recorded, using %@.</source>
        <translation>
            <numerusform>このコンピューター上のデータベースにのみ保存されます。%n 日分を記録、使用量 %@。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="71"/>
        <source>Keep history for %@?</source>
        <translation>履歴の保存期間を %@ にしますか？</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="72"/>
        <source>Days older than that are deleted now. This can&apos;t be undone.</source>
        <translation>それより古い日のデータは今すぐ削除されます。元に戻すことはできません。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="72"/>
        <source>Delete older days</source>
        <translation>古い日を削除</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="99"/>
        <source>30 days</source>
        <translation>30 日</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="100"/>
        <source>90 days</source>
        <translation>90 日</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="101"/>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="57"/>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="102"/>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/DataTab.cpp" line="116"/>
        <source>%n days collected. After 3 days the ring shows a reference line.</source>
        <translation>
            <numerusform>%n 日分を収集済み。3 日たつとリングに基準線が表示されます。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="118"/>
        <source>Usual baseline</source>
        <translation>いつもの基準値</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="127"/>
        <source>Erase…</source>
        <translation>消去…</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="32"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="42"/>
        <source>Follow system</source>
        <translation>システムに合わせる</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="34"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="36"/>
        <source>Interface language</source>
        <translation>表示言語</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="35"/>
        <source>Follow system uses the first of your system languages that Qel supports, or English if there is none.</source>
        <translation>「システムに合わせる」では、システムの言語のうち Qel が対応している最初の言語を使います。ない場合は英語になります。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="40"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="46"/>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="42"/>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="42"/>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="46"/>
        <source>Follow system switches with your desktop&apos;s appearance.</source>
        <translation>「システムに合わせる」はデスクトップの外観に合わせて切り替わります。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="50"/>
        <source>Replay shortcut</source>
        <translation>再生のショートカット</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="51"/>
        <source>Press it in any app to replay the last 60 seconds. It can&apos;t be changed yet.</source>
        <translation>どのアプリでも、押すと過去 60 秒間を再生します。今のところ変更はできません。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="56"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="57"/>
        <source>Tab bar numbers</source>
        <translation>タブバーの数値</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="64"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="66"/>
        <source>Show load in the taskbar icon</source>
        <translation>タスクバーのアイコンに負荷を表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="65"/>
        <source>The water in the taskbar icon rises with CPU usage, and the icon turns warm when the processor is busy.</source>
        <translation>タスクバーのアイコンの水位が CPU 使用率とともに上がり、プロセッサーが高負荷になるとアイコンが暖色になります。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="72"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="76"/>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="77"/>
        <source>Qel looks for a new version about once a day and tells you when there is one.</source>
        <translation>Qel は 1 日に 1 回ほど新しいバージョンを探し、見つかったらお知らせします。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="78"/>
        <source>This build of Qel names no update feed, so it can&apos;t look for new versions.</source>
        <translation>この Qel のビルドにはアップデートフィードが指定されていないため、新しいバージョンを探せません。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="81"/>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="85"/>
        <source>Receive Beta updates</source>
        <translation>ベータ版のアップデートを受け取る</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/GeneralTab.cpp" line="86"/>
        <source>Get early access to upcoming versions and continue receiving stable updates.</source>
        <translation>今後のバージョンを先行して試しつつ、安定版のアップデートも引き続き受け取ります。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="23"/>
        <source>Qel&apos;s windows, tray item and update checks are built with Qt, used under the GNU LGPL 3.0.</source>
        <translation>Qel のウインドウ、トレイ項目、アップデート確認は Qt で作られています。Qt は GNU LGPL 3.0 で使用しています。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="25"/>
        <source>Public domain</source>
        <translation>パブリックドメイン</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="25"/>
        <source>Qel keeps its history in SQLite, which is in the public domain.</source>
        <translation>Qel は履歴を SQLite に保存しています。SQLite はパブリックドメインです。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="26"/>
        <source>Qel works with SQLite through SQLiteCpp, used under the MIT License.</source>
        <translation>Qel は SQLiteCpp を通じて SQLite を利用しています。SQLiteCpp は MIT ライセンスで使用しています。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="28"/>
        <source>Qel reads and writes its settings and changelog with nlohmann-json, used under the MIT License.</source>
        <translation>Qel は設定と更新履歴の読み書きに nlohmann-json を使用しています。nlohmann-json は MIT ライセンスで使用しています。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="30"/>
        <source>Qel formats dates and compares names with ICU, used under the Unicode License.</source>
        <translation>Qel は日付の書式設定と名前の比較に ICU を使用しています。ICU は Unicode ライセンスで使用しています。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="33"/>
        <source>Qel talks to logind, BlueZ, UPower and the notification service through sd-bus of libsystemd, used under the GNU LGPL 2.1.</source>
        <translation>Qel は libsystemd の sd-bus を通じて logind、BlueZ、UPower、通知サービスと通信しています。libsystemd は GNU LGPL 2.1 で使用しています。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="36"/>
        <source>Qel asks the X server for the window in front with libxcb, used under the MIT License.</source>
        <translation>Qel は libxcb を使って X サーバーに前面のウインドウを問い合わせています。libxcb は MIT ライセンスで使用しています。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="38"/>
        <source>Qt draws through the OpenGL libraries of libglvnd, used under the MIT License.</source>
        <translation>Qt は libglvnd の OpenGL ライブラリを通じて描画しています。libglvnd は MIT ライセンスで使用しています。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="41"/>
        <source>Qel&apos;s text font is DejaVu Sans, used under the Bitstream Vera Fonts License.</source>
        <translation>Qel のテキストフォントは DejaVu Sans で、Bitstream Vera Fonts License で使用しています。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="43"/>
        <source>Qel&apos;s symbols come from the Material Icons font by the Material Design Authors, used under the Apache License 2.0; its authors are not affiliated with Qel.</source>
        <translation>Qel の記号は Material Design Authors による Material Icons フォントのもので、Apache License 2.0 で使用しています。作者は Qel とは関係ありません。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="43"/>
        <source>Show in the tray</source>
        <translation>トレイに表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="44"/>
        <source>Pick any combination. With none selected, only the icon is shown.</source>
        <translation>自由に組み合わせられます。何も選ばないとアイコンだけが表示されます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="49"/>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="53"/>
        <source>Net speed</source>
        <translation>通信速度</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="79"/>
        <source>Icon style</source>
        <translation>アイコンのスタイル</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/MenuBarTab.cpp" line="116"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterRing.cpp" line="79"/>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterRing.cpp" line="79"/>
        <source>6:00</source>
        <translation>6:00</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterRing.cpp" line="79"/>
        <source>12:00</source>
        <translation>12:00</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterRing.cpp" line="79"/>
        <source>18:00</source>
        <translation>18:00</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="95"/>
        <source>Busiest moment</source>
        <translation>最も忙しかった時刻</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="106"/>
        <source>Time recorded</source>
        <translation>記録期間</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="107"/>
        <source>CPU, daily average</source>
        <translation>CPU、1 日の平均</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="108"/>
        <location filename="../../Window/Overview/RingLegend.cpp" line="24"/>
        <source>Worth a look</source>
        <translation>要チェック</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="148"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/PosterView.cpp" line="150"/>
        <source>Most used: %@</source>
        <translation>最も多く使用：%@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>30 s</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>1 min</source>
        <translation>1 分</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>2 min</source>
        <translation>2 分</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>5 min</source>
        <translation>5 分</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="33"/>
        <source>10 min</source>
        <translation>10 分</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="29"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="30"/>
        <source>Tray</source>
        <translation>トレイ</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="31"/>
        <source>Alerts</source>
        <translation>アラート</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="32"/>
        <source>Background rules</source>
        <translation>バックグラウンドのルール</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.hpp" line="33"/>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <location filename="../../Sheets/WhatsNewSheet.cpp" line="30"/>
        <source>New</source>
        <translation>新機能</translation>
    </message>
    <message>
        <location filename="../../Sheets/WhatsNewSheet.cpp" line="31"/>
        <source>Improved</source>
        <translation>改善</translation>
    </message>
    <message>
        <location filename="../../Sheets/WhatsNewSheet.cpp" line="32"/>
        <source>Fixed</source>
        <translation>修正</translation>
    </message>
    <message>
        <location filename="../../Kit/PageTable.cpp" line="14"/>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <location filename="../../Kit/PageTable.cpp" line="27"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingLegend.cpp" line="24"/>
        <source>System events</source>
        <translation>システムイベント</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingLegend.cpp" line="24"/>
        <source>Marked by you</source>
        <translation>自分でマーク</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="8"/>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="10"/>
        <source>Always</source>
        <translation>常に</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="11"/>
        <source>On hover</source>
        <translation>ポイント時</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="12"/>
        <source>When unusual</source>
        <translation>異常時</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="13"/>
        <source>Load lines</source>
        <translation>負荷の線</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="14"/>
        <source>Current page</source>
        <translation>現在のページ</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="20"/>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="22"/>
        <source>Each tab shows its number all the time.</source>
        <translation>各タブに常に数値を表示します。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="23"/>
        <source>Tabs show only their name. Point at one to see its number.</source>
        <translation>タブには名前だけを表示します。ポイントすると数値が表示されます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="24"/>
        <source>A dot appears on a tab when that part of your computer is unusually busy.</source>
        <translation>コンピューターのその部分がいつもより忙しいと、タブにドットが表示されます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="25"/>
        <source>A short line under each tab grows as that part gets busier.</source>
        <translation>各タブの下の短い線が、その部分の負荷に応じて伸びます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TabValueStyleMeta.cpp" line="26"/>
        <source>Only the page you are on shows its number.</source>
        <translation>表示中のページだけが数値を表示します。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessRowDelegate.cpp" line="46"/>
        <location filename="../../Processes/ProcessRowDelegate.cpp" line="77"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="91"/>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingView.cpp" line="50"/>
        <source>Asleep</source>
        <translation>スリープ中</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingView.cpp" line="50"/>
        <source>No history for this time</source>
        <translation>この時刻の履歴はありません</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingView.cpp" line="54"/>
        <location filename="../../Window/Overview/DayRingView.cpp" line="55"/>
        <source>CPU, memory %@</source>
        <translation>CPU、メモリ %@</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/SleepRowButton.cpp" line="27"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="80"/>
        <source>CPU is very busy</source>
        <translation>CPU が非常に高負荷です</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="80"/>
        <source>%@ is using %@%. The fans may spin up.</source>
        <translation>%@ が %@% 使用しています。ファンの回転が上がるかもしれません。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="82"/>
        <source>Computer is running hot</source>
        <translation>コンピューターが熱くなっています</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="83"/>
        <source>The system is already slowing down to cool off. Stop the most power-hungry app first.</source>
        <translation>システムはすでに冷却のため速度を落としています。まず電力消費の最も大きいアプリを止めてください。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="85"/>
        <source>Memory is getting tight</source>
        <translation>メモリが逼迫しつつあります</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="87"/>
        <source>The system is compressing memory. Quitting apps you aren&apos;t using will help.</source>
        <translation>システムがメモリを圧縮しています。使っていないアプリを終了すると改善します。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="88"/>
        <source>The system is using swap. Quitting apps you aren&apos;t using will help.</source>
        <translation>システムがスワップを使用しています。使っていないアプリを終了すると改善します。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="89"/>
        <source>Most of the memory is in use. Quitting apps you aren&apos;t using will help.</source>
        <translation>メモリの大半が使用中です。使っていないアプリを終了すると改善します。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="90"/>
        <source>A bit busy</source>
        <translation>やや高負荷</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="90"/>
        <source>Mostly %@, at %@% CPU</source>
        <translation>主に %@（CPU %@%）</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="92"/>
        <source>Busier than usual</source>
        <translation>いつもより高負荷</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="93"/>
        <source>CPU usage over these 10 minutes is %@× the usual for this time of day, mostly from %@.</source>
        <translation>この 10 分間の CPU 使用率はこの時間帯のいつもの %1$@ 倍で、主に %2$@ によるものです。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="96"/>
        <location filename="../../Store/Parts/DayStatus.cpp" line="103"/>
        <source>All calm</source>
        <translation>すべて平穏</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/DayStatus.cpp" line="99"/>
        <source>Qel noticed %n things today. Click a dot outside the ring to see what happened.</source>
        <translation>
            <numerusform>Qel は今日 %n 件の出来事に気づきました。リングの外側のドットをクリックすると内容を確認できます。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="105"/>
        <source>Drag the ring on the left to look back at the load at any time today.</source>
        <translation>左のリングをドラッグすると、今日の任意の時刻の負荷を振り返れます。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="110"/>
        <source>a process</source>
        <translation>プロセス</translation>
    </message>
    <message>
        <location filename="../../Window/ReplayTip.cpp" line="13"/>
        <source>What just happened: replay the last 60 seconds (Ctrl+Alt+E)</source>
        <translation>今の出来事：過去 60 秒間を再生（Ctrl+Alt+E）</translation>
    </message>
    <message>
        <location filename="../../Window/ReplayTip.cpp" line="14"/>
        <source>What just happened: replay the last 60 seconds</source>
        <translation>今の出来事：過去 60 秒間を再生</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="66"/>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="67"/>
        <source>Graphics card memory</source>
        <translation>グラフィックカードのメモリ</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="66"/>
        <source>The GPU is using %@ of its own memory.</source>
        <translation>GPU は専用メモリを %@ 使用しています。</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="67"/>
        <source>%@ on the card</source>
        <translation>カード上に %@</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="68"/>
        <source>The GPU is using %@ of its own memory, with %@ left.</source>
        <translation>GPU は専用メモリを %@ 使用、残り %@ です。</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="73"/>
        <source>%@ in the computer</source>
        <translation>コンピューター全体で %@</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="74"/>
        <source>How much memory the GPU uses isn&apos;t available. Other apps use %@, with %@ left.</source>
        <translation>GPU のメモリ使用量は取得できません。ほかのアプリが %@ を使用、残り %@ です。</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="77"/>
        <source>Unified memory</source>
        <translation>ユニファイドメモリ</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="77"/>
        <source>GPU and CPU share %@</source>
        <translation>GPU と CPU で %@ を共有</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="78"/>
        <source>The GPU is using %@, other apps %@, with %@ left.</source>
        <translation>GPU は %@ を使用、ほかのアプリが %@、残り %@ です。</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/DayStatus.cpp" line="97"/>
        <source>Qel noticed %n things that day. Click a dot outside the ring to see what happened.</source>
        <translation>
            <numerusform>Qel はこの日 %n 件の出来事に気づきました。リングの外側のドットをクリックすると内容を確認できます。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="104"/>
        <source>Drag the ring on the left to look back at the load at any time of that day.</source>
        <translation>左のリングをドラッグすると、この日の任意の時刻の負荷を振り返れます。</translation>
    </message>
</context>
<context>
    <name>qel::ActionBar</name>
    <message>
        <location filename="../../Processes/ActionBar.cpp" line="60"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/ActionBar.cpp" line="78"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n 個を選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/ActionBar.cpp" line="79"/>
        <source>%n system processes will be skipped</source>
        <translation>
            <numerusform>%n 個のシステムプロセスはスキップされます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/ActionBar.cpp" line="80"/>
        <source>End %n processes</source>
        <translation>
            <numerusform>%n 個のプロセスを終了</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Processes/ActionBar.cpp" line="79"/>
        <source>Unsaved changes may be lost</source>
        <translation>未保存の変更は失われる可能性があります</translation>
    </message>
</context>
<context>
    <name>qel::AlertState</name>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="63"/>
        <source>Alerted once today at %@</source>
        <translation>今日 %@ に 1 回通知済み</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="79"/>
        <source>an unknown process</source>
        <translation>不明なプロセス</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="80"/>
        <source>CPU usage is %@. The top process is %@.</source>
        <translation>CPU 使用率は %@。最も負荷の高いプロセスは %@ です。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="83"/>
        <source>Memory pressure is %@%. Quitting apps you aren&apos;t using makes switching smoother.</source>
        <translation>メモリプレッシャーは %@% です。使っていないアプリを終了すると切り替えが快適になります。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="87"/>
        <source>Only %@ left on the system disk.</source>
        <translation>システムディスクの残りは %@ だけです。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="90"/>
        <source>The system is slowing down to cool off. Stop the most power-hungry app, or give the computer some airflow.</source>
        <translation>システムは冷却のため速度を落としています。電力消費の最も大きいアプリを止めるか、コンピューターの通気をよくしてください。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="95"/>
        <source>Battery at %@%. Remember to plug in.</source>
        <translation>バッテリー残量 %@%。電源に接続してください。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="98"/>
        <source>%@ is using %@% CPU.</source>
        <translation>%@ が CPU を %@% 使用しています。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="114"/>
        <source>Qel alert</source>
        <translation>Qel アラート</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="124"/>
        <source>Alerts resumed</source>
        <translation>アラートを再開しました</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="126"/>
        <source>Alerts paused for 1 hour</source>
        <translation>アラートを 1 時間一時停止中</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/AlertState.cpp" line="138"/>
        <source>Resumes at %@</source>
        <translation>%@ に再開</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/AlertState.cpp" line="139"/>
        <source>%n on</source>
        <translation>
            <numerusform>%n 件オン</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qel::AppCommands</name>
    <message>
        <location filename="../../App/AppCommands.cpp" line="58"/>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <location filename="../../App/AppCommands.cpp" line="59"/>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <location filename="../../App/AppCommands.cpp" line="60"/>
        <source>What&apos;s new</source>
        <translation>新機能</translation>
    </message>
    <message>
        <location filename="../../App/AppCommands.cpp" line="61"/>
        <source>Open Source Licenses</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message>
        <location filename="../../App/AppCommands.cpp" line="62"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>qel::BubbleFieldView</name>
    <message>
        <location filename="../../Pages/Memory/BubbleFieldView.cpp" line="40"/>
        <source>Memory bubble chart</source>
        <translation>メモリのバブルチャート</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/BubbleFieldView.cpp" line="72"/>
        <source>%@ used</source>
        <translation>%@ 使用</translation>
    </message>
</context>
<context>
    <name>qel::CPUPage</name>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="95"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="110"/>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="111"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="112"/>
        <source>Idle</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="118"/>
        <source>Performance</source>
        <translation>高性能</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="119"/>
        <source>Efficiency</source>
        <translation>高効率</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="135"/>
        <source>Last 60 seconds</source>
        <translation>過去 60 秒間</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="135"/>
        <source>All cores combined</source>
        <translation>全コア合計</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="148"/>
        <source>Using the most</source>
        <translation>最も多く使用</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="148"/>
        <source>Click a name for details</source>
        <translation>名前をクリックすると詳細を表示</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/CPU/CPUPage.cpp" line="185"/>
        <source>%n processes</source>
        <translation>
            <numerusform>%n 個のプロセス</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="186"/>
        <source>Load %.2f</source>
        <translation>負荷 %.2f</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="197"/>
        <source>Each bar is a logical core. The contrasting segment on it marks its recent peak. The center shows the system thermal state.</source>
        <translation>各バーは 1 つの論理コアです。色の異なる部分は直近のピークを示します。中央にはシステムの温度状態を表示します。</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="199"/>
        <source>Each bar is a core. The contrasting segment on it marks its recent peak. The center shows the system thermal state.</source>
        <translation>各バーは 1 つのコアです。色の異なる部分は直近のピークを示します。中央にはシステムの温度状態を表示します。</translation>
    </message>
</context>
<context>
    <name>qel::Changelog</name>
    <message>
        <location filename="../../Updates/Changelog.cpp" line="87"/>
        <source>Beta %@</source>
        <translation>ベータ %@</translation>
    </message>
</context>
<context>
    <name>qel::CloseButton</name>
    <message>
        <location filename="../../Kit/Buttons/CloseButton.cpp" line="18"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>qel::ColumnTitles</name>
    <message>
        <location filename="../../Processes/ColumnTitles.cpp" line="26"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../../Processes/ColumnTitles.cpp" line="27"/>
        <source>CPU %</source>
        <translation>CPU %</translation>
    </message>
    <message>
        <location filename="../../Processes/ColumnTitles.cpp" line="28"/>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
</context>
<context>
    <name>qel::CoreFlowerView</name>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="50"/>
        <source>Usage per core</source>
        <translation>コアごとの使用率</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="59"/>
        <source>Total usage %@</source>
        <translation>合計使用率 %@</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="65"/>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="114"/>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="115"/>
        <source>Load %.2f</source>
        <translation>負荷 %.2f</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="108"/>
        <source>Efficiency</source>
        <translation>高効率</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="108"/>
        <source>Performance</source>
        <translation>高性能</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CoreFlowerView.cpp" line="113"/>
        <source>Thermal state</source>
        <translation>熱状態</translation>
    </message>
</context>
<context>
    <name>qel::DayMark</name>
    <message>
        <location filename="../../History/DayMark.cpp" line="16"/>
        <source>Power adapter connected</source>
        <translation>電源アダプターを接続しました</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="17"/>
        <source>Switched to battery power</source>
        <translation>バッテリー駆動に切り替わりました</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="18"/>
        <source>External display connected</source>
        <translation>外部ディスプレイを接続しました</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="19"/>
        <source>External display disconnected</source>
        <translation>外部ディスプレイを取り外しました</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="20"/>
        <source>Woke from sleep</source>
        <translation>スリープから復帰</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="21"/>
        <source>Network disconnected</source>
        <translation>ネットワークが切断されました</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="22"/>
        <source>Network reconnected</source>
        <translation>ネットワークに再接続しました</translation>
    </message>
    <message>
        <location filename="../../History/DayMark.cpp" line="23"/>
        <source>%@ opened</source>
        <translation>%@ を起動</translation>
    </message>
</context>
<context>
    <name>qel::DayRingView</name>
    <message>
        <location filename="../../Window/Overview/DayRingView.cpp" line="76"/>
        <location filename="../../Window/Overview/DayRingView.cpp" line="129"/>
        <source>Ring</source>
        <translation>リング</translation>
    </message>
</context>
<context>
    <name>qel::DayState</name>
    <message numerus="yes">
        <location filename="../../Store/Parts/UsualLoad.cpp" line="55"/>
        <source>The thin line is the usual CPU load at this time of day (from the last %n days)</source>
        <translation>
            <numerusform>細い線はこの時間帯のいつもの CPU 負荷です（過去 %n 日間から算出）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/UsualLoad.cpp" line="56"/>
        <source>After %n more days of history, the ring will show a reference line for your usual load</source>
        <translation>
            <numerusform>あと %n 日分の履歴がたまると、リングにいつもの負荷の基準線が表示されます</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qel::DeviceBatteries</name>
    <message>
        <location filename="../../Pages/Energy/DeviceBatteries.cpp" line="27"/>
        <source>Device batteries</source>
        <translation>デバイスのバッテリー</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/DeviceBatteries.cpp" line="38"/>
        <source>Scroll to see more devices.</source>
        <translation>スクロールするとほかのデバイスを表示します。</translation>
    </message>
</context>
<context>
    <name>qel::DeviceBatteryRing</name>
    <message>
        <location filename="../../Pages/Energy/DeviceBatteryRing.cpp" line="47"/>
        <source>Battery %@%</source>
        <translation>バッテリー %@%</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/DeviceBatteryRing.cpp" line="50"/>
        <source>%@ battery low</source>
        <translation>%@ のバッテリー残量低下</translation>
    </message>
</context>
<context>
    <name>qel::DiskPage</name>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="103"/>
        <source>Disk</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="106"/>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="223"/>
        <source>Read %@, write %@</source>
        <translation>読み込み %@、書き込み %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="113"/>
        <source>Used</source>
        <translation>使用済み</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="114"/>
        <source>Available</source>
        <translation>空き</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="129"/>
        <source>The outer ring is the system disk&apos;s space: used and available.
The inner ring is the last 60 seconds of activity: reads grow outward, writes inward.</source>
        <translation>外側のリングはシステムディスクの容量（使用済みと空き）です。
内側のリングは直近 60 秒間のアクティビティで、読み込みは外向き、書き込みは内向きに伸びます。</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="152"/>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="209"/>
        <source>Volumes</source>
        <translation>ボリューム</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="161"/>
        <source>Active now</source>
        <translation>現在アクティブ</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="161"/>
        <source>Click a name for details</source>
        <translation>名前をクリックすると詳細を表示</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="162"/>
        <source>No process is doing heavy disk activity right now.</source>
        <translation>現在、ディスクを激しく使用しているプロセスはありません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="172"/>
        <source>Most written</source>
        <translation>最も多く書き込み</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="172"/>
        <source>Since each process started</source>
        <translation>各プロセスの起動以降</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Disk/DiskPage.cpp" line="209"/>
        <source>%n mounted</source>
        <translation>
            <numerusform>%n 個をマウント</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qel::DiskPlatterView</name>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="98"/>
        <source>Disk space and activity</source>
        <translation>ディスク容量とアクティビティ</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="105"/>
        <source>%@ available</source>
        <translation>%@ 空き</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="121"/>
        <source>Available</source>
        <translation>空き</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPlatterView.cpp" line="123"/>
        <source>%@ total</source>
        <translation>合計 %@</translation>
    </message>
</context>
<context>
    <name>qel::EnergyPage</name>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="187"/>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="191"/>
        <source>Charge</source>
        <translation>充電</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="192"/>
        <source>Power</source>
        <translation>電力</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="193"/>
        <source>Thermal state</source>
        <translation>熱状態</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="227"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="332"/>
        <source>Preventing sleep</source>
        <translation>スリープを防止中</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="241"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="362"/>
        <source>Runtime</source>
        <translation>駆動時間</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="252"/>
        <source>Charger</source>
        <translation>充電器</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="256"/>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="258"/>
        <source>Adapter power</source>
        <translation>アダプター電力</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="258"/>
        <source>Current input</source>
        <translation>現在の入力</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="259"/>
        <source>Battery charging</source>
        <translation>バッテリー充電中</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="260"/>
        <source>Power the system reports for the connected adapter, not the current input.</source>
        <translation>接続中のアダプターについてシステムが報告する電力で、現在の入力ではありません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="308"/>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="396"/>
        <source> Per-app energy is estimated from CPU usage.</source>
        <translation> アプリごとのエネルギーは CPU 使用率から推定しています。</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="306"/>
        <source>One turn is 60 seconds, with now at the top. Each bar is stacked by app. Gray is everything else.</source>
        <translation>1 周が 60 秒で、現在が一番上です。各バーはアプリごとに積み上げられ、灰色はその他すべてです。</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="333"/>
        <source>%n processes</source>
        <translation>
            <numerusform>%n 個のプロセス</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="334"/>
        <source>What is preventing sleep can&apos;t be read on this computer.</source>
        <translation>このコンピューターでは、スリープを妨げているものを読み取れません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="336"/>
        <source>Nothing is preventing sleep. The computer will sleep normally when you close the lid.</source>
        <translation>スリープを妨げているものはありません。ふたを閉じるとコンピューターは通常どおりスリープします。</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="337"/>
        <source>Nothing is preventing sleep. The computer will sleep normally when it&apos;s left idle.</source>
        <translation>スリープを妨げているものはありません。放置するとコンピューターは通常どおりスリープします。</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="371"/>
        <source>This computer has no battery</source>
        <translation>このコンピューターにはバッテリーがありません</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="378"/>
        <source>A runtime estimate isn&apos;t available yet.</source>
        <translation>駆動時間の推定はまだできません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="383"/>
        <source>If you unplugged now, about</source>
        <translation>今電源を外すと約</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="383"/>
        <source>At this rate, about</source>
        <translation>このペースで約</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="395"/>
        <source>Estimated from the average power over the last minute.</source>
        <translation>過去 1 分間の平均電力から推定しています。</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="400"/>
        <source>Health</source>
        <translation>状態</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="402"/>
        <source>Cycle count</source>
        <translation>充放電回数</translation>
    </message>
</context>
<context>
    <name>qel::EnergyRing</name>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="36"/>
        <source>Energy over the last 60 seconds</source>
        <translation>過去 60 秒間のエネルギー</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="45"/>
        <source>%.1f watts</source>
        <translation>%.1f ワット</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="128"/>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="128"/>
        <source>45 s ago</source>
        <translation>45 秒前</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="128"/>
        <source>30 s ago</source>
        <translation>30 秒前</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="128"/>
        <source>15 s ago</source>
        <translation>15 秒前</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="159"/>
        <source>Battery %@%</source>
        <translation>バッテリー %@%</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="160"/>
        <source>On AC power</source>
        <translation>AC 電源</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyRing.cpp" line="161"/>
        <source>Right now</source>
        <translation>現在</translation>
    </message>
</context>
<context>
    <name>qel::EventNote</name>
    <message>
        <location filename="../../Window/Overview/EventNote.cpp" line="18"/>
        <source>%@  %@</source>
        <translation>%@  %@</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/EventNote.cpp" line="24"/>
        <source>Just before: %@ %@</source>
        <translation>直前：%@ %@</translation>
    </message>
</context>
<context>
    <name>qel::ExportSheet</name>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="73"/>
        <source>Export this day as an image</source>
        <translation>この日を画像として書き出す</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="74"/>
        <source>Saves the ring for this day as a 1080 × 1080 picture.</source>
        <translation>この日のリングを 1080 × 1080 の画像として保存します。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="108"/>
        <source>Deep sea</source>
        <translation>深海</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="108"/>
        <source>Ink</source>
        <translation>墨</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="113"/>
        <source>Background</source>
        <translation>バックグラウンド</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="114"/>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="115"/>
        <source>Show app names</source>
        <translation>アプリ名を表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="115"/>
        <source>When off, no app name appears in the picture</source>
        <translation>オフにすると、画像にアプリ名は表示されません</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="116"/>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="117"/>
        <source>Show event dots</source>
        <translation>イベントのドットを表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="117"/>
        <source>The things worth a look on this day</source>
        <translation>この日の注目すべき出来事</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="119"/>
        <source>The picture contains only the usage rings and what is switched on above. It never includes window titles, file names or network addresses.</source>
        <translation>画像に含まれるのは使用率のリングと上でオンにした項目だけです。ウインドウのタイトル、ファイル名、ネットワークアドレスが含まれることはありません。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="134"/>
        <source>Copy image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="137"/>
        <source>Save image…</source>
        <translation>画像を保存…</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="173"/>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="183"/>
        <source>Couldn&apos;t create the image</source>
        <translation>画像を作成できませんでした</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="176"/>
        <source>Couldn&apos;t save the image</source>
        <translation>画像を保存できませんでした</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="178"/>
        <source>Image saved</source>
        <translation>画像を保存しました</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="190"/>
        <source>Couldn&apos;t copy the image</source>
        <translation>画像をコピーできませんでした</translation>
    </message>
    <message>
        <location filename="../../Sheets/Export/ExportSheet.cpp" line="192"/>
        <source>Copied to the clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
</context>
<context>
    <name>qel::FindingCard</name>
    <message>
        <location filename="../../Sheets/Reports/FindingCard.cpp" line="56"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/FindingCard.cpp" line="58"/>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>qel::GPUHiveView</name>
    <message>
        <location filename="../../Pages/GPU/GPUHiveView.cpp" line="36"/>
        <source>GPU usage</source>
        <translation>GPU 使用率</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUHiveView.cpp" line="43"/>
        <source>Unavailable</source>
        <translation>取得不可</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUHiveView.cpp" line="78"/>
        <source>Now</source>
        <translation>現在</translation>
    </message>
</context>
<context>
    <name>qel::GPUPage</name>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="120"/>
        <source>The more cells lit, the busier the GPU. The outer ring is the last 60 seconds, with now at the top.
The system doesn&apos;t report per-core or per-app GPU usage, so only the overall figure is shown.</source>
        <translation>点灯しているセルが多いほど GPU の負荷が高くなります。外側のリングは過去 60 秒間で、現在が一番上です。
システムがコアごと・アプリごとの GPU 使用率を報告しないため、全体の値のみを表示します。</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="132"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="146"/>
        <source>GPU memory</source>
        <translation>GPU メモリ</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="147"/>
        <source>Cores</source>
        <translation>コア</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="148"/>
        <source>Thermal state</source>
        <translation>熱状態</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="174"/>
        <source>Likely GPU users</source>
        <translation>GPU を使用していそうなアプリ</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="174"/>
        <source>Apps with the GPU open, by energy</source>
        <translation>GPU を使用中のアプリ（エネルギー順）</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="183"/>
        <source>Last 60 seconds</source>
        <translation>過去 60 秒間</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="183"/>
        <source>Overall usage</source>
        <translation>全体の使用率</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="191"/>
        <source>Nothing to draw: GPU usage isn&apos;t available.</source>
        <translation>描画するものがありません。GPU 使用率を取得できません。</translation>
    </message>
</context>
<context>
    <name>qel::GainRow</name>
    <message>
        <location filename="../../Pages/Energy/GainRow.cpp" line="37"/>
        <location filename="../../Pages/Energy/GainRow.cpp" line="68"/>
        <source>Quit %@</source>
        <translation>%@ を終了</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/GainRow.cpp" line="72"/>
        <source>using about %@ W</source>
        <translation>約 %@ W を使用</translation>
    </message>
</context>
<context>
    <name>qel::Glossary</name>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="230"/>
        <source>A page renderer for %@. Each browser tab and each Electron app window has one.</source>
        <translation>%@ のページレンダラーです。ブラウザーのタブや Electron アプリのウインドウごとに 1 つあります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="233"/>
        <source>The graphics process for %@. It handles drawing, video and animation.</source>
        <translation>%@ のグラフィックスプロセスです。描画、動画、アニメーションを担当します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="235"/>
        <source>A service process for %@. It does one job on its own, such as networking, audio or storage.</source>
        <translation>%@ のサービスプロセスです。ネットワーク、オーディオ、ストレージなど、1 つの処理を単独で担当します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="239"/>
        <source>A kernel thread: part of the Linux kernel itself, doing work such as writing to disk, reclaiming memory or handling hardware.</source>
        <translation>カーネルスレッド：Linux カーネル自体の一部で、ディスクへの書き込み、メモリの回収、ハードウェアの処理などを行います。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="27"/>
        <source>A program that comes with your Linux system. Qel&apos;s glossary doesn&apos;t describe it yet.</source>
        <translation>Linux システムに付属のプログラムです。Qel の用語集にはまだ説明がありません。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="15"/>
        <source>The system needs it to run. Don&apos;t quit it.</source>
        <translation>システムの動作に必要です。終了しないでください。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="16"/>
        <source>Quitting it logs you out immediately. Don&apos;t quit it.</source>
        <translation>終了するとすぐにログアウトされます。終了しないでください。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="17"/>
        <source>High usage is usually temporary and drops back once it finishes.</source>
        <translation>高い使用率は通常一時的なもので、処理が終われば下がります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="18"/>
        <source>If it hangs, you can quit it. It restarts automatically.</source>
        <translation>応答しなくなった場合は終了してもかまいません。自動的に再起動します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="19"/>
        <source>It stops when the backup finishes.</source>
        <translation>バックアップが終わると停止します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="20"/>
        <source>It stops when the installation finishes.</source>
        <translation>インストールが終わると停止します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="21"/>
        <source>If it hangs, force quit it and open it again.</source>
        <translation>応答しなくなった場合は、強制終了してからもう一度開いてください。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="22"/>
        <source>This is brief and ends within a minute.</source>
        <translation>一時的なもので、1 分以内に終わります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="23"/>
        <source>This is brief and ends soon.</source>
        <translation>一時的なもので、すぐに終わります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="24"/>
        <source>High usage means a web page is busy. Closing that tab ends it.</source>
        <translation>使用率が高いのは、Web ページが処理中であることを意味します。そのタブを閉じると終了します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="25"/>
        <source>It reads system data once a second, so its usage should be very low.</source>
        <translation>システムのデータを 1 秒に 1 回読み取るだけなので、使用率はごく低いはずです。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="29"/>
        <source>A file indexer that reads your files so that search can find them. It gets busy after many new files or a system update.</source>
        <translation>ファイルを読み取り、検索で見つけられるようにするインデックス作成プロセスです。新しいファイルが大量に増えたときやシステムのアップデート後に忙しくなります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="32"/>
        <source>A file indexing worker that reads file contents one by one.</source>
        <translation>ファイルの内容を 1 つずつ読み取る、インデックス作成の作業プロセスです。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="33"/>
        <source>Makes a preview thumbnail of a file for the file manager.</source>
        <translation>ファイルマネージャーに表示する、ファイルのプレビュー用サムネイルを作成します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="34"/>
        <source>The X display server: it draws every window on screen. Usage rises with large or several displays, many windows and visual effects.</source>
        <translation>X ディスプレイサーバーです。画面上のすべてのウインドウを描画します。大きなディスプレイや複数のディスプレイ、多数のウインドウ、視覚効果で使用率が上がります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="37"/>
        <source>KDE Plasma&apos;s window manager and compositor: it draws every window on screen. Usage rises with large or several displays, many windows and visual effects.</source>
        <translation>KDE Plasma のウインドウマネージャー兼コンポジターです。画面上のすべてのウインドウを描画します。大きなディスプレイや複数のディスプレイ、多数のウインドウ、視覚効果で使用率が上がります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="40"/>
        <source>The login screen and session manager. It started your desktop session.</source>
        <translation>ログイン画面とセッションを管理します。今のデスクトップセッションを開始したプロセスです。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="42"/>
        <source>The audio and video server (PipeWire): it mixes the sound of every app and carries screen sharing.</source>
        <translation>オーディオとビデオのサーバー (PipeWire) です。すべてのアプリの音声をミックスし、画面共有の映像も伝送します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="43"/>
        <source>Installs software updates from your distribution&apos;s package sources.</source>
        <translation>ディストリビューションのパッケージリポジトリからソフトウェアのアップデートをインストールします。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="45"/>
        <source>A web page in Firefox (or in an app built on it). Each tab, or each site, has one.</source>
        <translation>Firefox（または Firefox ベースのアプリ）の Web ページです。タブごと、またはサイトごとに 1 つあります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="228"/>
        <source>It belongs to %@ and ends when you quit %@.</source>
        <translation>%@ に属し、%@ を終了すると終わります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="231"/>
        <source>High usage means a page is busy. Closing that tab or window ends it.</source>
        <translation>使用率が高いのは、ページが処理中であることを意味します。そのタブまたはウインドウを閉じると終了します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="244"/>
        <source>Qel&apos;s glossary doesn&apos;t include this process. Judging by its path, it doesn&apos;t come from your distribution&apos;s packages.</source>
        <translation>Qel の用語集にはこのプロセスがありません。パスから判断すると、ディストリビューションのパッケージに由来するものではありません。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="246"/>
        <source>If you&apos;re not sure what it is, look it up online before deciding whether to quit it.</source>
        <translation>何かわからない場合は、終了するかどうか決める前にオンラインで調べてください。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="250"/>
        <source>A helper process for %@.</source>
        <translation>%@ の補助プロセスです。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="251"/>
        <source>Part of %@. Qel&apos;s glossary doesn&apos;t describe this process yet.</source>
        <translation>%@ の一部です。Qel の用語集にはまだこのプロセスの説明がありません。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="254"/>
        <source>This is the main process of %@.</source>
        <translation>これは %@ のメインプロセスです。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="255"/>
        <source>If usage is high, first check whether it is working on something (exporting, syncing, compiling and so on).</source>
        <translation>使用率が高い場合は、まず何かの作業中（書き出し、同期、コンパイルなど）でないか確認してください。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="261"/>
        <source>what is the %@ process on Linux</source>
        <translation>Linux の %@ プロセスとは</translation>
    </message>
</context>
<context>
    <name>qel::GpuUserList</name>
    <message>
        <location filename="../../Pages/GPU/GpuUserList.cpp" line="47"/>
        <source>Front</source>
        <translation>前面</translation>
    </message>
</context>
<context>
    <name>qel::IncidentChart</name>
    <message>
        <location filename="../../Sheets/Reports/IncidentChart.cpp" line="63"/>
        <source>CPU usage over the last 60 seconds</source>
        <translation>過去 60 秒間の CPU 使用率</translation>
    </message>
</context>
<context>
    <name>qel::IncidentSheet</name>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="65"/>
        <source>What just happened</source>
        <translation>今の出来事</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="79"/>
        <source>60 s ago</source>
        <translation>60 秒前</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="83"/>
        <source>Pressed at %@</source>
        <translation>%@ に押下</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="132"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="134"/>
        <source>Ended</source>
        <translation>終了済み</translation>
    </message>
</context>
<context>
    <name>qel::InsightEngine</name>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="110"/>
        <source>Not enough history yet</source>
        <translation>履歴がまだ足りません</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="111"/>
        <source>Qel just started. In a few seconds it can replay what happened.</source>
        <translation>Qel は起動したばかりです。数秒後から出来事を再生できます。</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="121"/>
        <source>%@ pushed the CPU to %@ %@</source>
        <translation>%@ により CPU が %@ %@ に上昇</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="123"/>
        <source>Memory is tight and the system is compressing it</source>
        <translation>メモリが逼迫し、システムが圧縮しています</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="124"/>
        <source>Memory is tight and the system is using swap</source>
        <translation>メモリが逼迫し、システムがスワップを使用しています</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="125"/>
        <source>Memory is tight</source>
        <translation>メモリが逼迫しています</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="127"/>
        <source>The disk is reading and writing heavily</source>
        <translation>ディスクの読み書きが激しくなる</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="129"/>
        <source>%@ briefly maxed out one core</source>
        <translation>%@ が一時的に 1 コアを使い切りました</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="131"/>
        <source>Nothing unusual in the last %@ s</source>
        <translation>過去 %@ 秒間に異常はありません</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="134"/>
        <source>CPU peaked at %@ (%@) and averaged %@ over these %@ s.</source>
        <translation>この %4$@ 秒間の CPU はピーク %1$@（%2$@）、平均 %3$@ でした。</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="137"/>
        <source>%@ peaked at %@% (100% is one full core) and averaged %@%.</source>
        <translation>%@ はピーク %@%（100% で 1 コア分）、平均 %@% でした。</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="140"/>
        <source>Memory pressure peaked at %@%. When memory runs short, switching apps gets noticeably slower.</source>
        <translation>メモリプレッシャーのピークは %@% でした。メモリが不足すると、アプリの切り替えが目に見えて遅くなります。</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="142"/>
        <source>Disk activity peaked at %@.</source>
        <translation>ディスクアクティビティのピークは %@ でした。</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="144"/>
        <source>If things felt slow just now, an app may have been waiting on the network or on another program. That doesn&apos;t show up as CPU usage.</source>
        <translation>さっき動作が遅く感じたなら、アプリがネットワークやほかのプログラムを待っていたのかもしれません。それは CPU 使用率には現れません。</translation>
    </message>
</context>
<context>
    <name>qel::LicensesSheet</name>
    <message>
        <location filename="../../Sheets/LicensesSheet.cpp" line="34"/>
        <source>Open Source Licenses</source>
        <translation>オープンソースライセンス</translation>
    </message>
</context>
<context>
    <name>qel::LiveState</name>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="28"/>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="29"/>
        <source>Warm</source>
        <translation>やや高温</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="30"/>
        <source>Hot</source>
        <translation>高温</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="31"/>
        <source>Overheating</source>
        <translation>過熱</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/LiveState.cpp" line="33"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>qel::MemPage</name>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="93"/>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="98"/>
        <source>Used</source>
        <translation>使用済み</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="99"/>
        <source>Pressure</source>
        <translation>プレッシャー</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="100"/>
        <source>Swap</source>
        <translation>スワップ</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="112"/>
        <source>Each bubble is a process, sized by the memory it uses. Click a bubble for details or to quit it. The outer ring is memory pressure.</source>
        <translation>各バブルがプロセスで、大きさは使用メモリ量です。バブルをクリックすると詳細を表示したり終了したりできます。外側のリングはメモリプレッシャーです。</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="129"/>
        <location filename="../../Pages/Memory/MemPage.cpp" line="198"/>
        <source>Memory breakdown</source>
        <translation>メモリの内訳</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="148"/>
        <source>App memory</source>
        <translation>アプリメモリ</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="149"/>
        <source>Kernel &amp; locked</source>
        <translation>カーネルと固定</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="150"/>
        <source>Compressed</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="151"/>
        <source>Available</source>
        <translation>空き</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="169"/>
        <source>Memory pressure</source>
        <translation>メモリプレッシャー</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="198"/>
        <source>%@ total</source>
        <translation>合計 %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="206"/>
        <source>%@%. %@</source>
        <translation>%@%。%@</translation>
    </message>
</context>
<context>
    <name>qel::MemoryAdviceCard</name>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="77"/>
        <source>Memory is tight</source>
        <translation>メモリが逼迫しています</translation>
    </message>
</context>
<context>
    <name>qel::MemoryAdviceRow</name>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceRow.cpp" line="44"/>
        <source>Memory keeps growing. Reopening it frees the memory.</source>
        <translation>メモリ使用量が増え続けています。開き直すとメモリが解放されます。</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceRow.cpp" line="50"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceRow.cpp" line="63"/>
        <source>Using %@, %@</source>
        <translation>%2$@、%1$@ を使用中</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceRow.cpp" line="64"/>
        <source>Quit %@</source>
        <translation>%@ を終了</translation>
    </message>
</context>
<context>
    <name>qel::MemoryChart</name>
    <message>
        <location filename="../../Processes/MemoryChart.cpp" line="54"/>
        <source>Memory, last 30 days</source>
        <translation>メモリ（過去 30 日間）</translation>
    </message>
</context>
<context>
    <name>qel::MenuBar</name>
    <message>
        <location filename="../../MenuBar/Tray/MenuBar.cpp" line="323"/>
        <source>Show panel</source>
        <translation>パネルを表示</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/MenuBar.cpp" line="324"/>
        <source>Open Qel</source>
        <translation>Qel を開く</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/MenuBar.cpp" line="325"/>
        <source>What just happened</source>
        <translation>今の出来事</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Tray/MenuBar.cpp" line="407"/>
        <source>Qel keeps running while its window is closed, and usually waits in the tray. This desktop has no tray, so the window was minimised instead. To end Qel, choose Quit (Ctrl+Q).</source>
        <translation>Qel はウインドウを閉じても動作を続け、通常はトレイで待機します。このデスクトップにはトレイがないため、代わりにウインドウを最小化しました。Qel を終了するには「終了」（Ctrl+Q）を選んでください。</translation>
    </message>
</context>
<context>
    <name>qel::MenuBarPanel</name>
    <message>
        <location filename="../../MenuBar/Panel/MenuBarPanel.cpp" line="51"/>
        <source>Qel panel</source>
        <translation>Qel パネル</translation>
    </message>
</context>
<context>
    <name>qel::MenuCell</name>
    <message>
        <location filename="../../MenuBar/Panel/MenuCell.cpp" line="37"/>
        <source>View %@</source>
        <translation>%@ を表示</translation>
    </message>
</context>
<context>
    <name>qel::MenuPanel</name>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="127"/>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="165"/>
        <source>Top processes</source>
        <translation>上位のプロセス</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="166"/>
        <source>Hover to quit</source>
        <translation>ポイントして終了</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="129"/>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="131"/>
        <source>Bluetooth devices</source>
        <translation>Bluetooth デバイス</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="325"/>
        <source>Scroll horizontally to see more devices.</source>
        <translation>横にスクロールするとほかのデバイスを表示します。</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="330"/>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="506"/>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="344"/>
        <source>Quiet mode</source>
        <translation>静音モード</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="345"/>
        <source>Keep awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="346"/>
        <source>Pause alerts</source>
        <translation>アラートを一時停止</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="375"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="377"/>
        <source>What just happened</source>
        <translation>今の出来事</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="379"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="381"/>
        <source>Open Qel</source>
        <translation>Qel を開く</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="261"/>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="455"/>
        <source>Load %.2f</source>
        <translation>負荷 %.2f</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="266"/>
        <source>Measured</source>
        <translation>実測</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="266"/>
        <source>Process sum</source>
        <translation>プロセス合計</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="464"/>
        <source>Thermal</source>
        <translation>熱</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="464"/>
        <source>System thermal state</source>
        <translation>システムの熱状態</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="465"/>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="468"/>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="468"/>
        <source>Memory %@</source>
        <translation>メモリ %@</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="470"/>
        <source>Disk free</source>
        <translation>ディスク空き</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="471"/>
        <source>%@ total</source>
        <translation>合計 %@</translation>
    </message>
    <message numerus="yes">
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="495"/>
        <source>%n apps online</source>
        <translation>
            <numerusform>%n 個のアプリがオンライン</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="497"/>
        <source>Per-app traffic unavailable</source>
        <translation>アプリごとの通信量は取得不可</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="502"/>
        <source>Local %@</source>
        <translation>ローカル %@</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/MenuPanel.cpp" line="506"/>
        <source>No local address</source>
        <translation>ローカルアドレスなし</translation>
    </message>
</context>
<context>
    <name>qel::MetricRow</name>
    <message>
        <location filename="../../Window/Overview/MetricRow.cpp" line="34"/>
        <source>View %@</source>
        <translation>%@ を表示</translation>
    </message>
</context>
<context>
    <name>qel::MiniRing</name>
    <message>
        <location filename="../../MenuBar/Panel/MiniRing.cpp" line="50"/>
        <source>CPU and memory over the last 60 seconds</source>
        <translation>過去 60 秒間の CPU とメモリ</translation>
    </message>
</context>
<context>
    <name>qel::NetAddressCard</name>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="57"/>
        <source>Local address</source>
        <translation>ローカルアドレス</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="57"/>
        <source>No local address</source>
        <translation>ローカルアドレスなし</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="57"/>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="58"/>
        <source>Data is moving, but no network interface has an IPv4 address.</source>
        <translation>データは流れていますが、IPv4 アドレスを持つネットワークインターフェイスがありません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetAddressCard.cpp" line="59"/>
        <source>No network interface with an IP address was found.</source>
        <translation>IP アドレスを持つネットワークインターフェイスが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>qel::NetCard</name>
    <message>
        <location filename="../../Pages/Network/NetCard.cpp" line="61"/>
        <source>↓ %@  ↑ %@</source>
        <translation>↓ %@  ↑ %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetCard.cpp" line="62"/>
        <source>%@ in total</source>
        <translation>合計 %@</translation>
    </message>
</context>
<context>
    <name>qel::NetPage</name>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="51"/>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="61"/>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="62"/>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="55"/>
        <location filename="../../Pages/Network/NetPage.cpp" line="130"/>
        <source>Upload %@</source>
        <translation>アップロード %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="63"/>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Network/NetPage.cpp" line="63"/>
        <location filename="../../Pages/Network/NetPage.cpp" line="135"/>
        <source>%n apps</source>
        <translation>
            <numerusform>%n 個のアプリ</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="95"/>
        <source>Every account&apos;s processes, as Qel runs as root. Scroll sideways for more.</source>
        <translation>Qel は root として実行されているため、すべてのアカウントのプロセスが対象です。横にスクロールするとさらに表示されます。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="97"/>
        <source>Who&apos;s online</source>
        <translation>オンライン中のアプリ</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="96"/>
        <source>Only processes under your account. Scroll sideways for more.</source>
        <translation>自分のアカウントのプロセスのみです。横にスクロールするとさらに表示されます。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="139"/>
        <source>Each dot is an app that is online. Bigger dots have more traffic right now. Dots closer to the center have more total traffic. Click one for details. Per-app figures count TCP only, and leave out traffic within this computer.</source>
        <translation>各ドットはオンラインのアプリです。ドットが大きいほど現在の通信量が多く、中心に近いほど総通信量が多くなります。クリックすると詳細を表示します。アプリごとの値は TCP のみを数え、このコンピューター内の通信は含みません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/NetPage.cpp" line="142"/>
        <source>Per-app traffic isn&apos;t available (the system&apos;s socket statistics can&apos;t be read), so only whole-computer upload and download are shown.</source>
        <translation>システムのソケット統計を読み取れないためアプリごとの通信量は取得できません。コンピューター全体のアップロードとダウンロードのみを表示します。</translation>
    </message>
</context>
<context>
    <name>qel::NoTameRules</name>
    <message>
        <location filename="../../Sheets/Settings/NoTameRules.cpp" line="18"/>
        <source>When not in front</source>
        <translation>前面にないとき</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/NoTameRules.cpp" line="20"/>
        <source>No rules yet. In the details of any process, you can set its app to slow down or pause when it is not in front.</source>
        <translation>ルールはまだありません。任意のプロセスの詳細で、そのアプリが前面にないときに低速化または一時停止するよう設定できます。</translation>
    </message>
</context>
<context>
    <name>qel::OtherMarkRow</name>
    <message>
        <location filename="../../Sheets/Reports/OtherMarkRow.cpp" line="49"/>
        <source>peak %@</source>
        <translation>ピーク %@</translation>
    </message>
</context>
<context>
    <name>qel::OverviewPage</name>
    <message>
        <location filename="../../Window/Overview/OverviewPage.cpp" line="316"/>
        <source>Replay 60 s</source>
        <translation>60 秒を再生</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewPage.cpp" line="331"/>
        <source>View summary</source>
        <translation>概要を表示</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/OverviewPage.cpp" line="436"/>
        <source>This moment is inside “%@”.</source>
        <translation>この時刻は「%@」の区間内です。</translation>
    </message>
</context>
<context>
    <name>qel::PanelBatteryCell</name>
    <message>
        <location filename="../../MenuBar/Panel/PanelBatteryCell.cpp" line="51"/>
        <source>Battery %@%</source>
        <translation>バッテリー %@%</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelBatteryCell.cpp" line="54"/>
        <source>%@ battery low</source>
        <translation>%@ のバッテリー残量低下</translation>
    </message>
</context>
<context>
    <name>qel::PanelProcRow</name>
    <message>
        <location filename="../../MenuBar/Panel/PanelProcRow.cpp" line="64"/>
        <location filename="../../MenuBar/Panel/PanelProcRow.cpp" line="116"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelProcRow.cpp" line="63"/>
        <location filename="../../MenuBar/Panel/PanelProcRow.cpp" line="120"/>
        <source>End</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>qel::PanelToggle</name>
    <message>
        <location filename="../../MenuBar/Panel/PanelToggle.cpp" line="30"/>
        <location filename="../../MenuBar/Panel/PanelToggle.cpp" line="42"/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelToggle.cpp" line="42"/>
        <source>On</source>
        <translation>オン</translation>
    </message>
</context>
<context>
    <name>qel::PortEndButton</name>
    <message>
        <location filename="../../Pages/Network/PortEndButton.cpp" line="16"/>
        <source>End</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>qel::PortHints</name>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="9"/>
        <source>SSH remote login</source>
        <translation>SSH リモートログイン</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="10"/>
        <source>Web server</source>
        <translation>Web サーバー</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="11"/>
        <source>Web server (HTTPS)</source>
        <translation>Web サーバー（HTTPS）</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="12"/>
        <source>SQL Server database</source>
        <translation>SQL Server データベース</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="13"/>
        <location filename="../../Samplers/PortHints.cpp" line="16"/>
        <location filename="../../Samplers/PortHints.cpp" line="22"/>
        <location filename="../../Samplers/PortHints.cpp" line="25"/>
        <source>Common dev server port</source>
        <translation>一般的な開発サーバーのポート</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="14"/>
        <source>MySQL database</source>
        <translation>MySQL データベース</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="15"/>
        <source>Angular dev server</source>
        <translation>Angular 開発サーバー</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="17"/>
        <source>Vite dev server</source>
        <translation>Vite 開発サーバー</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="18"/>
        <source>PostgreSQL database</source>
        <translation>PostgreSQL データベース</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="19"/>
        <source>Screen sharing (VNC)</source>
        <translation>画面共有（VNC）</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="20"/>
        <source>Redis</source>
        <translation>Redis</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="21"/>
        <source>AirPlay receiver</source>
        <translation>AirPlay レシーバー</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="23"/>
        <source>Common web service port</source>
        <translation>一般的な Web サービスのポート</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="24"/>
        <source>Jupyter notebook</source>
        <translation>Jupyter Notebook</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="26"/>
        <source>Elasticsearch</source>
        <translation>Elasticsearch</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="27"/>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <location filename="../../Samplers/PortHints.cpp" line="28"/>
        <source>MongoDB database</source>
        <translation>MongoDB データベース</translation>
    </message>
</context>
<context>
    <name>qel::PortRow</name>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="83"/>
        <source>End %@, which is using port %@</source>
        <translation>ポート %@ を使用中の %@ を終了</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="91"/>
        <source>Listening on all network interfaces: other devices on the same network can connect to this port.</source>
        <translation>すべてのネットワークインターフェイスで待ち受け中：同じネットワーク上のほかのデバイスがこのポートに接続できます。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="93"/>
        <source>Listening on 127.0.0.1 only: only this computer can connect.</source>
        <translation>127.0.0.1 のみで待ち受け中：このコンピューターからしか接続できません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="121"/>
        <source>Open to LAN</source>
        <translation>LAN に公開</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortRow.cpp" line="121"/>
        <source>This computer only</source>
        <translation>このコンピューターのみ</translation>
    </message>
</context>
<context>
    <name>qel::PortsPanel</name>
    <message>
        <location filename="../../Pages/Network/PortsPanel.cpp" line="60"/>
        <source>Listening ports</source>
        <translation>待ち受けポート</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortsPanel.cpp" line="67"/>
        <source>Port or process</source>
        <translation>ポートまたはプロセス</translation>
    </message>
</context>
<context>
    <name>qel::PosterPreview</name>
    <message>
        <location filename="../../Sheets/Export/PosterPreview.cpp" line="15"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>qel::ProcessDetail</name>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="118"/>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="118"/>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="372"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="211"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="212"/>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="214"/>
        <source>Disk I/O</source>
        <translation>ディスク I/O</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="215"/>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="221"/>
        <source>CPU, since this panel opened</source>
        <translation>CPU（このパネルを開いてから）</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="245"/>
        <source>This is a system process: a kernel thread or a service run by another user, such as root. Ending it could freeze or restart the system, so Qel doesn&apos;t offer to end it. High usage usually drops back within a few minutes.</source>
        <translation>これはシステムプロセス（カーネルスレッド、または root などほかのユーザーが実行するサービス）です。終了するとシステムがフリーズしたり再起動したりするおそれがあるため、Qel では終了できません。高い使用率はたいてい数分で下がります。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="255"/>
        <source>This process runs your desktop session. Ending it could log you out or freeze the screen, so Qel doesn&apos;t offer to end it.</source>
        <translation>このプロセスはデスクトップセッションを動かしています。終了するとログアウトされたり画面がフリーズしたりするおそれがあるため、Qel では終了できません。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="261"/>
        <source>Quitting closes %@. Unsaved changes may be lost.</source>
        <translation>終了すると %@ が閉じます。未保存の変更は失われる可能性があります。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="265"/>
        <source>End %@</source>
        <translation>%@ を終了</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="268"/>
        <location filename="../../Processes/ProcessDetail.cpp" line="278"/>
        <source>Force Quit</source>
        <translation>強制終了</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="277"/>
        <source>Force quit %@?</source>
        <translation>%@ を強制終了しますか？</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="278"/>
        <source>It stops at once, without a chance to save. Unsaved changes are lost.</source>
        <translation>すぐに停止し、保存する機会はありません。保存していない変更は失われます。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessDetail.cpp" line="363"/>
        <source>This process has ended</source>
        <translation>このプロセスは終了しました</translation>
    </message>
</context>
<context>
    <name>qel::ProcessNoteView</name>
    <message>
        <location filename="../../Processes/ProcessNoteView.cpp" line="36"/>
        <source>What is this</source>
        <translation>これは何？</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessNoteView.cpp" line="48"/>
        <source>Look up this process online</source>
        <translation>このプロセスをオンラインで調べる</translation>
    </message>
</context>
<context>
    <name>qel::ProcessState</name>
    <message>
        <location filename="../../Store/Parts/ProcessState.cpp" line="77"/>
        <source>Process %@</source>
        <translation>プロセス %@</translation>
    </message>
</context>
<context>
    <name>qel::ProcessTable</name>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="104"/>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="113"/>
        <source>By CPU</source>
        <translation>CPU 順</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="113"/>
        <source>By memory</source>
        <translation>メモリ順</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="115"/>
        <source>Search processes</source>
        <translation>プロセスを検索</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/ProcessTable.cpp" line="47"/>
        <source>%n processes, %@ of them yours</source>
        <translation>
            <numerusform>%n 個（自分の %@ 個）</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="246"/>
        <source>Reading processes…</source>
        <translation>プロセスを読み込み中…</translation>
    </message>
    <message>
        <location filename="../../Processes/ProcessTable.cpp" line="247"/>
        <source>No process has “%@” in its name. Try another word, or clear the search field.</source>
        <translation>名前に「%@」を含むプロセスはありません。別の語を試すか、検索フィールドをクリアしてください。</translation>
    </message>
</context>
<context>
    <name>qel::ProfileView</name>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="59"/>
        <source>Not enough history yet</source>
        <translation>履歴がまだ足りません</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="59"/>
        <source>The profile fills in after Qel has seen this app on two different days.</source>
        <translation>Qel がこのアプリを異なる 2 日間で確認すると、プロファイルが作成されます。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="77"/>
        <source>Memory, last 30 days</source>
        <translation>メモリ（過去 30 日間）</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="80"/>
        <source>Dashed line: updated to %@</source>
        <translation>破線：%@ にアップデート</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="98"/>
        <source>When it is most active</source>
        <translation>最も活発な時間帯</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="116"/>
        <source>CPU while running, average</source>
        <translation>実行中の CPU、平均</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="117"/>
        <source>Memory, average</source>
        <translation>メモリ、平均</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="118"/>
        <source>Share of all apps&apos; energy</source>
        <translation>全アプリのエネルギーに占める割合</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileView.cpp" line="119"/>
        <source>Days it ran</source>
        <translation>実行した日数</translation>
    </message>
</context>
<context>
    <name>qel::ReportSheet</name>
    <message>
        <location filename="../../Sheets/Reports/ReportSheet.cpp" line="72"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>qel::Ring</name>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="115"/>
        <source>Asleep</source>
        <translation>スリープ中</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="145"/>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="146"/>
        <source>6:00</source>
        <translation>6:00</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="147"/>
        <source>12:00</source>
        <translation>12:00</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="148"/>
        <source>18:00</source>
        <translation>18:00</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="153"/>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="154"/>
        <source>45 s ago</source>
        <translation>45 秒前</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="155"/>
        <source>30 s ago</source>
        <translation>30 秒前</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/DayRingPainter.cpp" line="156"/>
        <source>15 s ago</source>
        <translation>15 秒前</translation>
    </message>
</context>
<context>
    <name>qel::RingControls</name>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="56"/>
        <source>60 s</source>
        <translation>60 秒</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="56"/>
        <source>Day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="63"/>
        <source>Previous day</source>
        <translation>前日</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="74"/>
        <source>Next day</source>
        <translation>翌日</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="48"/>
        <source>Export this day as an image</source>
        <translation>この日を画像として書き出す</translation>
    </message>
    <message>
        <location filename="../../Window/Overview/RingControls.cpp" line="86"/>
        <location filename="../../Window/Overview/RingControls.cpp" line="88"/>
        <source>Back to now</source>
        <translation>現在に戻る</translation>
    </message>
</context>
<context>
    <name>qel::RuleRow</name>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="89"/>
        <source>Below</source>
        <translation>未満</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="89"/>
        <source>Above</source>
        <translation>超過</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="96"/>
        <source>%@ threshold</source>
        <translation>しきい値 %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="109"/>
        <source>for</source>
        <translation>継続</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/RuleRow.cpp" line="112"/>
        <source>Duration</source>
        <translation>継続時間</translation>
    </message>
</context>
<context>
    <name>qel::Rules</name>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="18"/>
        <location filename="../../Store/AlertRule.cpp" line="21"/>
        <location filename="../../Store/AlertRule.cpp" line="24"/>
        <source>Whole computer</source>
        <translation>コンピューター全体</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="18"/>
        <source>CPU busy for a long time</source>
        <translation>CPU が長時間高負荷</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="18"/>
        <source>Overall usage stays above the threshold for a while</source>
        <translation>全体の使用率がしばらくしきい値を超えたままになる</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="21"/>
        <source>High memory pressure</source>
        <translation>メモリプレッシャーが高い</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="21"/>
        <source>Memory pressure stays above the threshold for a while</source>
        <translation>メモリプレッシャーがしばらくしきい値を超えたままになる</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="24"/>
        <source>Low disk space</source>
        <translation>ディスク容量不足</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="24"/>
        <source>Free space on the system disk falls below the threshold</source>
        <translation>システムディスクの空き容量がしきい値を下回る</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="27"/>
        <location filename="../../Store/AlertRule.cpp" line="30"/>
        <source>Temperature and battery</source>
        <translation>温度とバッテリー</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="27"/>
        <source>Computer overheating</source>
        <translation>コンピューターが過熱しています</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="27"/>
        <source>The thermal state becomes Hot or Overheating</source>
        <translation>熱状態が「高温」または「過熱」になる</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="30"/>
        <source>Low battery</source>
        <translation>バッテリー残量低下</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="30"/>
        <source>Only checked on battery power</source>
        <translation>バッテリー駆動時のみ確認</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="33"/>
        <source>Single process</source>
        <translation>単一プロセス</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="33"/>
        <source>A process hogs the CPU for a long time</source>
        <translation>プロセスが長時間 CPU を占有する</translation>
    </message>
    <message>
        <location filename="../../Store/AlertRule.cpp" line="33"/>
        <source>One process stays above the threshold for a while</source>
        <translation>1 つのプロセスがしばらくしきい値を超えたままになる</translation>
    </message>
</context>
<context>
    <name>qel::SettingsSheet</name>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.cpp" line="66"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.cpp" line="90"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.cpp" line="123"/>
        <source>Changes apply immediately and are saved automatically.</source>
        <translation>変更はすぐに反映され、自動的に保存されます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/SettingsSheet.cpp" line="140"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>qel::SettingsState</name>
    <message>
        <location filename="../../Store/Parts/SettingsState.cpp" line="59"/>
        <source>The settings could not be saved: %@ would grow past 1 MB, more than Qel reads back. The changes hold until Qel quits.</source>
        <translation>設定を保存できませんでした：%@ が 1 MB を超え、Qel が読み込める大きさを超えてしまいます。変更は Qel を終了するまで有効です。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SettingsState.cpp" line="70"/>
        <source>The settings file could not be read. It was kept as %@ and the settings start from their defaults.</source>
        <translation>設定ファイルを読み込めませんでした。%@ として保管し、設定を初期値に戻しました。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SettingsState.cpp" line="73"/>
        <source>The settings file %@ can&apos;t be read (%@). The settings start from their defaults and changes are not saved, so the file stays as it is.</source>
        <translation>設定ファイル %@ を読み込めません（%@）。設定は初期値で始まり、変更は保存されないため、ファイルはそのまま残ります。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SettingsState.cpp" line="104"/>
        <source>Mem </source>
        <translation>メモリ </translation>
    </message>
</context>
<context>
    <name>qel::ShownDayState</name>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="31"/>
        <source>CPU averaged %@ over these 10 minutes and peaked at %@.</source>
        <translation>この 10 分間の CPU は平均 %@、ピーク %@ でした。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="34"/>
        <source> The top process at the time was %@ (%@%).</source>
        <translation> そのとき最も負荷が高かったプロセスは %@（%@%）でした。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="35"/>
        <source>CPU busy</source>
        <translation>CPU 高負荷</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="39"/>
        <source>Memory is tight</source>
        <translation>メモリが逼迫しています</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/DayStatus.cpp" line="40"/>
        <source>Memory pressure averaged %@% over these 10 minutes, with %@ in use.</source>
        <translation>この 10 分間のメモリプレッシャーは平均 %@%、使用中は %@ でした。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="111"/>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="113"/>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="128"/>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="114"/>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="129"/>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="177"/>
        <source>%@, daily average</source>
        <translation>%@、1 日の平均</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="180"/>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/ShownDayState.cpp" line="184"/>
        <source>%@ s ago</source>
        <translation>%@ 秒前</translation>
    </message>
</context>
<context>
    <name>qel::SleepBatteryChart</name>
    <message>
        <location filename="../../Sheets/Reports/SleepBatteryChart.cpp" line="64"/>
        <source>Battery level while asleep</source>
        <translation>スリープ中のバッテリー残量</translation>
    </message>
</context>
<context>
    <name>qel::SleepLine</name>
    <message>
        <location filename="../../Sheets/Reports/SleepLine.cpp" line="39"/>
        <source>View sleep report</source>
        <translation>スリープレポートを表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepLine.cpp" line="57"/>
        <location filename="../../Sheets/Reports/SleepLine.cpp" line="68"/>
        <source>View</source>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>qel::SleepNote</name>
    <message>
        <location filename="../../Sheets/Reports/SleepNote.cpp" line="39"/>
        <source>View sleep report</source>
        <translation>スリープレポートを表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepNote.cpp" line="60"/>
        <source>%@  %@</source>
        <translation>%@  %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepNote.cpp" line="66"/>
        <source>Asleep from %@ to %@</source>
        <translation>%@ から %@ までスリープ</translation>
    </message>
</context>
<context>
    <name>qel::SleepReport</name>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="33"/>
        <source>A sleep this long usually uses about %@%. This one used %@%.</source>
        <translation>この長さのスリープでは通常 %@% ほど消費しますが、今回は %@% でした。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="57"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="58"/>
        <source>Preventing sleep when the lid closed: %@</source>
        <translation>ふたを閉じたときのスリープを防止中：%@</translation>
    </message>
</context>
<context>
    <name>qel::SleepRowButton</name>
    <message>
        <location filename="../../MenuBar/Panel/SleepRowButton.cpp" line="42"/>
        <source>View sleep report</source>
        <translation>スリープレポートを表示</translation>
    </message>
</context>
<context>
    <name>qel::SleepSheet</name>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="70"/>
        <source>Sleep report</source>
        <translation>スリープレポート</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="71"/>
        <source>Linux logs when the computer slept and woke, but not which app asked it to wake.</source>
        <translation>Linux はスリープと復帰の時刻は記録しますが、どのアプリが復帰を要求したかは記録しません。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="89"/>
        <source>Asleep from %@ to %@</source>
        <translation>%@ から %@ までスリープ</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="101"/>
        <source>Time asleep</source>
        <translation>スリープ時間</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="102"/>
        <source>Battery used</source>
        <translation>バッテリー消費</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="103"/>
        <source>Wakes</source>
        <translation>復帰回数</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="133"/>
        <source>What woke it</source>
        <translation>復帰の原因</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepSheet.cpp" line="136"/>
        <source>Linux does not log dark wakes, so no wakes are listed for this sleep.</source>
        <translation>Linux はダークウェイクを記録しないため、このスリープのスリープ解除は表示されません。</translation>
    </message>
</context>
<context>
    <name>qel::SleepState</name>
    <message>
        <location filename="../../Store/Parts/SleepState.cpp" line="116"/>
        <source>Saving the day before sleep</source>
        <translation>スリープ前にその日のデータを保存中</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SleepState.cpp" line="266"/>
        <source>Slept %@</source>
        <translation>%@ スリープ</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SleepState.cpp" line="268"/>
        <source>battery −%@%</source>
        <translation>バッテリー −%@%</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/SleepState.cpp" line="269"/>
        <source>wakes: %@</source>
        <translation>復帰：%@</translation>
    </message>
</context>
<context>
    <name>qel::StarMapView</name>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="46"/>
        <source>Network star map</source>
        <translation>ネットワーク星図</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Network/StarMapView.cpp" line="48"/>
        <location filename="../../Pages/Network/StarMapView.cpp" line="55"/>
        <source>%n apps online</source>
        <translation>
            <numerusform>%n 個のアプリがオンライン</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="126"/>
        <location filename="../../Pages/Network/StarMapView.cpp" line="140"/>
        <source>This computer</source>
        <translation>このコンピューター</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="161"/>
        <source>No app has a TCP connection right now</source>
        <translation>現在 TCP 接続中のアプリはありません</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="162"/>
        <source>None of your apps has a TCP connection right now</source>
        <translation>現在 TCP 接続中の自分のアプリはありません</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/StarMapView.cpp" line="160"/>
        <source>Per-app traffic unavailable</source>
        <translation>アプリごとの通信量は取得不可</translation>
    </message>
</context>
<context>
    <name>qel::Store</name>
    <message>
        <location filename="../../Store/Store.cpp" line="119"/>
        <location filename="../../Store/Store.cpp" line="129"/>
        <source>History could not be erased</source>
        <translation>履歴を消去できませんでした</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="142"/>
        <source>History erased</source>
        <translation>履歴を消去しました</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="143"/>
        <source>History erased, but traces of it may remain in the file: %@</source>
        <translation>履歴を消去しましたが、ファイルに痕跡が残っている可能性があります：%@</translation>
    </message>
    <message>
        <location filename="../../Store/Tick.cpp" line="83"/>
        <source>Process %@</source>
        <translation>プロセス %@</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="160"/>
        <source>The history file could not be used. It was kept as %@ and a new one started.</source>
        <translation>履歴ファイルを使用できませんでした。%@ として保管し、新しいファイルを作成しました。</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="164"/>
        <source>History is not saved this run: the history file is from a newer version of Qel and is left as it is.</source>
        <translation>今回は履歴を保存しません：履歴ファイルが新しいバージョンの Qel のもののため、そのままにしています。</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="167"/>
        <source>History can&apos;t be saved: %@</source>
        <translation>履歴を保存できません：%@</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="170"/>
        <source>History can&apos;t be saved for now: %@. Qel keeps it and saves it once the disk has room again.</source>
        <translation>今は履歴を保存できません：%@。Qel は履歴を保持し、ディスクに空きができしだい保存します。</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="175"/>
        <source>History could not be saved: %@</source>
        <translation>履歴を保存できませんでした：%@</translation>
    </message>
    <message>
        <location filename="../../Store/Store.cpp" line="178"/>
        <source>History could not be read: %@</source>
        <translation>履歴を読み込めませんでした：%@</translation>
    </message>
</context>
<context>
    <name>qel::StretchButton</name>
    <message>
        <location filename="../../Sheets/Reports/StretchButton.cpp" line="54"/>
        <source>Mark a stretch</source>
        <translation>区間をマーク</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchButton.cpp" line="55"/>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchButton.cpp" line="56"/>
        <source>End this stretch and see its summary</source>
        <translation>この区間を終了して概要を表示</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchButton.cpp" line="57"/>
        <source>Mark a stretch of time: Qel sums up what happened between start and end</source>
        <translation>期間をマーク：開始から終了までの出来事を Qel がまとめます</translation>
    </message>
</context>
<context>
    <name>qel::StretchSheet</name>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="67"/>
        <source>Marks stay on the outside of the ring so you can look back.</source>
        <translation>マークはリングの外側に残るので、あとで振り返れます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="88"/>
        <source>Name this stretch</source>
        <translation>この区間に名前を付ける</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="103"/>
        <source>CPU peak</source>
        <translation>CPU ピーク</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="104"/>
        <source>CPU average</source>
        <translation>CPU 平均</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="105"/>
        <source>Energy used</source>
        <translation>エネルギー消費</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="113"/>
        <source>CPU usage during this stretch</source>
        <translation>この区間の CPU 使用率</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="122"/>
        <source>Who used the most</source>
        <translation>最も多く使ったもの</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="136"/>
        <source>Other marks that day</source>
        <translation>その日のほかのマーク</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="155"/>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="159"/>
        <source>Delete this mark</source>
        <translation>このマークを削除</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="158"/>
        <source>Delete this mark?</source>
        <translation>このマークを削除しますか？</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchSheet.cpp" line="159"/>
        <source>This can&apos;t be undone.</source>
        <translation>元に戻すことはできません。</translation>
    </message>
</context>
<context>
    <name>qel::StretchState</name>
    <message>
        <location filename="../../Store/Parts/StretchState.cpp" line="35"/>
        <source>Marking started. Click End when you&apos;re done.</source>
        <translation>マークを開始しました。終わったら「終了」をクリックしてください。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/StretchState.cpp" line="54"/>
        <source>Marked at %@</source>
        <translation>%@ にマーク</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/StretchState.cpp" line="100"/>
        <source>Mark deleted</source>
        <translation>マークを削除しました</translation>
    </message>
</context>
<context>
    <name>qel::TameControl</name>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="85"/>
        <source>When not in front</source>
        <translation>前面にないとき</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="90"/>
        <source>Leave alone</source>
        <translation>何もしない</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="90"/>
        <source>Slow down</source>
        <translation>低速化</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="90"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
</context>
<context>
    <name>qel::TameRuleRow</name>
    <message>
        <location filename="../../Sheets/Settings/TameRuleRow.cpp" line="38"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>qel::TameRulesSection</name>
    <message>
        <location filename="../../Sheets/Settings/TameRulesSection.cpp" line="29"/>
        <source>When not in front</source>
        <translation>前面にないとき</translation>
    </message>
</context>
<context>
    <name>qel::TamingState</name>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="27"/>
        <source>Background priority restored</source>
        <translation>バックグラウンド優先度を元に戻しました</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="31"/>
        <location filename="../../Store/Parts/TamingState.cpp" line="251"/>
        <source>Couldn&apos;t restore the priority of %@</source>
        <translation>%@ の優先度を元に戻せませんでした</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="41"/>
        <source>Background work is now throttled</source>
        <translation>バックグラウンド処理を抑制しました</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="59"/>
        <source>Normal sleep restored</source>
        <translation>通常のスリープに戻しました</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="63"/>
        <source>Qel Keep Awake</source>
        <translation>Qel スリープ防止</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="65"/>
        <source>Couldn&apos;t prevent sleep. This system has no login manager (logind) to ask.</source>
        <translation>スリープを防止できませんでした。このシステムには要求先のログインマネージャー (logind) がありません。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="66"/>
        <source>Couldn&apos;t prevent sleep. The system refused the request.</source>
        <translation>スリープを防止できませんでした。システムが要求を拒否しました。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="71"/>
        <source>Won&apos;t sleep when idle for the next 2 hours</source>
        <translation>今後 2 時間はアイドル時にスリープしません</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="75"/>
        <source>Until %@</source>
        <translation>%@ まで</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="76"/>
        <source>No idle sleep for 2 h</source>
        <translation>2 時間アイドルスリープなし</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="80"/>
        <source>Throttle heavy work</source>
        <translation>重い処理を抑制</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="81"/>
        <source>%n throttled</source>
        <translation>
            <numerusform>%n 個を抑制中</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="82"/>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/MenuFeatures.cpp" line="147"/>
        <source>Quiet mode and taming are idle: this desktop doesn&apos;t tell which app is in front.</source>
        <translation>前面のアプリをこのデスクトップが通知しないため、静音モードとアプリ制御は動作していません。</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="47"/>
        <source>Force-quit %@</source>
        <translation>%@ を強制終了</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="47"/>
        <source>Ended %@</source>
        <translation>%@ を終了しました</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/Quitting.cpp" line="49"/>
        <source>Force-quit %n processes</source>
        <translation>
            <numerusform>%n 個のプロセスを強制終了しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/Quitting.cpp" line="49"/>
        <source>Ended %n processes</source>
        <translation>
            <numerusform>%n 個のプロセスを終了しました</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="52"/>
        <source>Couldn&apos;t force-quit %@</source>
        <translation>%@ を強制終了できませんでした</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="52"/>
        <source>Couldn&apos;t end %@</source>
        <translation>%@ を終了できませんでした</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="78"/>
        <source>Asked %@ to quit</source>
        <translation>%@ に終了を要求しました</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Store/Parts/Quitting.cpp" line="80"/>
        <source>Asked %n apps to quit</source>
        <translation>
            <numerusform>%n 個のアプリに終了を要求しました</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Store/Parts/Quitting.cpp" line="82"/>
        <source>These apps didn&apos;t respond to the quit request</source>
        <translation>これらのアプリは終了要求に応答しませんでした</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/TamingState.cpp" line="308"/>
        <source>Removed the rule for %@, but it stays slowed until it restarts</source>
        <translation>%@ のルールを削除しましたが、再起動するまで低速のままです</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/TamingState.cpp" line="309"/>
        <source>Removed the rule for %@</source>
        <translation>%@ のルールを削除しました</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/TamingState.cpp" line="319"/>
        <source>%@ will slow down when it&apos;s not in front</source>
        <translation>%@ は前面にないとき低速化します</translation>
    </message>
    <message>
        <location filename="../../Store/Parts/TamingState.cpp" line="320"/>
        <source>%@ will pause when it&apos;s not in front</source>
        <translation>%@ は前面にないとき一時停止します</translation>
    </message>
</context>
<context>
    <name>qel::TodayStrip</name>
    <message>
        <location filename="../../MenuBar/Panel/TodayStrip.cpp" line="101"/>
        <source>0:00</source>
        <translation>0:00</translation>
    </message>
</context>
<context>
    <name>qel::TopBar</name>
    <message>
        <location filename="../../Window/TopBar.cpp" line="37"/>
        <source>What just happened</source>
        <translation>今の出来事</translation>
    </message>
    <message>
        <location filename="../../Window/TopBar.cpp" line="40"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>qel::UpdateNotices</name>
    <message>
        <location filename="../../Updates/UpdateNotices.cpp" line="51"/>
        <source>Update to %@</source>
        <translation>%@ にアップデート</translation>
    </message>
    <message>
        <location filename="../../Updates/UpdateNotices.cpp" line="54"/>
        <source>A new version of Qel is ready. Click to open its download page.</source>
        <translation>Qel の新しいバージョンがあります。クリックするとダウンロードページを開きます。</translation>
    </message>
    <message>
        <location filename="../../Updates/UpdateNotices.cpp" line="56"/>
        <source>What&apos;s new</source>
        <translation>新機能</translation>
    </message>
    <message>
        <location filename="../../Updates/UpdateNotices.cpp" line="57"/>
        <source>Qel was updated. See what changed.</source>
        <translation>Qel がアップデートされました。変更内容をご覧ください。</translation>
    </message>
</context>
<context>
    <name>qel::Updater</name>
    <message>
        <location filename="../../Updates/Updater.cpp" line="137"/>
        <source>The download page could not be opened: %@</source>
        <translation>ダウンロードページを開けませんでした：%@</translation>
    </message>
    <message>
        <location filename="../../Updates/Updater.cpp" line="193"/>
        <source>Qel could not reach the update feed.</source>
        <translation>Qel はアップデートフィードに接続できませんでした。</translation>
    </message>
    <message>
        <location filename="../../Updates/Updater.cpp" line="192"/>
        <location filename="../../Updates/Updater.cpp" line="195"/>
        <source>The update feed could not be read.</source>
        <translation>アップデートフィードを読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../../Updates/Updater.cpp" line="203"/>
        <source>Qel %@ is available.</source>
        <translation>Qel %@ が利用可能です。</translation>
    </message>
    <message>
        <location filename="../../Updates/Updater.cpp" line="205"/>
        <source>Qel %@ is the newest version.</source>
        <translation>Qel %@ は最新バージョンです。</translation>
    </message>
</context>
<context>
    <name>qel::WakeKind</name>
    <message>
        <location filename="../../History/WakeKind.cpp" line="38"/>
        <source>Scheduled background maintenance</source>
        <translation>定期的なバックグラウンドメンテナンス</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="39"/>
        <source>Woken by the network</source>
        <translation>ネットワークによる復帰</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="40"/>
        <source>Woken by a USB or Bluetooth device</source>
        <translation>USB または Bluetooth デバイスによる復帰</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="41"/>
        <source>Power adapter plugged in or unplugged</source>
        <translation>電源アダプターの抜き差し</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="42"/>
        <source>Lid opened or a key pressed</source>
        <translation>ふたを開いたかキーを押した</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="45"/>
        <source>Woken by the system</source>
        <translation>システムによる復帰</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="51"/>
        <source>A timer set to wake the computer (an RTC alarm, such as a systemd timer with WakeSystem=true) woke it for a moment. “systemctl list-timers” lists the timers; turning off the one that wakes it stops this.</source>
        <translation>コンピューターを起こすよう設定されたタイマー（WakeSystem=true の systemd タイマーなどの RTC アラーム）が一時的に起こしました。「systemctl list-timers」でタイマーを一覧でき、起こしているものをオフにすると防げます。</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="55"/>
        <source>Something on the network kept waking the computer (wake-on-LAN or wake-on-WLAN). Turning wake-on-LAN off for the network card, with “ethtool -s &lt;interface&gt; wol d” or in the firmware settings, stops this.</source>
        <translation>ネットワーク上の何かがコンピューターを何度も起こしていました（Wake-on-LAN または Wake-on-WLAN）。「ethtool -s &lt;interface&gt; wol d」またはファームウェア設定でネットワークカードの Wake-on-LAN をオフにすると防げます。</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="59"/>
        <source>A connected USB or Bluetooth device woke the computer. Unplugging it, or turning the device off overnight, stops this.</source>
        <translation>接続中の USB または Bluetooth デバイスがコンピューターを起こしました。取り外すか、夜間はデバイスの電源を切ると防げます。</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="62"/>
        <source>Plugging in or unplugging the power adapter wakes the computer for a moment. That is normal.</source>
        <translation>電源アダプターの抜き差しでコンピューターが一時的に復帰します。これは正常です。</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="64"/>
        <source>Opening the lid or pressing a key wakes the computer. That is normal.</source>
        <translation>ふたを開くかキーを押すとコンピューターが復帰します。これは正常です。</translation>
    </message>
    <message>
        <location filename="../../History/WakeKind.cpp" line="67"/>
        <source>These wakes came from the firmware or the kernel. The kernel log (“journalctl -k”) and /proc/acpi/wakeup tell which device may be waking the computer.</source>
        <translation>これらの復帰はファームウェアまたはカーネルによるものです。カーネルログ（「journalctl -k」）と /proc/acpi/wakeup で、どのデバイスがコンピューターを起こしているかを調べられます。</translation>
    </message>
</context>
<context>
    <name>qel::WakeRow</name>
    <message>
        <location filename="../../Pages/Energy/WakeRow.cpp" line="58"/>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>qel::WhatsNewSheet</name>
    <message>
        <location filename="../../Sheets/WhatsNewSheet.cpp" line="88"/>
        <source>What&apos;s new</source>
        <translation>新機能</translation>
    </message>
</context>
<context>
    <name>std</name>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="28"/>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="52"/>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <location filename="../../History/InsightReplay.cpp" line="29"/>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="53"/>
        <source>%@ s ago</source>
        <translation>%@ 秒前</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="28"/>
        <source>used just now</source>
        <translation>先ほど使用</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="29"/>
        <source>unused for %@ min</source>
        <translation>%@ 分未使用</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="30"/>
        <source>unused for %@ h</source>
        <translation>%@ 時間未使用</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="33"/>
        <source>not used since Qel started</source>
        <translation>Qel の起動以降は未使用</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="34"/>
        <source>unused for at least %@ min</source>
        <translation>%@ 分以上未使用</translation>
    </message>
    <message>
        <location filename="../../History/MemSuggestion.cpp" line="35"/>
        <source>unused for at least %@ h</source>
        <translation>%@ 時間以上未使用</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="90"/>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="91"/>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="92"/>
        <source>Load ring</source>
        <translation>負荷リング</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="93"/>
        <source>Bars</source>
        <translation>バー</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="94"/>
        <source>Gauge</source>
        <translation>メーター</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="95"/>
        <source>Line</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="96"/>
        <source>Dot</source>
        <translation>ドット</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="97"/>
        <source>Cat</source>
        <translation>猫</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="98"/>
        <source>Dog</source>
        <translation>犬</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="99"/>
        <source>Slime</source>
        <translation>スライム</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="100"/>
        <source>Drop</source>
        <translation>しずく</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="101"/>
        <source>Coffee</source>
        <translation>コーヒー</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="102"/>
        <source>Newton&apos;s cradle</source>
        <translation>ニュートンのゆりかご</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="103"/>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="104"/>
        <source>Mochi</source>
        <translation>お餅</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="111"/>
        <source>The Qel logo, turning into the load ring when the CPU is busy</source>
        <translation>Qel のロゴ。CPU が高負荷になると負荷リングに変わります</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="112"/>
        <source>Always the Qel logo</source>
        <translation>常に Qel のロゴ</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="113"/>
        <source>CPU usage over the last 20 seconds, as a ring</source>
        <translation>過去 20 秒間の CPU 使用率（リング）</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="114"/>
        <source>CPU usage over the last 9 seconds, as bars</source>
        <translation>過去 9 秒間の CPU 使用率（バー）</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="115"/>
        <source>An arc that fills up to the current CPU usage</source>
        <translation>現在の CPU 使用率まで満ちる円弧</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="116"/>
        <source>CPU usage over the last 20 seconds, as a line</source>
        <translation>過去 20 秒間の CPU 使用率（折れ線）</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="117"/>
        <source>A dot that grows as the CPU gets busier</source>
        <translation>CPU の負荷が高いほど大きくなるドット</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="118"/>
        <source>A running cat that speeds up as the CPU gets busier</source>
        <translation>CPU の負荷が高いほど速く走る猫</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="119"/>
        <source>A running dog that speeds up as the CPU gets busier</source>
        <translation>CPU の負荷が高いほど速く走る犬</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="120"/>
        <source>A slime that stretches faster as the CPU gets busier</source>
        <translation>CPU の負荷が高いほど速く伸び縮みするスライム</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="121"/>
        <source>A drop that ripples faster as the CPU gets busier</source>
        <translation>CPU の負荷が高いほど速く波紋が広がるしずく</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="122"/>
        <source>A cup of coffee that steams faster as the CPU gets busier</source>
        <translation>CPU の負荷が高いほど湯気が速く立つコーヒー</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="123"/>
        <source>A Newton&apos;s cradle that swings faster as the CPU gets busier</source>
        <translation>CPU の負荷が高いほど速く揺れるニュートンのゆりかご</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="124"/>
        <source>An engine that runs faster as the CPU gets busier</source>
        <translation>CPU の負荷が高いほど速く回るエンジン</translation>
    </message>
    <message>
        <location filename="../../Kit/Art/MenuIcons.cpp" line="125"/>
        <source>A mochi being pounded faster as the CPU gets busier</source>
        <translation>CPU の負荷が高いほど速くつかれるお餅</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="17"/>
        <source>Nothing unusual in the last 60 seconds</source>
        <translation>過去 60 秒間に異常はありません</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="21"/>
        <source>Pressure %@%</source>
        <translation>プレッシャー %@%</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="31"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="35"/>
        <source>This computer has no battery</source>
        <translation>このコンピューターにはバッテリーがありません</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="36"/>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="38"/>
        <source>On AC power</source>
        <translation>AC 電源</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="37"/>
        <source>about %@ left</source>
        <translation>残り約 %@</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="38"/>
        <source>On battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="44"/>
        <source>Just booted</source>
        <translation>起動直後</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="45"/>
        <source>Up %@ h</source>
        <translation>稼働 %@ 時間</translation>
    </message>
    <message numerus="yes">
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="46"/>
        <source>Up %n days</source>
        <translation>
            <numerusform>稼働 %n 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="51"/>
        <source>%n things worth a look. Click a dot.</source>
        <translation>
            <numerusform>注目すべき出来事が %n 件。ドットをクリックしてください。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="50"/>
        <source>Nothing worth a look yet</source>
        <translation>注目すべき出来事はまだありません</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="82"/>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <location filename="../../MenuBar/Panel/PanelFacts.cpp" line="83"/>
        <source>%@ battery low</source>
        <translation>%@ のバッテリー残量低下</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="37"/>
        <source>Load average %.2f</source>
        <translation>ロードアベレージ %.2f</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="38"/>
        <source>%@, %@ is using the most</source>
        <translation>%@、最も多く使っているのは %@</translation>
    </message>
    <message>
        <location filename="../../Pages/CPU/CPUPage.cpp" line="39"/>
        <source>%@, %@</source>
        <translation>%@、%@</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="89"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="90"/>
        <source>Internal</source>
        <translation>内蔵</translation>
    </message>
    <message>
        <location filename="../../Pages/Disk/DiskPage.cpp" line="90"/>
        <source>External</source>
        <translation>外部</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="54"/>
        <source>Whole-computer power, measured by the battery.</source>
        <translation>バッテリーで測定したコンピューター全体の電力です。</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="55"/>
        <source>Measured energy isn&apos;t available. This is estimated from CPU usage.</source>
        <translation>実測のエネルギーは取得できません。CPU 使用率から推定しています。</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="61"/>
        <source>Process %@</source>
        <translation>プロセス %@</translation>
    </message>
    <message>
        <location filename="../../Pages/Energy/EnergyPage.cpp" line="83"/>
        <source>Unavailable</source>
        <translation>取得不可</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="41"/>
        <source>GPU usage isn&apos;t available on this computer. It can be read from AMD graphics and from NVIDIA&apos;s driver.</source>
        <translation>このコンピューターでは GPU 使用率を取得できません。AMD のグラフィックスと NVIDIA のドライバーから読み取れます。</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="44"/>
        <source>The GPU is close to full load. That&apos;s normal while rendering, exporting video or gaming.</source>
        <translation>GPU はほぼフル稼働です。レンダリング、動画の書き出し、ゲーム中なら正常です。</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="45"/>
        <source>The GPU is working, with headroom left.</source>
        <translation>GPU は稼働中ですが、まだ余裕があります。</translation>
    </message>
    <message>
        <location filename="../../Pages/GPU/GPUPage.cpp" line="46"/>
        <source>The GPU is mostly idle.</source>
        <translation>GPU はほとんどアイドルです。</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="37"/>
        <source>Memory has run short. Quit the apps using the most first.</source>
        <translation>メモリが不足しています。使用量の多いアプリから終了してください。</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="41"/>
        <source>The system is compressing memory. Quitting apps you aren&apos;t using makes switching smoother.</source>
        <translation>システムがメモリを圧縮しています。使っていないアプリを終了すると切り替えが快適になります。</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="43"/>
        <source>The system is using swap. Quitting apps you aren&apos;t using makes switching smoother.</source>
        <translation>システムがスワップを使用しています。使っていないアプリを終了すると切り替えが快適になります。</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="46"/>
        <source>Most of the memory is in use. Quitting apps you aren&apos;t using makes switching smoother.</source>
        <translation>メモリの大半が使用中です。使っていないアプリを終了すると切り替えが快適になります。</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemPage.cpp" line="38"/>
        <source>There&apos;s enough memory. Nothing to do.</source>
        <translation>メモリは十分です。対処は不要です。</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="48"/>
        <source>Quitting these apps you aren&apos;t using frees the most memory.</source>
        <translation>使っていないこれらのアプリを終了すると、最も多くのメモリを解放できます。</translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="52"/>
        <source>No background apps worth quitting. Most memory is used by the app you&apos;re using, or by the system.</source>
        <translation>終了したほうがよいバックグラウンドアプリはありません。メモリの大半は使用中のアプリかシステムが使っています。</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="58"/>
        <source>Quit these %n and free about %@</source>
        <translation>
            <numerusform>これらの %n を終了して約 %@ を解放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Network/PortList.cpp" line="49"/>
        <source>%n ports, %@ open to the local network</source>
        <translation>
            <numerusform>%n 個のポート、うち %@ 個がローカルネットワークに公開</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Pages/Network/PortList.cpp" line="50"/>
        <source>%n ports</source>
        <translation>
            <numerusform>%n 個のポート</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="67"/>
        <source>Reading listening ports…</source>
        <translation>待ち受けポートを読み込み中…</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="62"/>
        <source>Listening ports can&apos;t be read because the system lsof command can&apos;t be run.</source>
        <translation>システムの lsof コマンドを実行できないため、待ち受けポートを読み取れません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="56"/>
        <source>Listening ports can&apos;t be read right now: the lsof command didn&apos;t answer in time.</source>
        <translation>lsof コマンドが時間内に応答しなかったため、今は待ち受けポートを読み取れません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="58"/>
        <source>Listening ports can&apos;t be read: the lsof command stopped before it finished.</source>
        <translation>lsof コマンドが途中で止まったため、待ち受けポートを読み取れません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="71"/>
        <source>No process is listening on a port right now.</source>
        <translation>現在、ポートを待ち受けているプロセスはありません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="72"/>
        <source>No process under your account is listening on a port right now.</source>
        <translation>現在、自分のアカウントでポートを待ち受けているプロセスはありません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="75"/>
        <source>No process is listening on port %@.</source>
        <translation>ポート %@ を待ち受けているプロセスはありません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="76"/>
        <source>No process under your account is listening on port %@. A system service may still be using it.</source>
        <translation>自分のアカウントでポート %@ を待ち受けているプロセスはありません。システムサービスが使用している可能性はあります。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="78"/>
        <source>No listening process has “%@” in its name.</source>
        <translation>名前に「%@」を含む待ち受けプロセスはありません。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="82"/>
        <source>Qel runs as root, so these are the ports of every account&apos;s processes, system services included.</source>
        <translation>Qel は root として実行されているため、システムサービスを含むすべてのアカウントのプロセスのポートを表示しています。</translation>
    </message>
    <message>
        <location filename="../../Pages/Network/PortList.cpp" line="83"/>
        <source>Only ports of processes under your account. Ports used by system services need administrator rights to see.</source>
        <translation>自分のアカウントのプロセスのポートのみです。システムサービスのポートを見るには管理者権限が必要です。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="40"/>
        <source>Usually busiest around %@:00.</source>
        <translation>通常は %@:00 ごろに最も忙しくなります。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="42"/>
        <source>Usually busiest around %@:00 and %@:00.</source>
        <translation>通常は %@:00 と %@:00 ごろに最も忙しくなります。</translation>
    </message>
    <message>
        <location filename="../../Processes/ProfileNotes.cpp" line="43"/>
        <source>It hasn&apos;t been busy enough to show a pattern.</source>
        <translation>パターンがわかるほどの負荷はありませんでした。</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="40"/>
        <source>After you switch to another app, every process of %@ drops to background priority. It recovers as soon as you switch back.</source>
        <translation>別のアプリに切り替えると、%@ のすべてのプロセスがバックグラウンド優先度に下がります。切り替えて戻るとすぐに元に戻ります。</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="43"/>
        <source>After you switch to another app, every process of %@ drops to background priority. It can&apos;t be raised again until %@ restarts.</source>
        <translation>別のアプリに切り替えると、%@ のすべてのプロセスがバックグラウンド優先度に下がります。%@ を再起動するまで元に戻せません。</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="46"/>
        <source> %n processes are slowed right now.</source>
        <translation>
            <numerusform> 現在 %n 個のプロセスが低速化されています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="58"/>
        <source> %n processes are paused right now.</source>
        <translation>
            <numerusform> 現在 %n 個のプロセスが一時停止中です。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="64"/>
        <source> %@ stays slowed until it restarts.</source>
        <translation> %@ は再起動するまで低速のままです。</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="65"/>
        <source> Slowing it down can&apos;t be undone until %@ restarts.</source>
        <translation> 低速化は %@ を再起動するまで元に戻せません。</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="55"/>
        <source>After you switch to another app, %@ pauses completely and uses no CPU. While paused it won&apos;t play sound, download or receive messages. It resumes when you switch back.</source>
        <translation>別のアプリに切り替えると、%@ は完全に一時停止し CPU を使いません。一時停止中は音の再生、ダウンロード、メッセージの受信を行いません。切り替えて戻ると再開します。</translation>
    </message>
    <message>
        <location filename="../../Processes/TameControl.cpp" line="61"/>
        <source>%@ can slow down or pause automatically after you switch to another app. That saves power and keeps the front app smooth.</source>
        <translation>%@ は、別のアプリに切り替えた後に自動で低速化または一時停止できます。省電力になり、前面のアプリも快適に動きます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TameRulesSection.cpp" line="19"/>
        <source>Pauses after you switch away</source>
        <translation>切り替え後に一時停止</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/TameRulesSection.cpp" line="19"/>
        <source>Slows down after you switch away</source>
        <translation>切り替え後に低速化</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="30"/>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="31"/>
        <source>Warm</source>
        <translation>やや高温</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="32"/>
        <source>Hot</source>
        <translation>高温</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="33"/>
        <source>Overheating</source>
        <translation>過熱</translation>
    </message>
    <message>
        <location filename="../../App/SampleReport.cpp" line="35"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="29"/>
        <source>%n alerts on. </source>
        <translation>
            <numerusform>%n 件のアラートがオン。 </numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="30"/>
        <source>Alerts appear in the Qel window and as desktop notifications.</source>
        <translation>アラートは Qel のウインドウとデスクトップ通知に表示されます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/AlertsTab.cpp" line="31"/>
        <source>No notification service is running on this desktop, so alerts only appear in the Qel window.</source>
        <translation>このデスクトップでは通知サービスが動いていないため、アラートは Qel のウインドウにだけ表示されます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="42"/>
        <source>Deletes every recorded day with its marks and app usage, the recorded sleeps and stretches, and the usual baseline. Settings and rules are kept. This can&apos;t be undone.</source>
        <translation>記録したすべての日（マークとアプリの使用状況を含む）、記録したスリープと区間、いつもの基準値を削除します。設定とルールは残ります。この操作は取り消せません。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Settings/DataTab.cpp" line="79"/>
        <source>less than 1 MB</source>
        <translation>1 MB 未満</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="54"/>
        <source>Peak %@% (%@), average %@%</source>
        <translation>ピーク %@%（%@）、平均 %@%</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="58"/>
        <source>Press Ctrl+Alt+E any time to replay the last 60 seconds.</source>
        <translation>Ctrl+Alt+E を押せば、いつでも過去 60 秒間を再生できます。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/IncidentSheet.cpp" line="59"/>
        <source>To replay the last 60 seconds from any app, bind the command qel --replay to a key in your desktop&apos;s keyboard settings.</source>
        <translation>どのアプリからでも過去 60 秒間を再生するには、デスクトップのキーボード設定でコマンド qel --replay をキーに割り当ててください。</translation>
    </message>
    <message>
        <location filename="../../Sheets/LicenseNotice.cpp" line="11"/>
        <source>The license text could not be loaded.</source>
        <translation>ライセンスのテキストを読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="24"/>
        <source>Battery dropped %@% while asleep</source>
        <translation>スリープ中にバッテリーが %@% 減少</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="25"/>
        <source>Slept %@</source>
        <translation>%@ スリープ</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="45"/>
        <location filename="../../Sheets/Reports/StretchReport.cpp" line="17"/>
        <source>%@ s</source>
        <translation>%@ 秒</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/SleepReport.cpp" line="49"/>
        <source>awake for %@</source>
        <translation>復帰 %@</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchReport.cpp" line="22"/>
        <source>That is %@× the usual for this time of day.</source>
        <translation>この時間帯のいつもの %@ 倍です。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchReport.cpp" line="23"/>
        <source>That is about the usual for this time of day.</source>
        <translation>この時間帯のいつもとほぼ同じです。</translation>
    </message>
    <message>
        <location filename="../../Sheets/Reports/StretchReport.cpp" line="33"/>
        <source>%@–%@, lasted %@.</source>
        <translation>%@〜%@、%@ 継続。</translation>
    </message>
    <message>
        <location filename="../../Text/Format.cpp" line="35"/>
        <source>%@ min</source>
        <translation>%@ 分</translation>
    </message>
    <message>
        <location filename="../../Text/Format.cpp" line="37"/>
        <source>%@ h</source>
        <translation>%@ 時間</translation>
    </message>
    <message>
        <location filename="../../Text/Format.cpp" line="38"/>
        <source>%@ h %@ min</source>
        <translation>%@ 時間 %@ 分</translation>
    </message>
    <message>
        <location filename="../../Kit/PageText.cpp" line="22"/>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <location filename="../../Kit/PageText.cpp" line="25"/>
        <source>Bluetooth devices</source>
        <translation>Bluetooth デバイス</translation>
    </message>
    <message>
        <location filename="../../History/FindingFacts.cpp" line="9"/>
        <source>%@ keeps using more memory</source>
        <translation>%@ のメモリ使用量が増え続けています</translation>
    </message>
    <message>
        <location filename="../../History/FindingFacts.cpp" line="10"/>
        <source>%@ has been busy in the background</source>
        <translation>%@ がバックグラウンドで高負荷です</translation>
    </message>
    <message numerus="yes">
        <location filename="../../History/FindingFacts.cpp" line="15"/>
        <source>Over the past %n minutes, the memory of %@ grew from %@ to %@ without dropping, which may be a memory leak. Reopening the app frees it.</source>
        <translation>
            <numerusform>過去 %n 分間で、%@ のメモリが %@ から %@ へ減ることなく増えました。メモリリークの可能性があります。アプリを開き直すと解放されます。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../History/FindingFacts.cpp" line="18"/>
        <source>%@ isn&apos;t in the foreground but has used %@% of the CPU for 3 minutes straight. If you didn&apos;t ask it to work in the background, you can quit it.</source>
        <translation>%@ は前面にないのに、3 分間続けて CPU を %@% 使用しています。バックグラウンドでの処理を頼んでいないなら、終了してもかまいません。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="55"/>
        <source>The kernel&apos;s thread starter. Every kernel thread is started by it.</source>
        <translation>カーネルのスレッドを起動するプロセスです。すべてのカーネルスレッドはここから起動されます。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="57"/>
        <source>A kernel worker thread that does deferred work for drivers and file systems. High usage often means heavy disk or hardware activity.</source>
        <translation>ドライバーやファイルシステムの遅延処理を行う、カーネルのワーカースレッドです。使用率が高いときは、ディスクやハードウェアの動作が活発なことがよくあります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="61"/>
        <source>A kernel thread that finishes interrupt work, mostly network traffic, when there is too much to do at once.</source>
        <translation>一度に処理しきれないとき、割り込みの残りの処理（主にネットワーク通信）を片付けるカーネルスレッドです。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="65"/>
        <source>The kernel&apos;s memory reclaimer. High usage means memory is tight and the kernel is moving pages out to swap.</source>
        <translation>カーネルのメモリ回収スレッドです。使用率が高いときはメモリが逼迫していて、カーネルがページをスワップに追い出しています。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="69"/>
        <source>The first process started at boot (the init system). It starts and supervises every other service. Each logged-in user has one more for their own services.</source>
        <translation>起動時に最初に開始されるプロセス（init システム）です。ほかのすべてのサービスを起動して監視します。ログイン中のユーザーごとに、そのユーザーのサービス用にもう 1 つあります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="73"/>
        <source>Runs older X11 apps inside a Wayland session. Its usage rises while those apps draw.</source>
        <translation>Wayland セッション内で古い X11 アプリを動かします。それらのアプリが描画している間は使用率が上がります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="76"/>
        <source>The GNOME desktop: it draws every window, the top bar and the overview. Usage rises with large or several displays, many windows and animations.</source>
        <translation>GNOME デスクトップです。すべてのウインドウ、トップバー、アクティビティ画面を描画します。大きなディスプレイや複数のディスプレイ、多数のウインドウ、アニメーションで使用率が上がります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="91"/>
        <source>Déjà Dup is backing up your files.</source>
        <translation>Déjà Dup がファイルをバックアップしています。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="92"/>
        <source>The backup engine behind Déjà Dup. It copies and compresses your files.</source>
        <translation>Déjà Dup の裏で動くバックアップエンジンです。ファイルをコピーして圧縮します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="94"/>
        <source>Installs security updates automatically in the background.</source>
        <translation>セキュリティアップデートをバックグラウンドで自動的にインストールします。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="95"/>
        <source>The package manager is installing, removing or updating software.</source>
        <translation>パッケージマネージャーがソフトウェアをインストール、削除、または更新しています。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="96"/>
        <source>Unpacks and sets up software packages for the package manager.</source>
        <translation>パッケージマネージャーのために、ソフトウェアパッケージを展開して設定します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="98"/>
        <source>The Software app. It checks for updates and downloads them in the background, even with its window closed.</source>
        <translation>GNOME の「ソフトウェア」アプリです。ウインドウを閉じていても、バックグラウンドでアップデートを確認してダウンロードします。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="101"/>
        <source>Checks for and installs firmware updates for your computer and its devices.</source>
        <translation>コンピューターとそのデバイスのファームウェアアップデートを確認してインストールします。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="102"/>
        <source>Manages snap packages: installs them and refreshes them to new versions in the background.</source>
        <translation>snap パッケージを管理します。インストールを行い、バックグラウンドで新しいバージョンに更新します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="105"/>
        <source>Decides which programs may do administrative tasks, and asks for your password when one needs it.</source>
        <translation>どのプログラムが管理者の操作を行えるかを決め、必要なときにパスワードを尋ねます。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="108"/>
        <source>Keeps your saved passwords, keys and certificates, and unlocks them when you log in.</source>
        <translation>保存したパスワード、鍵、証明書を保管し、ログイン時にロックを解除します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="109"/>
        <location filename="../../Processes/Glossary.cpp" line="110"/>
        <source>The message bus over which programs and system services talk to each other.</source>
        <translation>プログラムやシステムサービスが互いにやり取りするためのメッセージバスです。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="111"/>
        <source>Keeps track of who is logged in, and handles sleep, the power button and the lid.</source>
        <translation>誰がログインしているかを把握し、スリープ、電源ボタン、ふたの開閉を処理します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="113"/>
        <source>Sets up devices as they are plugged in or found at boot.</source>
        <translation>デバイスが接続されたときや起動時に見つかったときに、そのデバイスを設定します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="115"/>
        <source>The system log service. High usage means some program is writing a lot of log messages.</source>
        <translation>システムのログサービスです。使用率が高いときは、どれかのプログラムが大量のログメッセージを書き込んでいます。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="116"/>
        <source>Watches memory pressure and ends runaway programs before the whole system stalls.</source>
        <translation>メモリプレッシャーを監視し、システム全体が止まる前に暴走したプログラムを終了させます。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="119"/>
        <source>Looks up the addresses of the names you visit (DNS) and keeps the answers for a while.</source>
        <translation>アクセス先の名前からアドレスを調べ (DNS)、その結果をしばらく保持します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="120"/>
        <source>Finds printers, speakers and other devices on the local network.</source>
        <translation>ローカルネットワーク上のプリンター、スピーカーなどのデバイスを見つけます。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="121"/>
        <source>Manages your network connections: Wi-Fi, Ethernet, VPN and mobile data.</source>
        <translation>Wi-Fi、イーサネット、VPN、モバイルデータなどのネットワーク接続を管理します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="122"/>
        <source>Connects to Wi-Fi networks and keeps the connection secure.</source>
        <translation>Wi-Fi ネットワークに接続し、接続の安全を保ちます。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="123"/>
        <source>The Bluetooth service. It connects and manages Bluetooth devices.</source>
        <translation>Bluetooth サービスです。Bluetooth デバイスの接続と管理を行います。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="124"/>
        <source>Reports the battery, the charger and the power of connected devices.</source>
        <translation>バッテリーと充電器の状態、接続したデバイスの電池残量を報告します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="125"/>
        <source>Switches between the power-saving, balanced and performance modes.</source>
        <translation>省電力、バランス、パフォーマンスの各モードを切り替えます。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="127"/>
        <source>Lets apps made for PulseAudio play and record sound through PipeWire.</source>
        <translation>PulseAudio 向けのアプリが PipeWire を通して音声を再生・録音できるようにします。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="128"/>
        <source>Decides which speaker, microphone and camera each app uses, for PipeWire.</source>
        <translation>PipeWire のために、各アプリがどのスピーカー、マイク、カメラを使うかを決めます。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="129"/>
        <source>The sound server: it mixes the sound of every app and sends it to your speakers.</source>
        <translation>サウンドサーバーです。すべてのアプリの音声をミックスしてスピーカーに送ります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="130"/>
        <source>KDE Plasma&apos;s desktop: the panel, the wallpaper and the widgets.</source>
        <translation>KDE Plasma のデスクトップです。パネル、壁紙、ウィジェットを表示します。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="132"/>
        <source>Lets apps open files, take screenshots and share the screen through dialogs the desktop provides.</source>
        <translation>デスクトップが用意するダイアログを通じて、アプリがファイルを開いたり、スクリーンショットを撮ったり、画面を共有したりできるようにします。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="134"/>
        <source>The input method service that lets you type in other languages and scripts.</source>
        <translation>ほかの言語や文字体系で入力できるようにするインプットメソッドのサービスです。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="135"/>
        <source>Files, the GNOME file manager.</source>
        <translation>GNOME のファイルマネージャー「ファイル」です。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="136"/>
        <source>Dolphin, the KDE file manager.</source>
        <translation>KDE のファイルマネージャー Dolphin です。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="137"/>
        <source>An app crashed and the system is saving a record of it for diagnosis.</source>
        <translation>アプリがクラッシュし、システムが診断用にその記録を保存しています。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="138"/>
        <source>An app crashed and the system is writing a crash report.</source>
        <translation>アプリがクラッシュし、システムがクラッシュレポートを作成しています。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="143"/>
        <source>A web page in an app that uses the system web engine (WebKitGTK). One per page.</source>
        <translation>システムの Web エンジン (WebKitGTK) を使うアプリ内の Web ページです。ページごとに 1 つあります。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="145"/>
        <source>Downloads web content for apps that use the system web engine (WebKitGTK).</source>
        <translation>システムの Web エンジン (WebKitGTK) を使うアプリのために Web コンテンツをダウンロードします。</translation>
    </message>
    <message>
        <location filename="../../Processes/Glossary.cpp" line="147"/>
        <source>This is the app you are using right now.</source>
        <translation>今お使いのアプリです。</translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="52"/>
        <source>After you switch to another app, %@ pauses, except for %n of its processes, which can&apos;t be stopped and keep running. It resumes when you switch back.</source>
        <translation>
            <numerusform>別のアプリに切り替えると、%@ は一時停止しますが、停止できないプロセスが %n 個あり、そのまま動き続けます。切り替えて戻ると再開します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="33"/>
        <source>After you switch to another app, %@ drops to background priority, except for %n of its processes, which can&apos;t be lowered. It recovers as soon as you switch back.</source>
        <translation>
            <numerusform>別のアプリに切り替えると、%@ はバックグラウンド優先度に下がりますが、優先度を下げられないプロセスが %n 個あります。切り替えて戻るとすぐに元に戻ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../Processes/TameControl.cpp" line="36"/>
        <source>After you switch to another app, %@ drops to background priority, except for %n of its processes, which can&apos;t be lowered. It can&apos;t be raised again until %@ restarts.</source>
        <translation>
            <numerusform>別のアプリに切り替えると、%@ はバックグラウンド優先度に下がりますが、優先度を下げられないプロセスが %n 個あります。%@ を再起動するまで元に戻せません。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Pages/Memory/MemoryAdviceCard.cpp" line="50"/>
        <source>No background apps worth quitting. Most memory is used by programs that aren&apos;t apps, above all %@.</source>
        <translation>終了したほうがよいバックグラウンドアプリはありません。メモリの大半はアプリ以外のプログラムが使っていて、最も多いのは %@ です。</translation>
    </message>
</context>
</TS>
