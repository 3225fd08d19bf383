<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>AnalysisFrame</name>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Exportera till Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exportera till PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Vänd horisontellt</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Mätparametrar</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Rotera</translation>
    </message>
</context>
<context>
    <name>AnalysisFrameItems</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
</context>
<context>
    <name>AnalysisObjDelegate</name>
    <message>
        <source>新增分析对象</source>
        <translation>Lägg till fil för analys</translation>
    </message>
</context>
<context>
    <name>AnalysisSidePanel</name>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivitet</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visuell bild</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Temperaturprofil</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Fusionsnivå</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
<context>
    <name>AnalysisWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>修改时间</source>
        <translation>Ändringsdatum</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>分析对象已存在，是否重新加载</source>
        <translation>Filen är redan öppen för analys. Läsa in den igen</translation>
    </message>
    <message>
        <source>分析对象已满，是否继续加载</source>
        <translation>Analyslistan är full. Fortsätta läsa in</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>将关闭 %1</source>
        <translation>%1 stängs</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tagningsdatum</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Filstorlek</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Lägg till bild</translation>
    </message>
    <message>
        <source>没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。</source>
        <translation>Ingen fil är öppen. Klicka på ”+” uppe till vänster för att välja ett foto eller en video, eller dubbelklicka på en fil på sidan ”Filbläddrare”.</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-upplösning</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Välj bilder att analysera</translation>
    </message>
</context>
<context>
    <name>AnalysisWindowBase</name>
    <message>
        <source>%1 有未保存的修改，是否保存</source>
        <translation>%1 har osparade ändringar. Spara dem</translation>
    </message>
    <message>
        <source>以下文件将被替换并移到回收站，是否继续</source>
        <translation>Följande filer ersätts och flyttas till papperskorgen. Fortsätta</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>分析失败</source>
        <translation>Analysen misslyckades</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。</source>
        <translation>Den är öppen i ett annat fönster (%1) och kan inte ersättas. Stäng det fönstret först eller välj ett annat filnamn.</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Filen finns inte, det gick inte att spara</translation>
    </message>
    <message>
        <source>文件在打开之后已在磁盘上被更改，是否覆盖</source>
        <translation>Filen har ändrats på disken sedan den öppnades. Skriva över den</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Det går inte att flytta till papperskorgen. Ta bort följande filer permanent?</translation>
    </message>
    <message>
        <source>此文件不含可见光图像</source>
        <translation>Filen innehåller ingen visuell bild</translation>
    </message>
    <message>
        <source>此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。</source>
        <translation>Filen innehåller ingen visuell bild. Ett foto som kameran tog tillsammans med en visuell bild visar den här.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>视频不含温度数据，请打开照片查看温度</source>
        <translation>En video innehåller inga temperaturer; öppna ett foto för att mäta dem</translation>
    </message>
</context>
<context>
    <name>CameraFileError</name>
    <message>
        <source>不是普通文件</source>
        <translation>Inte en vanlig fil</translation>
    </message>
    <message>
        <source>图像为空，文件未保存</source>
        <translation>Bilden är tom; filen sparades inte</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Filen är ofullständig eller skadad</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>Filen är tom</translation>
    </message>
    <message>
        <source>无法保存 %1</source>
        <translation>Det går inte att spara %1</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Det går inte att skriva filen</translation>
    </message>
    <message>
        <source>无法导出 %1</source>
        <translation>Det går inte att exportera %1</translation>
    </message>
    <message>
        <source>无法将 %1 移到回收站，未替换任何文件</source>
        <translation>Det gick inte att flytta %1 till papperskorgen; inget ersattes</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Det går inte att öppna filen</translation>
    </message>
    <message>
        <source>无法识别的设备型号</source>
        <translation>Okänd kameramodell</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Det gick inte att läsa filen</translation>
    </message>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>Länkens mål finns inte</translation>
    </message>
</context>
<context>
    <name>CheckGroupWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ClickLabel</name>
    <message>
        <source>双击查看</source>
        <translation>Dubbelklicka för att visa</translation>
    </message>
</context>
<context>
    <name>DialogProvider</name>
    <message>
        <source>不保存</source>
        <translation>Spara inte</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DownProgressDialog</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>下载完成</source>
        <translation>Nedladdningen är klar</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Laddar ned</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>已导出：%1</source>
        <translation>Exporterad: %1</translation>
    </message>
    <message>
        <source>无法用桌面程序打开该文件</source>
        <translation>Skrivbordet har inget program som kan öppna den</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Öppna mappens plats</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Byt namn</translation>
    </message>
