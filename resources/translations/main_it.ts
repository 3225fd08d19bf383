<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Esporta in PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla ultima modifica</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametri di misura</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Ruota</translation>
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
        <translation>Aggiungi file da analizzare</translation>
    </message>
</context>
<context>
    <name>AnalysisSidePanel</name>
    <message>
        <source>中心点</source>
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto freddo</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Immagine visibile</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Profilo di temperatura</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Livello di fusione</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caldo</translation>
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
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>分析对象已存在，是否重新加载</source>
        <translation>Questo file è già aperto per l'analisi. Ricaricarlo</translation>
    </message>
    <message>
        <source>分析对象已满，是否继续加载</source>
        <translation>L'elenco di analisi è pieno. Continuare il caricamento</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>将关闭 %1</source>
        <translation>%1 verrà chiuso</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Data di acquisizione</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。</source>
        <translation>Nessun file aperto. Fare clic su «+» in alto a sinistra per scegliere una foto o un video, oppure fare doppio clic su un file nella pagina «Esplora file».</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Risoluzione IR</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Seleziona le immagini da analizzare</translation>
    </message>
</context>
<context>
    <name>AnalysisWindowBase</name>
    <message>
        <source>%1 有未保存的修改，是否保存</source>
        <translation>%1 ha modifiche non salvate. Salvarle</translation>
    </message>
    <message>
        <source>以下文件将被替换并移到回收站，是否继续</source>
        <translation>I seguenti file verranno sostituiti e spostati nel cestino. Continuare</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>分析失败</source>
        <translation>Analisi non riuscita</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。</source>
        <translation>È aperto in un'altra finestra (%1) e non può essere sostituito. Chiudere prima quella finestra o scegliere un altro nome di file.</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Il file non esiste, salvataggio non riuscito</translation>
    </message>
    <message>
        <source>文件在打开之后已在磁盘上被更改，是否覆盖</source>
        <translation>Il file è stato modificato sul disco dopo l'apertura. Sovrascriverlo</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Impossibile spostare nel cestino. Eliminare definitivamente i seguenti file?</translation>
    </message>
    <message>
        <source>此文件不含可见光图像</source>
        <translation>Questo file non contiene un'immagine visibile</translation>
    </message>
    <message>
        <source>此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。</source>
        <translation>Questo file non contiene un'immagine visibile. Una foto scattata dalla termocamera insieme a un'immagine visibile la mostra qui.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>视频不含温度数据，请打开照片查看温度</source>
        <translation>Un video non contiene temperature; aprire una foto per misurarle</translation>
    </message>
</context>
<context>
    <name>CameraFileError</name>
    <message>
        <source>不是普通文件</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>图像为空，文件未保存</source>
        <translation>L'immagine è vuota; il file non è stato salvato</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Il file è incompleto o danneggiato</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>Il file è vuoto</translation>
    </message>
    <message>
        <source>无法保存 %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Impossibile scrivere il file</translation>
    </message>
    <message>
        <source>无法导出 %1</source>
        <translation>Impossibile esportare %1</translation>
    </message>
    <message>
        <source>无法将 %1 移到回收站，未替换任何文件</source>
        <translation>Impossibile spostare %1 nel cestino; non è stato sostituito nulla</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>无法识别的设备型号</source>
        <translation>Modello di fotocamera non riconosciuto</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Lettura del file non riuscita</translation>
    </message>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>La destinazione del collegamento non esiste</translation>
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
        <translation>Doppio clic per visualizzare</translation>
    </message>
