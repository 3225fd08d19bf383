<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Eksportuj do Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Eksportuj do PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Odwróć poziomo</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parametry pomiaru</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Obróć</translation>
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
        <translation>Dodaj plik do analizy</translation>
    </message>
</context>
<context>
    <name>AnalysisSidePanel</name>
    <message>
        <source>中心点</source>
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punkt zimny</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Obraz widzialny</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Profil temperatury</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Poziom fuzji</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punkt gorący</translation>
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
        <translation>Data modyfikacji</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>分析对象已存在，是否重新加载</source>
        <translation>Ten plik jest już otwarty do analizy. Wczytać go ponownie</translation>
    </message>
    <message>
        <source>分析对象已满，是否继续加载</source>
        <translation>Lista analiz jest pełna. Kontynuować wczytywanie</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>将关闭 %1</source>
        <translation>%1 zostanie zamknięty</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。</source>
        <translation>Nie otwarto żadnego pliku. Kliknij „+” w lewym górnym rogu, aby wybrać zdjęcie lub film, albo kliknij dwukrotnie plik na stronie „Przeglądarka plików”.</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozdzielczość IR</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Wybierz obrazy do analizy</translation>
    </message>
</context>
<context>
    <name>AnalysisWindowBase</name>
    <message>
        <source>%1 有未保存的修改，是否保存</source>
        <translation>%1 zawiera niezapisane zmiany. Zapisać je</translation>
    </message>
    <message>
        <source>以下文件将被替换并移到回收站，是否继续</source>
        <translation>Następujące pliki zostaną zastąpione i przeniesione do kosza. Kontynuować</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>分析失败</source>
        <translation>Analiza nie powiodła się</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。</source>
        <translation>Jest otwarty w innym oknie (%1) i nie można go zastąpić. Najpierw zamknij to okno lub wybierz inną nazwę pliku.</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Plik nie istnieje, zapis nie powiódł się</translation>
    </message>
    <message>
        <source>文件在打开之后已在磁盘上被更改，是否覆盖</source>
        <translation>Plik został zmieniony na dysku od czasu otwarcia. Nadpisać go</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Nie można przenieść do kosza. Trwale usunąć następujące pliki?</translation>
    </message>
    <message>
        <source>此文件不含可见光图像</source>
        <translation>Ten plik nie zawiera obrazu widzialnego</translation>
    </message>
    <message>
        <source>此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。</source>
        <translation>Ten plik nie zawiera obrazu widzialnego. Zdjęcie wykonane przez kamerę razem z obrazem widzialnym pokazuje go tutaj.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>视频不含温度数据，请打开照片查看温度</source>
        <translation>Wideo nie zawiera temperatur; otwórz zdjęcie, aby je zmierzyć</translation>
    </message>
</context>
<context>
    <name>CameraFileError</name>
    <message>
        <source>不是普通文件</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>图像为空，文件未保存</source>
        <translation>Obraz jest pusty; plik nie został zapisany</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Plik jest niekompletny lub uszkodzony</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>Plik jest pusty</translation>
    </message>
    <message>
        <source>无法保存 %1</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Nie można zapisać pliku</translation>
    </message>
    <message>
        <source>无法导出 %1</source>
        <translation>Nie można wyeksportować %1</translation>
    </message>
    <message>
        <source>无法将 %1 移到回收站，未替换任何文件</source>
        <translation>Nie można przenieść %1 do kosza; nic nie zostało zastąpione</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>无法识别的设备型号</source>
        <translation>Nierozpoznany model kamery</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Odczyt pliku nie powiódł się</translation>
    </message>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>Cel dowiązania nie istnieje</translation>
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
        <translation>Kliknij dwukrotnie, aby wyświetlić</translation>
    </message>
