<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>关于</source>
        <extracomment>Title of the about window, 319 px wide.</extracomment>
        <translation>정보</translation>
    </message>
    <message>
        <source>主页:</source>
        <extracomment>About window: the caption before the home page&apos;s address, right-aligned; 12 px type in 88 px.</extracomment>
        <translation>홈페이지:</translation>
    </message>
    <message>
        <source>邮箱:</source>
        <extracomment>About window: the caption before the mail address, right-aligned; 12 px type in 88 px.</extracomment>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>玩法:
    将2个相同图片连接，连接线不超过3根
    直线，就可以成功消除这2个图片，全
    部图片消除后，完成。</source>
        <extracomment>About window: the rules in a text box of 289 × 89 px, 12 px type. Keep four lines: a heading, then three lines indented by four spaces, each at most 265 px; no line may wrap.</extracomment>
        <translation>게임 방법:
    같은 타일 두 개를 직선 세 개 이하로
    이으면 두 타일이 사라집니다. 모든
    타일을 없애면 스테이지 클리어!</translation>
    </message>
    <message>
        <source>关闭</source>
        <extracomment>About window: the button that closes it; 75 × 25 px, about 58 px for the text.</extracomment>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>OK</source>
        <extracomment>Button of the message boxes and the name box (75 px or wider).</extracomment>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button of the name box: the record is kept without a name (75 px or wider).</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Button of the question box (75 px or wider); its access key differs from No&apos;s.</extracomment>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Button of the question box (75 px or wider); its access key differs from Yes&apos;s.</extracomment>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Information</source>
        <extracomment>Title of the question box (the box grows to fit).</extracomment>
        <translation>알림</translation>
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
        <translation>사용법: quenlow [--help] [--version]
Quenlow는 글자 타일 사천성 퍼즐입니다. 빈칸만 지나는 직선 세 개 이하로
같은 글자 두 개를 이으면 두 타일이 사라집니다.

  -h, --help     이 도움말을 보여 주고 끝내기
  -v, --version  버전을 보여 주고 끝내기

키: F2, F3, F4는 쉬움, 보통, 어려움 게임 시작, F6은 한 쌍 자동 제거, F7은 힌트,
F8은 섞기, F9는 일시 정지와 계속. 게임판에서는 방향키로 커서를 표시하고 옮기며,
Space나 Enter로 커서 아래 타일 선택, Esc로 선택 취소. 자세한 내용은 quenlow(6).
</translation>
    </message>
    <message>
        <source>未知的选项 %1</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;: %1 the option the player typed.</extracomment>
        <translation>알 수 없는 옵션 %1</translation>
    </message>
    <message>
        <source>多余的参数 %1</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;: %1 the argument the player typed.</extracomment>
        <translation>불필요한 인수 %1</translation>
    </message>
    <message>
        <source>选项 %1 需要一个值</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;: %1 the option that was given without its value.</extracomment>
        <translation>옵션 %1에 값이 필요합니다</translation>
    </message>
    <message>
        <source>无法打开显示（连接不到 X 服务器或 Wayland 合成器；是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）</source>
        <extracomment>Terminal, after &quot;quenlow: &quot;, when the game cannot open a window at all.</extracomment>
        <translation>디스플레이를 열 수 없습니다(X 서버나 Wayland 컴포지터에 연결할 수 없습니다. DISPLAY나 WAYLAND_DISPLAY가 설정되어 있습니까?)</translation>
    </message>