</context>
<context>
    <name>FunScale</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>ImageSys</name>
    <message>
        <source>下载</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Ladda ned till</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Nedladdningen slutfördes inte</translation>
    </message>
    <message>
        <source>以下内容未能删除：%1</source>
        <translation>Kunde inte tas bort: %1</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Det går inte att klistra in i en kategorimapp!</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Ett namn får inte innehålla mellanslag, ”.” eller tecknen %1.</translation>
    </message>
    <message>
        <source>名称不能包含空格或字符 %1，“.”只能用在扩展名前。</source>
        <translation>Ett namn får inte innehålla mellanslag eller tecknen %1, och ”.” bara före filändelsen.</translation>
    </message>
    <message>
        <source>命名已存在</source>
        <translation>Namnet finns redan</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Visa i mapp</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Det finns redan filer med samma namn</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Den här datorn</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Öppna mappens plats</translation>
    </message>
    <message>
        <source>找不到文件管理器，打开失败</source>
        <translation>Det gick inte att öppna: ingen filhanterare hittades</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Filnamnet är för långt</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1</source>
        <translation>Det går inte att skapa en privat cachemapp för miniatyrer; enhetens filer visas utan miniatyrer: %1</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Det går inte att flytta till papperskorgen. Ta bort följande filer permanent?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？</source>
        <translation>Det går inte att flytta till papperskorgen. Ta bort mappen %1 och allt dess innehåll permanent?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：</source>
        <translation>Det går inte att flytta till papperskorgen. Ta bort mappen %1 permanent? Dessa dolda eller speciella filer i den blir kvar:</translation>
    </message>
    <message>
        <source>无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，再重新连接相机，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Programmet kunde inte söka efter kameror via adb. Stäng andra program som använder adb eller kör ”adb kill-server” i en terminal, anslut kameran igen och klicka sedan på uppdateringsknappen bredvid ”Enhetsanslutning”.</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Ingen kamera ansluten</translation>
    </message>
    <message>
        <source>此文件夹中没有图片或视频</source>
        <translation>Den här mappen innehåller inga bilder eller videor</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Filbläddrare</translation>
    </message>
    <message>
        <source>相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。</source>
        <translation>Albumet har inga mappar än. Välj en mapp med knappen Öppna i verktygsfältet.</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Kameran svarade inte</translation>
    </message>
    <message>
        <source>空间不足，复制这些文件需要 %1 MB</source>
        <translation>Inte tillräckligt med diskutrymme: ytterligare %1 MB behövs för att kopiera filerna</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Bekräfta inklistring</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Miniatyrer</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>används eller åtkomst nekas; kan inte ta bort</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Skriv över</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Enhetsanslutning</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Ladda ned den först</translation>
    </message>
    <message>
        <source>请在左侧选择相机或电脑文件夹，查看其中的图片和视频</source>
        <translation>Välj en kamera eller en datormapp till vänster för att se dess bilder och videor</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>请选择下载文件</source>
        <translation>Välj filerna som ska laddas ned</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Ogiltig sökväg!</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Anslutningen misslyckades</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Anslutningen bröts</translation>
    </message>
    <message>
        <source>选择“覆盖”将把以下文件移到回收站：</source>
        <translation>”Skriv över” flyttar dessa filer till papperskorgen:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Kameror som ansluts via adb behöver adb. Installera adb (Androids plattformsverktyg) eller lägg det i programmets mapp och klicka sedan på uppdateringsknappen bredvid ”Enhetsanslutning”.</translation>
    </message>
    <message>
        <source>部分文件未能粘贴：%1</source>
        <translation>Vissa filer kunde inte klistras in: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Det gick inte att byta namn</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>Img3DView</name>
    <message>
        <source>关闭</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimera</translation>
    </message>
</context>
<context>
    <name>Img3DWidget</name>
    <message>
        <source>3D视图组件缺失，无法显示3D视图</source>
        <translation>3D-vyns komponent saknas; 3D-vyn kan inte visas</translation>
    </message>
    <message>
        <source>当前系统无法使用OpenGL，无法显示3D视图</source>
        <translation>OpenGL är inte tillgängligt på det här systemet; 3D-vyn kan inte visas</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>ImgTempChartView</name>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>Diagramkomponenten saknas; diagrammet kan inte visas</translation>
    </message>
    <message>
        <source>温度( %1 )</source>
        <translation>Temperatur (%1)</translation>
    </message>
