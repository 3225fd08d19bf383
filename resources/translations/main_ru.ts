<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="zh_CN">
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Параметры измерения</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Повернуть</translation>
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
        <translation>Добавить файл для анализа</translation>
    </message>
</context>
<context>
    <name>AnalysisSidePanel</name>
    <message>
        <source>中心点</source>
        <translation>Центральная точка</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Холодная точка</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коэфф. излучения</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Видимое изображение</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Температурный профиль</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Степень совмещения</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Горячая точка</translation>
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
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>分析对象已存在，是否重新加载</source>
        <translation>Этот файл уже открыт для анализа. Загрузить его повторно</translation>
    </message>
    <message>
        <source>分析对象已满，是否继续加载</source>
        <translation>Список анализа заполнен. Продолжить загрузку</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Убрать изображение</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>将关闭 %1</source>
        <translation>%1 будет закрыт</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Время съёмки</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。</source>
        <translation>Нет открытых файлов. Нажмите «+» вверху слева, чтобы выбрать фото или видео, или дважды щёлкните файл на странице «Обзор файлов».</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>ИК-разрешение</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Выбор изображений для анализа</translation>
    </message>
</context>
<context>
    <name>AnalysisWindowBase</name>
    <message>
        <source>%1 有未保存的修改，是否保存</source>
        <translation>В %1 есть несохранённые изменения. Сохранить их</translation>
    </message>
    <message>
        <source>以下文件将被替换并移到回收站，是否继续</source>
        <translation>Следующие файлы будут заменены и перемещены в корзину. Продолжить</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>分析失败</source>
        <translation>Ошибка анализа</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。</source>
        <translation>Он открыт в другом окне (%1) и не может быть заменён. Сначала закройте то окно или выберите другое имя файла.</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Файл не существует, сохранение не удалось</translation>
    </message>
    <message>
        <source>文件在打开之后已在磁盘上被更改，是否覆盖</source>
        <translation>Файл был изменён на диске после открытия. Перезаписать его</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Не удаётся переместить в корзину. Удалить следующие файлы безвозвратно?</translation>
    </message>
    <message>
        <source>此文件不含可见光图像</source>
        <translation>В этом файле нет видимого изображения</translation>
    </message>
    <message>
        <source>此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。</source>
        <translation>В этом файле нет видимого изображения. Снимок, сделанный камерой вместе с видимым изображением, показывает его здесь.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>视频不含温度数据，请打开照片查看温度</source>
        <translation>Видео не содержит температур; откройте фото, чтобы их измерить</translation>
    </message>
</context>
<context>
    <name>CameraFileError</name>
    <message>
        <source>不是普通文件</source>
        <translation>Не обычный файл</translation>
    </message>
    <message>
        <source>图像为空，文件未保存</source>
        <translation>Изображение пусто; файл не сохранён</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Файл неполный или повреждён</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>Файл пуст</translation>
    </message>
    <message>
        <source>无法保存 %1</source>
        <translation>Не удаётся сохранить %1</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Не удаётся записать файл</translation>
    </message>
    <message>
        <source>无法导出 %1</source>
        <translation>Не удаётся экспортировать %1</translation>
    </message>
    <message>
        <source>无法将 %1 移到回收站，未替换任何文件</source>
        <translation>Не удалось переместить %1 в корзину; ничего не заменено</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Не удаётся открыть файл</translation>
    </message>
    <message>
        <source>无法识别的设备型号</source>
        <translation>Нераспознанная модель камеры</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Не удалось прочитать файл</translation>
    </message>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>Цель ссылки не существует</translation>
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
        <translation>Дважды щёлкните для просмотра</translation>
    </message>
