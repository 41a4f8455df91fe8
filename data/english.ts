<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>%1 起始</source>
        <translation>%1 start</translation>
    </message>
    <message>
        <source>%1 结束</source>
        <translation>%1 end</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>0 到 9</source>
        <translation>0 to 9</translation>
    </message>
    <message>
        <source>8 个存储器，每个最多 16 个字符：0-9、A-D、* 和 #</source>
        <translation>8 memories, each up to 16 characters: 0-9, A-D, * and #</translation>
    </message>
    <message>
        <source>上下键选择信道，回车编辑，菜单键或 Shift+F10 打开信道操作</source>
        <translation>Up and Down choose a channel, Enter edits it, the menu key or Shift+F10 opens the channel actions</translation>
    </message>
    <message>
        <source>信道表</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>兆赫，0.05 兆赫步进；差频方向为正或负时可编辑</source>
        <translation>MHz, in 0.05 MHz steps; editable when the direction is Plus or Minus</translation>
    </message>
    <message>
        <source>兆赫，整数；按“改频”解锁</source>
        <translation>MHz, whole number; press Change to unlock</translation>
    </message>
    <message>
        <source>兆赫，来自机型信息，只读</source>
        <translation>MHz, from the model information, read-only</translation>
    </message>
    <message>
        <source>全频频率和 25 个收音机信道，兆赫，65.0 到 108.0</source>
        <translation>free-tuning frequency and 25 FM channels, MHz, 65.0 to 108.0</translation>
    </message>
    <message>
        <source>删除此信道，后面的信道上移</source>
        <translation>deletes this channel, the following channels move up</translation>
    </message>
    <message>
        <source>勾选后可直接输入发射频率</source>
        <translation>when ticked, the transmit frequency is typed in directly</translation>
    </message>
    <message>
        <source>勾选建立信道，取消勾选清空信道</source>
        <translation>ticked creates the channel, unticked empties it</translation>
    </message>
    <message>
        <source>千赫</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>发射亚音：CTCSS 赫兹或 DCS 码，OFF 为不用</source>
        <translation>transmit tone: CTCSS in Hz or DCS code, OFF for none</translation>
    </message>
    <message>
        <source>在此插入空信道，后面的信道下移</source>
        <translation>inserts an empty channel here, the following channels move down</translation>
    </message>
    <message>
        <source>接收亚音：CTCSS 赫兹或 DCS 码，OFF 为不用</source>
        <translation>receive tone: CTCSS in Hz or DCS code, OFF for none</translation>
    </message>
    <message>
        <source>收音机信道表</source>
        <translation>FM channels</translation>
    </message>
    <message>
        <source>显示信道名称</source>
        <translation>shows the channel name</translation>
    </message>
    <message>
        <source>最多 10 个字符：0-9 和 A-D</source>
        <translation>up to 10 characters: 0-9 and A-D</translation>
    </message>
    <message>
        <source>最多 16 个字符：0-9、A-D、* 和 #</source>
        <translation>up to 16 characters: 0-9, A-D, * and #</translation>
    </message>
    <message>
        <source>最多 3 位数字</source>
        <translation>up to 3 digits</translation>
    </message>
    <message>
        <source>最多 6 个字符</source>
        <translation>up to 6 characters</translation>
    </message>
    <message>
        <source>最多 7 个字符：大写字母、数字、空格和 @&gt;=&lt;;:?</source>
        <translation>up to 7 characters: capital letters, digits, space and @&gt;=&lt;;:?</translation>
    </message>
    <message>
        <source>检查并锁定频段范围</source>
        <translation>checks the band limits and locks them</translation>
    </message>
    <message>
        <source>正在编辑的信道，只读</source>
        <translation>the channel being edited, read-only</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>自动拨号存储器表</source>
        <translation>Auto-dial memories</translation>
    </message>
    <message>
        <source>输入改频密码后可修改频段范围</source>
        <translation>asks for the frequency change password, then the band limits can be changed</translation>
    </message>
    <message>
        <source>选择上一个信道</source>
        <translation>selects the channel above</translation>
    </message>
    <message>
        <source>选择下一个信道</source>
        <translation>selects the channel below</translation>
    </message>
    <message>
        <source>兆赫，%1–%2 或 %3–%4，步进 5 或 6.25 千赫</source>
        <translation>MHz, %1–%2 or %3–%4, on the 5 or 6.25 kHz grid</translation>
    </message>
    <message>
        <source>；勾选“分开信道”后可编辑</source>
        <translation>; editable when Separate TX is ticked</translation>
    </message>
    <message>
        <source>兆赫，65.0 到 108.0，空为不用</source>
        <translation>MHz, 65.0 to 108.0, empty for none</translation>
    </message>
