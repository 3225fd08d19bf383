<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Messparameter</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Drehen</translation>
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
        <translation>Datei zur Analyse hinzufügen</translation>
    </message>
</context>
<context>
    <name>AnalysisSidePanel</name>
    <message>
        <source>中心点</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kaltpunkt</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Realbild</translation>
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
        <translation>Fusionsgrad</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Heißpunkt</translation>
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
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>分析对象已存在，是否重新加载</source>
        <translation>Diese Datei ist bereits zur Analyse geöffnet. Neu laden</translation>
    </message>
    <message>
        <source>分析对象已满，是否继续加载</source>
        <translation>Die Analyseliste ist voll. Trotzdem laden</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>将关闭 %1</source>
        <translation>%1 wird geschlossen</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。</source>
        <translation>Keine Datei geöffnet. Klicken Sie oben links auf „+“, um ein Foto oder Video auszuwählen, oder doppelklicken Sie auf der Seite „Dateibrowser“ auf eine Datei.</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-Auflösung</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Bilder zur Analyse auswählen</translation>
    </message>
</context>
<context>
    <name>AnalysisWindowBase</name>
    <message>
        <source>%1 有未保存的修改，是否保存</source>
        <translation>%1 hat ungespeicherte Änderungen. Speichern</translation>
    </message>
    <message>
        <source>以下文件将被替换并移到回收站，是否继续</source>
        <translation>Die folgenden Dateien werden ersetzt und in den Papierkorb verschoben. Fortfahren</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>分析失败</source>
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。</source>
        <translation>Die Datei ist in einem anderen Fenster geöffnet (%1) und kann nicht ersetzt werden. Schließen Sie zuerst dieses Fenster oder wählen Sie einen anderen Dateinamen.</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Datei existiert nicht, Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>文件在打开之后已在磁盘上被更改，是否覆盖</source>
        <translation>Die Datei wurde seit dem Öffnen auf dem Datenträger geändert. Überschreiben</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Verschieben in den Papierkorb nicht möglich. Folgende Dateien endgültig löschen?</translation>
    </message>
    <message>
        <source>此文件不含可见光图像</source>
        <translation>Diese Datei enthält kein Realbild</translation>
    </message>
    <message>
        <source>此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。</source>
        <translation>Diese Datei enthält kein Realbild. Ein Foto, das die Kamera zusammen mit einem Realbild aufgenommen hat, zeigt es hier.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>视频不含温度数据，请打开照片查看温度</source>
        <translation>Ein Video enthält keine Temperaturen; öffnen Sie ein Foto, um sie zu messen</translation>
    </message>
</context>
<context>
    <name>CameraFileError</name>
    <message>
        <source>不是普通文件</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>图像为空，文件未保存</source>
        <translation>Das Bild ist leer; die Datei wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Die Datei ist unvollständig oder beschädigt</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>无法保存 %1</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>无法导出 %1</source>
        <translation>%1 kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>无法将 %1 移到回收站，未替换任何文件</source>
        <translation>%1 konnte nicht in den Papierkorb verschoben werden; nichts wurde ersetzt</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>无法识别的设备型号</source>
        <translation>Unbekanntes Kameramodell</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Lesen der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>Das Ziel der Verknüpfung existiert nicht</translation>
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
        <translation>Zum Anzeigen doppelklicken</translation>
    </message>