</context>
<context>
    <name>DialogProvider</name>
    <message>
        <source>不保存</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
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
        <translation>Скачивание завершено</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Скачивание</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>已导出：%1</source>
        <translation>Экспортировано: %1</translation>
    </message>
    <message>
        <source>无法用桌面程序打开该文件</source>
        <translation>На рабочем столе нет программы, чтобы открыть его</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Открыть расположение папки</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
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
        <translation>Скачать</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Скачать в</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Загрузка не завершена</translation>
    </message>
    <message>
        <source>以下内容未能删除：%1</source>
        <translation>Не удалось удалить: %1</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Нельзя вставить в папку категории!</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Имя не может содержать пробелы, «.» и символы %1.</translation>
    </message>
    <message>
        <source>名称不能包含空格或字符 %1，“.”只能用在扩展名前。</source>
        <translation>Имя не может содержать пробелы и символы %1, а «.» — только перед расширением.</translation>
    </message>
    <message>
        <source>命名已存在</source>
        <translation>Имя уже существует</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Файлы с таким именем уже существуют</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Открыть расположение папки</translation>
    </message>
    <message>
        <source>找不到文件管理器，打开失败</source>
        <translation>Не удалось открыть: файловый менеджер не найден</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1</source>
        <translation>Не удаётся создать личную папку кэша миниатюр; файлы устройства показываются без миниатюр: %1</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Не удаётся переместить в корзину. Удалить следующие файлы безвозвратно?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？</source>
        <translation>Не удаётся переместить в корзину. Удалить папку %1 со всем содержимым безвозвратно?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：</source>
        <translation>Не удаётся переместить в корзину. Удалить папку %1 безвозвратно? Эти скрытые или особые файлы в ней останутся:</translation>
    </message>
    <message>
        <source>无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，再重新连接相机，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Программе не удалось выполнить поиск камер через adb. Закройте другие программы, использующие adb, или выполните «adb kill-server» в терминале, снова подключите камеру, затем нажмите кнопку обновления рядом с «Подключение устройств».</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Камера не подключена</translation>
    </message>
    <message>
        <source>此文件夹中没有图片或视频</source>
        <translation>В этой папке нет изображений и видео</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Обзор файлов</translation>
    </message>
    <message>
        <source>相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。</source>
        <translation>В альбоме пока нет папок. Выберите папку кнопкой «Открыть» на панели инструментов.</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Камера не ответила</translation>
    </message>
    <message>
        <source>空间不足，复制这些文件需要 %1 MB</source>
        <translation>Недостаточно места на диске: для копирования этих файлов требуется ещё %1 МБ</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Подтверждение вставки</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>используется или нет прав доступа; удаление невозможно</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Подключение устройств</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Сначала скачайте его</translation>
    </message>
    <message>
        <source>请在左侧选择相机或电脑文件夹，查看其中的图片和视频</source>
        <translation>Выберите слева камеру или папку компьютера, чтобы увидеть её изображения и видео</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Введите</translation>
    </message>
    <message>
        <source>请选择下载文件</source>
        <translation>Выберите файлы для скачивания</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Неверный путь!</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Соединение потеряно</translation>
    </message>
    <message>
        <source>选择“覆盖”将把以下文件移到回收站：</source>
        <translation>«Заменить» переместит эти файлы в корзину:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Камерам, подключаемым через adb, нужен adb. Установите adb (инструменты платформы Android) или поместите его в папку этой программы, затем нажмите кнопку обновления рядом с «Подключение устройств».</translation>
    </message>
    <message>
        <source>部分文件未能粘贴：%1</source>
        <translation>Не удалось вставить некоторые файлы: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Не удалось переименовать</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>Img3DView</name>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
</context>
<context>
    <name>Img3DWidget</name>
    <message>
        <source>3D视图组件缺失，无法显示3D视图</source>
        <translation>Отсутствует компонент 3D-вида; 3D-вид не может быть показан</translation>
    </message>
    <message>
        <source>当前系统无法使用OpenGL，无法显示3D视图</source>
        <translation>OpenGL недоступен в этой системе; 3D-вид не может быть показан</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Восстановить</translation>
    </message>
</context>
<context>
    <name>ImgTempChartView</name>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>Отсутствует компонент диаграмм; диаграмма не может быть показана</translation>
    </message>
    <message>
        <source>温度( %1 )</source>
        <translation>Температура (%1)</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
