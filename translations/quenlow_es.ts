<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>关于</source>
        <extracomment>Title of the about window, 319 px wide.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>主页:</source>
        <extracomment>About window: the caption before the home page&apos;s address, right-aligned; 12 px type in 88 px.</extracomment>
        <translation>Web:</translation>
    </message>
    <message>
        <source>邮箱:</source>
        <extracomment>About window: the caption before the mail address, right-aligned; 12 px type in 88 px.</extracomment>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>玩法:
    将2个相同图片连接，连接线不超过3根
    直线，就可以成功消除这2个图片，全
    部图片消除后，完成。</source>
        <extracomment>About window: the rules in a text box of 289 × 89 px, 12 px type. Keep four lines: a heading, then three lines indented by four spaces, each at most 265 px; no line may wrap.</extracomment>
        <translation>Cómo jugar:
    Une dos fichas iguales con una línea de
    tres tramos rectos como máximo y
    desaparecen. Quita todas para ganar.</translation>
    </message>
    <message>
        <source>关闭</source>
        <extracomment>About window: the button that closes it; 75 × 25 px, about 58 px for the text.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>OK</source>
        <extracomment>Button of the message boxes and the name box (75 px or wider).</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the name box: the record is kept without a name (75 px or wider).</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of the question box (75 px or wider); its access key differs from No&apos;s.</extracomment>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of the question box (75 px or wider); its access key differs from Yes&apos;s.</extracomment>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the question box (the box grows to fit).</extracomment>
        <translation>Información</translation>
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
Quenlow, un puzle de fichas con letras: une dos letras iguales con un camino de
tres tramos rectos como máximo por casillas vacías y desaparecen.

  -h, --help     muestra esta ayuda y sale
  -v, --version  muestra la versión y sale

Teclas: F2, F3, F4 empiezan una partida fácil, normal o difícil; F6 quita una
pareja; F7 muestra una pista; F8 baraja; F9 pausa y reanuda. En el tablero, las
flechas muestran y mueven un cursor, Espacio o Intro elige la ficha que hay
debajo y Esc anula la elección. Véase quenlow(6).
</translation>
    </message>
    <message>
        <source>未知的选项 %1</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;: %1 the option the player typed.</extracomment>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>多余的参数 %1</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;: %1 the argument the player typed.</extracomment>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>选项 %1 需要一个值</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;: %1 the option that was given without its value.</extracomment>
        <translation>la opción %1 necesita un valor</translation>
    </message>
    <message>
        <source>无法打开显示（连接不到 X 服务器或 Wayland 合成器；是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;, when the game cannot open a window at all.</extracomment>
        <translation>no se puede abrir una pantalla (no se pudo conectar con ningún servidor X ni compositor Wayland; ¿está definida DISPLAY o WAYLAND_DISPLAY?)</translation>
    </message>
