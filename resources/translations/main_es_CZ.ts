<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_CZ" sourcelanguage="zh_CN">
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Exportovat do Excelu</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exportovat do PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametry měření</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Otočit</translation>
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
        <translation>Přidat soubor k analýze</translation>
    </message>
</context>
<context>
    <name>AnalysisSidePanel</name>
    <message>
        <source>中心点</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Studený bod</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Viditelný obraz</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Teplotní profil</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Míra fúze</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Horký bod</translation>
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
        <translation>Datum změny</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>分析对象已存在，是否重新加载</source>
        <translation>Tento soubor je již otevřen k analýze. Načíst jej znovu</translation>
    </message>
    <message>
        <source>分析对象已满，是否继续加载</source>
        <translation>Seznam analýz je plný. Pokračovat v načítání</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Odebrat snímek</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>将关闭 %1</source>
        <translation>%1 bude zavřen</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Datum pořízení</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Přidat snímek</translation>
    </message>
    <message>
        <source>没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。</source>
        <translation>Není otevřen žádný soubor. Klikněte vlevo nahoře na „+“ a vyberte snímek nebo video, nebo dvakrát klikněte na soubor na stránce „Prohlížeč souborů“.</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozlišení IR</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Vybrat snímky k analýze</translation>
    </message>
</context>
<context>
    <name>AnalysisWindowBase</name>
    <message>
        <source>%1 有未保存的修改，是否保存</source>
        <translation>%1 obsahuje neuložené změny. Uložit je</translation>
    </message>
    <message>
        <source>以下文件将被替换并移到回收站，是否继续</source>
        <translation>Následující soubory budou nahrazeny a přesunuty do koše. Pokračovat</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>分析失败</source>
        <translation>Analýza se nezdařila</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。</source>
        <translation>Je otevřen v jiném okně (%1) a nelze jej nahradit. Nejprve zavřete to okno, nebo zvolte jiný název souboru.</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Soubor neexistuje, uložení se nezdařilo</translation>
    </message>
    <message>
        <source>文件在打开之后已在磁盘上被更改，是否覆盖</source>
        <translation>Soubor byl od otevření na disku změněn. Přepsat jej</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Nelze přesunout do koše. Trvale smazat následující soubory?</translation>
    </message>
    <message>
        <source>此文件不含可见光图像</source>
        <translation>Tento soubor neobsahuje viditelný obraz</translation>
    </message>
    <message>
        <source>此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。</source>
        <translation>Tento soubor neobsahuje viditelný obraz. Snímek, který kamera pořídila spolu s viditelným obrazem, jej zobrazí zde.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>视频不含温度数据，请打开照片查看温度</source>
        <translation>Video neobsahuje teploty; pro jejich měření otevřete fotografii</translation>
    </message>
</context>
<context>
    <name>CameraFileError</name>
    <message>
        <source>不是普通文件</source>
        <translation>Nejde o běžný soubor</translation>
    </message>
    <message>
        <source>图像为空，文件未保存</source>
        <translation>Obraz je prázdný; soubor nebyl uložen</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Soubor je neúplný nebo poškozený</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>Soubor je prázdný</translation>
    </message>
    <message>
        <source>无法保存 %1</source>
        <translation>%1 nelze uložit</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Soubor nelze zapsat</translation>
    </message>
    <message>
        <source>无法导出 %1</source>
        <translation>%1 nelze exportovat</translation>
    </message>
    <message>
        <source>无法将 %1 移到回收站，未替换任何文件</source>
        <translation>%1 nelze přesunout do koše; nic nebylo nahrazeno</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Soubor nelze otevřít</translation>
    </message>
    <message>
        <source>无法识别的设备型号</source>
        <translation>Nerozpoznaný model kamery</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Čtení souboru se nezdařilo</translation>
    </message>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>Cíl odkazu neexistuje</translation>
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
        <translation>Dvojklikem zobrazíte</translation>
    </message>