</context>
<context>
    <name>KivPellamFileRequest</name>
    <message>
        <source>adb 没有响应</source>
        <translation>adb не ответил</translation>
    </message>
    <message>
        <source>adb 的输出无法识别</source>
        <translation>Не удалось прочитать ответ adb</translation>
    </message>
    <message>
        <source>adb 运行失败</source>
        <translation>Ошибка adb</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Загрузка не завершена</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>无法创建下载文件</source>
        <translation>Не удаётся создать загружаемый файл</translation>
    </message>
    <message>
        <source>未找到 adb</source>
        <translation>adb не найден</translation>
    </message>
    <message>
        <source>相机回复无效</source>
        <translation>Камера передала недопустимый ответ</translation>
    </message>
    <message>
        <source>相机回复过长</source>
        <translation>Ответ камеры слишком длинный</translation>
    </message>
    <message>
        <source>相机文件名无效</source>
        <translation>Камера передала недопустимое имя файла</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>Камера не ответила</translation>
    </message>
    <message>
        <source>相机的回复与请求不符</source>
        <translation>Ответ камеры не соответствует запросу</translation>
    </message>
    <message>
        <source>相机的回复格式有误</source>
        <translation>Ответ камеры имеет неверный формат</translation>
    </message>
    <message>
        <source>缺少 adb 相机的连接组件，无法连接相机</source>
        <translation>Отсутствует компонент связи с камерами adb; камера недоступна</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Соединение потеряно</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisData</name>
    <message>
        <source>不是有效的多图分析文件</source>
        <translation>Недопустимый файл анализа нескольких изображений</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisFileKeeper</name>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Анализ нескольких изображений</translation>
    </message>
    <message>
        <source>多图分析有未保存的修改，是否保存</source>
        <translation>В анализе нескольких изображений есть несохранённые изменения. Сохранить их</translation>
    </message>
    <message>
        <source>当前分析图片数量为0，无法保存!</source>
        <translation>В анализе нет изображений, сохранение невозможно!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisWidget</name>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>修改图片</source>
        <translation>Изменить изображение</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Убрать изображение</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>图片数量</source>
        <translation>Количество изображений</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Анализ нескольких изображений</translation>
    </message>
    <message>
        <source>多图分析文件最多分析%1张图片</source>
        <translation>Анализ нескольких изображений может содержать не более %1 изображений</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>尾张拍摄时间</source>
        <translation>Последний снимок</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>无分析文件!</source>
        <translation>Нет файлов для анализа!</translation>
    </message>
    <message>
        <source>无法修改，请选择图片后再进行操作</source>
        <translation>Невозможно изменить. Сначала выберите изображение</translation>
    </message>
    <message>
        <source>无法删除，请选择图片后再进行操作</source>
        <translation>Невозможно убрать. Сначала выберите изображение</translation>
    </message>
    <message>
        <source>无法打开Word文件</source>
        <translation>Не удаётся открыть файл Word</translation>
    </message>
    <message>
        <source>无法进行排序，请添加图片!</source>
        <translation>Невозможно отсортировать. Добавьте изображения!</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Диаграмма статистики</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>请安装Microsoft Office Word/WPS后重试</source>
        <translation>Установите Microsoft Office Word/WPS и повторите попытку</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Выбор изображений для анализа</translation>
    </message>
    <message>
        <source>首张拍摄时间</source>
        <translation>Первый снимок</translation>
    </message>
</context>
<context>
    <name>MImgExportActions</name>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>MImgFileIntake</name>
    <message>
        <source>以下图片已在分析中，未再添加</source>
        <translation>Эти изображения уже есть в анализе и не были добавлены повторно</translation>
    </message>
    <message>
        <source>以下图片无法读取</source>
        <translation>Не удалось прочитать эти изображения</translation>
    </message>
    <message>
        <source>以下图片超出数量上限，未添加</source>
        <translation>Эти изображения не были добавлены: анализ не вмещает больше изображений</translation>
    </message>
    <message>
        <source>以及另外%1个文件</source>
        <translation>и ещё %1 файлов</translation>
    </message>
    <message>
        <source>已在列表中</source>
        <translation>Уже в списке</translation>
    </message>
    <message>
        <source>当前最多分析%1张图片，是否继续</source>
        <translation>Можно добавить ещё не более %1 изображений. Продолжить?</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Добавить изображение</translation>
    </message>