</context>
<context>
    <name>KivDudavez</name>
    <message>
        <source>KivDudavez</source>
        <translation>KivDudavez</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <source>maxsize</source>
        <translation>maxsize</translation>
    </message>
    <message>
        <source>minsize</source>
        <translation>minsize</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimera</translation>
    </message>
</context>
<context>
    <name>KivPellamFileRequest</name>
    <message>
        <source>adb 没有响应</source>
        <translation>adb svarade inte</translation>
    </message>
    <message>
        <source>adb 的输出无法识别</source>
        <translation>adb:s svar kunde inte läsas</translation>
    </message>
    <message>
        <source>adb 运行失败</source>
        <translation>adb misslyckades</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Nedladdningen slutfördes inte</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Filnamnet är för långt</translation>
    </message>
    <message>
        <source>无法创建下载文件</source>
        <translation>Det går inte att skapa den nedladdade filen</translation>
    </message>
    <message>
        <source>未找到 adb</source>
        <translation>adb hittades inte</translation>
    </message>
    <message>
        <source>相机回复无效</source>
        <translation>Kameran skickade ett ogiltigt svar</translation>
    </message>
    <message>
        <source>相机回复过长</source>
        <translation>Kamerans svar är för långt</translation>
    </message>
    <message>
        <source>相机文件名无效</source>
        <translation>Kameran skickade ett ogiltigt filnamn</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Kameran svarade inte</translation>
    </message>
    <message>
        <source>相机的回复与请求不符</source>
        <translation>Kamerans svar stämmer inte med begäran</translation>
    </message>
    <message>
        <source>相机的回复格式有误</source>
        <translation>Kamerans svar är felaktigt uppbyggt</translation>
    </message>
    <message>
        <source>缺少 adb 相机的连接组件，无法连接相机</source>
        <translation>Anslutningskomponenten för adb-kameror saknas; kameran kan inte nås</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Anslutningen bröts</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisData</name>
    <message>
        <source>不是有效的多图分析文件</source>
        <translation>Inte en giltig flerbildsanalysfil</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisFileKeeper</name>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Flerbildsanalys</translation>
    </message>
    <message>
        <source>多图分析有未保存的修改，是否保存</source>
        <translation>Flerbildsanalysen har osparade ändringar. Spara dem</translation>
    </message>
    <message>
        <source>当前分析图片数量为0，无法保存!</source>
        <translation>Inga bilder i analysen, kan inte spara!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öppna</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisWidget</name>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>修改图片</source>
        <translation>Redigera bild</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>图片数量</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Flerbildsanalys</translation>
    </message>
    <message>
        <source>多图分析文件最多分析%1张图片</source>
        <translation>En flerbildsanalys kan innehålla högst %1 bilder</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>尾张拍摄时间</source>
        <translation>Sista tagning</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sortera</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Lägg till bild</translation>
    </message>
    <message>
        <source>无分析文件!</source>
        <translation>Inga filer att analysera!</translation>
    </message>
    <message>
        <source>无法修改，请选择图片后再进行操作</source>
        <translation>Kan inte redigera. Välj en bild först</translation>
    </message>
    <message>
        <source>无法删除，请选择图片后再进行操作</source>
        <translation>Kan inte ta bort. Välj en bild först</translation>
    </message>
    <message>
        <source>无法打开Word文件</source>
        <translation>Det går inte att öppna Word-filen</translation>
    </message>
    <message>
        <source>无法进行排序，请添加图片!</source>
        <translation>Kan inte sortera. Lägg till bilder!</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Statistikdiagram</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>请安装Microsoft Office Word/WPS后重试</source>
        <translation>Installera Microsoft Office Word/WPS och försök igen</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Välj bilder att analysera</translation>
    </message>
    <message>
        <source>首张拍摄时间</source>
        <translation>Första tagning</translation>
    </message>
</context>
<context>
    <name>MImgExportActions</name>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
</context>
<context>
    <name>MImgFileIntake</name>
    <message>
        <source>以下图片已在分析中，未再添加</source>
        <translation>Dessa bilder finns redan i analysen och lades inte till igen</translation>
    </message>
    <message>
        <source>以下图片无法读取</source>
        <translation>Dessa bilder kunde inte läsas</translation>
    </message>
    <message>
        <source>以下图片超出数量上限，未添加</source>
        <translation>Dessa bilder lades inte till: analysen rymmer inga fler bilder</translation>
    </message>
    <message>
        <source>以及另外%1个文件</source>
        <translation>och %1 filer till</translation>
    </message>
    <message>
        <source>已在列表中</source>
        <translation>Finns redan i listan</translation>
    </message>
    <message>
        <source>当前最多分析%1张图片，是否继续</source>
        <translation>Endast %1 bilder till kan läggas till. Fortsätta?</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Lägg till bild</translation>
    </message>