</context>
<context>
    <name>DialogProvider</name>
    <message>
        <source>不保存</source>
        <translation>Neukládat</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Ano</translation>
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
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Stahování</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>已导出：%1</source>
        <translation>Exportováno: %1</translation>
    </message>
    <message>
        <source>无法用桌面程序打开该文件</source>
        <translation>Plocha nemá program, který by jej otevřel</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Otevřít umístění složky</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Přejmenovat</translation>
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
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Stáhnout do</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Stahování nebylo dokončeno</translation>
    </message>
    <message>
        <source>以下内容未能删除：%1</source>
        <translation>Nelze smazat: %1</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Do složky kategorie nelze vkládat!</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Název nesmí obsahovat mezery, „.“ ani znaky %1.</translation>
    </message>
    <message>
        <source>名称不能包含空格或字符 %1，“.”只能用在扩展名前。</source>
        <translation>Název nesmí obsahovat mezery ani znaky %1, a „.“ jen před příponou.</translation>
    </message>
    <message>
        <source>命名已存在</source>
        <translation>Název již existuje</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Zobrazit ve složce</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Soubory se stejným názvem již existují</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Tento počítač</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Otevřít umístění složky</translation>
    </message>
    <message>
        <source>找不到文件管理器，打开失败</source>
        <translation>Nelze otevřít: nebyl nalezen správce souborů</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1</source>
        <translation>Nelze vytvořit soukromou složku mezipaměti náhledů; soubory zařízení se zobrazí bez náhledů: %1</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Nelze přesunout do koše. Trvale smazat následující soubory?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？</source>
        <translation>Nelze přesunout do koše. Trvale smazat složku %1 a celý její obsah?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：</source>
        <translation>Nelze přesunout do koše. Trvale smazat složku %1? Tyto skryté nebo zvláštní soubory v ní zůstanou:</translation>
    </message>
    <message>
        <source>无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，再重新连接相机，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Program nemohl hledat kamery přes adb. Zavřete ostatní programy, které používají adb, nebo spusťte „adb kill-server“ v terminálu, znovu připojte kameru a poté klikněte na tlačítko obnovení vedle „Připojení zařízení“.</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Není připojena žádná kamera</translation>
    </message>
    <message>
        <source>此文件夹中没有图片或视频</source>
        <translation>Tato složka neobsahuje žádné snímky ani videa</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Prohlížeč souborů</translation>
    </message>
    <message>
        <source>相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。</source>
        <translation>Album zatím neobsahuje žádné složky. Vyberte složku tlačítkem Otevřít na panelu nástrojů.</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Kamera neodpověděla</translation>
    </message>
    <message>
        <source>空间不足，复制这些文件需要 %1 MB</source>
        <translation>Nedostatek místa na disku: ke zkopírování těchto souborů chybí %1 MB</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Potvrzení vložení</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Náhledy</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>se používá nebo chybí oprávnění; nelze smazat</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Připojení zařízení</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Nejprve jej stáhněte</translation>
    </message>
    <message>
        <source>请在左侧选择相机或电脑文件夹，查看其中的图片和视频</source>
        <translation>Vyberte vlevo kameru nebo složku počítače a zobrazte její snímky a videa</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Zadejte</translation>
    </message>
    <message>
        <source>请选择下载文件</source>
        <translation>Vyberte soubory ke stažení</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Neplatná cesta!</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Spojení bylo přerušeno</translation>
    </message>
    <message>
        <source>选择“覆盖”将把以下文件移到回收站：</source>
        <translation>„Přepsat“ přesune tyto soubory do koše:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Kamery připojené přes adb potřebují adb. Nainstalujte adb (nástroje platformy Android) nebo jej umístěte do složky tohoto programu a poté klikněte na tlačítko obnovení vedle „Připojení zařízení“.</translation>
    </message>
    <message>
        <source>部分文件未能粘贴：%1</source>
        <translation>Některé soubory nelze vložit: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Přejmenování se nezdařilo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>Img3DView</name>
    <message>
        <source>关闭</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimalizovat</translation>
    </message>
