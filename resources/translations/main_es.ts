<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Parámetros de medición</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Girar</translation>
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
        <translation>Añadir archivo para analizar</translation>
    </message>
</context>
<context>
    <name>AnalysisSidePanel</name>
    <message>
        <source>中心点</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Imagen visible</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Perfil de temperatura</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Nivel de fusión</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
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
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>分析对象已存在，是否重新加载</source>
        <translation>Este archivo ya está abierto para análisis. ¿Volver a cargarlo</translation>
    </message>
    <message>
        <source>分析对象已满，是否继续加载</source>
        <translation>La lista de análisis está llena. ¿Continuar con la carga</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>将关闭 %1</source>
        <translation>Se cerrará %1</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。</source>
        <translation>No hay ningún archivo abierto. Haga clic en «+» arriba a la izquierda para elegir una foto o un vídeo, o haga doble clic en un archivo en la página «Explorador de archivos».</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución IR</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Seleccionar imágenes para analizar</translation>
    </message>
</context>
<context>
    <name>AnalysisWindowBase</name>
    <message>
        <source>%1 有未保存的修改，是否保存</source>
        <translation>%1 tiene cambios sin guardar. ¿Guardarlos</translation>
    </message>
    <message>
        <source>以下文件将被替换并移到回收站，是否继续</source>
        <translation>Los siguientes archivos se reemplazarán y se moverán a la papelera. ¿Continuar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>分析失败</source>
        <translation>Error en el análisis</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。</source>
        <translation>Está abierto en otra ventana (%1) y no se puede reemplazar. Cierre primero esa ventana o elija otro nombre de archivo.</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>El archivo no existe, error al guardar</translation>
    </message>
    <message>
        <source>文件在打开之后已在磁盘上被更改，是否覆盖</source>
        <translation>El archivo ha cambiado en el disco desde que se abrió. ¿Sobrescribirlo</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>No se puede mover a la papelera. ¿Eliminar definitivamente los siguientes archivos?</translation>
    </message>
    <message>
        <source>此文件不含可见光图像</source>
        <translation>Este archivo no contiene imagen visible</translation>
    </message>
    <message>
        <source>此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。</source>
        <translation>Este archivo no contiene imagen visible. Una foto que la cámara tomó junto con una imagen visible la muestra aquí.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>视频不含温度数据，请打开照片查看温度</source>
        <translation>Un vídeo no contiene temperaturas; abra una foto para medirlas</translation>
    </message>
</context>
<context>
    <name>CameraFileError</name>
    <message>
        <source>不是普通文件</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>图像为空，文件未保存</source>
        <translation>La imagen está vacía; el archivo no se ha guardado</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>El archivo está incompleto o dañado</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>El archivo está vacío</translation>
    </message>
    <message>
        <source>无法保存 %1</source>
        <translation>No se puede guardar %1</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>No se puede escribir el archivo</translation>
    </message>
    <message>
        <source>无法导出 %1</source>
        <translation>No se puede exportar %1</translation>
    </message>
    <message>
        <source>无法将 %1 移到回收站，未替换任何文件</source>
        <translation>No se pudo mover %1 a la papelera; no se ha reemplazado nada</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>无法识别的设备型号</source>
        <translation>Modelo de cámara no reconocido</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Error al leer el archivo</translation>
    </message>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>El destino del enlace no existe</translation>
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
        <translation>Doble clic para ver</translation>
    </message>