</context>
<context>
    <name>DialogProvider</name>
    <message>
        <source>不保存</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Tak</translation>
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
        <translation>Pobieranie zakończone</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Pobieranie</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>已导出：%1</source>
        <translation>Wyeksportowano: %1</translation>
    </message>
    <message>
        <source>无法用桌面程序打开该文件</source>
        <translation>Pulpit nie ma programu, który mógłby go otworzyć</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Otwórz lokalizację folderu</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Zmień nazwę</translation>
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
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Pobierz do</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Pobieranie nie zostało ukończone</translation>
    </message>
    <message>
        <source>以下内容未能删除：%1</source>
        <translation>Nie można usunąć: %1</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Nie można wkleić do folderu kategorii!</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Nazwa nie może zawierać spacji, „.” ani znaków %1.</translation>
    </message>
    <message>
        <source>名称不能包含空格或字符 %1，“.”只能用在扩展名前。</source>
        <translation>Nazwa nie może zawierać spacji ani znaków %1, a „.” tylko przed rozszerzeniem.</translation>
    </message>
    <message>
        <source>命名已存在</source>
        <translation>Nazwa już istnieje</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Pliki o tej samej nazwie już istnieją</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Otwórz lokalizację folderu</translation>
    </message>
    <message>
        <source>找不到文件管理器，打开失败</source>
        <translation>Nie można otworzyć: nie znaleziono menedżera plików</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1</source>
        <translation>Nie można utworzyć prywatnego folderu pamięci podręcznej miniatur; pliki urządzenia są wyświetlane bez miniatur: %1</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Nie można przenieść do kosza. Trwale usunąć następujące pliki?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？</source>
        <translation>Nie można przenieść do kosza. Trwale usunąć folder %1 wraz z całą zawartością?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：</source>
        <translation>Nie można przenieść do kosza. Trwale usunąć folder %1? Te ukryte lub specjalne pliki w nim pozostaną:</translation>
    </message>
    <message>
        <source>无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，再重新连接相机，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Program nie mógł wyszukać kamer przez adb. Zamknij inne programy korzystające z adb lub uruchom „adb kill-server” w terminalu, podłącz kamerę ponownie, a następnie kliknij przycisk odświeżania obok „Połączenie urządzeń”.</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Brak podłączonej kamery</translation>
    </message>
    <message>
        <source>此文件夹中没有图片或视频</source>
        <translation>Ten folder nie zawiera obrazów ani filmów</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Przeglądarka plików</translation>
    </message>
    <message>
        <source>相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。</source>
        <translation>Album nie zawiera jeszcze folderów. Wybierz folder przyciskiem Otwórz na pasku narzędzi.</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Kamera nie odpowiedziała</translation>
    </message>
    <message>
        <source>空间不足，复制这些文件需要 %1 MB</source>
        <translation>Za mało miejsca na dysku: do skopiowania tych plików potrzeba jeszcze %1 MB</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Potwierdzenie wklejania</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Miniatury</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>jest używany lub brak uprawnień; nie można usunąć</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Połączenie urządzeń</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Najpierw go pobierz</translation>
    </message>
    <message>
        <source>请在左侧选择相机或电脑文件夹，查看其中的图片和视频</source>
        <translation>Wybierz po lewej kamerę lub folder komputera, aby zobaczyć jego obrazy i filmy</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Wprowadź</translation>
    </message>
    <message>
        <source>请选择下载文件</source>
        <translation>Wybierz pliki do pobrania</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Nieprawidłowa ścieżka!</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Nie udało się połączyć</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Połączenie zostało przerwane</translation>
    </message>
    <message>
        <source>选择“覆盖”将把以下文件移到回收站：</source>
        <translation>„Zastąp” przeniesie te pliki do kosza:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Kamery połączone przez adb wymagają adb. Zainstaluj adb (narzędzia platformy Android) lub umieść go w folderze tego programu, a następnie kliknij przycisk odświeżania obok „Połączenie urządzeń”.</translation>
    </message>
    <message>
        <source>部分文件未能粘贴：%1</source>
        <translation>Nie udało się wkleić niektórych plików: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Zmiana nazwy nie powiodła się</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>Img3DView</name>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimalizuj</translation>
    </message>