</context>
<context>
    <name>Leaderboard</name>
    <message>
        <source>排行榜</source>
        <extracomment>Title of the leaderboard window, 269 px wide with its frame.</extracomment>
        <translation>순위표</translation>
    </message>
    <message>
        <source>简单级：</source>
        <extracomment>Leaderboard: the title of the easy row, before its score; 11 px type in 68 px.</extracomment>
        <translation>쉬움:</translation>
    </message>
    <message>
        <source>普通级：</source>
        <extracomment>Leaderboard: the title of the normal row, before its score; 11 px type in 68 px.</extracomment>
        <translation>보통:</translation>
    </message>
    <message>
        <source>困难级：</source>
        <extracomment>Leaderboard: the title of the hard row, before its score; 11 px type in 68 px.</extracomment>
        <translation>어려움:</translation>
    </message>
    <message>
        <source>重新计分</source>
        <extracomment>Leaderboard: the button that clears all three records; 89 × 25 px, about 70 px for the text.</extracomment>
        <translation>초기화</translation>
    </message>
    <message>
        <source>确定</source>
        <extracomment>Leaderboard: the button that closes it; 81 × 25 px, about 62 px for the text.</extracomment>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>Level label</name>
    <message>
        <source>第%1关：%2</source>
        <extracomment>The level label at the top left of the window: %1 the stage number (1 to 9), %2 the stage&apos;s name. 20 px type in 300 px: the longest stage name must fit with the rest.</extracomment>
        <translation>스테이지 %1: %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>游戏(&amp;G)</source>
        <extracomment>Menu bar: the title of the game menu (new games, leaderboard). The five titles on the bar (this, Tools, Help, About, Exit) share its 640 px and each keep one access key (&amp;), all five different.</extracomment>
        <translation>게임(&amp;G)</translation>
    </message>
    <message>
        <source>功能(&amp;T)</source>
        <extracomment>Menu bar: the title of the tools menu (remove a pair, hint, shuffle, pause). One access key, different from the other titles on the bar.</extracomment>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>简单</source>
        <extracomment>Game menu (F2): starts an easy game (the menu grows to fit). Also spoken as the difficulty of a new game.</extracomment>
        <translation>쉬움</translation>
    </message>
    <message>
        <source>普通</source>
        <extracomment>Game menu (F3): starts a normal game (the menu grows to fit). Also spoken as the difficulty of a new game.</extracomment>
        <translation>보통</translation>
    </message>
    <message>
        <source>困难</source>
        <extracomment>Game menu (F4): starts a hard game (the menu grows to fit). Also spoken as the difficulty of a new game.</extracomment>
        <translation>어려움</translation>
    </message>
    <message>
        <source>排行榜</source>
        <extracomment>Game menu: opens the leaderboard, the best score of each difficulty with its player&apos;s name (the menu grows to fit).</extracomment>
        <translation>순위표</translation>
    </message>
    <message>
        <source>自动消除一对</source>
        <extracomment>Tools menu (F6): the game removes one pair that can be joined (the menu grows to fit).</extracomment>
        <translation>한 쌍 자동 제거</translation>
    </message>
    <message>
        <source>提示</source>
        <extracomment>Tools menu (F7): marks two tiles that can be joined (the menu grows to fit).</extracomment>
        <translation>힌트</translation>
    </message>
    <message>
        <source>洗牌</source>
        <extracomment>Tools menu (F8): shuffles the tiles left on the board (the menu grows to fit).</extracomment>
        <translation>섞기</translation>
    </message>
    <message>
        <source>暂停</source>
        <extracomment>Tools menu (F9), ticked while the game is paused: pauses and resumes (the menu grows to fit).</extracomment>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <extracomment>Menu bar, a command of its own: shows the rules in a message box. One access key, different from the other titles on the bar.</extracomment>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <extracomment>Menu bar, a command of its own: opens the about window. One access key, different from the other titles on the bar.</extracomment>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <extracomment>Menu bar, a command of its own: quits the game. One access key, different from the other titles on the bar.</extracomment>
        <translation>끝내기(&amp;X)</translation>
    </message>
</context>
<context>
    <name>Menu entry</name>
    <message>
        <source>Quenlow 连连看</source>
        <extracomment>The software centre&apos;s name of the game. Keep &quot;Quenlow&quot;; a word for this kind of puzzle may follow it, as in Chinese.</extracomment>
        <translation>Quenlow 사천성</translation>
    </message>
    <message>
        <source>连连看</source>
        <extracomment>The desktop&apos;s menu: the kind of game, shown with the name &quot;Quenlow&quot;.</extracomment>
        <translation>사천성 퍼즐</translation>
    </message>
    <message>
        <source>用不超过三段直线的路径连接两个相同的字母方块</source>
        <extracomment>The desktop&apos;s menu: the tooltip of the game&apos;s entry, one line.</extracomment>
        <translation>같은 글자 타일 두 개를 직선 세 개 이하로 이으세요</translation>
    </message>
    <message>
        <source>连连看;拼图;字母;配对;</source>
        <extracomment>The desktop&apos;s search: words that find the game, each followed by &quot;;&quot; (no spaces after it).</extracomment>
        <translation>사천성;퍼즐;타일;글자;짝맞추기;연결;</translation>
    </message>
    <message>
        <source>在时间用完之前连接相同的字母方块</source>
        <extracomment>The software centre: one line under the name.</extracomment>
        <translation>시간이 다 되기 전에 같은 글자 타일을 이으세요</translation>
    </message>
    <message>
        <source>Quenlow 是一个字母方块游戏：两个相同的字母之间若有一条不超过三段直线、只经过空格的路径，它们就会消失。时间条不断减少，九个关卡让剩下的方块在每次消除后向不同的方向移动。</source>
        <extracomment>The software centre: the first paragraph of the description.</extracomment>
        <translation>Quenlow는 글자 타일 퍼즐 게임입니다. 빈칸만 지나는 직선 세 개 이하로 같은 글자 타일 두 개를 이으면 두 타일이 사라집니다. 시간 막대는 계속 줄어들며, 아홉 개의 스테이지에서는 한 쌍을 없앨 때마다 남은 타일이 스테이지마다 다른 방향으로 밀려납니다.</translation>
    </message>
    <message>
        <source>游戏有三种难度，提供提示、洗牌和暂停，并为每位玩家保存各难度的最高分。</source>
        <extracomment>The software centre: the second paragraph of the description.</extracomment>
        <translation>세 가지 난이도와 힌트, 섞기, 일시 정지 기능이 있으며, 난이도별 최고 점수는 플레이어 이름과 함께 기록됩니다.</translation>
    </message>
    <message>
        <source>一局进行中的简单游戏</source>
        <extracomment>The software centre: the caption of the first screenshot.</extracomment>
        <translation>쉬움 난이도로 진행 중인 게임</translation>
    </message>
    <message>
        <source>英文桌面上的游戏</source>
        <extracomment>The software centre: the caption of the screenshot of the game in English.</extracomment>
        <translation>영어 데스크톱에서 실행한 게임</translation>
    </message>
