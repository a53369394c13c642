<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>关于</source>
        <extracomment>Title of the about window, 319 px wide.</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>主页:</source>
        <extracomment>About window: the caption before the home page&apos;s address, right-aligned; 12 px type in 88 px.</extracomment>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>邮箱:</source>
        <extracomment>About window: the caption before the mail address, right-aligned; 12 px type in 88 px.</extracomment>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>玩法:
    将2个相同图片连接，连接线不超过3根
    直线，就可以成功消除这2个图片，全
    部图片消除后，完成。</source>
        <extracomment>About window: the rules in a text box of 289 × 89 px, 12 px type. Keep four lines: a heading, then three lines indented by four spaces, each at most 265 px; no line may wrap.</extracomment>
        <translation>Come si gioca:
    Collega due tessere uguali con una linea
    di al massimo tre segmenti retti e
    spariranno. Eliminale tutte per vincere.</translation>
    </message>
    <message>
        <source>关闭</source>
        <extracomment>About window: the button that closes it; 75 × 25 px, about 58 px for the text.</extracomment>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>OK</source>
        <extracomment>Button of the message boxes and the name box (75 px or wider).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the name box: the record is kept without a name (75 px or wider).</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of the question box (75 px or wider); its access key differs from No&apos;s.</extracomment>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of the question box (75 px or wider); its access key differs from Yes&apos;s.</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the question box (the box grows to fit).</extracomment>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>Command line</name>
    <message>
        <source>用法：quenlow [--help] [--version]
Quenlow，字母方块连连看：用不超过三段、只经过空格的直线连接两个相同的字母，
它们就会消失。

  -h, --help     显示本帮助并退出
  -v, --version  显示版本并退出

按键：F2、F3、F4 开始简单、普通、困难的游戏；F6 自动消除一对；F7 提示；
F8 洗牌；F9 暂停与继续。在棋盘上，方向键显示并移动光标，空格或回车选取
光标下的方块，Esc 放弃所选。详见 quenlow(6)。
</source>
        <extracomment>What &quot;quenlow --help&quot; prints in a terminal. Keep the options and the layout; at most 80 columns a line, a Chinese, Japanese or Korean character taking two.</extracomment>
        <translation>Uso: quenlow [--help] [--version]
Quenlow, un rompicapo di tessere con lettere: collega due lettere uguali con un
percorso di al massimo tre segmenti retti tra caselle vuote, e spariranno.

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce

Tasti: F2, F3, F4 avviano una partita facile, normale o difficile; F6 rimuove
una coppia; F7 mostra un suggerimento; F8 mescola; F9 mette in pausa e riprende.
Sul tabellone, le frecce mostrano e spostano un cursore, Spazio o Invio sceglie
la tessera sotto il cursore, Esc annulla la scelta. Vedere quenlow(6).
</translation>
    </message>
    <message>
        <source>未知的选项 %1</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;: %1 the option the player typed.</extracomment>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>多余的参数 %1</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;: %1 the argument the player typed.</extracomment>
        <translation>argomento inatteso %1</translation>
    </message>
    <message>
        <source>选项 %1 需要一个值</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;: %1 the option that was given without its value.</extracomment>
        <translation>l&apos;opzione %1 richiede un valore</translation>
    </message>
    <message>
        <source>无法打开显示（连接不到 X 服务器或 Wayland 合成器；是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;, when the game cannot open a window at all.</extracomment>
        <translation>impossibile aprire un display (nessun server X o compositor Wayland raggiungibile; DISPLAY o WAYLAND_DISPLAY è impostata?)</translation>
    </message>
