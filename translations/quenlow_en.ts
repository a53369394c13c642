<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>主页:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>邮箱:</source>
        <translation>Mail:</translation>
    </message>
    <message>
        <source>玩法:
    将2个相同图片连接，连接线不超过3根
    直线，就可以成功消除这2个图片，全
    部图片消除后，完成。</source>
        <translation>How to play:
    Join two matching tiles with a line of
    at most three straight segments, and
    they vanish. Clear every tile to win.</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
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
        <translation>Usage: quenlow [--help] [--version]
Quenlow, a puzzle of letter tiles: join two equal letters by a path of at most three
straight segments through empty cells, and they vanish.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Keys: F2, F3, F4 start an easy, normal or hard game; F6 removes one pair; F7 shows a hint;
F8 shuffles; F9 pauses and resumes. On the board, the arrow keys show and move a cursor,
Space or Return picks the tile under it, Escape drops a pick. See quenlow(6).
</translation>
    </message>
    <message>
        <source>未知的选项 %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>多余的参数 %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>选项 %1 需要一个值</source>
        <translation>the option %1 needs a value</translation>
    </message>
    <message>
        <source>无法打开显示（连接不到 X 服务器或 Wayland 合成器；是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）</source>
        <translation>cannot open a display (no X server or Wayland compositor could be reached; is DISPLAY or WAYLAND_DISPLAY set?)</translation>
    </message>
</context>
<context>
    <name>Leaderboard</name>
    <message>
        <source>排行榜</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>简单级：</source>
        <translation>Easy:</translation>
    </message>
    <message>
        <source>普通级：</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>困难级：</source>
        <translation>Hard:</translation>
    </message>
    <message>
        <source>重新计分</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Level label</name>
    <message>
        <source>第%1关：%2</source>
        <translation>Stage %1: %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>游戏(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>功能(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>简单</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>困难</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>自动消除一对</source>
        <translation>Remove a Pair</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>洗牌</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>New record</name>
    <message>
        <source>破纪录</source>
        <translation>New Record</translation>
    </message>
    <message>
        <source>已破简单级纪录,请留尊姓大名</source>
        <translation>A new Easy record! Please enter your name:</translation>
    </message>
    <message>
        <source>已破普通级纪录,请留尊姓大名</source>
        <translation>A new Normal record! Please enter your name:</translation>
    </message>
    <message>
        <source>已破困难级纪录,请留尊姓大名</source>
        <translation>A new Hard record! Please enter your name:</translation>
    </message>
</context>
<context>
    <name>Play message</name>
    <message>
        <source>没有可提示的方块</source>
        <translation>There is no pair left to remove.</translation>
    </message>
    <message>
        <source>没有可提示的方块，是否洗牌？</source>
        <translation>There is no pair left to remove. Shuffle the tiles?</translation>
    </message>
    <message>
        <source>你太厉害了！</source>
        <translation>Amazing! You have cleared all nine stages!</translation>
    </message>
    <message>
        <source>恭喜你，过关了！</source>
        <translation>Well done, stage cleared!</translation>
    </message>
    <message>
        <source>时间到了！</source>
        <translation>Time&apos;s up!</translation>
    </message>
    <message>
        <source>将2个相同图片连接，连接线不超过3根直线，就可以成功消除这2个图片，全部图片消除后，完成。</source>
        <translation>Join two matching tiles with a line of at most three straight segments through empty space, and both tiles vanish. Clear every tile to finish the stage.</translation>
    </message>
</context>
<context>
    <name>Screen reader</name>
    <message>
        <source>棋盘</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>关卡</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>得分：%1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <source>%1，提示</source>
        <translation>%1, hint</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1。方向键移动，空格选取</source>
        <translation>%1. Arrows move, Space picks</translation>
    </message>
    <message>
        <source>已选中</source>
        <translation>Picked</translation>
    </message>
    <message>
        <source>已放弃所选</source>
        <translation>Pick dropped</translation>
    </message>
    <message>
        <source>%1 和 %2 已消除，得分 %3</source>
        <translation>%1 and %2 gone, score %3</translation>
    </message>
    <message>
        <source>已自动消除一对 %1</source>
        <translation>Removed a pair of %1</translation>
    </message>
    <message>
        <source>%1；光标处：%2</source>
        <translation>%1; under the cursor: %2</translation>
    </message>
    <message>
        <source>提示：%1；%2</source>
        <translation>Hint: %1; %2</translation>
    </message>
    <message>
        <source>%1，第%2行第%3列</source>
        <translation>%1 at row %2, column %3</translation>
    </message>
    <message>
        <source>提示已取消</source>
        <translation>Hint cleared</translation>
    </message>
    <message>
        <source>已洗牌</source>
        <translation>Shuffled</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Resumed</translation>
    </message>
    <message>
        <source>剩余时间 %1%</source>
        <translation>Time left %1 %</translation>
    </message>
</context>
<context>
    <name>Stage name</name>
    <message>
        <source>不变化</source>
        <translation>Standstill</translation>
    </message>
    <message>
        <source>从上到下</source>
        <translation>Top to Bottom</translation>
    </message>
    <message>
        <source>从下到上</source>
        <translation>Bottom to Top</translation>
    </message>
    <message>
        <source>上下分离</source>
        <translation>Split Vertical</translation>
    </message>
    <message>
        <source>左右分离</source>
        <translation>Split Sideways</translation>
    </message>
    <message>
        <source>从右到左</source>
        <translation>Right to Left</translation>
    </message>
    <message>
        <source>从左到右</source>
        <translation>Left to Right</translation>
    </message>
    <message>
        <source>上下集中</source>
        <translation>Gather Vertical</translation>
    </message>
    <message>
        <source>左右集中</source>
        <translation>Gather Sideways</translation>
    </message>
</context>
</TS>