</context>
<context>
    <name>Img3DWidget</name>
    <message>
        <source>3D视图组件缺失，无法显示3D视图</source>
        <translation>Brak składnika widoku 3D; nie można wyświetlić widoku 3D</translation>
    </message>
    <message>
        <source>当前系统无法使用OpenGL，无法显示3D视图</source>
        <translation>OpenGL jest niedostępny w tym systemie; nie można wyświetlić widoku 3D</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>ImgTempChartView</name>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>Brak składnika wykresów; nie można wyświetlić wykresu</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimalizuj</translation>
    </message>
</context>
<context>
    <name>KivPellamFileRequest</name>
    <message>
        <source>adb 没有响应</source>
        <translation>adb nie odpowiedział</translation>
    </message>
    <message>
        <source>adb 的输出无法识别</source>
        <translation>Nie można odczytać odpowiedzi adb</translation>
    </message>
    <message>
        <source>adb 运行失败</source>
        <translation>adb zakończył się błędem</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Pobieranie nie zostało ukończone</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>无法创建下载文件</source>
        <translation>Nie można utworzyć pobieranego pliku</translation>
    </message>
    <message>
        <source>未找到 adb</source>
        <translation>Nie znaleziono adb</translation>
    </message>
    <message>
        <source>相机回复无效</source>
        <translation>Kamera wysłała nieprawidłową odpowiedź</translation>
    </message>
    <message>
        <source>相机回复过长</source>
        <translation>Odpowiedź kamery jest za długa</translation>
    </message>
    <message>
        <source>相机文件名无效</source>
        <translation>Kamera wysłała nieprawidłową nazwę pliku</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Kamera nie odpowiedziała</translation>
    </message>
    <message>
        <source>相机的回复与请求不符</source>
        <translation>Odpowiedź kamery nie pasuje do żądania</translation>
    </message>
    <message>
        <source>相机的回复格式有误</source>
        <translation>Odpowiedź kamery ma nieprawidłowy format</translation>
    </message>
    <message>
        <source>缺少 adb 相机的连接组件，无法连接相机</source>
        <translation>Brak komponentu połączenia kamer adb; nie można połączyć się z kamerą</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Połączenie zostało przerwane</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisData</name>
    <message>
        <source>不是有效的多图分析文件</source>
        <translation>To nie jest prawidłowy plik analizy wielu obrazów</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisFileKeeper</name>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Analiza wielu obrazów</translation>
    </message>
    <message>
        <source>多图分析有未保存的修改，是否保存</source>
        <translation>Analiza wielu obrazów zawiera niezapisane zmiany. Zapisać je</translation>
    </message>
    <message>
        <source>当前分析图片数量为0，无法保存!</source>
        <translation>Brak obrazów w analizie, nie można zapisać!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisWidget</name>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>修改图片</source>
        <translation>Edytuj obraz</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Odznacz wszystko</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>图片数量</source>
        <translation>Liczba obrazów</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Analiza wielu obrazów</translation>
    </message>
    <message>
        <source>多图分析文件最多分析%1张图片</source>
        <translation>Analiza wielu obrazów może zawierać najwyżej %1 obrazów</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>尾张拍摄时间</source>
        <translation>Ostatnie zdjęcie</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>无分析文件!</source>
        <translation>Brak plików do analizy!</translation>
    </message>
    <message>
        <source>无法修改，请选择图片后再进行操作</source>
        <translation>Nie można edytować. Najpierw wybierz obraz</translation>
    </message>
    <message>
        <source>无法删除，请选择图片后再进行操作</source>
        <translation>Nie można usunąć. Najpierw wybierz obraz</translation>
    </message>
    <message>
        <source>无法打开Word文件</source>
        <translation>Nie można otworzyć pliku Word</translation>
    </message>
    <message>
        <source>无法进行排序，请添加图片!</source>
        <translation>Nie można sortować. Dodaj obrazy!</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Wykres statystyczny</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>请安装Microsoft Office Word/WPS后重试</source>
        <translation>Zainstaluj Microsoft Office Word/WPS i spróbuj ponownie</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Wybierz obrazy do analizy</translation>
    </message>
    <message>
        <source>首张拍摄时间</source>
        <translation>Pierwsze zdjęcie</translation>
    </message>