</context>
<context>
    <name>DialogProvider</name>
    <message>
        <source>不保存</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sì</translation>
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
        <translation>Download completato</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Download in corso</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>已导出：%1</source>
        <translation>Esportato: %1</translation>
    </message>
    <message>
        <source>无法用桌面程序打开该文件</source>
        <translation>Il desktop non ha alcun programma per aprirlo</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Apri percorso cartella</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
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
        <translation>Scarica</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Scarica in</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Il download non è stato completato</translation>
    </message>
    <message>
        <source>以下内容未能删除：%1</source>
        <translation>Impossibile eliminare: %1</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Impossibile incollare in una cartella di categoria!</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Un nome non può contenere spazi, «.» né i caratteri %1.</translation>
    </message>
    <message>
        <source>名称不能包含空格或字符 %1，“.”只能用在扩展名前。</source>
        <translation>Un nome non può contenere spazi né i caratteri %1, e «.» solo prima dell'estensione.</translation>
    </message>
    <message>
        <source>命名已存在</source>
        <translation>Nome già esistente</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Esistono già file con lo stesso nome</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Il mio computer</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Apri percorso cartella</translation>
    </message>
    <message>
        <source>找不到文件管理器，打开失败</source>
        <translation>Impossibile aprire: nessun file manager trovato</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nome file troppo lungo</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1</source>
        <translation>Impossibile creare una cartella cache privata per le miniature; i file del dispositivo sono mostrati senza miniature: %1</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Impossibile spostare nel cestino. Eliminare definitivamente i seguenti file?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？</source>
        <translation>Impossibile spostare nel cestino. Eliminare definitivamente la cartella %1 e tutto il suo contenuto?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：</source>
        <translation>Impossibile spostare nel cestino. Eliminare definitivamente la cartella %1? Questi file nascosti o speciali al suo interno resteranno:</translation>
    </message>
    <message>
        <source>无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，再重新连接相机，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Il programma non è riuscito a cercare termocamere tramite adb. Chiudere gli altri programmi che usano adb oppure eseguire «adb kill-server» in un terminale, ricollegare la termocamera, quindi fare clic sul pulsante di aggiornamento accanto a «Connessione dispositivi».</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Nessuna termocamera collegata</translation>
    </message>
    <message>
        <source>此文件夹中没有图片或视频</source>
        <translation>Questa cartella non contiene immagini né video</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Esplora file</translation>
    </message>
    <message>
        <source>相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。</source>
        <translation>L’album non contiene ancora cartelle. Scegliere una cartella con il pulsante Apri della barra degli strumenti.</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>La fotocamera non ha risposto</translation>
    </message>
    <message>
        <source>空间不足，复制这些文件需要 %1 MB</source>
        <translation>Spazio su disco insufficiente: per copiare questi file servono altri %1 MB</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Conferma incolla</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>è in uso o l'accesso è negato; impossibile eliminare</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Connessione dispositivi</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Scaricarlo prima</translation>
    </message>
    <message>
        <source>请在左侧选择相机或电脑文件夹，查看其中的图片和视频</source>
        <translation>Scegliere a sinistra una termocamera o una cartella del PC per vederne immagini e video</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Inserire</translation>
    </message>
    <message>
        <source>请选择下载文件</source>
        <translation>Selezionare i file da scaricare</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Percorso non valido!</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Connessione interrotta</translation>
    </message>
    <message>
        <source>选择“覆盖”将把以下文件移到回收站：</source>
        <translation>«Sovrascrivi» sposta questi file nel cestino:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Le termocamere collegate tramite adb richiedono adb. Installare adb (gli strumenti della piattaforma Android) o copiarlo nella cartella di questo programma, quindi fare clic sul pulsante di aggiornamento accanto a «Connessione dispositivi».</translation>
    </message>
    <message>
        <source>部分文件未能粘贴：%1</source>
        <translation>Impossibile incollare alcuni file: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Rinomina non riuscita</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>Img3DView</name>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
</context>
<context>
    <name>Img3DWidget</name>
    <message>
        <source>3D视图组件缺失，无法显示3D视图</source>
        <translation>Manca il componente della vista 3D; impossibile mostrare la vista 3D</translation>
    </message>
    <message>
        <source>当前系统无法使用OpenGL，无法显示3D视图</source>
        <translation>OpenGL non è disponibile su questo sistema; impossibile mostrare la vista 3D</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>ImgTempChartView</name>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>Manca il componente dei grafici; impossibile mostrare il grafico</translation>
    </message>
    <message>
        <source>温度( %1 )</source>
        <translation>Temperatura (%1)</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