</context>
<context>
    <name>Leaderboard</name>
    <message>
        <source>排行榜</source>
        <extracomment>Title of the leaderboard window, 269 px wide with its frame.</extracomment>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>简单级：</source>
        <extracomment>Leaderboard: the title of the easy row, before its score; 11 px type in 68 px.</extracomment>
        <translation>Facile:</translation>
    </message>
    <message>
        <source>普通级：</source>
        <extracomment>Leaderboard: the title of the normal row, before its score; 11 px type in 68 px.</extracomment>
        <translation>Normale:</translation>
    </message>
    <message>
        <source>困难级：</source>
        <extracomment>Leaderboard: the title of the hard row, before its score; 11 px type in 68 px.</extracomment>
        <translation>Difficile:</translation>
    </message>
    <message>
        <source>重新计分</source>
        <extracomment>Leaderboard: the button that clears all three records; 89 × 25 px, about 70 px for the text.</extracomment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>确定</source>
        <extracomment>Leaderboard: the button that closes it; 81 × 25 px, about 62 px for the text.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Level label</name>
    <message>
        <source>第%1关：%2</source>
        <extracomment>The level label at the top left of the window: %1 the stage number (1 to 9), %2 the stage&apos;s name. 20 px type in 300 px: the longest stage name must fit with the rest.</extracomment>
        <translation>Livello %1: %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>游戏(&amp;G)</source>
        <extracomment>Menu bar: the title of the game menu (new games, leaderboard). The five titles on the bar (this, Tools, Help, About, Exit) share its 640 px and each keep one access key (&amp;), all five different.</extracomment>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>功能(&amp;T)</source>
        <extracomment>Menu bar: the title of the tools menu (remove a pair, hint, shuffle, pause). One access key, different from the other titles on the bar.</extracomment>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>简单</source>
        <extracomment>Game menu (F2): starts an easy game (the menu grows to fit). Also spoken as the difficulty of a new game.</extracomment>
        <translation>Facile</translation>
    </message>
    <message>
        <source>普通</source>
        <extracomment>Game menu (F3): starts a normal game (the menu grows to fit). Also spoken as the difficulty of a new game.</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>困难</source>
        <extracomment>Game menu (F4): starts a hard game (the menu grows to fit). Also spoken as the difficulty of a new game.</extracomment>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>排行榜</source>
        <extracomment>Game menu: opens the leaderboard, the best score of each difficulty with its player&apos;s name (the menu grows to fit).</extracomment>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>自动消除一对</source>
        <extracomment>Tools menu (F6): the game removes one pair that can be joined (the menu grows to fit).</extracomment>
        <translation>Rimuovi una coppia</translation>
    </message>
    <message>
        <source>提示</source>
        <extracomment>Tools menu (F7): marks two tiles that can be joined (the menu grows to fit).</extracomment>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>洗牌</source>
        <extracomment>Tools menu (F8): shuffles the tiles left on the board (the menu grows to fit).</extracomment>
        <translation>Mescola</translation>
    </message>
    <message>
        <source>暂停</source>
        <extracomment>Tools menu (F9), ticked while the game is paused: pauses and resumes (the menu grows to fit).</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <extracomment>Menu bar, a command of its own: shows the rules in a message box. One access key, different from the other titles on the bar.</extracomment>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <extracomment>Menu bar, a command of its own: opens the about window. One access key, different from the other titles on the bar.</extracomment>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <extracomment>Menu bar, a command of its own: quits the game. One access key, different from the other titles on the bar.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>Menu entry</name>
    <message>
        <source>Quenlow 连连看</source>
        <extracomment>The software centre&apos;s name of the game. Keep &quot;Quenlow&quot;; a word for this kind of puzzle may follow it, as in Chinese.</extracomment>
        <translation>Quenlow</translation>
    </message>
    <message>
        <source>连连看</source>
        <extracomment>The desktop&apos;s menu: the kind of game, shown with the name &quot;Quenlow&quot;.</extracomment>
        <translation>Rompicapo di tessere da abbinare</translation>
    </message>
    <message>
        <source>用不超过三段直线的路径连接两个相同的字母方块</source>
        <extracomment>The desktop&apos;s menu: the tooltip of the game&apos;s entry, one line.</extracomment>
        <translation>Collega due tessere con la stessa lettera con un percorso di al massimo tre linee rette</translation>
    </message>
    <message>
        <source>连连看;拼图;字母;配对;</source>
        <extracomment>The desktop&apos;s search: words that find the game, each followed by &quot;;&quot; (no spaces after it).</extracomment>
        <translation>rompicapo;puzzle;tessere;lettere;coppie;abbinare;collegare;</translation>
    </message>
    <message>
        <source>在时间用完之前连接相同的字母方块</source>
        <extracomment>The software centre: one line under the name.</extracomment>
        <translation>Collega le tessere con lettere uguali prima che scada il tempo</translation>
    </message>
    <message>
        <source>Quenlow 是一个字母方块游戏：两个相同的字母之间若有一条不超过三段直线、只经过空格的路径，它们就会消失。时间条不断减少，九个关卡让剩下的方块在每次消除后向不同的方向移动。</source>
        <extracomment>The software centre: the first paragraph of the description.</extracomment>
        <translation>Quenlow è un rompicapo di tessere con lettere. Due lettere uguali spariscono quando un percorso di al massimo tre segmenti retti tra caselle vuote le collega. Una barra del tempo si esaurisce e in nove livelli le tessere rimaste scorrono in direzioni diverse dopo ogni coppia.</translation>
    </message>
    <message>
        <source>游戏有三种难度，提供提示、洗牌和暂停，并为每位玩家保存各难度的最高分。</source>
        <extracomment>The software centre: the second paragraph of the description.</extracomment>
        <translation>Ci sono tre gradi di difficoltà, con suggerimenti, mescolamento e pausa, e il miglior punteggio di ogni difficoltà viene conservato per ogni giocatore.</translation>
    </message>
    <message>
        <source>一局进行中的简单游戏</source>
        <extracomment>The software centre: the caption of the first screenshot.</extracomment>
        <translation>Una partita facile in corso</translation>
    </message>
    <message>
        <source>英文桌面上的游戏</source>
        <extracomment>The software centre: the caption of the screenshot of the game in English.</extracomment>
        <translation>Il gioco su un desktop in inglese</translation>
    </message>