</context>
<context>
    <name>MImgExportActions</name>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>MImgFileIntake</name>
    <message>
        <source>以下图片已在分析中，未再添加</source>
        <translation>Te obrazy są już w analizie i nie zostały dodane ponownie</translation>
    </message>
    <message>
        <source>以下图片无法读取</source>
        <translation>Nie można odczytać tych obrazów</translation>
    </message>
    <message>
        <source>以下图片超出数量上限，未添加</source>
        <translation>Te obrazy nie zostały dodane: analiza nie pomieści więcej obrazów</translation>
    </message>
    <message>
        <source>以及另外%1个文件</source>
        <translation>oraz %1 innych plików</translation>
    </message>
    <message>
        <source>已在列表中</source>
        <translation>Już jest na liście</translation>
    </message>
    <message>
        <source>当前最多分析%1张图片，是否继续</source>
        <translation>Można dodać jeszcze tylko %1 obrazów. Kontynuować?</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Dodaj obraz</translation>
    </message>
</context>
<context>
    <name>MImgListMenu</name>
    <message>
        <source>修改图片</source>
        <translation>Edytuj obraz</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Dodaj obraz</translation>
    </message>
</context>
<context>
    <name>MImgStatisticsTables</name>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Cel pomiaru</translation>
    </message>
</context>
<context>
    <name>MenuImageBar</name>
    <message>
        <source>可见光</source>
        <translation>Obraz widzialny</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Obraz termiczny</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Obraz fuzji</translation>
    </message>
</context>
<context>
    <name>MenuMarkStrip</name>
    <message>
        <source>中心点</source>
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punkt zimny</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Wartości temperatury</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punkt gorący</translation>
    </message>
</context>
<context>
    <name>MenuPalettePopup</name>
    <message>
        <source>彩虹</source>
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lawa</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Biały gorący</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Czerwony gorący</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Żelazo</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Tęcza HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Czarny gorący</translation>
    </message>
</context>
<context>
    <name>MenuPaletteScaleHost</name>
    <message>
        <source>色条工具</source>
        <translation>Skala barw</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Zmień paletę</translation>
    </message>