</context>
<context>
    <name>Leaderboard</name>
    <message>
        <source>排行榜</source>
        <extracomment>Title of the leaderboard window, 269 px wide with its frame.</extracomment>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>简单级：</source>
        <extracomment>Leaderboard: the title of the easy row, before its score; 11 px type in 68 px.</extracomment>
        <translation>Fácil:</translation>
    </message>
    <message>
        <source>普通级：</source>
        <extracomment>Leaderboard: the title of the normal row, before its score; 11 px type in 68 px.</extracomment>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>困难级：</source>
        <extracomment>Leaderboard: the title of the hard row, before its score; 11 px type in 68 px.</extracomment>
        <translation>Difícil:</translation>
    </message>
    <message>
        <source>重新计分</source>
        <extracomment>Leaderboard: the button that clears all three records; 89 × 25 px, about 70 px for the text.</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>确定</source>
        <extracomment>Leaderboard: the button that closes it; 81 × 25 px, about 62 px for the text.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Level label</name>
    <message>
        <source>第%1关：%2</source>
        <extracomment>The level label at the top left of the window: %1 the stage number (1 to 9), %2 the stage&apos;s name. 20 px type in 300 px: the longest stage name must fit with the rest.</extracomment>
        <translation>Nivel %1: %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>游戏(&amp;G)</source>
        <extracomment>Menu bar: the title of the game menu (new games, leaderboard). The five titles on the bar (this, Tools, Help, About, Exit) share its 640 px and each keep one access key (&amp;), all five different.</extracomment>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>功能(&amp;T)</source>
        <extracomment>Menu bar: the title of the tools menu (remove a pair, hint, shuffle, pause). One access key, different from the other titles on the bar.</extracomment>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>简单</source>
        <extracomment>Game menu (F2): starts an easy game (the menu grows to fit). Also spoken as the difficulty of a new game.</extracomment>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>普通</source>
        <extracomment>Game menu (F3): starts a normal game (the menu grows to fit). Also spoken as the difficulty of a new game.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>困难</source>
        <extracomment>Game menu (F4): starts a hard game (the menu grows to fit). Also spoken as the difficulty of a new game.</extracomment>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>排行榜</source>
        <extracomment>Game menu: opens the leaderboard, the best score of each difficulty with its player&apos;s name (the menu grows to fit).</extracomment>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>自动消除一对</source>
        <extracomment>Tools menu (F6): the game removes one pair that can be joined (the menu grows to fit).</extracomment>
        <translation>Quitar una pareja</translation>
    </message>
    <message>
        <source>提示</source>
        <extracomment>Tools menu (F7): marks two tiles that can be joined (the menu grows to fit).</extracomment>
        <translation>Pista</translation>
    </message>
    <message>
        <source>洗牌</source>
        <extracomment>Tools menu (F8): shuffles the tiles left on the board (the menu grows to fit).</extracomment>
        <translation>Barajar</translation>
    </message>
    <message>
        <source>暂停</source>
        <extracomment>Tools menu (F9), ticked while the game is paused: pauses and resumes (the menu grows to fit).</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <extracomment>Menu bar, a command of its own: shows the rules in a message box. One access key, different from the other titles on the bar.</extracomment>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <extracomment>Menu bar, a command of its own: opens the about window. One access key, different from the other titles on the bar.</extracomment>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <extracomment>Menu bar, a command of its own: quits the game. One access key, different from the other titles on the bar.</extracomment>
        <translation>&amp;Salir</translation>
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
        <translation>Puzle de parejas de fichas</translation>
    </message>
    <message>
        <source>用不超过三段直线的路径连接两个相同的字母方块</source>
        <extracomment>The desktop&apos;s menu: the tooltip of the game&apos;s entry, one line.</extracomment>
        <translation>Une dos fichas con letras iguales con un camino de tres tramos rectos como máximo</translation>
    </message>
    <message>
        <source>连连看;拼图;字母;配对;</source>
        <extracomment>The desktop&apos;s search: words that find the game, each followed by &quot;;&quot; (no spaces after it).</extracomment>
        <translation>puzle;fichas;letras;parejas;unir;conectar;</translation>
    </message>
    <message>
        <source>在时间用完之前连接相同的字母方块</source>
        <extracomment>The software centre: one line under the name.</extracomment>
        <translation>Une las fichas con letras iguales antes de que se acabe el tiempo</translation>
    </message>
    <message>
        <source>Quenlow 是一个字母方块游戏：两个相同的字母之间若有一条不超过三段直线、只经过空格的路径，它们就会消失。时间条不断减少，九个关卡让剩下的方块在每次消除后向不同的方向移动。</source>
        <extracomment>The software centre: the first paragraph of the description.</extracomment>
        <translation>Quenlow es un puzle de fichas con letras. Dos letras iguales desaparecen cuando las une un camino de tres tramos rectos como máximo por casillas vacías. Una barra de tiempo se va agotando, y en nueve niveles las fichas restantes se deslizan en distintas direcciones tras cada pareja.</translation>
    </message>
    <message>
        <source>游戏有三种难度，提供提示、洗牌和暂停，并为每位玩家保存各难度的最高分。</source>
        <extracomment>The software centre: the second paragraph of the description.</extracomment>
        <translation>Hay tres niveles de dificultad, con pistas, barajado y pausa, y se guarda la mejor puntuación de cada dificultad para cada jugador.</translation>
    </message>
    <message>
        <source>一局进行中的简单游戏</source>
        <extracomment>The software centre: the caption of the first screenshot.</extracomment>
        <translation>Una partida fácil en curso</translation>
    </message>
    <message>
        <source>英文桌面上的游戏</source>
        <extracomment>The software centre: the caption of the screenshot of the game in English.</extracomment>
        <translation>El juego en un escritorio en inglés</translation>
    </message>