</context>
<context>
    <name>Img3DWidget</name>
    <message>
        <source>3D视图组件缺失，无法显示3D视图</source>
        <translation>Chybí součást 3D zobrazení; 3D zobrazení nelze zobrazit</translation>
    </message>
    <message>
        <source>当前系统无法使用OpenGL，无法显示3D视图</source>
        <translation>OpenGL není v tomto systému k dispozici; 3D zobrazení nelze zobrazit</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>ImgTempChartView</name>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>Chybí součást grafů; graf nelze zobrazit</translation>
    </message>
    <message>
        <source>温度( %1 )</source>
        <translation>Teplota (%1)</translation>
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
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimalizovat</translation>
    </message>
</context>
<context>
    <name>KivPellamFileRequest</name>
    <message>
        <source>adb 没有响应</source>
        <translation>adb neodpověděl</translation>
    </message>
    <message>
        <source>adb 的输出无法识别</source>
        <translation>Odpověď adb nelze přečíst</translation>
    </message>
    <message>
        <source>adb 运行失败</source>
        <translation>adb selhal</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Stahování nebylo dokončeno</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>无法创建下载文件</source>
        <translation>Stahovaný soubor nelze vytvořit</translation>
    </message>
    <message>
        <source>未找到 adb</source>
        <translation>adb nebyl nalezen</translation>
    </message>
    <message>
        <source>相机回复无效</source>
        <translation>Kamera odeslala neplatnou odpověď</translation>
    </message>
    <message>
        <source>相机回复过长</source>
        <translation>Odpověď kamery je příliš dlouhá</translation>
    </message>
    <message>
        <source>相机文件名无效</source>
        <translation>Kamera odeslala neplatný název souboru</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Kamera neodpověděla</translation>
    </message>
    <message>
        <source>相机的回复与请求不符</source>
        <translation>Odpověď kamery neodpovídá požadavku</translation>
    </message>
    <message>
        <source>相机的回复格式有误</source>
        <translation>Odpověď kamery má chybný formát</translation>
    </message>
    <message>
        <source>缺少 adb 相机的连接组件，无法连接相机</source>
        <translation>Chybí komponenta připojení kamer adb; ke kameře se nelze připojit</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Spojení bylo přerušeno</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisData</name>
    <message>
        <source>不是有效的多图分析文件</source>
        <translation>Není platný soubor analýzy více snímků</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisFileKeeper</name>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Analýza více snímků</translation>
    </message>
    <message>
        <source>多图分析有未保存的修改，是否保存</source>
        <translation>Analýza více snímků obsahuje neuložené změny. Uložit je</translation>
    </message>
    <message>
        <source>当前分析图片数量为0，无法保存!</source>
        <translation>Analýza neobsahuje žádné snímky, nelze uložit!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otevřít</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisWidget</name>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>修改图片</source>
        <translation>Upravit snímek</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Odebrat snímek</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Zrušit výběr</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>图片数量</source>
        <translation>Počet snímků</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Analýza více snímků</translation>
    </message>
    <message>
        <source>多图分析文件最多分析%1张图片</source>
        <translation>Analýza více snímků může obsahovat nejvýše %1 snímků</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>尾张拍摄时间</source>
        <translation>Poslední pořízení</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Seřadit</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Přidat snímek</translation>
    </message>
    <message>
        <source>无分析文件!</source>
        <translation>Žádné soubory k analýze!</translation>
    </message>
    <message>
        <source>无法修改，请选择图片后再进行操作</source>
        <translation>Nelze upravit. Nejprve vyberte snímek</translation>
    </message>
    <message>
        <source>无法删除，请选择图片后再进行操作</source>
        <translation>Nelze odebrat. Nejprve vyberte snímek</translation>
    </message>
    <message>
        <source>无法打开Word文件</source>
        <translation>Soubor Word nelze otevřít</translation>
    </message>
    <message>
        <source>无法进行排序，请添加图片!</source>
        <translation>Nelze seřadit. Přidejte snímky!</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Statistický graf</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>请安装Microsoft Office Word/WPS后重试</source>
        <translation>Nainstalujte Microsoft Office Word/WPS a zkuste to znovu</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Vybrat snímky k analýze</translation>
    </message>
    <message>
        <source>首张拍摄时间</source>
        <translation>První pořízení</translation>
    </message>