</context>
<context>
    <name>New record</name>
    <message>
        <source>破纪录</source>
        <extracomment>Title of the box that asks a new record holder&apos;s name (the box is at least 300 px wide).</extracomment>
        <translation>Nuovo record</translation>
    </message>
    <message>
        <source>已破简单级纪录,请留尊姓大名</source>
        <extracomment>Prompt above the name field after a new easy record; the field is 280 px wide and the box grows to fit a longer prompt.</extracomment>
        <translation>Nuovo record in modalità Facile! Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>已破普通级纪录,请留尊姓大名</source>
        <extracomment>Prompt above the name field after a new normal record (the box grows to fit).</extracomment>
        <translation>Nuovo record in modalità Normale! Inserisci il tuo nome:</translation>
    </message>
    <message>
        <source>已破困难级纪录,请留尊姓大名</source>
        <extracomment>Prompt above the name field after a new hard record (the box grows to fit).</extracomment>
        <translation>Nuovo record in modalità Difficile! Inserisci il tuo nome:</translation>
    </message>
</context>
<context>
    <name>Play message</name>
    <message>
        <source>没有可提示的方块</source>
        <extracomment>Message box after F6 or F7 when no pair can be joined. The box grows to fit.</extracomment>
        <translation>Non ci sono coppie da rimuovere.</translation>
    </message>
    <message>
        <source>没有可提示的方块，是否洗牌？</source>
        <extracomment>Question box (Yes/No) when no pair can be joined after a move. The box grows to fit.</extracomment>
        <translation>Non ci sono coppie da rimuovere. Mescolare le tessere?</translation>
    </message>
    <message>
        <source>你太厉害了！</source>
        <extracomment>Message box after the ninth stage is cleared. The box grows to fit.</extracomment>
        <translation>Incredibile! Hai superato tutti e nove i livelli!</translation>
    </message>
    <message>
        <source>恭喜你，过关了！</source>
        <extracomment>Message box after a stage is cleared. The box grows to fit.</extracomment>
        <translation>Complimenti, livello superato!</translation>
    </message>
    <message>
        <source>时间到了！</source>
        <extracomment>Message box when the time bar runs out. The box grows to fit.</extracomment>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>将2个相同图片连接，连接线不超过3根直线，就可以成功消除这2个图片，全部图片消除后，完成。</source>
        <extracomment>Message box of the Help command: the rules in one paragraph. The box grows to fit.</extracomment>
        <translation>Collega due tessere uguali con una linea di al massimo tre segmenti retti attraverso caselle vuote: spariranno entrambe. Elimina tutte le tessere per completare il livello.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>棋盘</source>
        <extracomment>Screen reader, never shown: the name of the board.</extracomment>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>空</source>
        <extracomment>Screen reader, never shown: an empty cell of the board.</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>时间</source>
        <extracomment>Screen reader, never shown: the name of the time bar.</extracomment>
        <translation>Tempo rimasto</translation>
    </message>
    <message>
        <source>暂停</source>
        <extracomment>Screen reader, never shown: the picture that hides the board while the game is paused.</extracomment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>关卡</source>
        <extracomment>Screen reader, never shown: the level label before the first game.</extracomment>
        <translation>Livello</translation>
    </message>
    <message>
        <source>得分：%1</source>
        <extracomment>Screen reader, never shown: the score label; %1 the score.</extracomment>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>%1，提示</source>
        <extracomment>Screen reader, never shown: a cell the hint marks; %1 its letter.</extracomment>
        <translation>%1, suggerimento</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1，%2</source>
        <extracomment>Spoken at a new game or stage, never shown: %1 the difficulty, %2 the level text.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1。方向键移动，空格选取</source>
        <extracomment>Spoken at the first game of a run: %1 what is said of a new game, then how to play by keys.</extracomment>
        <translation>%1. Frecce per muoversi, Spazio per scegliere</translation>
    </message>
    <message>
        <source>已选中</source>
        <extracomment>Spoken when the player picks a tile.</extracomment>
        <translation>Selezionata</translation>
    </message>
    <message>
        <source>已放弃所选</source>
        <extracomment>Spoken when a pick is dropped (Escape, or a second tile that cannot be joined).</extracomment>
        <translation>Selezione annullata</translation>
    </message>
    <message>
        <source>%1 和 %2 已消除，得分 %3</source>
        <extracomment>Spoken when a pair vanishes: %1 and %2 the two tiles (their letters), %3 the new score.</extracomment>
        <translation>%1 e %2 rimosse, punteggio %3</translation>
    </message>
    <message>
        <source>已自动消除一对 %1</source>
        <extracomment>Spoken after F6 removed a pair: %1 the pair&apos;s letter.</extracomment>
        <translation>Rimossa una coppia di %1</translation>
    </message>
    <message>
        <source>%1；光标处：%2</source>
        <extracomment>Spoken after a removal on a stage where the tiles slide: %1 what was said of the removal, %2 the tile now under the keyboard cursor.</extracomment>
        <translation>%1; sotto il cursore: %2</translation>
    </message>
    <message>
        <source>提示：%1；%2</source>
        <extracomment>Spoken after F7: %1 and %2 the two cells of the hint, each read as a cell below.</extracomment>
        <translation>Suggerimento: %1; %2</translation>
    </message>
    <message>
        <source>%1，第%2行第%3列</source>
        <extracomment>Spoken: a cell, %1 its tile, %2 its row and %3 its column, counted from 1 at the top left.</extracomment>
        <translation>%1 alla riga %2, colonna %3</translation>
    </message>
    <message>
        <source>提示已取消</source>
        <extracomment>Spoken when the hint&apos;s marks go.</extracomment>
        <translation>Suggerimento rimosso</translation>
    </message>
    <message>
        <source>已洗牌</source>
        <extracomment>Spoken after F8 shuffled the tiles.</extracomment>
        <translation>Tessere mescolate</translation>
    </message>
    <message>
        <source>继续</source>
        <extracomment>Spoken when a paused game goes on.</extracomment>
        <translation>Partita ripresa</translation>
    </message>
    <message>
        <source>剩余时间 %1%</source>
        <extracomment>Spoken as the time bar falls: %1 the time left in per cent, followed by a plain &quot;%&quot;.</extracomment>
        <translation>Tempo rimasto %1%</translation>
    </message>