</context>
<context>
    <name>BulkEditDialog</name>
    <message>
        <source>编辑所选信道</source>
        <translation>Edit Selected Channels</translation>
    </message>
    <message>
        <source>修改此项</source>
        <translation>Change this</translation>
    </message>
    <message>
        <source>名称前缀</source>
        <translation>Name Prefix</translation>
    </message>
    <message numerus="yes">
        <source>修改所选的 %n 个在用信道（信道 %1）中勾选的字段。</source>
        <translation>
            <numerusform>Changes the ticked fields of the selected channel in use (channel %1).</numerusform>
            <numerusform>Changes the ticked fields of the %n selected channels in use (channels %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>修改%1</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>修改%1和%2</source>
        <translation>Change %1 and %2</translation>
    </message>
    <message>
        <source>兆赫，0.05 兆赫步进；差频方向为正或负时可编辑</source>
        <translation>MHz, in 0.05 MHz steps; editable when the direction is Plus or Minus</translation>
    </message>
    <message>
        <source>放在每个名称之前；名称最多 7 个字符</source>
        <translation>Put before each name; a name keeps at most 7 characters</translation>
    </message>
</context>
<context>
    <name>ChangeNames</name>
    <message>
        <source>新建信道 %1</source>
        <translation>New Channel %1</translation>
    </message>
    <message>
        <source>插入信道 %1</source>
        <translation>Insert Channel %1</translation>
    </message>
    <message>
        <source>删除信道 %1</source>
        <translation>Delete Channel %1</translation>
    </message>
    <message numerus="yes">
        <source>清除信道 %1</source>
        <translation>
            <numerusform>Clear Channel %1</numerusform>
            <numerusform>Clear Channels %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>剪切信道 %1</source>
        <translation>
            <numerusform>Cut Channel %1</numerusform>
            <numerusform>Cut Channels %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>粘贴信道 %1</source>
        <translation>
            <numerusform>Paste Channel %1</numerusform>
            <numerusform>Paste Channels %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>移动信道 %1</source>
        <translation>
            <numerusform>Move Channel %1</numerusform>
            <numerusform>Move Channels %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>按名称排序信道 %1</source>
        <translation>
            <numerusform>Sort Channel %1 by Name</numerusform>
            <numerusform>Sort Channels %1 by Name</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>按接收频率排序信道 %1</source>
        <translation>
            <numerusform>Sort Channel %1 by Receive Frequency</numerusform>
            <numerusform>Sort Channels %1 by Receive Frequency</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>编辑信道 %1</source>
        <translation>
            <numerusform>Edit Channel %1</numerusform>
            <numerusform>Edit Channels %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>填充信道 %1</source>
        <translation>
            <numerusform>Fill Channel %1</numerusform>
            <numerusform>Fill Channels %1</numerusform>
        </translation>
    </message>
    <message>
        <source>导入信道</source>
        <translation>Import Channels</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
</context>
<context>
    <name>ChannelBulkCommands</name>
    <message>
        <source>编辑所选信道(&amp;E)…</source>
        <translation>&amp;Edit Selected Channels…</translation>
    </message>
    <message>
        <source>填充信道(&amp;F)…</source>
        <translation>&amp;Fill Channels…</translation>
    </message>
    <message>
        <source>编辑所选信道</source>
        <translation>Edit Selected Channels</translation>
    </message>
    <message>
        <source>所选信道都未使用，没有可编辑的信道。</source>
        <translation>None of the selected channels is in use: there is nothing to edit.</translation>
    </message>
    <message numerus="yes">
        <source>%n 个信道的发射频率会超出频段范围，这些信道的差频方向和发射频率未修改：信道 %1。</source>
        <translation>
            <numerusform>On %n channel the transmit frequency would lie outside the bands; its offset direction and transmit frequency were left unchanged: channel %1.</numerusform>
            <numerusform>On %n channels the transmit frequency would lie outside the bands; their offset direction and transmit frequency were left unchanged: channels %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>填充信道</source>
        <translation>Fill Channels</translation>
    </message>
    <message numerus="yes">
        <source>信道 %1 正在使用。</source>
        <translation>
            <numerusform>Channel %1 is in use.</numerusform>
            <numerusform>Channels %1 are in use.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>填充会覆盖这 %n 个信道。</source>
        <translation>
            <numerusform>The fill overwrites it.</numerusform>
            <numerusform>The fill overwrites these %n channels.</numerusform>
        </translation>
    </message>
    <message>
        <source>覆盖(&amp;O)</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>已填充 %n 个信道（信道 %1）。</source>
        <translation>
            <numerusform>Filled %n channel (channel %1).</numerusform>
            <numerusform>Filled %n channels (channels %1).</numerusform>
        </translation>
    </message>
    <message>
        <source>填充到第 128 信道为止。</source>
        <translation>The fill stopped at channel 128.</translation>
    </message>
    <message>
        <source>下一个频率超出频段范围，填充到此为止。</source>
        <translation>The fill stopped where the next frequency would lie outside the bands.</translation>
    </message>
</context>
<context>
    <name>ChannelFieldNames</name>
    <message>
        <source>接收频率</source>
        <translation>Receive Frequency</translation>
    </message>
    <message>
        <source>发射频率</source>
        <translation>Transmit Frequency</translation>
    </message>
    <message>
        <source>差频</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>差频方向</source>
        <translation>Offset Direction</translation>
    </message>
    <message>
        <source>接收亚音</source>
        <translation>Receive Tone</translation>
    </message>
    <message>
        <source>发射亚音</source>
        <translation>Transmit Tone</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>繁忙禁发</source>
        <translation>Busy Lockout</translation>
    </message>
    <message>
        <source>DTMF信令</source>
        <translation>DTMF Signalling</translation>
    </message>
    <message>
        <source>发射编码</source>
        <translation>PTT-ID</translation>
    </message>
    <message>
        <source>信道名称</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>查找信道：</source>
        <translation>Find channels:</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>查找信道(&amp;N)…</source>
        <translation>Fi&amp;nd Channels…</translation>
    </message>
    <message>
        <source>查找下一个(&amp;X)</source>
        <translation>Find Ne&amp;xt</translation>
    </message>
    <message>
        <source>选择名称或接收频率中含有这些文字的信道；回车或 F3 查找下一个，Esc 关闭</source>
        <translation>Selects the channels whose name or receive frequency contains this text; Enter or F3 finds the next, Escape closes</translation>
    </message>
    <message>
        <source>关闭查找</source>
        <translation>Close Find</translation>
    </message>
    <message>
        <source>%1：第 %2 个，共 %3 个</source>
        <translation>%1: %2 of %3</translation>
    </message>
    <message>
        <source>没有找到信道</source>
        <translation>No channel found</translation>
    </message>
    <message numerus="yes">
        <source>找到 %n 个信道</source>
        <translation>
            <numerusform>%n channel found</numerusform>
            <numerusform>%n channels found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChannelTab</name>
    <message>
        <source>信道号</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>A信道</source>
        <translation>A Band</translation>
    </message>
    <message>
        <source>....</source>
        <translation>....</translation>
    </message>
    <message>
        <source>B信道</source>
        <translation>B Band</translation>
    </message>
    <message>
        <source>开启/关闭信道</source>
        <translation>Channel On/Off</translation>
    </message>
    <message>
        <source>频 率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>差频频率[MHZ]</source>
        <translation>Offset[MHZ]</translation>
    </message>
    <message>
        <source>分开信道</source>
        <translation>Separate TX</translation>
    </message>
    <message>
        <source>亚 音</source>
        <translation>CTCSS/DCS</translation>
    </message>
    <message>
        <source>可选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>上个信道</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下个信道</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>插入信道</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>删除信道</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ChannelTableActions</name>
    <message>
        <source>剪切信道(&amp;T)</source>
        <translation>Cu&amp;t Channels</translation>
    </message>
    <message>
        <source>复制信道(&amp;C)</source>
        <translation>&amp;Copy Channels</translation>
    </message>
    <message>
        <source>粘贴信道(&amp;P)</source>
        <translation>&amp;Paste Channels</translation>
    </message>
    <message>
        <source>清除信道(&amp;L)</source>
        <translation>C&amp;lear Channels</translation>
    </message>
    <message>
        <source>信道上移(&amp;U)</source>
        <translation>Move Channels &amp;Up</translation>
    </message>
    <message>
        <source>信道下移(&amp;D)</source>
        <translation>Move Channels &amp;Down</translation>
    </message>
    <message>
        <source>信道排序(&amp;S)</source>
        <translation>&amp;Sort Channels</translation>
    </message>
    <message>
        <source>所选信道按接收频率排序</source>
        <translation>Selected Channels by Receive Frequency</translation>
    </message>
    <message>
        <source>所选信道按名称排序</source>
        <translation>Selected Channels by Name</translation>
    </message>
    <message>
        <source>全部信道按接收频率排序</source>
        <translation>All Channels by Receive Frequency</translation>
    </message>
    <message>
        <source>全部信道按名称排序</source>
        <translation>All Channels by Name</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的信道。</source>
        <translation>The clipboard holds no channels to paste.</translation>
    </message>
    <message>
        <source>粘贴信道</source>
        <translation>Paste Channels</translation>
    </message>
    <message numerus="yes">
        <source>粘贴到第 128 信道为止：%n 个信道未粘贴。</source>
        <translation>
            <numerusform>The paste stopped at channel 128: %n channel was not pasted.</numerusform>
            <numerusform>The paste stopped at channel 128: %n channels were not pasted.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>与电台比较</source>
        <translation>Compare with Radio</translation>
    </message>
    <message>
        <source>信道或设置</source>
        <translation>Channel or setting</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>电台中的值</source>
        <translation>Radio value</translation>
    </message>
    <message>
        <source>编辑器中的值</source>
        <translation>Editor value</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>电台中的数据与编辑器中显示的完全相同。</source>
        <translation>The radio holds exactly what the editors show.</translation>
    </message>
    <message numerus="yes">
        <source>电台与编辑器有 %n 处不同:</source>
        <translation>
            <numerusform>The radio differs from the editors in %n field:</numerusform>
            <numerusform>The radio differs from the editors in %n fields:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CrashRecovery</name>
    <message>
        <source>恢复文件“%1”已损坏，无法恢复，也无法改名。</source>
        <translation>The recovery file “%1” is damaged and cannot be restored; it could not be renamed either.</translation>
    </message>
    <message>
        <source>恢复文件“%1”已损坏，无法恢复。已将其改名为“%2”。</source>
        <translation>The recovery file “%1” is damaged and cannot be restored. It was renamed to “%2”.</translation>
    </message>
    <message>
        <source>恢复未保存的修改</source>
        <translation>Restore Unsaved Changes</translation>
    </message>
</context>
<context>
    <name>CsvCommands</name>
    <message>
        <source>导出信道</source>
        <translation>Export channels</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>导入信道</source>
        <translation>Import channels</translation>
    </message>
    <message>
        <source>无法读取文件“%1”：%2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>未从“%1”导入任何信道。</source>
        <translation>Nothing was imported from &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>DocumentEditing</name>
    <message>
        <source>保存修改吗？</source>
        <translation>Save changes?</translation>
    </message>
    <message>
        <source>自上次新建、打开、读取、保存或写入以来，数据已被修改。</source>
        <translation>The data has changed since the last New, Open, Read, Save As or Write.</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>不保存(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>最近的文件</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>文件“%1”已不存在，已从列表中删除。</source>
        <translation>The file &quot;%1&quot; no longer exists; it was taken off the list.</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>撤销 %1(&amp;U)</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>重做 %1(&amp;R)</source>
        <translation>&amp;Redo %1</translation>
    </message>
</context>
<context>
    <name>DtmfTab</name>
    <message>
        <source>编  码</source>
        <translation>Encode</translation>
    </message>
    <message>
        <source>0-9/A-D/*/#</source>
        <translation>0-9/A-D/*/#</translation>
    </message>
    <message>
        <source>解  码</source>
        <translation>Decode</translation>
    </message>
    <message>
        <source>0-9</source>
        <translation>0-9</translation>
    </message>
    <message>
        <source>0-9/A-D</source>
        <translation>0-9/A-D</translation>
    </message>
</context>
<context>
    <name>FieldDifference</name>
    <message>
        <source>%1（存储值）</source>
        <translation>%1 (stored)</translation>
    </message>
    <message>
        <source>%1：电台 %2，文件 %3</source>
        <translation>%1: radio %2, file %3</translation>
    </message>
</context>
<context>
    <name>FieldLabels</name>
    <message>
        <source>接收频率[MHZ]</source>
        <translation>RX Freq[MHZ]</translation>
    </message>
    <message>
        <source>发射频率[MHZ]</source>
        <translation>TX Freq[MHZ]</translation>
    </message>
    <message>
        <source>差频方向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>QT/DQT解码</source>
        <translation>QT/DQT Decode</translation>
    </message>
    <message>
        <source>QT/DQT编码</source>
        <translation>QT/DQT Encode</translation>
    </message>
    <message>
        <source>信道名称</source>
        <translation>Channel Name</translation>
    </message>
    <message>
        <source>DTMF信令</source>
        <translation>DTMF Signalling</translation>
    </message>
    <message>
        <source>窄带</source>
        <translation>Narrow Band</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>Scan Add</translation>
    </message>
    <message>
        <source>繁忙禁发</source>
        <translation>Busy Lockout</translation>
    </message>
    <message>
        <source>发射功率  </source>
        <translation>TX Power  </translation>
    </message>
    <message>
        <source>发射编码</source>
        <translation>PTT-ID</translation>
    </message>
    <message>
        <source>开机信息</source>
        <translation>Boot Message</translation>
    </message>
    <message>
        <source>频段范围[MHZ]</source>
        <translation>Band Range[MHZ]</translation>
    </message>
    <message>
        <source>Band A</source>
        <translation>Band A</translation>
    </message>
    <message>
        <source>Band B</source>
        <translation>Band B</translation>
    </message>
    <message>
        <source>PPT ID发射开始ID码</source>
        <translation>PTT ID at TX Start</translation>
    </message>
    <message>
        <source>PPT ID发射结束ID码</source>
        <translation>PTT ID at TX End</translation>
    </message>
    <message>
        <source>ID  码</source>
        <translation>ID Code</translation>
    </message>
    <message>
        <source>遥晕码</source>
        <translation>Stun Code</translation>
    </message>
    <message>
        <source>遥毙码</source>
        <translation>Kill Code</translation>
    </message>
    <message>
        <source>组呼码           </source>
        <translation>Group Call Code  </translation>
    </message>
    <message>
        <source>自动拨号存储器(0-9/A-D/*/#)</source>
        <translation>Auto-Dial Memory(0-9/A-D/*/#)</translation>
    </message>
    <message>
        <source>信道 %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>收音机信道 %1</source>
        <translation>FM channel %1</translation>
    </message>
    <message>
        <source>自动拨号存储器 %1</source>
        <translation>Auto-dial memory %1</translation>
    </message>
    <message>
        <source>收音机未用位 %1</source>
        <translation>Unused FM slot %1</translation>
    </message>
    <message>
        <source>字段 %1</source>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>起始</source>
        <translation>start</translation>
    </message>
    <message>
        <source>结束</source>
        <translation>end</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>镜像文件</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>无法读取默认镜像文件“%1”，数据未改变。</source>
        <translation>Cannot read the default image file &quot;%1&quot;; nothing was changed.</translation>
    </message>
    <message>
        <source>无法读取文件“%1”，数据未改变。</source>
        <translation>Cannot read the file &quot;%1&quot;; nothing was changed.</translation>
    </message>
    <message>
        <source>文件“%1”中没有有效的镜像数据，数据未改变。</source>
        <translation>The file &quot;%1&quot; holds no valid image line; nothing was changed.</translation>
    </message>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>……另有 %1 个</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>文件“%1”有错误，数据未改变：

%2</source>
        <translation>The file &quot;%1&quot; has errors; nothing was changed:

%2</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>没有访问权限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>磁盘或文件夹是只读的</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>找不到该文件或文件夹</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>这是一个文件，不是文件夹</source>
        <translation>Not a directory</translation>
    </message>
</context>
<context>
    <name>FillDialog</name>
    <message>
        <source>填充信道</source>
        <translation>Fill Channels</translation>
    </message>
    <message>
        <source>起始信道</source>
        <translation>First Channel</translation>
    </message>
    <message>
        <source>信道数量</source>
        <translation>Number of Channels</translation>
    </message>
    <message>
        <source>起始频率[MHZ]</source>
        <translation>Start Freq[MHZ]</translation>
    </message>
    <message>
        <source>步进[KHZ]</source>
        <translation>Step[KHZ]</translation>
    </message>
    <message>
        <source>名称模式</source>
        <translation>Name Pattern</translation>
    </message>
    <message>
        <source>名称中的 {n} 代表序号：PMR{n} 得到 PMR1、PMR2 …</source>
        <translation>{n} in the name stands for the number: PMR{n} gives PMR1, PMR2 …</translation>
    </message>
    <message>
        <source>兆赫，在频段范围内；按信道步进取整</source>
        <translation>MHz, inside the bands; snapped to the channel grid</translation>
    </message>
    <message>
        <source>千赫，每个后续信道加上的频率</source>
        <translation>kHz added for each following channel</translation>
    </message>
    <message>
        <source>起始频率不在频段范围内（%1–%2 或 %3–%4 兆赫）。</source>
        <translation>The start frequency lies outside the bands (%1–%2 or %3–%4 MHz).</translation>
    </message>
</context>
<context>
    <name>FmTab</name>
    <message>
        <source>收音机信道</source>
        <comment>FM receiver settings group</comment>
        <translation>FM Receiver</translation>
    </message>
    <message>
        <source>收音机信道</source>
        <comment>FM channel table group</comment>
        <translation>FM Radio Channels</translation>
    </message>
</context>
<context>
    <name>FunctionSettings</name>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>橙色</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>全频模式</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>记忆模式</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>信道模式</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>5.00K</source>
        <translation>5.00K</translation>
    </message>
    <message>
        <source>6.25K</source>
        <translation>6.25K</translation>
    </message>
    <message>
        <source>10.00K</source>
        <translation>10.00K</translation>
    </message>
    <message>
        <source>12.50K</source>
        <translation>12.50K</translation>
    </message>
    <message>
        <source>25.00K</source>
        <translation>25.00K</translation>
    </message>
    <message>
        <source>50.00K</source>
        <translation>50.00K</translation>
    </message>
    <message>
        <source>100.00K</source>
        <translation>100.00K</translation>
    </message>
    <message>
        <source>V段背光灯</source>
        <translation>VHF Light</translation>
    </message>
    <message>
        <source>U段背光灯</source>
        <translation>UHF Light</translation>
    </message>
    <message>
        <source>待机背光灯</source>
        <translation>Standby Light</translation>
    </message>
    <message>
        <source>DTMF侧音使能</source>
        <translation>DTMF Sidetone</translation>
    </message>
    <message>
        <source>扫描模式</source>
        <translation>Scan Mode</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>载波</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>键盘锁定</source>
        <translation>Keypad Lock</translation>
    </message>
    <message>
        <source>键盘自动锁</source>
        <translation>Auto Lock</translation>
    </message>
    <message>
        <source>省电模式</source>
        <translation>Power Save</translation>
    </message>
    <message>
        <source>提示音</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>语音提示</source>
        <translation>Voice Prompt</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>工作模式</source>
        <translation>Work Mode</translation>
    </message>
    <message>
        <source>VFO</source>
        <translation>VFO</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>背光灯开关</source>
        <translation>Light Switch</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>收音时禁用接收器</source>
        <translation>Receiver Off in FM Mode</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>A 信道</source>
        <translation>A Channel</translation>
    </message>
    <message>
        <source>开机显示模式</source>
        <translation>Boot Display</translation>
    </message>
    <message>
        <source>全频</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>信息</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>当前工作频道</source>
        <translation>Work Channel</translation>
    </message>
    <message>
        <source>B MODE</source>
        <translation>B MODE</translation>
    </message>
    <message>
        <source>A MODE</source>
        <translation>A MODE</translation>
    </message>
    <message>
        <source>双守候</source>
        <translation>Dual Watch</translation>
    </message>
    <message>
        <source>B 信道</source>
        <translation>B Channel</translation>
    </message>
    <message>
        <source>尾音消除</source>
        <translation>Tail Cut</translation>
    </message>
    <message>
        <source>通话结束提示音</source>
        <translation>Roger Beep</translation>
    </message>
    <message>
        <source>遥毙状态</source>
        <translation>Kill Status</translation>
    </message>
    <message>
        <source>遥晕状态</source>
        <translation>Stun Status</translation>
    </message>
    <message>
        <source>声控增益电平</source>
        <translation>VOX Level</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>A信道步进</source>
        <translation>A Step</translation>
    </message>
    <message>
        <source>B信道步进</source>
        <translation>B Step</translation>
    </message>
    <message>
        <source>静躁等级</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>超时定时器</source>
        <translation>TX Timeout</translation>
    </message>
    <message>
        <source>30S</source>
        <translation>30S</translation>
    </message>
    <message>
        <source>60S</source>
        <translation>60S</translation>
    </message>
    <message>
        <source>90S</source>
        <translation>90S</translation>
    </message>
    <message>
        <source>120S</source>
        <translation>120S</translation>
    </message>
    <message>
        <source>150S</source>
        <translation>150S</translation>
    </message>
    <message>
        <source>180S</source>
        <translation>180S</translation>
    </message>
    <message>
        <source>210S</source>
        <translation>210S</translation>
    </message>
    <message>
        <source>240S</source>
        <translation>240S</translation>
    </message>
    <message>
        <source>270S</source>
        <translation>270S</translation>
    </message>
    <message>
        <source>发射信道选择</source>
        <translation>TX Channel</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>侧键编程</source>
        <translation>Side Key</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>TALARM</source>
        <translation>TALARM</translation>
    </message>
    <message>
        <source>1750</source>
        <translation>1750</translation>
    </message>
    <message>
        <source>TFR</source>
        <translation>TFR</translation>
    </message>
    <message>
        <source>LALARM</source>
        <translation>LALARM</translation>
    </message>
    <message>
        <source>倒地报警</source>
        <translation>Man Down</translation>
    </message>
    <message>
        <source>本地报警</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>远程报警</source>
        <translation>Remote</translation>
    </message>
    <message>
        <source>独立工作</source>
        <translation>Independent</translation>
    </message>
    <message>
        <source>VFO模式切换</source>
        <translation>VFO Switch</translation>
    </message>
    <message>
        <source>开机设置</source>
        <translation>Power-On</translation>
    </message>
    <message>
        <source>背光灯设置</source>
        <translation>Backlight</translation>
    </message>
    <message>
        <source>遥毙/遥晕设置</source>
        <translation>Kill/Stun</translation>
    </message>
    <message>
        <source>键盘设置</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>提示音设置</source>
        <translation>Prompt Tones</translation>
    </message>
    <message>
        <source>A/B信道设置</source>
        <translation>A/B Channel</translation>
    </message>
    <message>
        <source>其他设置</source>
        <translation>Others</translation>
    </message>
</context>
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>中文</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>机 型 信 息</source>
        <translation>Model Information</translation>
    </message>
    <message>
        <source>信 道 信 息</source>
        <translation>Channel Information</translation>
    </message>
    <message>
        <source>整 机 设 置</source>
        <translation>Function Settings</translation>
    </message>
    <message>
        <source>DTMF设 置</source>
        <translation>DTMF Settings</translation>
    </message>
    <message>
        <source>收音机设置</source>
        <translation>FM Radio</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>编程(&amp;P)</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>机型(&amp;M)</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>另存为(&amp;A)</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>退出(&amp;Q)</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>中文(&amp;C)</source>
        <translation>&amp;Chinese</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>英文(&amp;E)</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>读取数据(&amp;R)</source>
        <translation>&amp;Read Data</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>写入数据(&amp;W)</source>
        <translation>&amp;Write Data</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>通讯串口(&amp;P)</source>
        <translation>Serial &amp;Port</translation>
    </message>
    <message>
        <source>输入信息</source>
        <translation>Input information</translation>
    </message>
    <message>
        <source>请输入改频密码</source>
        <translation>Please input frequency change password</translation>
    </message>
    <message>
        <source>输入改频密码错误！</source>
        <translation>The input frequency change password error!</translation>
    </message>
    <message>
        <source>导入信道…</source>
        <translation>Import channels…</translation>
    </message>
    <message>
        <source>导出信道…</source>
        <translation>Export channels…</translation>
    </message>
    <message>
        <source>与电台比较</source>
        <translation>Compare with Radio</translation>
    </message>
    <message>
        <source>快速传输</source>
        <translation>Fast transfer</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>无法保存设置文件“%1”：%2。
所选的语言、密码和串口在下次启动时不会保留。</source>
        <translation>Cannot save the settings file &quot;%1&quot;: %2.
The language, password and serial port chosen are not kept for the next start.</translation>
    </message>
    <message>
        <source>电台备份(&amp;B)…</source>
        <translation>Radio &amp;Backups…</translation>
    </message>
</context>
<context>
    <name>ModelTab</name>
    <message>
        <source>机 型 信 息</source>
        <translation>Model Information</translation>
    </message>
    <message>
        <source>机 型 类 型</source>
        <translation>Model Type</translation>
    </message>
    <message>
        <source>KQ83</source>
        <translation>KQ83</translation>
    </message>
    <message>
        <source>-----</source>
        <translation>-----</translation>
    </message>
    <message>
        <source>改频</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PortChooserDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Select Serial Port</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <source>串 口 设 置</source>
        <translation>Port Settings</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM5</source>
        <translation>COM5</translation>
    </message>
    <message>
        <source>COM6</source>
        <translation>COM6</translation>
    </message>
    <message>
        <source>COM7</source>
        <translation>COM7</translation>
    </message>
    <message>
        <source>COM8</source>
        <translation>COM8</translation>
    </message>
    <message>
        <source>COM9</source>
        <translation>COM9</translation>
    </message>
    <message>
        <source>COM10</source>
        <translation>COM10</translation>
    </message>
    <message>
        <source>COM11</source>
        <translation>COM11</translation>
    </message>
    <message>
        <source>COM12</source>
        <translation>COM12</translation>
    </message>
    <message>
        <source>COM13</source>
        <translation>COM13</translation>
    </message>
    <message>
        <source>COM14</source>
        <translation>COM14</translation>
    </message>
    <message>
        <source>COM15</source>
        <translation>COM15</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>选择通讯串口</source>
        <translation>Select Serial Port</translation>
    </message>
    <message>
        <source>无设备</source>
        <translation>No device</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>无法打印。</source>
        <translation>Cannot print.</translation>
    </message>
    <message>
        <source>无法写入 PDF 文件“%1”：%2</source>
        <translation>Cannot write the PDF file &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>PrintReport</name>
    <message>
        <source>KQ83 写频数据</source>
        <translation>KQ83 radio memory</translation>
    </message>
    <message>
        <source>已用信道：%1 个，共 128 个</source>
        <translation>Channels in use: %1 of 128</translation>
    </message>
    <message>
        <source>信道</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>接收 MHz</source>
        <translation>RX MHz</translation>
    </message>
    <message>
        <source>发射 MHz</source>
        <translation>TX MHz</translation>
    </message>
    <message>
        <source>差频 MHz</source>
        <translation>Offset MHz</translation>
    </message>
    <message>
        <source>解码亚音</source>
        <translation>RX tone</translation>
    </message>
    <message>
        <source>编码亚音</source>
        <translation>TX tone</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>带宽</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>繁忙禁发</source>
        <translation>Busy lockout</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>（未保存）</source>
        <translation>(not saved)</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>信 道 信 息</source>
        <translation>Channel Information</translation>
    </message>
    <message>
        <source>整 机 设 置</source>
        <translation>Function Settings</translation>
    </message>
    <message>
        <source>DTMF设 置</source>
        <translation>DTMF Settings</translation>
    </message>
    <message>
        <source>收音机设置</source>
        <translation>FM Radio</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Open the combo box selection popup</translation>
    </message>
</context>
<context>
    <name>RadioBackupsDialog</name>
    <message>
        <source>电台备份</source>
        <translation>Radio Backups</translation>
    </message>
    <message>
        <source>备份列表:</source>
        <translation>Backup list:</translation>
    </message>
    <message>
        <source>日期和时间</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>已用信道</source>
        <translation>Channels in Use</translation>
    </message>
    <message>
        <source>信道名称</source>
        <translation>Channel Names</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>“%1”中还没有电台备份。每次读取或写入电台后都会自动保存一份备份。</source>
        <translation>There are no radio backups in &quot;%1&quot; yet. A backup is kept after every read from and write to the radio.</translation>
    </message>
    <message>
        <source>每次读取或写入电台后自动保存在“%1”中，最新的在前。</source>
        <translation>Kept in &quot;%1&quot; after every read from and write to the radio, newest first.</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation>unreadable</translation>
    </message>
</context>
<context>
    <name>RadioCommands</name>
    <message>
        <source>电台备份未能保存到“%1”：%2</source>
        <translation>The radio backup could not be saved to &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>最近的文件(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>清除列表(&amp;C)</source>
        <translation>&amp;Clear List</translation>
    </message>
</context>
<context>
    <name>TableAnnouncer</name>
    <message>
        <source>%1：%2 兆赫</source>
        <translation>%1: %2 MHz</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1：空</source>
        <translation>%1: empty</translation>
    </message>
    <message>
        <source>信道 %1：%2 兆赫</source>
        <translation>Channel %1: %2 MHz</translation>
    </message>
    <message>
        <source>信道 %1：%2 兆赫，%3</source>
        <translation>Channel %1: %2 MHz, %3</translation>
    </message>
    <message>
        <source>信道 %1：空</source>
        <translation>Channel %1: empty</translation>
    </message>
</context>
<context>
    <name>TransferAnnouncer</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>传输状态</source>
        <translation>Transfer status</translation>
    </message>
    <message>
        <source>传输状态：%1</source>
        <translation>Transfer status: %1</translation>
    </message>
    <message>
        <source>传输进度</source>
        <translation>Transfer progress</translation>
    </message>
    <message>
        <source>写频进度</source>
        <translation>Write progress</translation>
    </message>
    <message>
        <source>读频进度</source>
        <translation>Read progress</translation>
    </message>
</context>
<context>
    <name>TransferProgressDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>强制停止退出</source>
        <translation>Force Stop</translation>
    </message>
    <message>
        <source>  读写频操作：写频</source>
        <translation>  Write Frequency</translation>
    </message>
    <message>
        <source>  读写频操作：读频</source>
        <translation>  Read Frequency</translation>
    </message>
    <message>
        <source>重复次数(%1):</source>
        <translation>Repeats(%1):</translation>
    </message>
    <message>
        <source>错误次数(%1):</source>
        <translation>Errors(%1):</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>正在查找设备.....</source>
        <translation>Finding devices.....</translation>
    </message>
    <message>
        <source>正在读写通讯.....</source>
        <translation>Read and write address.....</translation>
    </message>
    <message>
        <source>快速传输失败, 改用常规速度.....</source>
        <translation>Fast transfer failed: normal speed.....</translation>
    </message>
    <message>
        <source>读写数据已完成!</source>
        <translation>Read and write data has been completed!</translation>
    </message>
    <message>
        <source>没有要写入的数据, 写频未开始!</source>
        <translation>There is no data to write: the write was not started!</translation>
    </message>
    <message>
        <source>没有要读写的数据, 操作未开始!</source>
        <translation>There is nothing to transfer: the transfer was not started!</translation>
    </message>
    <message>
        <source>读写数据未完成!</source>
        <translation>Read and write data is not complete!</translation>
    </message>
    <message>
        <source>需要串口设备的访问权限 (Debian: 用户须加入 dialout 组)。</source>
        <translation>You need access to the serial device (on Debian: membership of the group dialout).</translation>
    </message>
    <message>
        <source>读写频提示</source>
        <translation>Read and write frequency tips</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Error message</translation>
    </message>
    <message>
        <source>数据规出错请检查！！</source>
        <translation>Data error check!</translation>
    </message>
    <message>
        <source>传输已被用户停止。</source>
        <translation>Stopped by the user.</translation>
    </message>
    <message>
        <source>没有能打开的串口。</source>
        <translation>No serial port could be opened.</translation>
    </message>
    <message>
        <source>电台在第 %1 块 (共 %2 块) 之后停止应答。</source>
        <translation>The radio stopped answering after block %1 of %2.</translation>
    </message>
    <message>
        <source>所试串口上没有电台应答: %1。</source>
        <translation>No radio answered on the ports tried: %1.</translation>
    </message>
    <message>
        <source>电台不是 KQ83 (其识别码为 %1)。</source>
        <translation>The radio is not a KQ83 (it identified as %1).</translation>
    </message>
    <message>
        <source>电台一再给出错误的应答。</source>
        <translation>The radio kept giving wrong answers.</translation>
    </message>
    <message>
        <source>传输中串口出错 (数据线是否已拔出?)。</source>
        <translation>The port failed during the transfer (was the cable unplugged?).</translation>
    </message>
    <message>
        <source>电台中的存储可能只写入了一部分, 请重新写入。</source>
        <translation>The radio may now hold a partly written memory: write it again.</translation>
    </message>
</context>
<context>
    <name>UserQuestions</name>
    <message>
        <source>导出信道</source>
        <translation>Export channels</translation>
    </message>
    <message>
        <source>导入信道</source>
        <translation>Import channels</translation>
    </message>
    <message>
        <source>恢复上次未保存的修改吗？</source>
        <translation>Restore the unsaved changes of the last session?</translation>
    </message>
    <message>
        <source>程序上次没有正常结束，未保存的修改保留在恢复文件中。</source>
        <translation>The program did not end normally last time; its unsaved changes were kept in a recovery file.</translation>
    </message>
    <message>
        <source>恢复(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>放弃(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
</context>
<context>
    <name>ValueWords</name>
    <message>
        <source>低功率</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>中功率</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>高功率</source>
        <translation>High</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>发射前</source>
        <translation>BOT</translation>
    </message>
    <message>
        <source>发射结束</source>
        <translation>EOT</translation>
    </message>
    <message>
        <source>发射前后</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>负</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>正</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>分开</source>
        <translation>split</translation>
    </message>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>是</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>no</translation>
    </message>
    <message>
        <source>窄带</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>宽带</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>存储值 %1（无此选项）</source>
        <translation>stored value %1 (no such option)</translation>
    </message>
</context>
<context>
    <name>YamlProblem</name>
    <message>
        <source>“%1”不是信道号：请写 1 到 128 之间的数或范围，如 10-20</source>
        <translation>&apos;%1&apos; is no channel number: write a number from 1 to 128 or a range such as 10-20</translation>
    </message>
    <message>
        <source>信道 %1 重复（第一次在第 %2 行）</source>
        <translation>channel %1 is named twice (first on line %2)</translation>
    </message>
    <message>
        <source>应为以下之一：%1</source>
        <translation>expected one of %1</translation>
    </message>
    <message>
        <source>应为文本</source>
        <translation>expected a text</translation>
    </message>
    <message>
        <source>应为以 MHz 为单位的频率</source>
        <translation>expected a frequency in MHz</translation>
    </message>
    <message>
        <source>应为以 MHz 为单位的差频</source>
        <translation>expected an offset in MHz</translation>
    </message>
    <message>
        <source>应为亚音：off、88.5、D023N 或 D023I</source>
        <translation>expected a tone: off, 88.5, D023N or D023I</translation>
    </message>
    <message>
        <source>应为 true 或 false</source>
        <translation>expected true or false</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>信道 %1 是空信道：新信道需要 rx</source>
        <translation>channel %1 is empty: a new channel needs rx</translation>
    </message>
    <message>
        <source>差频只用于差频方向 Plus 或 Minus</source>
        <translation>an offset goes with offset_direction Plus or Minus</translation>
    </message>
    <message>
        <source>差频 %1 MHz 与 rx %2、tx %3 不符</source>
        <translation>offset %1 MHz does not lead from rx %2 to tx %3</translation>
    </message>
    <message>
        <source>差频 %1 MHz 不在窗口的 0.05 MHz 步进上（窗口会改为 %2）</source>
        <translation>offset %1 MHz is not on the window&apos;s 0.05 MHz steps (the window would make it %2)</translation>
    </message>
    <message>
        <source>差频方向 %1 需要 offset 或 tx</source>
        <translation>offset_direction %1 needs offset or tx</translation>
    </message>
    <message>
        <source>信道的 tx 没有可保留的差频：请给出 tx 或 offset</source>
        <translation>the channel&apos;s tx gives no offset to keep: give tx or offset</translation>
    </message>
    <message>
        <source>原始的 rx 不是频率，算不出 tx：请给出 tx</source>
        <translation>a raw rx that is no frequency gives no tx: give tx</translation>
    </message>
    <message>
        <source>由 rx 和差频算出的 tx %1 MHz 超出频段范围（%2）</source>
        <translation>tx %1 MHz from rx and offset is outside the bands (%2)</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>应为键值映射</source>
        <translation>expected a mapping of keys</translation>
    </message>
    <message>
        <source>应为键值映射，键为：%1</source>
        <translation>expected a mapping with the keys %1</translation>
    </message>
    <message>
        <source>键应为文本</source>
        <translation>a key must be a text</translation>
    </message>
    <message>
        <source>未知的键；允许的键：%1</source>
        <translation>unknown key; allowed: %1</translation>
    </message>
    <message>
        <source>键重复（第一次在第 %1 行）</source>
        <translation>key given twice (first on line %1)</translation>
    </message>
    <message>
        <source>原始值应为 0 到 %1 之间的整数</source>
        <translation>expected a raw value: a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>原始值应为 %1 位十六进制数字</source>
        <translation>expected a raw value: %1 hex digits</translation>
    </message>
    <message>
        <source>原始值 %1 按原样写入</source>
        <translation>raw value %1 written as it stands</translation>
    </message>
    <message>
        <source>警告：%1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>应为 0 到 999 之间的整数 MHz</source>
        <translation>expected a whole number of MHz from 0 to 999</translation>
    </message>
    <message>
        <source>%1 高于 %2 %3</source>
        <translation>%1 is above %2 %3</translation>
    </message>
    <message>
        <source>“%1”不是 1 到 %2 之间的编号</source>
        <translation>&apos;%1&apos; is no number from 1 to %2</translation>
    </message>
    <message>
        <source>应为 65.0 到 108.0 之间的 MHz 数或 null</source>
        <translation>expected MHz from 65.0 to 108.0, or null</translation>
    </message>
    <message>
        <source>应为 0 到 %1 之间的整数</source>
        <translation>expected a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>应为 %1 位十六进制数字</source>
        <translation>expected %1 hex digits</translation>
    </message>
    <message>
        <source>只能有一个 YAML 文档</source>
        <translation>a second YAML document: the file holds one only</translation>
    </message>
    <message>
        <source>YAML 语法错误：%1</source>
        <translation>YAML syntax error: %1</translation>
    </message>
    <message>
        <source>YAML 错误：%1</source>
        <translation>YAML error: %1</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>space</translation>
    </message>
    <message>
        <source>“%1”含有不允许的字符 %2（允许：%3）</source>
        <translation>&apos;%1&apos; holds characters that are not allowed: %2 (allowed: %3)</translation>
    </message>
    <message>
        <source>“%1”超过 %2 个字符</source>
        <translation>&apos;%1&apos; is longer than %2 characters</translation>
    </message>
    <message>
        <source>原始值“%1”不是 0 到 %2 之间的整数</source>
        <translation>raw value &apos;%1&apos; is no whole number from 0 to %2</translation>
    </message>
    <message>
        <source>原始值“%1”不是 %2 位十六进制数字</source>
        <translation>raw value &apos;%1&apos; is not %2 hex digits</translation>
    </message>
    <message>
        <source>“%1”不是以 MHz 为单位的频率（小数点前最多 3 位、后最多 5 位）</source>
        <translation>&apos;%1&apos; is no frequency in MHz (up to 3 digits before the point and 5 after it)</translation>
    </message>
    <message>
        <source>%1 MHz 超出频段范围（%2）</source>
        <translation>%1 MHz is outside the bands (%2)</translation>
    </message>
    <message>
        <source>%1 MHz 不在 5/6.25 kHz 步进上，按原样保留</source>
        <translation>%1 MHz is off the 5/6.25 kHz grid; kept as written</translation>
    </message>
    <message>
        <source>“%1”不是以 MHz 为单位的差频（最多 5 位小数）</source>
        <translation>&apos;%1&apos; is no offset in MHz (up to 5 decimals)</translation>
    </message>
    <message>
        <source>“%1”不是亚音：请写 off、CTCSS 亚音（如 88.5）或 DCS 码（如 D023N、D023I）</source>
        <translation>&apos;%1&apos; is no tone: write off, a CTCSS tone such as 88.5 or a DCS code such as D023N or D023I</translation>
    </message>
    <message>
        <source>“%1”不是以下之一：%2</source>
        <translation>&apos;%1&apos; is not one of %2</translation>
    </message>
    <message>
        <source>“%1”不是 true 或 false</source>
        <translation>&apos;%1&apos; is not true or false</translation>
    </message>
    <message>
        <source>“%1”不是 0 到 999 之间的整数 MHz</source>
        <translation>&apos;%1&apos; is no whole number of MHz from 0 to 999</translation>
    </message>
    <message>
        <source>“%1”不是 65.0 到 108.0 MHz 之间最多 1 位小数的频率</source>
        <translation>&apos;%1&apos; is no frequency from 65.0 to 108.0 MHz with at most one decimal</translation>
    </message>
</context>
</TS>