</context>
<context>
    <name>MImgExportActions</name>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>MImgFileIntake</name>
    <message>
        <source>以下图片已在分析中，未再添加</source>
        <translation>Tyto obrázky už v analýze jsou a nebyly znovu přidány</translation>
    </message>
    <message>
        <source>以下图片无法读取</source>
        <translation>Tyto obrázky nelze přečíst</translation>
    </message>
    <message>
        <source>以下图片超出数量上限，未添加</source>
        <translation>Tyto obrázky nebyly přidány: analýza už další obrázky nepojme</translation>
    </message>
    <message>
        <source>以及另外%1个文件</source>
        <translation>a dalších %1 souborů</translation>
    </message>
    <message>
        <source>已在列表中</source>
        <translation>Již je v seznamu</translation>
    </message>
    <message>
        <source>当前最多分析%1张图片，是否继续</source>
        <translation>Lze přidat už jen %1 snímků. Pokračovat?</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Přidat snímek</translation>
    </message>
</context>
<context>
    <name>MImgListMenu</name>
    <message>
        <source>修改图片</source>
        <translation>Upravit snímek</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Odebrat snímek</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Odebrat vše</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Přidat snímek</translation>
    </message>
</context>
<context>
    <name>MImgStatisticsTables</name>
    <message>
        <source>平均值</source>
        <translation>Průměr</translation>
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
        <translation>Cíl měření</translation>
    </message>
</context>
<context>
    <name>MenuImageBar</name>
    <message>
        <source>可见光</source>
        <translation>Viditelný obraz</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Termální obraz</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz v obraze</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fúzní obraz</translation>
    </message>
</context>
<context>
    <name>MenuMarkStrip</name>
    <message>
        <source>中心点</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Studený bod</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Hodnoty teploty</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Horký bod</translation>
    </message>
</context>
<context>
    <name>MenuPalettePopup</name>
    <message>
        <source>彩虹</source>
        <translation>Duha</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Láva</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Bílá horká</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Červená horká</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Železo</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Duha HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Černá horká</translation>
    </message>
</context>
<context>
    <name>MenuPaletteScaleHost</name>
    <message>
        <source>色条工具</source>
        <translation>Barevná škála</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Změnit paletu</translation>
    </message>