</context>
<context>
    <name>DialogProvider</name>
    <message>
        <source>不保存</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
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
        <translation>Descarga completada</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Descargando</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>已导出：%1</source>
        <translation>Exportado: %1</translation>
    </message>
    <message>
        <source>无法用桌面程序打开该文件</source>
        <translation>El escritorio no tiene ningún programa para abrirlo</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Abrir ubicación de la carpeta</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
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
        <translation>Descargar</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Descargar en</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>La descarga no se completó</translation>
    </message>
    <message>
        <source>以下内容未能删除：%1</source>
        <translation>No se pudo eliminar: %1</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>¡No se puede pegar en una carpeta de categoría!</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Un nombre no puede contener espacios, «.» ni los caracteres %1.</translation>
    </message>
    <message>
        <source>名称不能包含空格或字符 %1，“.”只能用在扩展名前。</source>
        <translation>Un nombre no puede contener espacios ni los caracteres %1, y «.» solo antes de la extensión.</translation>
    </message>
    <message>
        <source>命名已存在</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Ya existen archivos con el mismo nombre</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Mi equipo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Abrir ubicación de la carpeta</translation>
    </message>
    <message>
        <source>找不到文件管理器，打开失败</source>
        <translation>No se puede abrir: no se encontró ningún administrador de archivos</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1</source>
        <translation>No se puede crear una carpeta de caché privada para las miniaturas; los archivos del dispositivo se muestran sin miniaturas: %1</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>No se puede mover a la papelera. ¿Eliminar definitivamente los siguientes archivos?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？</source>
        <translation>No se puede mover a la papelera. ¿Eliminar definitivamente la carpeta %1 y todo su contenido?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：</source>
        <translation>No se puede mover a la papelera. ¿Eliminar definitivamente la carpeta %1? Estos archivos ocultos o especiales que contiene se conservarán:</translation>
    </message>
    <message>
        <source>无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，再重新连接相机，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>El programa no pudo buscar cámaras mediante adb. Cierre los demás programas que usan adb o ejecute «adb kill-server» en un terminal, vuelva a conectar la cámara y haga clic en el botón de actualizar junto a «Conexión de dispositivos».</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>No hay ninguna cámara conectada</translation>
    </message>
    <message>
        <source>此文件夹中没有图片或视频</source>
        <translation>Esta carpeta no contiene imágenes ni vídeos</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Explorador de archivos</translation>
    </message>
    <message>
        <source>相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。</source>
        <translation>El álbum aún no tiene carpetas. Elija una carpeta con el botón Abrir de la barra de herramientas.</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>La cámara no respondió</translation>
    </message>
    <message>
        <source>空间不足，复制这些文件需要 %1 MB</source>
        <translation>Espacio en disco insuficiente: se necesitan %1 MB más para copiar estos archivos</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Confirmación de pegado</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>está en uso o se ha denegado el acceso; no se puede eliminar</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Conexión de dispositivos</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Descárguelo primero</translation>
    </message>
    <message>
        <source>请在左侧选择相机或电脑文件夹，查看其中的图片和视频</source>
        <translation>Elija a la izquierda una cámara o una carpeta del PC para ver sus imágenes y vídeos</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Introduzca</translation>
    </message>
    <message>
        <source>请选择下载文件</source>
        <translation>Seleccione los archivos que desea descargar</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>¡Ruta no válida!</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>No se pudo conectar</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>选择“覆盖”将把以下文件移到回收站：</source>
        <translation>«Sobrescribir» mueve estos archivos a la papelera:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Las cámaras conectadas mediante adb necesitan adb. Instale adb (las herramientas de la plataforma Android) o colóquelo en la carpeta de este programa y haga clic en el botón de actualizar junto a «Conexión de dispositivos».</translation>
    </message>
    <message>
        <source>部分文件未能粘贴：%1</source>
        <translation>No se pudieron pegar algunos archivos: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Error al cambiar el nombre</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Img3DView</name>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>Img3DWidget</name>
    <message>
        <source>3D视图组件缺失，无法显示3D视图</source>
        <translation>Falta el componente de la vista 3D; no se puede mostrar la vista 3D</translation>
    </message>
    <message>
        <source>当前系统无法使用OpenGL，无法显示3D视图</source>
        <translation>OpenGL no está disponible en este sistema; no se puede mostrar la vista 3D</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>ImgTempChartView</name>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>Falta el componente de gráficos; no se puede mostrar el gráfico</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>KivPellamFileRequest</name>
    <message>
        <source>adb 没有响应</source>
        <translation>adb no respondió</translation>
    </message>
    <message>
        <source>adb 的输出无法识别</source>
        <translation>No se pudo leer la respuesta de adb</translation>
    </message>
    <message>
        <source>adb 运行失败</source>
        <translation>adb falló</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>La descarga no se completó</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>无法创建下载文件</source>
        <translation>No se puede crear el archivo descargado</translation>
    </message>
    <message>
        <source>未找到 adb</source>
        <translation>No se encontró adb</translation>
    </message>
    <message>
        <source>相机回复无效</source>
        <translation>La cámara envió una respuesta no válida</translation>
    </message>
    <message>
        <source>相机回复过长</source>
        <translation>La respuesta de la cámara es demasiado larga</translation>
    </message>
    <message>
        <source>相机文件名无效</source>
        <translation>La cámara envió un nombre de archivo no válido</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>La cámara no respondió</translation>
    </message>
    <message>
        <source>相机的回复与请求不符</source>
        <translation>La respuesta de la cámara no corresponde a la solicitud</translation>
    </message>
    <message>
        <source>相机的回复格式有误</source>
        <translation>La respuesta de la cámara está mal formada</translation>
    </message>
    <message>
        <source>缺少 adb 相机的连接组件，无法连接相机</source>
        <translation>Falta el componente de conexión de las cámaras adb; no se puede acceder a la cámara</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Conexión perdida</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisData</name>
    <message>
        <source>不是有效的多图分析文件</source>
        <translation>No es un archivo de análisis multiimagen válido</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisFileKeeper</name>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Análisis multiimagen</translation>
    </message>
    <message>
        <source>多图分析有未保存的修改，是否保存</source>
        <translation>El análisis multiimagen tiene cambios sin guardar. ¿Guardarlos</translation>
    </message>
    <message>
        <source>当前分析图片数量为0，无法保存!</source>
        <translation>¡No hay imágenes en el análisis, no se puede guardar!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisWidget</name>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>修改图片</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>图片数量</source>
        <translation>Número de imágenes</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Análisis multiimagen</translation>
    </message>
    <message>
        <source>多图分析文件最多分析%1张图片</source>
        <translation>Un análisis multiimagen puede contener como máximo %1 imágenes</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>尾张拍摄时间</source>
        <translation>Última captura</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>无分析文件!</source>
        <translation>¡No hay archivos para analizar!</translation>
    </message>
    <message>
        <source>无法修改，请选择图片后再进行操作</source>
        <translation>No se puede editar. Seleccione primero una imagen</translation>
    </message>
    <message>
        <source>无法删除，请选择图片后再进行操作</source>
        <translation>No se puede quitar. Seleccione primero una imagen</translation>
    </message>
    <message>
        <source>无法打开Word文件</source>
        <translation>No se puede abrir el archivo de Word</translation>
    </message>
    <message>
        <source>无法进行排序，请添加图片!</source>
        <translation>No se puede ordenar. ¡Añada imágenes!</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Gráfico estadístico</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>请安装Microsoft Office Word/WPS后重试</source>
        <translation>Instale Microsoft Office Word/WPS e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Seleccionar imágenes para analizar</translation>
    </message>
    <message>
        <source>首张拍摄时间</source>
        <translation>Primera captura</translation>
    </message>