</context>
<context>
    <name>KivPellamFileRequest</name>
    <message>
        <source>adb 没有响应</source>
        <translation>adb non ha risposto</translation>
    </message>
    <message>
        <source>adb 的输出无法识别</source>
        <translation>La risposta di adb non è leggibile</translation>
    </message>
    <message>
        <source>adb 运行失败</source>
        <translation>adb non è riuscito</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Il download non è stato completato</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nome file troppo lungo</translation>
    </message>
    <message>
        <source>无法创建下载文件</source>
        <translation>Impossibile creare il file scaricato</translation>
    </message>
    <message>
        <source>未找到 adb</source>
        <translation>adb non trovato</translation>
    </message>
    <message>
        <source>相机回复无效</source>
        <translation>La fotocamera ha inviato una risposta non valida</translation>
    </message>
    <message>
        <source>相机回复过长</source>
        <translation>La risposta della fotocamera è troppo lunga</translation>
    </message>
    <message>
        <source>相机文件名无效</source>
        <translation>La fotocamera ha inviato un nome file non valido</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>La fotocamera non ha risposto</translation>
    </message>
    <message>
        <source>相机的回复与请求不符</source>
        <translation>La risposta della fotocamera non corrisponde alla richiesta</translation>
    </message>
    <message>
        <source>相机的回复格式有误</source>
        <translation>La risposta della fotocamera è malformata</translation>
    </message>
    <message>
        <source>缺少 adb 相机的连接组件，无法连接相机</source>
        <translation>Manca il componente di collegamento delle fotocamere adb; impossibile raggiungere la fotocamera</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Connessione interrotta</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisData</name>
    <message>
        <source>不是有效的多图分析文件</source>
        <translation>Non è un file di analisi multi-immagine valido</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisFileKeeper</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Analisi multi-immagine</translation>
    </message>
    <message>
        <source>多图分析有未保存的修改，是否保存</source>
        <translation>L'analisi multi-immagine ha modifiche non salvate. Salvarle</translation>
    </message>
    <message>
        <source>当前分析图片数量为0，无法保存!</source>
        <translation>Nessuna immagine nell'analisi, impossibile salvare!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisWidget</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>修改图片</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>图片数量</source>
        <translation>Numero di immagini</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Analisi multi-immagine</translation>
    </message>
    <message>
        <source>多图分析文件最多分析%1张图片</source>
        <translation>Un'analisi multi-immagine può contenere al massimo %1 immagini</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>尾张拍摄时间</source>
        <translation>Ultima acquisizione</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>无分析文件!</source>
        <translation>Nessun file da analizzare!</translation>
    </message>
    <message>
        <source>无法修改，请选择图片后再进行操作</source>
        <translation>Impossibile modificare. Selezionare prima un'immagine</translation>
    </message>
    <message>
        <source>无法删除，请选择图片后再进行操作</source>
        <translation>Impossibile rimuovere. Selezionare prima un'immagine</translation>
    </message>
    <message>
        <source>无法打开Word文件</source>
        <translation>Impossibile aprire il file Word</translation>
    </message>
    <message>
        <source>无法进行排序，请添加图片!</source>
        <translation>Impossibile ordinare. Aggiungere immagini!</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Grafico statistico</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>请安装Microsoft Office Word/WPS后重试</source>
        <translation>Installare Microsoft Office Word/WPS e riprovare</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Seleziona le immagini da analizzare</translation>
    </message>
    <message>
        <source>首张拍摄时间</source>
        <translation>Prima acquisizione</translation>
    </message>