</context>
<context>
    <name>Stage name</name>
    <message>
        <source>不变化</source>
        <extracomment>Stage 1, shown after &quot;Stage 1:&quot; in the level label (300 px for the line at 20 px): &quot;no change&quot;, the tiles stay where they are.</extracomment>
        <translation>Nessun cambio</translation>
    </message>
    <message>
        <source>从上到下</source>
        <extracomment>Stage 2 (300 px for the whole level line at 20 px): &quot;from top to bottom&quot;.</extracomment>
        <translation>Dall&apos;alto in basso</translation>
    </message>
    <message>
        <source>从下到上</source>
        <extracomment>Stage 3 (300 px for the whole level line at 20 px): &quot;from bottom to top&quot;.</extracomment>
        <translation>Dal basso in alto</translation>
    </message>
    <message>
        <source>上下分离</source>
        <extracomment>Stage 4 (300 px for the whole level line at 20 px): &quot;top and bottom apart&quot;.</extracomment>
        <translation>Divisione verticale</translation>
    </message>
    <message>
        <source>左右分离</source>
        <extracomment>Stage 5 (300 px for the whole level line at 20 px): &quot;left and right apart&quot;.</extracomment>
        <translation>Divisione orizzontale</translation>
    </message>
    <message>
        <source>从右到左</source>
        <extracomment>Stage 6 (300 px for the whole level line at 20 px): &quot;from right to left&quot;.</extracomment>
        <translation>Da destra a sinistra</translation>
    </message>
    <message>
        <source>从左到右</source>
        <extracomment>Stage 7 (300 px for the whole level line at 20 px): &quot;from left to right&quot;.</extracomment>
        <translation>Da sinistra a destra</translation>
    </message>
    <message>
        <source>上下集中</source>
        <extracomment>Stage 8 (300 px for the whole level line at 20 px): &quot;top and bottom gather&quot;.</extracomment>
        <translation>Unione verticale</translation>
    </message>
    <message>
        <source>左右集中</source>
        <extracomment>Stage 9 (300 px for the whole level line at 20 px): &quot;left and right gather&quot;.</extracomment>
        <translation>Unione orizzontale</translation>
    </message>
</context>
</TS>