</context>
<context>
    <name>MImgExportActions</name>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>MImgFileIntake</name>
    <message>
        <source>以下图片已在分析中，未再添加</source>
        <translation>Estas imágenes ya están en el análisis y no se añadieron de nuevo</translation>
    </message>
    <message>
        <source>以下图片无法读取</source>
        <translation>No se pudieron leer estas imágenes</translation>
    </message>
    <message>
        <source>以下图片超出数量上限，未添加</source>
        <translation>Estas imágenes no se añadieron: el análisis no admite más imágenes</translation>
    </message>
    <message>
        <source>以及另外%1个文件</source>
        <translation>y %1 archivos más</translation>
    </message>
    <message>
        <source>已在列表中</source>
        <translation>Ya está en la lista</translation>
    </message>
    <message>
        <source>当前最多分析%1张图片，是否继续</source>
        <translation>Solo se pueden añadir %1 imágenes más. ¿Continuar?</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Añadir imagen</translation>
    </message>
</context>
<context>
    <name>MImgListMenu</name>
    <message>
        <source>修改图片</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Añadir imagen</translation>
    </message>
</context>
<context>
    <name>MImgStatisticsTables</name>
    <message>
        <source>平均值</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Objetivo de medición</translation>
    </message>
</context>
<context>
    <name>MenuImageBar</name>
    <message>
        <source>可见光</source>
        <translation>Imagen visible</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Imagen térmica</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Imagen fusionada</translation>
    </message>
</context>
<context>
    <name>MenuMarkStrip</name>
    <message>
        <source>中心点</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valores de temperatura</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
    </message>
</context>
<context>
    <name>MenuPalettePopup</name>
    <message>
        <source>彩虹</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rojo caliente</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arcoíris HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
</context>
<context>
    <name>MenuPaletteScaleHost</name>
    <message>
        <source>色条工具</source>
        <translation>Escala de colores</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Cambiar paleta</translation>
    </message>