</context>
<context>
    <name>DialogProvider</name>
    <message>
        <source>不保存</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nein</translation>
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
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Wird heruntergeladen</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>已导出：%1</source>
        <translation>Exportiert: %1</translation>
    </message>
    <message>
        <source>无法用桌面程序打开该文件</source>
        <translation>Der Desktop hat kein Programm zum Öffnen</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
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
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Herunterladen nach</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Der Download wurde nicht abgeschlossen</translation>
    </message>
    <message>
        <source>以下内容未能删除：%1</source>
        <translation>Konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Einfügen in einen Kategorieordner nicht möglich!</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Ein Name darf keine Leerzeichen, keinen „.“ und keines der Zeichen %1 enthalten.</translation>
    </message>
    <message>
        <source>名称不能包含空格或字符 %1，“.”只能用在扩展名前。</source>
        <translation>Ein Name darf keine Leerzeichen und keines der Zeichen %1 enthalten, „.“ nur vor der Dateiendung.</translation>
    </message>
    <message>
        <source>命名已存在</source>
        <translation>Name existiert bereits</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Dateien mit gleichem Namen sind bereits vorhanden</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Speicherort öffnen</translation>
    </message>
    <message>
        <source>找不到文件管理器，打开失败</source>
        <translation>Öffnen fehlgeschlagen: kein Dateimanager gefunden</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1</source>
        <translation>Privater Cache-Ordner für Miniaturansichten kann nicht angelegt werden; die Dateien des Geräts werden ohne Miniaturansichten angezeigt: %1</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Verschieben in den Papierkorb nicht möglich. Folgende Dateien endgültig löschen?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？</source>
        <translation>Verschieben in den Papierkorb nicht möglich. Den Ordner %1 mit seinem gesamten Inhalt endgültig löschen?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：</source>
        <translation>Verschieben in den Papierkorb nicht möglich. Den Ordner %1 endgültig löschen? Diese versteckten oder besonderen Dateien darin bleiben erhalten:</translation>
    </message>
    <message>
        <source>无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，再重新连接相机，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Das Programm konnte über adb nicht nach Kameras suchen. Schließen Sie andere Programme, die adb verwenden, oder führen Sie „adb kill-server“ in einem Terminal aus, schließen Sie die Kamera erneut an und klicken Sie dann auf die Aktualisieren-Schaltfläche neben „Geräteverbindung“.</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Keine Kamera verbunden</translation>
    </message>
    <message>
        <source>此文件夹中没有图片或视频</source>
        <translation>Dieser Ordner enthält keine Bilder oder Videos</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Dateibrowser</translation>
    </message>
    <message>
        <source>相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。</source>
        <translation>Das Album enthält noch keine Ordner. Wählen Sie einen Ordner mit der Schaltfläche „Öffnen“ der Werkzeugleiste.</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Die Kamera hat nicht geantwortet</translation>
    </message>
    <message>
        <source>空间不足，复制这些文件需要 %1 MB</source>
        <translation>Nicht genügend Speicherplatz: Zum Kopieren dieser Dateien fehlen %1 MB</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Einfügen bestätigen</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Miniaturansichten</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>wird verwendet oder Zugriff verweigert; Löschen nicht möglich</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Geräteverbindung</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Bitte zuerst herunterladen</translation>
    </message>
    <message>
        <source>请在左侧选择相机或电脑文件夹，查看其中的图片和视频</source>
        <translation>Wählen Sie links eine Kamera oder einen PC-Ordner, um seine Bilder und Videos zu sehen</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Bitte eingeben</translation>
    </message>
    <message>
        <source>请选择下载文件</source>
        <translation>Bitte die herunterzuladenden Dateien auswählen</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Ungültiger Pfad!</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>选择“覆盖”将把以下文件移到回收站：</source>
        <translation>„Überschreiben“ verschiebt diese Dateien in den Papierkorb:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Über adb verbundene Kameras benötigen adb. Installieren Sie adb (die Android-Plattform-Tools) oder legen Sie es in den Ordner dieses Programms und klicken Sie dann auf die Aktualisieren-Schaltfläche neben „Geräteverbindung“.</translation>
    </message>
    <message>
        <source>部分文件未能粘贴：%1</source>
        <translation>Einige Dateien konnten nicht eingefügt werden: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>Img3DView</name>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>Img3DWidget</name>
    <message>
        <source>3D视图组件缺失，无法显示3D视图</source>
        <translation>Die Komponente der 3D-Ansicht fehlt; die 3D-Ansicht kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>当前系统无法使用OpenGL，无法显示3D视图</source>
        <translation>OpenGL ist auf diesem System nicht verfügbar; die 3D-Ansicht kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ImgTempChartView</name>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>Die Diagrammkomponente fehlt; das Diagramm kann nicht angezeigt werden</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>KivPellamFileRequest</name>
    <message>
        <source>adb 没有响应</source>
        <translation>adb hat nicht geantwortet</translation>
    </message>
    <message>
        <source>adb 的输出无法识别</source>
        <translation>Die Antwort von adb ist nicht lesbar</translation>
    </message>
    <message>
        <source>adb 运行失败</source>
        <translation>adb ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Der Download wurde nicht abgeschlossen</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>无法创建下载文件</source>
        <translation>Die heruntergeladene Datei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>未找到 adb</source>
        <translation>adb wurde nicht gefunden</translation>
    </message>
    <message>
        <source>相机回复无效</source>
        <translation>Die Kamera hat eine ungültige Antwort gesendet</translation>
    </message>
    <message>
        <source>相机回复过长</source>
        <translation>Die Antwort der Kamera ist zu lang</translation>
    </message>
    <message>
        <source>相机文件名无效</source>
        <translation>Die Kamera hat einen ungültigen Dateinamen gesendet</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Die Kamera hat nicht geantwortet</translation>
    </message>
    <message>
        <source>相机的回复与请求不符</source>
        <translation>Die Antwort der Kamera passt nicht zur Anfrage</translation>
    </message>
    <message>
        <source>相机的回复格式有误</source>
        <translation>Die Antwort der Kamera ist fehlerhaft aufgebaut</translation>
    </message>
    <message>
        <source>缺少 adb 相机的连接组件，无法连接相机</source>
        <translation>Die Verbindungskomponente für adb-Kameras fehlt; die Kamera ist nicht erreichbar</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Verbindung getrennt</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisData</name>
    <message>
        <source>不是有效的多图分析文件</source>
        <translation>Keine gültige Mehrbild-Analysedatei</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisFileKeeper</name>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Mehrbildanalyse</translation>
    </message>
    <message>
        <source>多图分析有未保存的修改，是否保存</source>
        <translation>Die Mehrbildanalyse hat ungespeicherte Änderungen. Speichern</translation>
    </message>
    <message>
        <source>当前分析图片数量为0，无法保存!</source>
        <translation>Keine Bilder in der Analyse, Speichern nicht möglich!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisWidget</name>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>修改图片</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>图片数量</source>
        <translation>Anzahl Bilder</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Mehrbildanalyse</translation>
    </message>
    <message>
        <source>多图分析文件最多分析%1张图片</source>
        <translation>Eine Mehrbildanalyse kann höchstens %1 Bilder enthalten</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>尾张拍摄时间</source>
        <translation>Letzte Aufnahme</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>无分析文件!</source>
        <translation>Keine Dateien zur Analyse!</translation>
    </message>
    <message>
        <source>无法修改，请选择图片后再进行操作</source>
        <translation>Bearbeiten nicht möglich. Bitte zuerst ein Bild auswählen</translation>
    </message>
    <message>
        <source>无法删除，请选择图片后再进行操作</source>
        <translation>Entfernen nicht möglich. Bitte zuerst ein Bild auswählen</translation>
    </message>
    <message>
        <source>无法打开Word文件</source>
        <translation>Word-Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>无法进行排序，请添加图片!</source>
        <translation>Sortieren nicht möglich. Bitte Bilder hinzufügen!</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Statistikdiagramm</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>请安装Microsoft Office Word/WPS后重试</source>
        <translation>Bitte Microsoft Office Word/WPS installieren und erneut versuchen</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Bilder zur Analyse auswählen</translation>
    </message>
    <message>
        <source>首张拍摄时间</source>
        <translation>Erste Aufnahme</translation>
    </message>