</context>
<context>
    <name>New record</name>
    <message>
        <source>破纪录</source>
        <extracomment>Title of the box that asks a new record holder&apos;s name (the box is at least 300 px wide).</extracomment>
        <translation>신기록</translation>
    </message>
    <message>
        <source>已破简单级纪录,请留尊姓大名</source>
        <extracomment>Prompt above the name field after a new easy record; the field is 280 px wide and the box grows to fit a longer prompt.</extracomment>
        <translation>쉬움 난이도 신기록입니다! 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>已破普通级纪录,请留尊姓大名</source>
        <extracomment>Prompt above the name field after a new normal record (the box grows to fit).</extracomment>
        <translation>보통 난이도 신기록입니다! 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>已破困难级纪录,请留尊姓大名</source>
        <extracomment>Prompt above the name field after a new hard record (the box grows to fit).</extracomment>
        <translation>어려움 난이도 신기록입니다! 이름을 입력하세요.</translation>
    </message>
</context>
<context>
    <name>Play message</name>
    <message>
        <source>没有可提示的方块</source>
        <extracomment>Message box after F6 or F7 when no pair can be joined. The box grows to fit.</extracomment>
        <translation>없앨 수 있는 쌍이 없습니다.</translation>
    </message>
    <message>
        <source>没有可提示的方块，是否洗牌？</source>
        <extracomment>Question box (Yes/No) when no pair can be joined after a move. The box grows to fit.</extracomment>
        <translation>없앨 수 있는 쌍이 없습니다. 타일을 섞을까요?</translation>
    </message>
    <message>
        <source>你太厉害了！</source>
        <extracomment>Message box after the ninth stage is cleared. The box grows to fit.</extracomment>
        <translation>대단합니다! 모든 스테이지를 클리어했습니다!</translation>
    </message>
    <message>
        <source>恭喜你，过关了！</source>
        <extracomment>Message box after a stage is cleared. The box grows to fit.</extracomment>
        <translation>축하합니다! 스테이지 클리어!</translation>
    </message>
    <message>
        <source>时间到了！</source>
        <extracomment>Message box when the time bar runs out. The box grows to fit.</extracomment>
        <translation>시간 초과!</translation>
    </message>
    <message>
        <source>将2个相同图片连接，连接线不超过3根直线，就可以成功消除这2个图片，全部图片消除后，完成。</source>
        <extracomment>Message box of the Help command: the rules in one paragraph. The box grows to fit.</extracomment>
        <translation>같은 타일 두 개를 빈칸만 지나는 직선 세 개 이하로 이으면 두 타일이 사라집니다. 모든 타일을 없애면 스테이지 클리어입니다.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>棋盘</source>
        <extracomment>Screen reader, never shown: the name of the board.</extracomment>
        <translation>게임판</translation>
    </message>
    <message>
        <source>空</source>
        <extracomment>Screen reader, never shown: an empty cell of the board.</extracomment>
        <translation>빈칸</translation>
    </message>
    <message>
        <source>时间</source>
        <extracomment>Screen reader, never shown: the name of the time bar.</extracomment>
        <translation>남은 시간</translation>
    </message>
    <message>
        <source>暂停</source>
        <extracomment>Screen reader, never shown: the picture that hides the board while the game is paused.</extracomment>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>关卡</source>
        <extracomment>Screen reader, never shown: the level label before the first game.</extracomment>
        <translation>스테이지</translation>
    </message>
    <message>
        <source>得分：%1</source>
        <extracomment>Screen reader, never shown: the score label; %1 the score.</extracomment>
        <translation>점수: %1</translation>
    </message>
    <message>
        <source>%1，提示</source>
        <extracomment>Screen reader, never shown: a cell the hint marks; %1 its letter.</extracomment>
        <translation>%1, 힌트</translation>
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
        <translation>%1. 방향키로 이동, 스페이스로 선택</translation>
    </message>
    <message>
        <source>已选中</source>
        <extracomment>Spoken when the player picks a tile.</extracomment>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>已放弃所选</source>
        <extracomment>Spoken when a pick is dropped (Escape, or a second tile that cannot be joined).</extracomment>
        <translation>선택 취소</translation>
    </message>
    <message>
        <source>%1 和 %2 已消除，得分 %3</source>
        <extracomment>Spoken when a pair vanishes: %1 and %2 the two tiles (their letters), %3 the new score.</extracomment>
        <translation>%1, %2 제거, 점수 %3</translation>
    </message>
    <message>
        <source>已自动消除一对 %1</source>
        <extracomment>Spoken after F6 removed a pair: %1 the pair&apos;s letter.</extracomment>
        <translation>%1 한 쌍 자동 제거</translation>
    </message>
    <message>
        <source>%1；光标处：%2</source>
        <extracomment>Spoken after a removal on a stage where the tiles slide: %1 what was said of the removal, %2 the tile now under the keyboard cursor.</extracomment>
        <translation>%1. 커서 위치: %2</translation>
    </message>
    <message>
        <source>提示：%1；%2</source>
        <extracomment>Spoken after F7: %1 and %2 the two cells of the hint, each read as a cell below.</extracomment>
        <translation>힌트: %1, %2</translation>
    </message>
    <message>
        <source>%1，第%2行第%3列</source>
        <extracomment>Spoken: a cell, %1 its tile, %2 its row and %3 its column, counted from 1 at the top left.</extracomment>
        <translation>%2행 %3열 %1</translation>
    </message>
    <message>
        <source>提示已取消</source>
        <extracomment>Spoken when the hint&apos;s marks go.</extracomment>
        <translation>힌트 취소</translation>
    </message>
    <message>
        <source>已洗牌</source>
        <extracomment>Spoken after F8 shuffled the tiles.</extracomment>
        <translation>섞기 완료</translation>
    </message>
    <message>
        <source>继续</source>
        <extracomment>Spoken when a paused game goes on.</extracomment>
        <translation>계속</translation>
    </message>
    <message>
        <source>剩余时间 %1%</source>
        <extracomment>Spoken as the time bar falls: %1 the time left in per cent, followed by a plain &quot;%&quot;.</extracomment>
        <translation>남은 시간 %1%</translation>
    </message>