</context>
<context>
    <name>MenuScaleDropDown</name>
    <message>
        <source>区间等温</source>
        <translation>Izoterma przedziałowa</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma powyżej</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma poniżej</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ręczna</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcjonalna</translation>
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
        <translation>Usuń (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Porównanie obszarów</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Okrąg (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Prostokąt (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linia (L)</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Dodaj obraz</translation>
    </message>
</context>
<context>
    <name>MimgSortMenu</name>
    <message>
        <source>名称排序</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>日期排序</source>
        <translation>Sortuj według daty</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Zapisz</translation>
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
        <translation>Zmień</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Wybierz folder</translation>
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
        <translation>Brak składnika multimediów; nie można odtworzyć wideo</translation>
    </message>
    <message>
        <source>视频无法播放</source>
        <translation>Nie można odtworzyć wideo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>中心点</source>
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punkt zimny</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>图像数据</source>
        <translation>Dane obrazów</translation>
    </message>
    <message>
        <source>图像统计数据</source>
        <translation>Statystyki obrazów</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Nazwa obrazu</translation>
    </message>
    <message>
        <source>图片路径</source>
        <translation>Ścieżka obrazu</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Cel pomiaru</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Wykres statystyczny</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punkt gorący</translation>
    </message>
</context>
<context>
    <name>QrCodeDialog</name>
    <message>
        <source>导出二维码</source>
        <translation>Eksportuj kod QR</translation>
    </message>
    <message>
        <source>导出二维码不能为空</source>
        <translation>Tekst kodu QR nie może być pusty</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Eksport nie powiódł się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Plik już istnieje. Zastąpić go</translation>
    </message>
    <message>
        <source>请选择正确路径</source>
        <translation>Wybierz prawidłową ścieżkę</translation>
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
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Eksportuj kod QR</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Eksport nie powiódł się, spróbuj ponownie</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Plik już istnieje. Zastąpić go</translation>
    </message>
    <message>
        <source>编辑二维码</source>
        <translation>Edytuj kod QR</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Wprowadź</translation>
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
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>文档已存在，导出失败</source>
        <translation>Dokument już istnieje, eksport nie powiódł się</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>中心点</source>
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Kod QR</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punkt zimny</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>图像讯息</source>
        <translation>Informacje o obrazie</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>导出时间</source>
        <translation>Data eksportu</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Data wykonania</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Porównanie temperatur</translation>
    </message>
    <message>
        <source>测温讯息</source>
        <translation>Informacje o pomiarach</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. otoczenia</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Rozdzielczość IR</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punkt gorący</translation>
    </message>
</context>
<context>
    <name>RtAnalysis</name>
    <message>
        <source>%1 正在关闭设备!</source>
        <translation>Zamykanie urządzenia %1!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarm niskiej temp.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>反向控制</source>
        <translation>Sterowanie odwrotne</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. odbita</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisyjność</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Narzędzie okrąg</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Nagrywanie notatki głosowej</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Nagraj wideo</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Nagrywanie nie powiodło się</translation>
    </message>
    <message>
        <source>录制成功，保存到软件相册DCIM文件夹</source>
        <translation>Nagranie zapisano w folderze DCIM albumu</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Nieobsługiwany format nagrania</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Migawka</translation>
    </message>
    <message>
        <source>找到%1台相机</source>
        <translation>Znalezione kamery: %1</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Projekcja</translation>
    </message>
    <message>
        <source>投屏模式</source>
        <translation>Tryb projekcji</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>报警低温</source>
        <translation>Dolny próg alarmu</translation>
    </message>
    <message>
        <source>报警高温</source>
        <translation>Górny próg alarmu</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>拍照失败!</source>
        <translation>Nie udało się zrobić zdjęcia!</translation>
    </message>
    <message>
        <source>拍照成功，保存到相册路径下DCIM文件夹</source>
        <translation>Zdjęcie zapisano w folderze DCIM albumu</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Plik jest używany</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Brak urządzenia nagrywającego</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>未找到相机</source>
        <translation>Nie znaleziono kamery</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Brak podłączonej kamery</translation>
    </message>
    <message>
        <source>没有录到画面，未保存视频</source>
        <translation>Nie nagrano żadnej klatki; nie zapisano wideo</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Narzędzia pomiarowe</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Wilgotność</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Narzędzie punkt</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. otoczenia</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Odległość od obiektu</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Narzędzie prostokąt</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Za mało miejsca na dysku</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Narzędzie linia</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Poziom fuzji</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Trwa łączenie z urządzeniem. W tym czasie nie odłączaj go!</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Połączenie urządzeń</translation>
    </message>
    <message>
        <source>请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。</source>
        <translation>Podłącz kamerę kablem USB, włącz ją i kliknij „Odśwież”. Jeśli kamery nadal nie ma na liście, odłącz kabel i podłącz go ponownie; jeśli nadal jej brak, poproś administratora komputera, aby pozwolił temu programowi korzystać z portu USB kamery (instrukcja obsługi opisuje, jak to zrobić).</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi okrąg!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Osiągnięto maksymalną liczbę porównań!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi punkt!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi prostokąt!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi linia!</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>连接失败，请参考设置中帮助文档安装驱动</source>
        <translation>Nie udało się połączyć. Zainstaluj sterownik zgodnie z dokumentacją pomocy w ustawieniach</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>连接错误，请重新连接后重试</source>
        <translation>Błąd połączenia. Połącz ponownie i spróbuj jeszcze raz</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Wymagane są dwa narzędzia!</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarm wysokiej temp.</translation>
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
        <translation>Skala barw</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Zmień paletę</translation>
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
        <translation>Obraz widzialny</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Obraz termiczny</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Obraz fuzji</translation>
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
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punkt zimny</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Wartości temperatury</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punkt gorący</translation>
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
        <translation>Tęcza</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lawa</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Biały gorący</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Czerwony gorący</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Żelazo</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Tęcza HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Czarny gorący</translation>
    </message>
</context>
<context>
    <name>RtMenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Izoterma przedziałowa</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma powyżej</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma poniżej</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ręczna</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcjonalna</translation>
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
        <translation>Usuń (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Porównanie obszarów</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Okrąg (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Prostokąt (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linia (L)</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Plik już istnieje. Zastąpić go</translation>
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
        <translation>Pobierz do</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Nazwa nie może zawierać spacji, „.” ani znaków %1.</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Folder już istnieje</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Wprowadź</translation>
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
        <translation>Nie można skopiować logo; pozostaje poprzednie logo</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Prześlij logo</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Użytkownik</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Ustawienia dokumentu</translation>
    </message>
    <message>
        <source>本手册只有英文版</source>
        <translation>Ten podręcznik jest dostępny tylko po angielsku</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>用户协议与隐私条款</source>
        <translation>Warunki i prywatność</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Jednostka odległości</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>默认PDF/WORD路径</source>
        <translation>Domyślny folder PDF/WORD</translation>
    </message>
    <message>
        <source>默认多图分析路径</source>
        <translation>Domyślny folder analiz wielu obrazów</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Domyślny folder albumu</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Domyślne foldery</translation>
    </message>
</context>
<context>
    <name>SidePanelFold</name>
    <message>
        <source>测温参数</source>
        <translation>Parametry pomiaru</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>本程序已在运行，请使用已打开的窗口。</source>
        <translation>Program jest już uruchomiony. Użyj otwartego okna.</translation>
    </message>
</context>
<context>
    <name>SuperResolutionFlow</name>
    <message>
        <source>调用GPU运行超分失败，是否改用CPU继续运行</source>
        <translation>Superrozdzielczość na GPU nie powiodła się. Kontynuować na CPU</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozdzielczość</translation>
    </message>
    <message>
        <source>运行超分失败</source>
        <translation>Superrozdzielczość nie powiodła się</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>超分辨率</source>
        <translation>Superrozdzielczość</translation>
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
        <translation>Brak składnika wykresów; nie można wyświetlić wykresu</translation>
    </message>
    <message>
        <source>在图像上画一条线，这里会显示线上的温度曲线。</source>
        <translation>Narysuj linię na obrazie, aby zobaczyć tutaj temperaturę wzdłuż niej.</translation>
    </message>
    <message>
        <source>文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。</source>
        <translation>Gdy plik zawiera linię, tutaj widać temperaturę wzdłuż niej. To okno nie ma narzędzia linii.</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maksimum:</translation>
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
        <translation>Narzędzie okrąg</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Porównanie</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Narzędzia pomiarowe</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Narzędzie punkt</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Narzędzie prostokąt</translation>
    </message>
    <message>
        <source>等待绘制测温工具中</source>
        <translation>Oczekiwanie na narysowanie narzędzia pomiarowego</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Narzędzie linia</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi okrąg!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Osiągnięto maksymalną liczbę porównań!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi punkt!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi prostokąt!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Osiągnięto maksymalną liczbę narzędzi linia!</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Wymagane są dwa narzędzia!</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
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
        <translation>Usuń</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放语音备注</source>
        <translation>Brak składnika multimediów; nie można odtworzyć notatki głosowej</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>jest używany lub brak uprawnień; nie można usunąć</translation>
    </message>
    <message>
        <source>语音备注无法播放</source>
        <translation>Nie można odtworzyć notatki głosowej</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Błąd</translation>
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
        <translation>Notatka głosowa</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Nagrywanie notatki głosowej</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法录音</source>
        <translation>Brak składnika multimediów; nie można nagrywać</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Nieobsługiwany format nagrania</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Plik jest używany</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Brak urządzenia nagrywającego</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Za mało miejsca na dysku</translation>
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
        <translation>Statystyki wielu obrazów</translation>
    </message>
    <message>
        <source>实时分析/投屏</source>
        <translation>Analiza na żywo/Projekcja</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Przeglądarka plików</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Analiza zdjęć/wideo</translation>
    </message>
</context>
</TS>