</context>
<context>
    <name>MImgExportActions</name>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>MImgFileIntake</name>
    <message>
        <source>以下图片已在分析中，未再添加</source>
        <translation>Diese Bilder sind bereits in der Analyse und wurden nicht erneut hinzugefügt</translation>
    </message>
    <message>
        <source>以下图片无法读取</source>
        <translation>Diese Bilder konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>以下图片超出数量上限，未添加</source>
        <translation>Diese Bilder wurden nicht hinzugefügt: Die Analyse fasst keine weiteren Bilder</translation>
    </message>
    <message>
        <source>以及另外%1个文件</source>
        <translation>und %1 weitere Dateien</translation>
    </message>
    <message>
        <source>已在列表中</source>
        <translation>Bereits in der Liste</translation>
    </message>
    <message>
        <source>当前最多分析%1张图片，是否继续</source>
        <translation>Es können nur noch %1 Bilder hinzugefügt werden. Fortfahren?</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Bild hinzufügen</translation>
    </message>
</context>
<context>
    <name>MImgListMenu</name>
    <message>
        <source>修改图片</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Bild hinzufügen</translation>
    </message>
</context>
<context>
    <name>MImgStatisticsTables</name>
    <message>
        <source>平均值</source>
        <translation>Mittelwert</translation>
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
        <translation>Messziel</translation>
    </message>