</context>
<context>
    <name>MImgExportActions</name>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>MImgFileIntake</name>
    <message>
        <source>以下图片已在分析中，未再添加</source>
        <translation>Queste immagini sono già nell'analisi e non sono state aggiunte di nuovo</translation>
    </message>
    <message>
        <source>以下图片无法读取</source>
        <translation>Queste immagini non possono essere lette</translation>
    </message>
    <message>
        <source>以下图片超出数量上限，未添加</source>
        <translation>Queste immagini non sono state aggiunte: l'analisi non può contenere altre immagini</translation>
    </message>
    <message>
        <source>以及另外%1个文件</source>
        <translation>e altri %1 file</translation>
    </message>
    <message>
        <source>已在列表中</source>
        <translation>Già nell'elenco</translation>
    </message>
    <message>
        <source>当前最多分析%1张图片，是否继续</source>
        <translation>È possibile aggiungere solo altre %1 immagini. Continuare?</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Aggiungi immagine</translation>
    </message>
</context>
<context>
    <name>MImgListMenu</name>
    <message>
        <source>修改图片</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Aggiungi immagine</translation>
    </message>
</context>
<context>
    <name>MImgStatisticsTables</name>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Obiettivo di misura</translation>
    </message>
</context>
<context>
    <name>MenuImageBar</name>
    <message>
        <source>可见光</source>
        <translation>Immagine visibile</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Immagine termica</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Immagine nell'immagine</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Immagine fusa</translation>
    </message>
</context>
<context>
    <name>MenuMarkStrip</name>
    <message>
        <source>中心点</source>
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto freddo</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valori di temperatura</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caldo</translation>
    </message>
</context>
<context>
    <name>MenuPalettePopup</name>
    <message>
        <source>彩虹</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rosso caldo</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arcobaleno HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Nero caldo</translation>
    </message>
</context>
<context>
    <name>MenuPaletteScaleHost</name>
    <message>
        <source>色条工具</source>
        <translation>Scala colori</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Cambia tavolozza</translation>
    </message>