</context>
<context>
    <name>New record</name>
    <message>
        <source>破纪录</source>
        <extracomment>Title of the box that asks a new record holder&apos;s name (the box is at least 300 px wide).</extracomment>
        <translation>Nuevo récord</translation>
    </message>
    <message>
        <source>已破简单级纪录,请留尊姓大名</source>
        <extracomment>Prompt above the name field after a new easy record; the field is 280 px wide and the box grows to fit a longer prompt.</extracomment>
        <translation>¡Nuevo récord en Fácil! Escribe tu nombre:</translation>
    </message>
    <message>
        <source>已破普通级纪录,请留尊姓大名</source>
        <extracomment>Prompt above the name field after a new normal record (the box grows to fit).</extracomment>
        <translation>¡Nuevo récord en Normal! Escribe tu nombre:</translation>
    </message>
    <message>
        <source>已破困难级纪录,请留尊姓大名</source>
        <extracomment>Prompt above the name field after a new hard record (the box grows to fit).</extracomment>
        <translation>¡Nuevo récord en Difícil! Escribe tu nombre:</translation>
    </message>
</context>
<context>
    <name>Play message</name>
    <message>
        <source>没有可提示的方块</source>
        <extracomment>Message box after F6 or F7 when no pair can be joined. The box grows to fit.</extracomment>
        <translation>No quedan parejas que quitar.</translation>
    </message>
    <message>
        <source>没有可提示的方块，是否洗牌？</source>
        <extracomment>Question box (Yes/No) when no pair can be joined after a move. The box grows to fit.</extracomment>
        <translation>No quedan parejas que quitar. ¿Barajar las fichas?</translation>
    </message>
    <message>
        <source>你太厉害了！</source>
        <extracomment>Message box after the ninth stage is cleared. The box grows to fit.</extracomment>
        <translation>¡Increíble! ¡Has superado los nueve niveles!</translation>
    </message>
    <message>
        <source>恭喜你，过关了！</source>
        <extracomment>Message box after a stage is cleared. The box grows to fit.</extracomment>
        <translation>¡Enhorabuena, nivel superado!</translation>
    </message>
    <message>
        <source>时间到了！</source>
        <extracomment>Message box when the time bar runs out. The box grows to fit.</extracomment>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>将2个相同图片连接，连接线不超过3根直线，就可以成功消除这2个图片，全部图片消除后，完成。</source>
        <extracomment>Message box of the Help command: the rules in one paragraph. The box grows to fit.</extracomment>
        <translation>Une dos fichas iguales con una línea de tres tramos rectos como máximo por casillas vacías y ambas desaparecen. Quita todas las fichas para superar el nivel.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>棋盘</source>
        <extracomment>Screen reader, never shown: the name of the board.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>空</source>
        <extracomment>Screen reader, never shown: an empty cell of the board.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>时间</source>
        <extracomment>Screen reader, never shown: the name of the time bar.</extracomment>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>暂停</source>
        <extracomment>Screen reader, never shown: the picture that hides the board while the game is paused.</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>关卡</source>
        <extracomment>Screen reader, never shown: the level label before the first game.</extracomment>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>得分：%1</source>
        <extracomment>Screen reader, never shown: the score label; %1 the score.</extracomment>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>%1，提示</source>
        <extracomment>Screen reader, never shown: a cell the hint marks; %1 its letter.</extracomment>
        <translation>%1, pista</translation>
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
        <translation>%1. Flechas para mover, Espacio para elegir</translation>
    </message>
    <message>
        <source>已选中</source>
        <extracomment>Spoken when the player picks a tile.</extracomment>
        <translation>Elegida</translation>
    </message>
    <message>
        <source>已放弃所选</source>
        <extracomment>Spoken when a pick is dropped (Escape, or a second tile that cannot be joined).</extracomment>
        <translation>Elección anulada</translation>
    </message>
    <message>
        <source>%1 和 %2 已消除，得分 %3</source>
        <extracomment>Spoken when a pair vanishes: %1 and %2 the two tiles (their letters), %3 the new score.</extracomment>
        <translation>%1 y %2 quitadas, puntos: %3</translation>
    </message>
    <message>
        <source>已自动消除一对 %1</source>
        <extracomment>Spoken after F6 removed a pair: %1 the pair&apos;s letter.</extracomment>
        <translation>Pareja de %1 quitada</translation>
    </message>
    <message>
        <source>%1；光标处：%2</source>
        <extracomment>Spoken after a removal on a stage where the tiles slide: %1 what was said of the removal, %2 the tile now under the keyboard cursor.</extracomment>
        <translation>%1; bajo el cursor: %2</translation>
    </message>
    <message>
        <source>提示：%1；%2</source>
        <extracomment>Spoken after F7: %1 and %2 the two cells of the hint, each read as a cell below.</extracomment>
        <translation>Pista: %1; %2</translation>
    </message>
    <message>
        <source>%1，第%2行第%3列</source>
        <extracomment>Spoken: a cell, %1 its tile, %2 its row and %3 its column, counted from 1 at the top left.</extracomment>
        <translation>%1 en fila %2, columna %3</translation>
    </message>
    <message>
        <source>提示已取消</source>
        <extracomment>Spoken when the hint&apos;s marks go.</extracomment>
        <translation>Pista quitada</translation>
    </message>
    <message>
        <source>已洗牌</source>
        <extracomment>Spoken after F8 shuffled the tiles.</extracomment>
        <translation>Fichas barajadas</translation>
    </message>
    <message>
        <source>继续</source>
        <extracomment>Spoken when a paused game goes on.</extracomment>
        <translation>Reanudado</translation>
    </message>
    <message>
        <source>剩余时间 %1%</source>
        <extracomment>Spoken as the time bar falls: %1 the time left in per cent, followed by a plain &quot;%&quot;.</extracomment>
        <translation>Tiempo restante: %1 %</translation>
    </message>