</context>
<context>
    <name>MenuImageBar</name>
    <message>
        <source>可见光</source>
        <translation>Realbild</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Wärmebild</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Bild-in-Bild</translation>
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
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kaltpunkt</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperaturwerte</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Heißpunkt</translation>
    </message>
</context>
<context>
    <name>MenuPalettePopup</name>
    <message>
        <source>彩虹</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rot heiß</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Regenbogen HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Schwarz heiß</translation>
    </message>
</context>
<context>
    <name>MenuPaletteScaleHost</name>
    <message>
        <source>色条工具</source>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Palette wechseln</translation>
    </message>
</context>
<context>
    <name>MenuScaleDropDown</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherme Intervall</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme oberhalb</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme unterhalb</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportional</translation>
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
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Bereichsvergleich</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Kreis (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rechteck (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linie (L)</translation>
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
        <translation>Abbrechen</translation>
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
        <translation>Bild hinzufügen</translation>
    </message>
</context>
<context>
    <name>MimgSortMenu</name>
    <message>
        <source>名称排序</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>日期排序</source>
        <translation>Nach Datum sortieren</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Speichern</translation>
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
        <translation>Ändern</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Ordner auswählen</translation>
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
        <translation>Die Medienkomponente fehlt; das Video kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>视频无法播放</source>
        <translation>Das Video kann nicht abgespielt werden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>中心点</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kaltpunkt</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>图像数据</source>
        <translation>Bilddaten</translation>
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
        <translation>Bildname</translation>
    </message>
    <message>
        <source>图片路径</source>
        <translation>Bildpfad</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Uhrzeit</translation>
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
        <translation>Messziel</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Statistikdiagramm</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Heißpunkt</translation>
    </message>
</context>
<context>
    <name>QrCodeDialog</name>
    <message>
        <source>导出二维码</source>
        <translation>QR-Code exportieren</translation>
    </message>
    <message>
        <source>导出二维码不能为空</source>
        <translation>Der QR-Code-Text darf nicht leer sein</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Export fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Die Datei existiert bereits. Ersetzen</translation>
    </message>
    <message>
        <source>请选择正确路径</source>
        <translation>Bitte einen gültigen Pfad auswählen</translation>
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
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>QR-Code exportieren</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Export fehlgeschlagen, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Die Datei existiert bereits. Ersetzen</translation>
    </message>
    <message>
        <source>编辑二维码</source>
        <translation>QR-Code bearbeiten</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Bitte eingeben</translation>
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
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>文档已存在，导出失败</source>
        <translation>Dokument existiert bereits, Export fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>中心点</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR-Code</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kaltpunkt</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>图像讯息</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>导出时间</source>
        <translation>Exportdatum</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Dateiname</translation>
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
        <translation>Temperaturvergleich</translation>
    </message>
    <message>
        <source>测温讯息</source>
        <translation>Messinformationen</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Umgebungstemp.</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR-Auflösung</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Heißpunkt</translation>
    </message>
</context>
<context>
    <name>RtAnalysis</name>
    <message>
        <source>%1 正在关闭设备!</source>
        <translation>Gerät %1 wird geschlossen!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarm Temp. niedrig</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>反向控制</source>
        <translation>Umgekehrte Steuerung</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflektierte Temp.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissionsgrad</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Kreiswerkzeug</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Sprachnotiz aufnehmen</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Video aufnehmen</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Aufnahme fehlgeschlagen</translation>
    </message>
    <message>
        <source>录制成功，保存到软件相册DCIM文件夹</source>
        <translation>Aufnahme im DCIM-Ordner des Albums gespeichert</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Aufnahmeformat nicht unterstützt</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Shutter</translation>
    </message>
    <message>
        <source>找到%1台相机</source>
        <translation>Gefundene Kameras: %1</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>投屏模式</source>
        <translation>Projektionsmodus</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>报警低温</source>
        <translation>Untere Alarmgrenze</translation>
    </message>
    <message>
        <source>报警高温</source>
        <translation>Obere Alarmgrenze</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Foto aufnehmen</translation>
    </message>
    <message>
        <source>拍照失败!</source>
        <translation>Fotoaufnahme fehlgeschlagen!</translation>
    </message>
    <message>
        <source>拍照成功，保存到相册路径下DCIM文件夹</source>
        <translation>Foto im DCIM-Ordner des Albums gespeichert</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Datei wird verwendet</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Kein Aufnahmegerät</translation>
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
        <translation>Keine Kamera gefunden</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Keine Kamera verbunden</translation>
    </message>
    <message>
        <source>没有录到画面，未保存视频</source>
        <translation>Es wurde kein Bild aufgenommen; es wurde kein Video gespeichert</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Messwerkzeuge</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Luftfeuchte</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Punktwerkzeug</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Umgebungstemp.</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Objektabstand</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Rechteckwerkzeug</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Linienwerkzeug</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Fusionsgrad</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Verbindung zum Gerät wird hergestellt. Gerät währenddessen nicht trennen!</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Geräteverbindung</translation>
    </message>
    <message>
        <source>请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。</source>
        <translation>Verbinden Sie die Kamera mit einem USB-Kabel, schalten Sie sie ein und klicken Sie auf „Aktualisieren“. Wird die Kamera weiterhin nicht aufgeführt, ziehen Sie das Kabel ab und stecken Sie es wieder ein; fehlt sie dann noch, bitten Sie den Administrator des Computers, diesem Programm den USB-Anschluss der Kamera freizugeben (das Benutzerhandbuch beschreibt, wie).</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Maximale Anzahl an Kreiswerkzeugen erreicht!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Maximale Anzahl an Vergleichen erreicht!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Maximale Anzahl an Werkzeugen erreicht!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Maximale Anzahl an Punktwerkzeugen erreicht!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Maximale Anzahl an Rechteckwerkzeugen erreicht!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Maximale Anzahl an Linienwerkzeugen erreicht!</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>连接失败，请参考设置中帮助文档安装驱动</source>
        <translation>Verbindung fehlgeschlagen. Bitte den Treiber gemäß der Hilfe in den Einstellungen installieren</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>连接错误，请重新连接后重试</source>
        <translation>Verbindungsfehler. Bitte erneut verbinden und wiederholen</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Zwei Werkzeuge erforderlich!</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarm Temp. hoch</translation>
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
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Palette wechseln</translation>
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
        <translation>Realbild</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Wärmebild</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Bild-in-Bild</translation>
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
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kaltpunkt</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperaturwerte</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Heißpunkt</translation>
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
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Weiß heiß</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rot heiß</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Regenbogen HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Schwarz heiß</translation>
    </message>
</context>
<context>
    <name>RtMenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherme Intervall</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme oberhalb</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme unterhalb</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportional</translation>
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
        <translation>Löschen (Entf)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Bereichsvergleich</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Kreis (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rechteck (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linie (L)</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Die Datei existiert bereits. Ersetzen</translation>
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
        <translation>Herunterladen nach</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Ein Name darf keine Leerzeichen, keinen „.“ und keines der Zeichen %1 enthalten.</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Ordner existiert bereits</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Bitte eingeben</translation>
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
        <translation>Logo konnte nicht kopiert werden; das bisherige Logo bleibt</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Logo hochladen</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Dokumenteinstellungen</translation>
    </message>
    <message>
        <source>本手册只有英文版</source>
        <translation>Dieses Handbuch ist nur auf Englisch verfügbar</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>用户协议与隐私条款</source>
        <translation>AGB und Datenschutz</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Bedienungsanleitung</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Abstandseinheit</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>默认PDF/WORD路径</source>
        <translation>Standardordner für PDF/WORD</translation>
    </message>
    <message>
        <source>默认多图分析路径</source>
        <translation>Standardordner für Mehrbildanalysen</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Standard-Albumordner</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Standardordner</translation>
    </message>
</context>
<context>
    <name>SidePanelFold</name>
    <message>
        <source>测温参数</source>
        <translation>Messparameter</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>本程序已在运行，请使用已打开的窗口。</source>
        <translation>Das Programm läuft bereits. Verwenden Sie das geöffnete Fenster.</translation>
    </message>
</context>
<context>
    <name>SuperResolutionFlow</name>
    <message>
        <source>调用GPU运行超分失败，是否改用CPU继续运行</source>
        <translation>Superauflösung auf der GPU fehlgeschlagen. Auf der CPU fortfahren</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superauflösung</translation>
    </message>
    <message>
        <source>运行超分失败</source>
        <translation>Superauflösung fehlgeschlagen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>超分辨率</source>
        <translation>Superauflösung</translation>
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
        <translation>Die Diagrammkomponente fehlt; das Diagramm kann nicht angezeigt werden</translation>
    </message>
    <message>
        <source>在图像上画一条线，这里会显示线上的温度曲线。</source>
        <translation>Zeichnen Sie eine Linie in das Bild, um hier die Temperatur entlang der Linie zu sehen.</translation>
    </message>
    <message>
        <source>文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。</source>
        <translation>Enthält die Datei eine Linie, wird hier die Temperatur entlang der Linie angezeigt. Dieses Fenster hat kein Linienwerkzeug.</translation>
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
        <translation>Kreiswerkzeug</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Messwerkzeuge</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Punktwerkzeug</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Rechteckwerkzeug</translation>
    </message>
    <message>
        <source>等待绘制测温工具中</source>
        <translation>Warten auf das Zeichnen des Messwerkzeugs</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Linienwerkzeug</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Maximale Anzahl an Kreiswerkzeugen erreicht!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Maximale Anzahl an Vergleichen erreicht!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Maximale Anzahl an Werkzeugen erreicht!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Maximale Anzahl an Punktwerkzeugen erreicht!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Maximale Anzahl an Rechteckwerkzeugen erreicht!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Maximale Anzahl an Linienwerkzeugen erreicht!</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Zwei Werkzeuge erforderlich!</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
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
        <translation>Löschen</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放语音备注</source>
        <translation>Die Medienkomponente fehlt; die Sprachnotiz kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>wird verwendet oder Zugriff verweigert; Löschen nicht möglich</translation>
    </message>
    <message>
        <source>语音备注无法播放</source>
        <translation>Die Sprachnotiz kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Fehler</translation>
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
        <translation>Sprachnotiz</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Sprachnotiz aufnehmen</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法录音</source>
        <translation>Die Medienkomponente fehlt; es kann nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Aufnahmeformat nicht unterstützt</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Datei wird verwendet</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Kein Aufnahmegerät</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Nicht genügend Speicherplatz</translation>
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
        <translation>Mehrbildstatistik</translation>
    </message>
    <message>
        <source>实时分析/投屏</source>
        <translation>Live-Analyse/Projektion</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Dateibrowser</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Foto-/Videoanalyse</translation>
    </message>
</context>
</TS>