</context>
<context>
    <name>MenuScaleDropDown</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterma intervallo</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma sopra</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma sotto</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporzionale</translation>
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
        <translation>Elimina (Canc)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Confronto aree</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cerchio (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punto (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rettangolo (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linea (L)</translation>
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
        <translation>Annulla</translation>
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
        <translation>Aggiungi immagine</translation>
    </message>
</context>
<context>
    <name>MimgSortMenu</name>
    <message>
        <source>名称排序</source>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>日期排序</source>
        <translation>Ordina per data</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Salva</translation>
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
        <translation>Modifica</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleziona cartella</translation>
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
        <translation>Manca il componente multimediale; impossibile riprodurre il video</translation>
    </message>
    <message>
        <source>视频无法播放</source>
        <translation>Impossibile riprodurre il video</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>中心点</source>
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto freddo</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nome azienda</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>图像数据</source>
        <translation>Dati immagine</translation>
    </message>
    <message>
        <source>图像统计数据</source>
        <translation>Statistiche immagini</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Nome immagine</translation>
    </message>
    <message>
        <source>图片路径</source>
        <translation>Percorso immagine</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Data di acquisizione</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Obiettivo di misura</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Grafico statistico</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caldo</translation>
    </message>
</context>
<context>
    <name>QrCodeDialog</name>
    <message>
        <source>导出二维码</source>
        <translation>Esporta codice QR</translation>
    </message>
    <message>
        <source>导出二维码不能为空</source>
        <translation>Il testo del codice QR non può essere vuoto</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Esportazione non riuscita, riprovare</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Il file esiste già. Sostituirlo</translation>
    </message>
    <message>
        <source>请选择正确路径</source>
        <translation>Selezionare un percorso valido</translation>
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
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Esporta codice QR</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Esportazione non riuscita, riprovare</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Il file esiste già. Sostituirlo</translation>
    </message>
    <message>
        <source>编辑二维码</source>
        <translation>Modifica codice QR</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Inserire</translation>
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
        <translation>Salva file</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>文档已存在，导出失败</source>
        <translation>Il documento esiste già, esportazione non riuscita</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>中心点</source>
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Codice QR</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto freddo</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>图像讯息</source>
        <translation>Informazioni immagine</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>导出时间</source>
        <translation>Data di esportazione</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Data di acquisizione</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Confronto temperature</translation>
    </message>
    <message>
        <source>测温讯息</source>
        <translation>Informazioni di misura</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Risoluzione IR</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Informazioni dispositivo</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caldo</translation>
    </message>
</context>
<context>
    <name>RtAnalysis</name>
    <message>
        <source>%1 正在关闭设备!</source>
        <translation>Chiusura del dispositivo %1!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Allarme temp. bassa</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>反向控制</source>
        <translation>Controllo inverso</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. riflessa</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissività</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Strumento cerchio</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Registrazione nota vocale</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Registra video</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Registrazione non riuscita</translation>
    </message>
    <message>
        <source>录制成功，保存到软件相册DCIM文件夹</source>
        <translation>Registrazione salvata nella cartella DCIM dell'album</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Formato di registrazione non supportato</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Otturatore</translation>
    </message>
    <message>
        <source>找到%1台相机</source>
        <translation>Termocamere trovate: %1</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Proiezione</translation>
    </message>
    <message>
        <source>投屏模式</source>
        <translation>Modalità proiezione</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>报警低温</source>
        <translation>Soglia allarme bassa</translation>
    </message>
    <message>
        <source>报警高温</source>
        <translation>Soglia allarme alta</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Scatta foto</translation>
    </message>
    <message>
        <source>拍照失败!</source>
        <translation>Acquisizione foto non riuscita!</translation>
    </message>
    <message>
        <source>拍照成功，保存到相册路径下DCIM文件夹</source>
        <translation>Foto salvata nella cartella DCIM dell'album</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>File in uso</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Nessun dispositivo di registrazione</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>未找到相机</source>
        <translation>Nessuna termocamera trovata</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Nessuna termocamera collegata</translation>
    </message>
    <message>
        <source>没有录到画面，未保存视频</source>
        <translation>Nessun fotogramma registrato; nessun video salvato</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Strumenti di misura</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Strumento punto</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distanza oggetto</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Strumento rettangolo</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Spazio su disco insufficiente</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Strumento linea</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Livello di fusione</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Connessione al dispositivo in corso. Non scollegarlo nel frattempo!</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Connessione dispositivi</translation>
    </message>
    <message>
        <source>请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。</source>
        <translation>Collegare la termocamera con un cavo USB, accenderla e fare clic su «Aggiorna». Se la termocamera non è ancora elencata, scollegare il cavo e ricollegarlo; se manca ancora, chiedere all'amministratore del computer di consentire a questo programma l'uso della porta USB della termocamera (il manuale utente spiega come).</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Numero massimo di strumenti cerchio raggiunto!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Numero massimo di confronti raggiunto!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Numero massimo di strumenti raggiunto!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Numero massimo di strumenti punto raggiunto!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Numero massimo di strumenti rettangolo raggiunto!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Numero massimo di strumenti linea raggiunto!</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>连接失败，请参考设置中帮助文档安装驱动</source>
        <translation>Connessione non riuscita. Installare il driver seguendo la guida nelle impostazioni</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>连接错误，请重新连接后重试</source>
        <translation>Errore di connessione. Ricollegare e riprovare</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Sono necessari due strumenti!</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Allarme temp. alta</translation>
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
        <translation>Scala colori</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Cambia tavolozza</translation>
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
        <translation>Immagine visibile</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Immagine termica</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Immagine nell'immagine</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Immagine fusa</translation>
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
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto freddo</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valori di temperatura</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caldo</translation>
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
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Bianco caldo</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rosso caldo</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arcobaleno HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Nero caldo</translation>
    </message>
</context>
<context>
    <name>RtMenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterma intervallo</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma sopra</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma sotto</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporzionale</translation>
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
        <translation>Elimina (Canc)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Confronto aree</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cerchio (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punto (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rettangolo (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linea (L)</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Il file esiste già. Sostituirlo</translation>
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
        <translation>Scarica in</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Un nome non può contenere spazi, «.» né i caratteri %1.</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nome file troppo lungo</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>La cartella esiste già</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Inserire</translation>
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
        <translation>Impossibile copiare il logo; resta il logo precedente</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Carica logo</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nome azienda</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Impostazioni documento</translation>
    </message>
    <message>
        <source>本手册只有英文版</source>
        <translation>Questo manuale è disponibile solo in inglese</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>用户协议与隐私条款</source>
        <translation>Termini e privacy</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Manuale utente</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unità di distanza</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>默认PDF/WORD路径</source>
        <translation>Cartella PDF/WORD predefinita</translation>
    </message>
    <message>
        <source>默认多图分析路径</source>
        <translation>Cartella analisi multi-immagine predefinita</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Cartella album predefinita</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Cartelle predefinite</translation>
    </message>
</context>
<context>
    <name>SidePanelFold</name>
    <message>
        <source>测温参数</source>
        <translation>Parametri di misura</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>本程序已在运行，请使用已打开的窗口。</source>
        <translation>Il programma è già in esecuzione. Usare la finestra già aperta.</translation>
    </message>
</context>
<context>
    <name>SuperResolutionFlow</name>
    <message>
        <source>调用GPU运行超分失败，是否改用CPU继续运行</source>
        <translation>Super-risoluzione su GPU non riuscita. Continuare su CPU</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-risoluzione</translation>
    </message>
    <message>
        <source>运行超分失败</source>
        <translation>Super-risoluzione non riuscita</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>超分辨率</source>
        <translation>Super-risoluzione</translation>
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
        <translation>Manca il componente dei grafici; impossibile mostrare il grafico</translation>
    </message>
    <message>
        <source>在图像上画一条线，这里会显示线上的温度曲线。</source>
        <translation>Tracciare una linea sull'immagine per vedere qui la temperatura lungo la linea.</translation>
    </message>
    <message>
        <source>文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。</source>
        <translation>Quando il file contiene una linea, qui si vede la temperatura lungo la linea. Questa finestra non ha lo strumento linea.</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Minimo:</translation>
    </message>
</context>
<context>
    <name>ToolPanelController</name>
    <message>
        <source>圆形工具</source>
        <translation>Strumento cerchio</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Strumenti di misura</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Strumento punto</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Strumento rettangolo</translation>
    </message>
    <message>
        <source>等待绘制测温工具中</source>
        <translation>In attesa del disegno dello strumento di misura</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Strumento linea</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Numero massimo di strumenti cerchio raggiunto!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Numero massimo di confronti raggiunto!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Numero massimo di strumenti raggiunto!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Numero massimo di strumenti punto raggiunto!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Numero massimo di strumenti rettangolo raggiunto!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Numero massimo di strumenti linea raggiunto!</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Sono necessari due strumenti!</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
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
        <translation>Elimina</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放语音备注</source>
        <translation>Manca il componente multimediale; impossibile riprodurre la nota vocale</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>è in uso o l'accesso è negato; impossibile eliminare</translation>
    </message>
    <message>
        <source>语音备注无法播放</source>
        <translation>Impossibile riprodurre la nota vocale</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Errore</translation>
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
        <translation>Nota vocale</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Registrazione nota vocale</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法录音</source>
        <translation>Manca il componente multimediale; impossibile registrare</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Formato di registrazione non supportato</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>File in uso</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Nessun dispositivo di registrazione</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Spazio su disco insufficiente</translation>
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
        <translation>Statistiche multi-immagine</translation>
    </message>
    <message>
        <source>实时分析/投屏</source>
        <translation>Analisi live/Proiezione</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Esplora file</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Analisi foto/video</translation>
    </message>
</context>
</TS>