</context>
<context>
    <name>MImgListMenu</name>
    <message>
        <source>修改图片</source>
        <translation>Изменить изображение</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Убрать изображение</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Убрать все</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Добавить изображение</translation>
    </message>
</context>
<context>
    <name>MImgStatisticsTables</name>
    <message>
        <source>平均值</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Объект измерения</translation>
    </message>
</context>
<context>
    <name>MenuImageBar</name>
    <message>
        <source>可见光</source>
        <translation>Видимое изображение</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Тепловое изображение</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Совмещённое изображение</translation>
    </message>
</context>
<context>
    <name>MenuMarkStrip</name>
    <message>
        <source>中心点</source>
        <translation>Центральная точка</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Холодная точка</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Значения температуры</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Горячая точка</translation>
    </message>
</context>
<context>
    <name>MenuPalettePopup</name>
    <message>
        <source>彩虹</source>
        <translation>Радуга</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Лава</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Белый горячий</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Красный горячий</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Радуга HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Чёрный горячий</translation>
    </message>
</context>
<context>
    <name>MenuPaletteScaleHost</name>
    <message>
        <source>色条工具</source>
        <translation>Цветовая шкала</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Сменить палитру</translation>
    </message>
</context>
<context>
    <name>MenuScaleDropDown</name>
    <message>
        <source>区间等温</source>
        <translation>Изотерма в интервале</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Изотерма выше</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Изотерма ниже</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Пропорциональный</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Авто</translation>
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
        <translation>Удалить (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Сравнение областей</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Круг (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Точка (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Прямоугольник (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Линия (L)</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>MimgDelegate</name>
    <message>
        <source>新增图片</source>
        <translation>Добавить изображение</translation>
    </message>
</context>
<context>
    <name>MimgSortMenu</name>
    <message>
        <source>名称排序</source>
        <translation>Сортировка по имени</translation>
    </message>
    <message>
        <source>日期排序</source>
        <translation>Сортировка по дате</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Сохранить</translation>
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
        <translation>Изменить</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Выбор папки</translation>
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
        <translation>Отсутствует компонент мультимедиа; не удаётся воспроизвести видео</translation>
    </message>
    <message>
        <source>视频无法播放</source>
        <translation>Не удаётся воспроизвести видео</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>中心点</source>
        <translation>Центральная точка</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Холодная точка</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Название компании</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>图像数据</source>
        <translation>Данные изображений</translation>
    </message>
    <message>
        <source>图像统计数据</source>
        <translation>Статистика изображений</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Имя изображения</translation>
    </message>
    <message>
        <source>图片路径</source>
        <translation>Путь к изображению</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Время съёмки</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Объект измерения</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Диаграмма статистики</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>№</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Горячая точка</translation>
    </message>
</context>
<context>
    <name>QrCodeDialog</name>
    <message>
        <source>导出二维码</source>
        <translation>Экспорт QR-кода</translation>
    </message>
    <message>
        <source>导出二维码不能为空</source>
        <translation>Текст QR-кода не может быть пустым</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Ошибка экспорта, повторите попытку</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Файл уже существует. Заменить его</translation>
    </message>
    <message>
        <source>请选择正确路径</source>
        <translation>Выберите правильный путь</translation>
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
        <translation>QR-код</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Экспорт QR-кода</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Ошибка экспорта, повторите попытку</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Файл уже существует. Заменить его</translation>
    </message>
    <message>
        <source>编辑二维码</source>
        <translation>Изменить QR-код</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Введите</translation>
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
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>文档已存在，导出失败</source>
        <translation>Документ уже существует, экспорт не выполнен</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>中心点</source>
        <translation>Центральная точка</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR-код</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Холодная точка</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коэфф. излучения</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>图像讯息</source>
        <translation>Сведения об изображении</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Круг</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>导出时间</source>
        <translation>Время экспорта</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Отчёт</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Время съёмки</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Сравнение температур</translation>
    </message>
    <message>
        <source>测温讯息</source>
        <translation>Сведения об измерениях</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Темп. окруж. среды</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>ИК-разрешение</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Сведения об устройстве</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Горячая точка</translation>
    </message>
</context>
<context>
    <name>RtAnalysis</name>
    <message>
        <source>%1 正在关闭设备!</source>
        <translation>Закрытие устройства %1!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Центральная точка</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Тревога по мин. темп.</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Единицы:</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>反向控制</source>
        <translation>Обратное управление</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Отражённая темп.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Коэфф. излучения</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Инструмент «Круг»</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Запись голосовой заметки</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Запись видео</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Не удалось записать видео</translation>
    </message>
    <message>
        <source>录制成功，保存到软件相册DCIM文件夹</source>
        <translation>Запись сохранена в папку DCIM альбома</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Формат записи не поддерживается</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Затвор</translation>
    </message>
    <message>
        <source>找到%1台相机</source>
        <translation>Найдено камер: %1</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>投屏模式</source>
        <translation>Режим трансляции</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Тревога</translation>
    </message>
    <message>
        <source>报警低温</source>
        <translation>Нижний порог тревоги</translation>
    </message>
    <message>
        <source>报警高温</source>
        <translation>Верхний порог тревоги</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>拍照失败!</source>
        <translation>Не удалось сделать снимок!</translation>
    </message>
    <message>
        <source>拍照成功，保存到相册路径下DCIM文件夹</source>
        <translation>Снимок сохранён в папку DCIM альбома</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Файл занят</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Нет устройства записи</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Минимум</translation>
    </message>
    <message>
        <source>未找到相机</source>
        <translation>Камера не найдена</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Камера не подключена</translation>
    </message>
    <message>
        <source>没有录到画面，未保存视频</source>
        <translation>Не записано ни одного кадра; видео не сохранено</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Инструменты измерения</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Единицы температуры</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Влажность</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Инструмент «Точка»</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Темп. окруж. среды</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Расстояние до объекта</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Инструмент «Прямоугольник»</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Недостаточно места на диске</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Инструмент «Линия»</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Степень совмещения</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Подключение к устройству. Не отключайте его в это время!</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Подключение устройств</translation>
    </message>
    <message>
        <source>请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。</source>
        <translation>Подключите камеру USB-кабелем, включите её и нажмите «Обновить». Если камера по-прежнему не появилась в списке, отключите кабель и подключите его снова; если её всё ещё нет, попросите администратора компьютера разрешить этой программе использовать USB-порт камеры (как это сделать, описано в руководстве пользователя).</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Достигнуто максимальное число инструментов «Круг»!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Достигнуто максимальное число сравнений!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Достигнуто максимальное число инструментов!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Достигнуто максимальное число инструментов «Точка»!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Достигнуто максимальное число инструментов «Прямоугольник»!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Достигнуто максимальное число инструментов «Линия»!</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>连接失败，请参考设置中帮助文档安装驱动</source>
        <translation>Не удалось подключиться. Установите драйвер по справочному документу в настройках</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>连接错误，请重新连接后重试</source>
        <translation>Ошибка подключения. Переподключите устройство и повторите попытку</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Требуются два инструмента!</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Тревога по макс. темп.</translation>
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
        <translation>Цветовая шкала</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Сменить палитру</translation>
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
        <translation>Видимое изображение</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Тепловое изображение</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Совмещённое изображение</translation>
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
        <translation>Центральная точка</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Холодная точка</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Значения температуры</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Горячая точка</translation>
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
        <translation>Радуга</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Лава</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Белый горячий</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Красный горячий</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Железо</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Радуга HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Чёрный горячий</translation>
    </message>
</context>
<context>
    <name>RtMenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Изотерма в интервале</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Изотерма выше</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Изотерма ниже</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ручной</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Пропорциональный</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Авто</translation>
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
        <translation>Удалить (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Сравнение областей</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Круг (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Точка (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Прямоугольник (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Линия (L)</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Файл уже существует. Заменить его</translation>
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
        <translation>Скачать в</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Имя не может содержать пробелы, «.» и символы %1.</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Папка уже существует</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Введите</translation>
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
        <translation>Не удалось скопировать логотип; остаётся прежний</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Загрузить логотип</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Название компании</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Параметры документа</translation>
    </message>
    <message>
        <source>本手册只有英文版</source>
        <translation>Это руководство доступно только на английском языке</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Единицы температуры</translation>
    </message>
    <message>
        <source>用户协议与隐私条款</source>
        <translation>Условия и приватность</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Единицы расстояния</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>默认PDF/WORD路径</source>
        <translation>Папка PDF/WORD по умолчанию</translation>
    </message>
    <message>
        <source>默认多图分析路径</source>
        <translation>Папка анализа нескольких изображений по умолчанию</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Папка альбома по умолчанию</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Папки по умолчанию</translation>
    </message>
</context>
<context>
    <name>SidePanelFold</name>
    <message>
        <source>测温参数</source>
        <translation>Параметры измерения</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>本程序已在运行，请使用已打开的窗口。</source>
        <translation>Программа уже запущена. Используйте открытое окно.</translation>
    </message>
</context>
<context>
    <name>SuperResolutionFlow</name>
    <message>
        <source>调用GPU运行超分失败，是否改用CPU继续运行</source>
        <translation>Сверхразрешение на GPU не выполнено. Продолжить на CPU</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Сверхразрешение</translation>
    </message>
    <message>
        <source>运行超分失败</source>
        <translation>Ошибка сверхразрешения</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>超分辨率</source>
        <translation>Сверхразрешение</translation>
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
        <translation>Отсутствует компонент диаграмм; диаграмма не может быть показана</translation>
    </message>
    <message>
        <source>在图像上画一条线，这里会显示线上的温度曲线。</source>
        <translation>Нарисуйте линию на изображении, чтобы увидеть здесь температуру вдоль неё.</translation>
    </message>
    <message>
        <source>文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。</source>
        <translation>Если в файле есть линия, здесь показана температура вдоль неё. В этом окне нет инструмента «Линия».</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Максимум:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Минимум:</translation>
    </message>
</context>
<context>
    <name>ToolPanelController</name>
    <message>
        <source>圆形工具</source>
        <translation>Инструмент «Круг»</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Инструменты измерения</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Инструмент «Точка»</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Инструмент «Прямоугольник»</translation>
    </message>
    <message>
        <source>等待绘制测温工具中</source>
        <translation>Ожидание рисования инструмента измерения</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Инструмент «Линия»</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Достигнуто максимальное число инструментов «Круг»!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Достигнуто максимальное число сравнений!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Достигнуто максимальное число инструментов!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Достигнуто максимальное число инструментов «Точка»!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Достигнуто максимальное число инструментов «Прямоугольник»!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Достигнуто максимальное число инструментов «Линия»!</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Требуются два инструмента!</translation>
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
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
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
        <translation>Удалить</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放语音备注</source>
        <translation>Отсутствует компонент мультимедиа; не удаётся воспроизвести голосовую заметку</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>используется или нет прав доступа; удаление невозможно</translation>
    </message>
    <message>
        <source>语音备注无法播放</source>
        <translation>Не удаётся воспроизвести голосовую заметку</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Ошибка</translation>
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
        <translation>Голосовая заметка</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Запись голосовой заметки</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法录音</source>
        <translation>Отсутствует компонент мультимедиа; запись невозможна</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Формат записи не поддерживается</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Файл занят</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Нет устройства записи</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Недостаточно места на диске</translation>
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
        <translation>Статистика изображений</translation>
    </message>
    <message>
        <source>实时分析/投屏</source>
        <translation>Онлайн-анализ/Трансляция</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Обзор файлов</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Анализ фото/видео</translation>
    </message>
</context>
</TS>