</context>
<context>
    <name>Stage name</name>
    <message>
        <source>不变化</source>
        <extracomment>Stage 1, shown after &quot;Stage 1:&quot; in the level label (300 px for the line at 20 px): &quot;no change&quot;, the tiles stay where they are.</extracomment>
        <translation>Sin cambios</translation>
    </message>
    <message>
        <source>从上到下</source>
        <extracomment>Stage 2 (300 px for the whole level line at 20 px): &quot;from top to bottom&quot;.</extracomment>
        <translation>De arriba abajo</translation>
    </message>
    <message>
        <source>从下到上</source>
        <extracomment>Stage 3 (300 px for the whole level line at 20 px): &quot;from bottom to top&quot;.</extracomment>
        <translation>De abajo arriba</translation>
    </message>
    <message>
        <source>上下分离</source>
        <extracomment>Stage 4 (300 px for the whole level line at 20 px): &quot;top and bottom apart&quot;.</extracomment>
        <translation>Separación vertical</translation>
    </message>
    <message>
        <source>左右分离</source>
        <extracomment>Stage 5 (300 px for the whole level line at 20 px): &quot;left and right apart&quot;.</extracomment>
        <translation>Separación horizontal</translation>
    </message>
    <message>
        <source>从右到左</source>
        <extracomment>Stage 6 (300 px for the whole level line at 20 px): &quot;from right to left&quot;.</extracomment>
        <translation>De derecha a izquierda</translation>
    </message>
    <message>
        <source>从左到右</source>
        <extracomment>Stage 7 (300 px for the whole level line at 20 px): &quot;from left to right&quot;.</extracomment>
        <translation>De izquierda a derecha</translation>
    </message>
    <message>
        <source>上下集中</source>
        <extracomment>Stage 8 (300 px for the whole level line at 20 px): &quot;top and bottom gather&quot;.</extracomment>
        <translation>Unión vertical</translation>
    </message>
    <message>
        <source>左右集中</source>
        <extracomment>Stage 9 (300 px for the whole level line at 20 px): &quot;left and right gather&quot;.</extracomment>
        <translation>Unión horizontal</translation>
    </message>
</context>
</TS>