</context>
<context>
    <name>MenuScaleDropDown</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterma de intervalo</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma por encima</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma por debajo</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcional</translation>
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
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Comparación de áreas</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Círculo (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punto (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rectángulo (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Línea (L)</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MimgDelegate</name>
    <message>
        <source>新增图片</source>
        <translation>Añadir imagen</translation>
    </message>
</context>
<context>
    <name>MimgSortMenu</name>
    <message>
        <source>名称排序</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>日期排序</source>
        <translation>Ordenar por fecha</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Guardar</translation>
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
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Seleccionar carpeta</translation>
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
        <translation>Falta el componente multimedia; no se puede reproducir el vídeo</translation>
    </message>
    <message>
        <source>视频无法播放</source>
        <translation>No se puede reproducir el vídeo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>中心点</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>图像数据</source>
        <translation>Datos de imagen</translation>
    </message>
    <message>
        <source>图像统计数据</source>
        <translation>Estadísticas de imagen</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Nombre de imagen</translation>
    </message>
    <message>
        <source>图片路径</source>
        <translation>Ruta de imagen</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>测温目标</source>
        <translation>Objetivo de medición</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Gráfico estadístico</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
    </message>
</context>
<context>
    <name>QrCodeDialog</name>
    <message>
        <source>导出二维码</source>
        <translation>Exportar código QR</translation>
    </message>
    <message>
        <source>导出二维码不能为空</source>
        <translation>El texto del código QR no puede estar vacío</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Error al exportar, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>El archivo ya existe. ¿Reemplazarlo</translation>
    </message>
    <message>
        <source>请选择正确路径</source>
        <translation>Seleccione una ruta válida</translation>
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
        <translation>Código QR</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exportar código QR</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Error al exportar, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>El archivo ya existe. ¿Reemplazarlo</translation>
    </message>
    <message>
        <source>编辑二维码</source>
        <translation>Editar código QR</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Introduzca</translation>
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
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>文档已存在，导出失败</source>
        <translation>El documento ya existe, error al exportar</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>中心点</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>图像讯息</source>
        <translation>Información de imagen</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>导出时间</source>
        <translation>Fecha de exportación</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Fecha de captura</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>测温对比</source>
        <translation>Comparación de temperaturas</translation>
    </message>
    <message>
        <source>测温讯息</source>
        <translation>Información de medición</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humedad</translation>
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
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Resolución IR</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
    </message>
</context>
<context>
    <name>RtAnalysis</name>
    <message>
        <source>%1 正在关闭设备!</source>
        <translation>¡Cerrando el dispositivo %1!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarma temp. baja</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>反向控制</source>
        <translation>Control inverso</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. reflejada</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Herramienta círculo</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Grabación de nota de voz</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Grabar vídeo</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Error en la grabación</translation>
    </message>
    <message>
        <source>录制成功，保存到软件相册DCIM文件夹</source>
        <translation>Grabación guardada en la carpeta DCIM del álbum</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Formato de grabación no compatible</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Obturador</translation>
    </message>
    <message>
        <source>找到%1台相机</source>
        <translation>Cámaras encontradas: %1</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Proyección</translation>
    </message>
    <message>
        <source>投屏模式</source>
        <translation>Modo proyección</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>报警低温</source>
        <translation>Umbral de alarma bajo</translation>
    </message>
    <message>
        <source>报警高温</source>
        <translation>Umbral de alarma alto</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Tomar foto</translation>
    </message>
    <message>
        <source>拍照失败!</source>
        <translation>¡Error al tomar la foto!</translation>
    </message>
    <message>
        <source>拍照成功，保存到相册路径下DCIM文件夹</source>
        <translation>Foto guardada en la carpeta DCIM del álbum</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Archivo en uso</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>No hay dispositivo de grabación</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>未找到相机</source>
        <translation>No se encontró ninguna cámara</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>No hay ninguna cámara conectada</translation>
    </message>
    <message>
        <source>没有录到画面，未保存视频</source>
        <translation>No se grabó ningún fotograma; no se guardó ningún vídeo</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Herramientas de medición</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Herramienta punto</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distancia al objeto</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Herramienta rectángulo</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Herramienta línea</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Nivel de fusión</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Conectando con el dispositivo. ¡No lo desconecte mientras tanto!</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Conexión de dispositivos</translation>
    </message>
    <message>
        <source>请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。</source>
        <translation>Conecte la cámara con un cable USB, enciéndala y haga clic en «Actualizar». Si la cámara sigue sin aparecer, desconecte el cable y vuelva a conectarlo; si aún no aparece, pida al administrador del ordenador que permita a este programa usar el puerto USB de la cámara (el manual de usuario explica cómo).</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas círculo!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>¡Se ha alcanzado el número máximo de comparaciones!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas punto!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas rectángulo!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas línea!</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>连接失败，请参考设置中帮助文档安装驱动</source>
        <translation>No se pudo conectar. Instale el controlador según la documentación de ayuda de la configuración</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>连接错误，请重新连接后重试</source>
        <translation>Error de conexión. Vuelva a conectar e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>¡Se necesitan dos herramientas!</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarma temp. alta</translation>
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
        <translation>Escala de colores</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Cambiar paleta</translation>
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
        <translation>Imagen visible</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Imagen térmica</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Imagen fusionada</translation>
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
        <translation>Punto central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valores de temperatura</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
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
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rojo caliente</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arcoíris HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
</context>
<context>
    <name>RtMenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterma de intervalo</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma por encima</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma por debajo</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcional</translation>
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
        <translation>Eliminar (Supr)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Comparación de áreas</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Círculo (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punto (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rectángulo (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Línea (L)</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>El archivo ya existe. ¿Reemplazarlo</translation>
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
        <translation>Descargar en</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Un nombre no puede contener espacios, «.» ni los caracteres %1.</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>La carpeta ya existe</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Introduzca</translation>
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
        <translation>No se pudo copiar el logotipo; se mantiene el anterior</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Subir logotipo</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Configuración de documento</translation>
    </message>
    <message>
        <source>本手册只有英文版</source>
        <translation>Este manual solo está disponible en inglés</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>用户协议与隐私条款</source>
        <translation>Términos y privacidad</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Manual de usuario</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unidad de distancia</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>默认PDF/WORD路径</source>
        <translation>Carpeta PDF/WORD predeterminada</translation>
    </message>
    <message>
        <source>默认多图分析路径</source>
        <translation>Carpeta de análisis multiimagen predeterminada</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Carpeta de álbum predeterminada</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Carpetas predeterminadas</translation>
    </message>
</context>
<context>
    <name>SidePanelFold</name>
    <message>
        <source>测温参数</source>
        <translation>Parámetros de medición</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>本程序已在运行，请使用已打开的窗口。</source>
        <translation>El programa ya se está ejecutando. Use la ventana que está abierta.</translation>
    </message>
</context>
<context>
    <name>SuperResolutionFlow</name>
    <message>
        <source>调用GPU运行超分失败，是否改用CPU继续运行</source>
        <translation>La superresolución en la GPU falló. ¿Continuar en la CPU</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superresolución</translation>
    </message>
    <message>
        <source>运行超分失败</source>
        <translation>Error en la superresolución</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>超分辨率</source>
        <translation>Superresolución</translation>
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
        <translation>Falta el componente de gráficos; no se puede mostrar el gráfico</translation>
    </message>
    <message>
        <source>在图像上画一条线，这里会显示线上的温度曲线。</source>
        <translation>Dibuje una línea en la imagen para ver aquí la temperatura a lo largo de ella.</translation>
    </message>
    <message>
        <source>文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。</source>
        <translation>Cuando el archivo contiene una línea, aquí se muestra la temperatura a lo largo de ella. Esta ventana no tiene herramienta de línea.</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Mínimo:</translation>
    </message>
</context>
<context>
    <name>ToolPanelController</name>
    <message>
        <source>圆形工具</source>
        <translation>Herramienta círculo</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Herramientas de medición</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Herramienta punto</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Herramienta rectángulo</translation>
    </message>
    <message>
        <source>等待绘制测温工具中</source>
        <translation>Esperando a que se dibuje la herramienta de medición</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Herramienta línea</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas círculo!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>¡Se ha alcanzado el número máximo de comparaciones!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas punto!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas rectángulo!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>¡Se ha alcanzado el número máximo de herramientas línea!</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>¡Se necesitan dos herramientas!</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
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
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放语音备注</source>
        <translation>Falta el componente multimedia; no se puede reproducir la nota de voz</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>está en uso o se ha denegado el acceso; no se puede eliminar</translation>
    </message>
    <message>
        <source>语音备注无法播放</source>
        <translation>No se puede reproducir la nota de voz</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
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
        <translation>Nota de voz</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Grabación de nota de voz</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法录音</source>
        <translation>Falta el componente multimedia; no se puede grabar</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Formato de grabación no compatible</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Archivo en uso</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>No hay dispositivo de grabación</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Espacio en disco insuficiente</translation>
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
        <translation>Estadísticas multiimagen</translation>
    </message>
    <message>
        <source>实时分析/投屏</source>
        <translation>Análisis en vivo/Proyección</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Explorador de archivos</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Análisis de foto/vídeo</translation>
    </message>
</context>
</TS>