</context>
<context>
    <name>MImgListMenu</name>
    <message>
        <source>修改图片</source>
        <translation>Redigera bild</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Ta bort bild</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Lägg till bild</translation>
    </message>
</context>
<context>
    <name>MImgStatisticsTables</name>
    <message>
        <source>平均值</source>
        <translation>Medelvärde</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Mätmål</translation>
    </message>
</context>
<context>
    <name>MenuImageBar</name>
    <message>
        <source>可见光</source>
        <translation>Visuell bild</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Värmebild</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Bild-i-bild</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusionsbild</translation>
    </message>
</context>
<context>
    <name>MenuMarkStrip</name>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperaturvärden</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
<context>
    <name>MenuPalettePopup</name>
    <message>
        <source>彩虹</source>
        <translation>Regnbåge</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Vitvarm</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rödvarm</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Järn</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Regnbåge HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Svartvarm</translation>
    </message>
</context>
<context>
    <name>MenuPaletteScaleHost</name>
    <message>
        <source>色条工具</source>
        <translation>Färgskala</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Byt palett</translation>
    </message>
</context>
<context>
    <name>MenuScaleDropDown</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterm intervall</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterm över</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterm under</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportionell</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>MenuToolStrip</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>删除 (Delete)</source>
        <translation>Ta bort (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Områdesjämförelse</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cirkel (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rektangel (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linje (L)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MimgDelegate</name>
    <message>
        <source>新增图片</source>
        <translation>Lägg till bild</translation>
    </message>
</context>
<context>
    <name>MimgSortMenu</name>
    <message>
        <source>名称排序</source>
        <translation>Sortera efter namn</translation>
    </message>
    <message>
        <source>日期排序</source>
        <translation>Sortera efter datum</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>PathGroupWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>PathWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>更改</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Välj mapp</translation>
    </message>
</context>
<context>
    <name>PlayerControl</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放视频</source>
        <translation>Mediekomponenten saknas; videon kan inte spelas upp</translation>
    </message>
    <message>
        <source>视频无法播放</source>
        <translation>Videon kan inte spelas upp</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>图像数据</source>
        <translation>Bilddata</translation>
    </message>
    <message>
        <source>图像统计数据</source>
        <translation>Bildstatistik</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Bildnamn</translation>
    </message>
    <message>
        <source>图片路径</source>
        <translation>Bildsökväg</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Medelvärde</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tagningsdatum</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Mätmål</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Statistikdiagram</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
<context>
    <name>QrCodeDialog</name>
    <message>
        <source>导出二维码</source>
        <translation>Exportera QR-kod</translation>
    </message>
    <message>
        <source>导出二维码不能为空</source>
        <translation>QR-kodens text får inte vara tom</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Exporten misslyckades, försök igen</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Filen finns redan. Ersätta den</translation>
    </message>
    <message>
        <source>请选择正确路径</source>
        <translation>Välj en giltig sökväg</translation>
    </message>
</context>
<context>
    <name>QrCodeShowWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exportera QR-kod</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Exporten misslyckades, försök igen</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Filen finns redan. Ersätta den</translation>
    </message>
    <message>
        <source>编辑二维码</source>
        <translation>Redigera QR-kod</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Ange</translation>
    </message>
</context>
<context>
    <name>ReportExporter</name>
    <message>
        <source>Word</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>文档已存在，导出失败</source>
        <translation>Dokumentet finns redan, exporten misslyckades</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR-kod</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivitet</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>图像讯息</source>
        <translation>Bildinformation</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>导出时间</source>
        <translation>Exportdatum</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Medelvärde</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Tagningsdatum</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Temperaturjämförelse</translation>
    </message>
    <message>
        <source>测温讯息</source>
        <translation>Mätinformation</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Luftfuktighet</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgivningstemp.</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-upplösning</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linje</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Enhetsinformation</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
<context>
    <name>RtAnalysis</name>
    <message>
        <source>%1 正在关闭设备!</source>
        <translation>Stänger enheten %1!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Larm låg temp.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Enhet:</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>反向控制</source>
        <translation>Omvänd styrning</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflekterad temp.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivitet</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Cirkelverktyg</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Anteckningar</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Inspelning av röstanteckning</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Jämförelse</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Spela in video</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Inspelningen misslyckades</translation>
    </message>
    <message>
        <source>录制成功，保存到软件相册DCIM文件夹</source>
        <translation>Inspelningen sparades i albumets DCIM-mapp</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Inspelningsformatet stöds inte</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Slutare</translation>
    </message>
    <message>
        <source>找到%1台相机</source>
        <translation>Hittade kameror: %1</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>投屏模式</source>
        <translation>Projektionsläge</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Larm</translation>
    </message>
    <message>
        <source>报警低温</source>
        <translation>Nedre larmgräns</translation>
    </message>
    <message>
        <source>报警高温</source>
        <translation>Övre larmgräns</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Ta foto</translation>
    </message>
    <message>
        <source>拍照失败!</source>
        <translation>Det gick inte att ta fotot!</translation>
    </message>
    <message>
        <source>拍照成功，保存到相册路径下DCIM文件夹</source>
        <translation>Fotot sparades i albumets DCIM-mapp</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Filen används</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Ingen inspelningsenhet</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>未找到相机</source>
        <translation>Ingen kamera hittades</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Ingen kamera ansluten</translation>
    </message>
    <message>
        <source>没有录到画面，未保存视频</source>
        <translation>Ingen bildruta spelades in; ingen video sparades</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Mätverktyg</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperaturenhet</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Luftfuktighet</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Punktverktyg</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Omgivningstemp.</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Objektavstånd</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Rektangelverktyg</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Inte tillräckligt med diskutrymme</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Linjeverktyg</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Fusionsnivå</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Ansluter till enheten. Koppla inte från den under tiden!</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Enhetsanslutning</translation>
    </message>
    <message>
        <source>请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。</source>
        <translation>Anslut kameran med en USB-kabel, slå på den och klicka på ”Uppdatera”. Om kameran fortfarande inte visas, koppla ur kabeln och anslut den igen; saknas den ändå, be datorns administratör att låta programmet använda kamerans USB-port (användarhandboken beskriver hur).</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Högsta antal cirkelverktyg uppnått!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Högsta antal jämförelser uppnått!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Högsta antal verktyg uppnått!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Högsta antal punktverktyg uppnått!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Högsta antal rektangelverktyg uppnått!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Högsta antal linjeverktyg uppnått!</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Avstånd</translation>
    </message>
    <message>
        <source>连接失败，请参考设置中帮助文档安装驱动</source>
        <translation>Anslutningen misslyckades. Installera drivrutinen enligt hjälpdokumentet under Inställningar</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Anslutningsfel</translation>
    </message>
    <message>
        <source>连接错误，请重新连接后重试</source>
        <translation>Anslutningsfel. Anslut igen och försök på nytt</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Två verktyg krävs!</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Larm hög temp.</translation>
    </message>
</context>
<context>
    <name>RtFunScale</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>RtMenuAnalysis</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>色条工具</source>
        <translation>Färgskala</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Byt palett</translation>
    </message>
</context>
<context>
    <name>RtMenuImage</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visuell bild</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Värmebild</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Bild-i-bild</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusionsbild</translation>
    </message>
</context>
<context>
    <name>RtMenuMark</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperaturvärden</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
<context>
    <name>RtMenuPalette</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>彩虹</source>
        <translation>Regnbåge</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Vitvarm</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rödvarm</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Järn</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Regnbåge HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Svartvarm</translation>
    </message>
</context>
<context>
    <name>RtMenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterm intervall</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterm över</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterm under</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportionell</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>RtMenuTool</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>删除 (Delete)</source>
        <translation>Ta bort (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Områdesjämförelse</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cirkel (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rektangel (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linje (L)</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Filen finns redan. Ersätta den</translation>
    </message>
</context>
<context>
    <name>SelectDirMainForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Ladda ned till</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Ett namn får inte innehålla mellanslag, ”.” eller tecknen %1.</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Filnamnet är för långt</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Mappen finns redan</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Ange</translation>
    </message>
</context>
<context>
    <name>SettingCheckWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>SettingDialog</name>
    <message>
        <source>1. English</source>
        <translation>1. English</translation>
    </message>
    <message>
        <source>2. Français</source>
        <translation>2. Français</translation>
    </message>
    <message>
        <source>3. Deutsch</source>
        <translation>3. Deutsch</translation>
    </message>
    <message>
        <source>4. Italiano</source>
        <translation>4. Italiano</translation>
    </message>
    <message>
        <source>5. Español</source>
        <translation>5. Español</translation>
    </message>
    <message>
        <source>6. Svenska</source>
        <translation>6. Svenska</translation>
    </message>
    <message>
        <source>7. Polski</source>
        <translation>7. Polski</translation>
    </message>
    <message>
        <source>8. Čeština</source>
        <translation>8. Čeština</translation>
    </message>
    <message>
        <source>9. Русский</source>
        <translation>9. Русский</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <source>logo复制失败，仍使用原logo</source>
        <translation>Det gick inte att kopiera logotypen; den tidigare behålls</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Ladda upp logotyp</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Användare</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Företagsnamn</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Dokumentinställningar</translation>
    </message>
    <message>
        <source>本手册只有英文版</source>
        <translation>Den här handboken finns bara på engelska</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperaturenhet</translation>
    </message>
    <message>
        <source>用户协议与隐私条款</source>
        <translation>Villkor och integritet</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Bruksanvisning</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Avståndsenhet</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>默认PDF/WORD路径</source>
        <translation>Standardmapp för PDF/WORD</translation>
    </message>
    <message>
        <source>默认多图分析路径</source>
        <translation>Standardmapp för flerbildsanalys</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Standardmapp för album</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Standardmappar</translation>
    </message>
</context>
<context>
    <name>SidePanelFold</name>
    <message>
        <source>测温参数</source>
        <translation>Mätparametrar</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>本程序已在运行，请使用已打开的窗口。</source>
        <translation>Programmet körs redan. Använd fönstret som är öppet.</translation>
    </message>
</context>
<context>
    <name>SuperResolutionFlow</name>
    <message>
        <source>调用GPU运行超分失败，是否改用CPU继续运行</source>
        <translation>Superupplösning på GPU misslyckades. Fortsätta på CPU</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superupplösning</translation>
    </message>
    <message>
        <source>运行超分失败</source>
        <translation>Superupplösningen misslyckades</translation>
    </message>
</context>
<context>
    <name>SuperScoreDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>超分辨率</source>
        <translation>Superupplösning</translation>
    </message>
</context>
<context>
    <name>TMixAdjustWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>TemperatureCurve</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>Diagramkomponenten saknas; diagrammet kan inte visas</translation>
    </message>
    <message>
        <source>在图像上画一条线，这里会显示线上的温度曲线。</source>
        <translation>Rita en linje i bilden för att se temperaturen längs den här.</translation>
    </message>
    <message>
        <source>文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。</source>
        <translation>När filen innehåller en linje visas temperaturen längs den här. Det här fönstret har inget linjeverktyg.</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Minimum:</translation>
    </message>
</context>
<context>
    <name>ToolPanelController</name>
    <message>
        <source>圆形工具</source>
        <translation>Cirkelverktyg</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Jämförelse</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Mätverktyg</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Punktverktyg</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Rektangelverktyg</translation>
    </message>
    <message>
        <source>等待绘制测温工具中</source>
        <translation>Väntar på att mätverktyget ritas</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Linjeverktyg</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Högsta antal cirkelverktyg uppnått!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Högsta antal jämförelser uppnått!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Högsta antal verktyg uppnått!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Högsta antal punktverktyg uppnått!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Högsta antal rektangelverktyg uppnått!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Högsta antal linjeverktyg uppnått!</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Två verktyg krävs!</translation>
    </message>
</context>
<context>
    <name>TransparencySlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>VRecorderWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>VimgView</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>VoicePlayer</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放语音备注</source>
        <translation>Mediekomponenten saknas; röstanteckningen kan inte spelas upp</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>används eller åtkomst nekas; kan inte ta bort</translation>
    </message>
    <message>
        <source>语音备注无法播放</source>
        <translation>Röstanteckningen kan inte spelas upp</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fel</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>备注音频</source>
        <translation>Röstanteckning</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Inspelning av röstanteckning</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法录音</source>
        <translation>Mediekomponenten saknas; inget kan spelas in</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Inspelningsformatet stöds inte</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Filen används</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Ingen inspelningsenhet</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Inte tillräckligt med diskutrymme</translation>
    </message>
</context>
<context>
    <name>tTabwidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>多图统计</source>
        <translation>Flerbildsstatistik</translation>
    </message>
    <message>
        <source>实时分析/投屏</source>
        <translation>Live-analys/Projektion</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Filbläddrare</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Foto-/videoanalys</translation>
    </message>
</context>
</TS>