</context>
<context>
    <name>MenuScaleDropDown</name>
    <message>
        <source>区间等温</source>
        <translation>Izoterma v intervalu</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma nad</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma pod</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ruční</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcionální</translation>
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
        <translation>Smazat (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Porovnání oblastí</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Kruh (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Bod (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Obdélník (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Čára (L)</translation>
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
        <translation>Zrušit</translation>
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
        <translation>Přidat snímek</translation>
    </message>
</context>
<context>
    <name>MimgSortMenu</name>
    <message>
        <source>名称排序</source>
        <translation>Seřadit podle názvu</translation>
    </message>
    <message>
        <source>日期排序</source>
        <translation>Seřadit podle data</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Uložit</translation>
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
        <translation>Změnit</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Vybrat složku</translation>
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
        <translation>Chybí součást pro média; video nelze přehrát</translation>
    </message>
    <message>
        <source>视频无法播放</source>
        <translation>Video nelze přehrát</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>中心点</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Studený bod</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Název firmy</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>图像数据</source>
        <translation>Data snímků</translation>
    </message>
    <message>
        <source>图像统计数据</source>
        <translation>Statistika snímků</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Název snímku</translation>
    </message>
    <message>
        <source>图片路径</source>
        <translation>Cesta ke snímku</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Datum pořízení</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Čas</translation>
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
        <translation>Cíl měření</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Statistický graf</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Horký bod</translation>
    </message>
</context>
<context>
    <name>QrCodeDialog</name>
    <message>
        <source>导出二维码</source>
        <translation>Exportovat QR kód</translation>
    </message>
    <message>
        <source>导出二维码不能为空</source>
        <translation>Text QR kódu nesmí být prázdný</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Export se nezdařil, zkuste to znovu</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Soubor již existuje. Nahradit jej</translation>
    </message>
    <message>
        <source>请选择正确路径</source>
        <translation>Vyberte platnou cestu</translation>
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
        <translation>QR kód</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exportovat QR kód</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Export se nezdařil, zkuste to znovu</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Soubor již existuje. Nahradit jej</translation>
    </message>
    <message>
        <source>编辑二维码</source>
        <translation>Upravit QR kód</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Zadejte</translation>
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
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>文档已存在，导出失败</source>
        <translation>Dokument již existuje, export se nezdařil</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>中心点</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR kód</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Studený bod</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>图像讯息</source>
        <translation>Informace o snímku</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Kruh</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>导出时间</source>
        <translation>Datum exportu</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Datum pořízení</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Název souboru</translation>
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
        <translation>Porovnání teplot</translation>
    </message>
    <message>
        <source>测温讯息</source>
        <translation>Informace o měření</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Vlhkost</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Teplota okolí</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozlišení IR</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Horký bod</translation>
    </message>
</context>
<context>
    <name>RtAnalysis</name>
    <message>
        <source>%1 正在关闭设备!</source>
        <translation>Zavírání zařízení %1!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarm nízké tepl.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Jednotka:</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>反向控制</source>
        <translation>Zpětné ovládání</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Odražená teplota</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Nástroj kruh</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Nahrávání hlasové poznámky</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nahrát video</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Nahrávání se nezdařilo</translation>
    </message>
    <message>
        <source>录制成功，保存到软件相册DCIM文件夹</source>
        <translation>Záznam uložen do složky DCIM v albu</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Formát záznamu není podporován</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Závěrka</translation>
    </message>
    <message>
        <source>找到%1台相机</source>
        <translation>Nalezené kamery: %1</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Projekce</translation>
    </message>
    <message>
        <source>投屏模式</source>
        <translation>Režim projekce</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>报警低温</source>
        <translation>Dolní mez alarmu</translation>
    </message>
    <message>
        <source>报警高温</source>
        <translation>Horní mez alarmu</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>拍照失败!</source>
        <translation>Pořízení snímku se nezdařilo!</translation>
    </message>
    <message>
        <source>拍照成功，保存到相册路径下DCIM文件夹</source>
        <translation>Snímek uložen do složky DCIM v albu</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Soubor je používán</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Žádné záznamové zařízení</translation>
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
        <translation>Nebyla nalezena žádná kamera</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Není připojena žádná kamera</translation>
    </message>
    <message>
        <source>没有录到画面，未保存视频</source>
        <translation>Nebyl nahrán žádný snímek; video nebylo uloženo</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Nástroje měření</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Jednotka teploty</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Vlhkost</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Nástroj bod</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Teplota okolí</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Vzdálenost objektu</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Nástroj obdélník</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Nedostatek místa na disku</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Nástroj čára</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Míra fúze</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Probíhá připojování zařízení. Mezitím jej neodpojujte!</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Připojení zařízení</translation>
    </message>
    <message>
        <source>请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。</source>
        <translation>Připojte kameru kabelem USB, zapněte ji a klikněte na „Aktualizovat“. Pokud kamera stále není uvedena, odpojte kabel a znovu jej připojte; pokud stále chybí, požádejte správce počítače, aby tomuto programu povolil používat port USB kamery (uživatelská příručka popisuje jak).</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Dosažen maximální počet nástrojů kruh!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Dosažen maximální počet porovnání!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Dosažen maximální počet nástrojů!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Dosažen maximální počet nástrojů bod!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Dosažen maximální počet nástrojů obdélník!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Dosažen maximální počet nástrojů čára!</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>连接失败，请参考设置中帮助文档安装驱动</source>
        <translation>Připojení se nezdařilo. Nainstalujte ovladač podle nápovědy v nastavení</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Chyba připojení</translation>
    </message>
    <message>
        <source>连接错误，请重新连接后重试</source>
        <translation>Chyba připojení. Připojte zařízení znovu a zkuste to znovu</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Jsou potřeba dva nástroje!</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarm vysoké tepl.</translation>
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
        <translation>Barevná škála</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Změnit paletu</translation>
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
        <translation>Viditelný obraz</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Termální obraz</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz v obraze</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fúzní obraz</translation>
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
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Studený bod</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Hodnoty teploty</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Horký bod</translation>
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
        <translation>Duha</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Láva</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Bílá horká</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Červená horká</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Železo</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Duha HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Černá horká</translation>
    </message>
</context>
<context>
    <name>RtMenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Izoterma v intervalu</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma nad</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma pod</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ruční</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcionální</translation>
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
        <translation>Smazat (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Porovnání oblastí</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Kruh (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Bod (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Obdélník (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Čára (L)</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Soubor již existuje. Nahradit jej</translation>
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
        <translation>Stáhnout do</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Název nesmí obsahovat mezery, „.“ ani znaky %1.</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Název souboru je příliš dlouhý</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Složka již existuje</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Zadejte</translation>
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
        <translation>Logo nelze zkopírovat; zůstává původní logo</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Nahrát logo</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Název firmy</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Nastavení dokumentu</translation>
    </message>
    <message>
        <source>本手册只有英文版</source>
        <translation>Tato příručka je k dispozici pouze v angličtině</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Jednotka teploty</translation>
    </message>
    <message>
        <source>用户协议与隐私条款</source>
        <translation>Podmínky a soukromí</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Uživatelská příručka</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Jednotka vzdálenosti</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>默认PDF/WORD路径</source>
        <translation>Výchozí složka PDF/WORD</translation>
    </message>
    <message>
        <source>默认多图分析路径</source>
        <translation>Výchozí složka analýz více snímků</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Výchozí složka alba</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Výchozí složky</translation>
    </message>
</context>
<context>
    <name>SidePanelFold</name>
    <message>
        <source>测温参数</source>
        <translation>Parametry měření</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>本程序已在运行，请使用已打开的窗口。</source>
        <translation>Program už běží. Použijte otevřené okno.</translation>
    </message>
</context>
<context>
    <name>SuperResolutionFlow</name>
    <message>
        <source>调用GPU运行超分失败，是否改用CPU继续运行</source>
        <translation>Superrozlišení na GPU se nezdařilo. Pokračovat na CPU</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozlišení</translation>
    </message>
    <message>
        <source>运行超分失败</source>
        <translation>Superrozlišení se nezdařilo</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>超分辨率</source>
        <translation>Superrozlišení</translation>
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
        <translation>Chybí součást grafů; graf nelze zobrazit</translation>
    </message>
    <message>
        <source>在图像上画一条线，这里会显示线上的温度曲线。</source>
        <translation>Nakreslete do obrazu čáru a zde uvidíte teplotu podél ní.</translation>
    </message>
    <message>
        <source>文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。</source>
        <translation>Obsahuje-li soubor čáru, zobrazí se zde teplota podél ní. Toto okno nemá nástroj čára.</translation>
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
        <translation>Nástroj kruh</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Nástroje měření</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Nástroj bod</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Nástroj obdélník</translation>
    </message>
    <message>
        <source>等待绘制测温工具中</source>
        <translation>Čeká se na nakreslení nástroje měření</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Nástroj čára</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Dosažen maximální počet nástrojů kruh!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Dosažen maximální počet porovnání!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Dosažen maximální počet nástrojů!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Dosažen maximální počet nástrojů bod!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Dosažen maximální počet nástrojů obdélník!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Dosažen maximální počet nástrojů čára!</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Jsou potřeba dva nástroje!</translation>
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
        <translation>Uložit</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimalizovat</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Chyba</translation>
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
        <translation>Smazat</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放语音备注</source>
        <translation>Chybí součást pro média; hlasovou poznámku nelze přehrát</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>se používá nebo chybí oprávnění; nelze smazat</translation>
    </message>
    <message>
        <source>语音备注无法播放</source>
        <translation>Hlasovou poznámku nelze přehrát</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Chyba</translation>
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
        <translation>Hlasová poznámka</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Nahrávání hlasové poznámky</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法录音</source>
        <translation>Chybí součást pro média; nelze nahrávat</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Formát záznamu není podporován</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Soubor je používán</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Žádné záznamové zařízení</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Nedostatek místa na disku</translation>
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
        <translation>Statistika více snímků</translation>
    </message>
    <message>
        <source>实时分析/投屏</source>
        <translation>Živá analýza/Projekce</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Prohlížeč souborů</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Analýza fotek/videí</translation>
    </message>
</context>
</TS>