</context>
<context>
    <name>Stage name</name>
    <message>
        <source>不变化</source>
        <extracomment>Stage 1, shown after &quot;Stage 1:&quot; in the level label (300 px for the line at 20 px): &quot;no change&quot;, the tiles stay where they are.</extracomment>
        <translation>변화 없음</translation>
    </message>
    <message>
        <source>从上到下</source>
        <extracomment>Stage 2 (300 px for the whole level line at 20 px): &quot;from top to bottom&quot;.</extracomment>
        <translation>위에서 아래로</translation>
    </message>
    <message>
        <source>从下到上</source>
        <extracomment>Stage 3 (300 px for the whole level line at 20 px): &quot;from bottom to top&quot;.</extracomment>
        <translation>아래에서 위로</translation>
    </message>
    <message>
        <source>上下分离</source>
        <extracomment>Stage 4 (300 px for the whole level line at 20 px): &quot;top and bottom apart&quot;.</extracomment>
        <translation>상하 분리</translation>
    </message>
    <message>
        <source>左右分离</source>
        <extracomment>Stage 5 (300 px for the whole level line at 20 px): &quot;left and right apart&quot;.</extracomment>
        <translation>좌우 분리</translation>
    </message>
    <message>
        <source>从右到左</source>
        <extracomment>Stage 6 (300 px for the whole level line at 20 px): &quot;from right to left&quot;.</extracomment>
        <translation>우에서 좌로</translation>
    </message>
    <message>
        <source>从左到右</source>
        <extracomment>Stage 7 (300 px for the whole level line at 20 px): &quot;from left to right&quot;.</extracomment>
        <translation>좌에서 우로</translation>
    </message>
    <message>
        <source>上下集中</source>
        <extracomment>Stage 8 (300 px for the whole level line at 20 px): &quot;top and bottom gather&quot;.</extracomment>
        <translation>상하 집중</translation>
    </message>
    <message>
        <source>左右集中</source>
        <extracomment>Stage 9 (300 px for the whole level line at 20 px): &quot;left and right gather&quot;.</extracomment>
        <translation>좌우 집중</translation>
    </message>
</context>
</TS>
