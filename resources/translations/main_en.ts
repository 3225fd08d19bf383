<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
        <translation>Save</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Flip horizontally</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Measurement parameters</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Rotate</translation>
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
        <translation>Add file to analyze</translation>
    </message>
</context>
<context>
    <name>AnalysisSidePanel</name>
    <message>
        <source>中心点</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Visible image</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Temperature profile</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Fusion level</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Hot spot</translation>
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
        <translation>Modification time</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>分析对象已存在，是否重新加载</source>
        <translation>This file is already open for analysis. Reload it</translation>
    </message>
    <message>
        <source>分析对象已满，是否继续加载</source>
        <translation>The analysis list is full. Continue loading</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>将关闭 %1</source>
        <translation>%1 will be closed</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Add image</translation>
    </message>
    <message>
        <source>没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。</source>
        <translation>No file is open. Click “+” at the top left to choose a photo or video, or double-click a file on the “File browser” page.</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Select images to analyze</translation>
    </message>
</context>
<context>
    <name>AnalysisWindowBase</name>
    <message>
        <source>%1 有未保存的修改，是否保存</source>
        <translation>%1 has unsaved changes. Save them</translation>
    </message>
    <message>
        <source>以下文件将被替换并移到回收站，是否继续</source>
        <translation>The following files will be replaced and moved to the trash. Continue</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>分析失败</source>
        <translation>Analysis failed</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。</source>
        <translation>It is open in another window (%1) and cannot be replaced. Close that window first, or choose another file name.</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>File does not exist, save failed</translation>
    </message>
    <message>
        <source>文件在打开之后已在磁盘上被更改，是否覆盖</source>
        <translation>The file has changed on disk since it was opened. Overwrite it</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Cannot move to the trash. Delete the following files permanently?</translation>
    </message>
    <message>
        <source>此文件不含可见光图像</source>
        <translation>This file holds no visible image</translation>
    </message>
    <message>
        <source>此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。</source>
        <translation>This file holds no visible image. A photo the camera took together with a visible image shows it here.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>视频不含温度数据，请打开照片查看温度</source>
        <translation>A video holds no temperatures; open a photo to measure them</translation>
    </message>
</context>
<context>
    <name>CameraFileError</name>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>图像为空，文件未保存</source>
        <translation>The picture is empty; the file was not saved</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>The file is incomplete or damaged</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>无法保存 %1</source>
        <translation>Cannot save %1</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Cannot write the file</translation>
    </message>
    <message>
        <source>无法导出 %1</source>
        <translation>Cannot export %1</translation>
    </message>
    <message>
        <source>无法将 %1 移到回收站，未替换任何文件</source>
        <translation>Could not move %1 to the trash; nothing was replaced</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Cannot open the file</translation>
    </message>
    <message>
        <source>无法识别的设备型号</source>
        <translation>Unrecognised camera model</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Reading the file failed</translation>
    </message>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>The link's target does not exist</translation>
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
        <translation>Double-click to view</translation>
    </message>
</context>
<context>
    <name>DialogProvider</name>
    <message>
        <source>不保存</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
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
        <translation>Download complete</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Downloading</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>已导出：%1</source>
        <translation>Exported: %1</translation>
    </message>
    <message>
        <source>无法用桌面程序打开该文件</source>
        <translation>The desktop has no program to open it</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Open folder location</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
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
        <translation>Download</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Download to</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>The download did not complete</translation>
    </message>
    <message>
        <source>以下内容未能删除：%1</source>
        <translation>Could not delete: %1</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Cannot paste into a category folder!</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>A name cannot contain spaces, “.” or the characters %1.</translation>
    </message>
    <message>
        <source>名称不能包含空格或字符 %1，“.”只能用在扩展名前。</source>
        <translation>A name cannot contain spaces or the characters %1, and “.” only before the extension.</translation>
    </message>
    <message>
        <source>命名已存在</source>
        <translation>Name already exists</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Files with the same name already exist</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>My computer</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Open folder location</translation>
    </message>
    <message>
        <source>找不到文件管理器，打开失败</source>
        <translation>Cannot open: no file manager found</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1</source>
        <translation>Cannot create a private thumbnail cache folder; the device's files are shown without thumbnails: %1</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Cannot move to the trash. Delete the following files permanently?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？</source>
        <translation>Cannot move to the trash. Delete the folder %1 and everything in it permanently?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：</source>
        <translation>Cannot move to the trash. Delete the folder %1 permanently? These hidden or special files in it will stay:</translation>
    </message>
    <message>
        <source>无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，再重新连接相机，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>The program could not look for cameras through adb. Close other programs that use adb, or run “adb kill-server” in a terminal, reconnect the camera, then click the refresh button beside “Device connection”.</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>No camera connected</translation>
    </message>
    <message>
        <source>此文件夹中没有图片或视频</source>
        <translation>This folder has no pictures or videos</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>File browser</translation>
    </message>
    <message>
        <source>相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。</source>
        <translation>The album has no folders yet. Choose a folder with the Open button of the tool bar.</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>The camera did not answer</translation>
    </message>
    <message>
        <source>空间不足，复制这些文件需要 %1 MB</source>
        <translation>Not enough disk space: %1 MB more is needed to copy these files</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Paste confirmation</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>is in use or access is denied; cannot delete</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Device connection</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Please download it first</translation>
    </message>
    <message>
        <source>请在左侧选择相机或电脑文件夹，查看其中的图片和视频</source>
        <translation>Choose a camera or a PC folder on the left to see its pictures and videos</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Please enter</translation>
    </message>
    <message>
        <source>请选择下载文件</source>
        <translation>Please select the files to download</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Invalid path!</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Connection failed</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <source>选择“覆盖”将把以下文件移到回收站：</source>
        <translation>Overwrite moves these files to the trash:</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Select folder</translation>
    </message>
    <message>
        <source>通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Cameras linked through adb need adb. Install adb (the Android platform tools) or put it in this program's folder, then click the refresh button beside “Device connection”.</translation>
    </message>
    <message>
        <source>部分文件未能粘贴：%1</source>
        <translation>Some files could not be pasted: %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Rename failed</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
</context>
<context>
    <name>Img3DWidget</name>
    <message>
        <source>3D视图组件缺失，无法显示3D视图</source>
        <translation>The 3D view component is missing; the 3D view cannot be shown</translation>
    </message>
    <message>
        <source>当前系统无法使用OpenGL，无法显示3D视图</source>
        <translation>OpenGL is not available on this system; the 3D view cannot be shown</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
</context>
<context>
    <name>ImgTempChartView</name>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>The chart component is missing; the chart cannot be shown</translation>
    </message>
    <message>
        <source>温度( %1 )</source>
        <translation>Temperature (%1)</translation>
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
        <translation>Close</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
    </message>
</context>
<context>
    <name>KivPellamFileRequest</name>
    <message>
        <source>adb 没有响应</source>
        <translation>adb did not answer</translation>
    </message>
    <message>
        <source>adb 的输出无法识别</source>
        <translation>adb's answer could not be read</translation>
    </message>
    <message>
        <source>adb 运行失败</source>
        <translation>adb failed</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>The download did not complete</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>无法创建下载文件</source>
        <translation>Cannot create the downloaded file</translation>
    </message>
    <message>
        <source>未找到 adb</source>
        <translation>adb was not found</translation>
    </message>
    <message>
        <source>相机回复无效</source>
        <translation>The camera sent an invalid reply</translation>
    </message>
    <message>
        <source>相机回复过长</source>
        <translation>The camera's reply is too long</translation>
    </message>
    <message>
        <source>相机文件名无效</source>
        <translation>The camera sent an invalid file name</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>The camera did not answer</translation>
    </message>
    <message>
        <source>相机的回复与请求不符</source>
        <translation>The camera's reply does not match the request</translation>
    </message>
    <message>
        <source>相机的回复格式有误</source>
        <translation>The camera's reply is malformed</translation>
    </message>
    <message>
        <source>缺少 adb 相机的连接组件，无法连接相机</source>
        <translation>The adb camera link component is missing; the camera cannot be reached</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Connection lost</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisData</name>
    <message>
        <source>不是有效的多图分析文件</source>
        <translation>Not a valid multi-image analysis file</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisFileKeeper</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Multi-image analysis</translation>
    </message>
    <message>
        <source>多图分析有未保存的修改，是否保存</source>
        <translation>The multi-image analysis has unsaved changes. Save them</translation>
    </message>
    <message>
        <source>当前分析图片数量为0，无法保存!</source>
        <translation>No images in the analysis; cannot save!</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisWidget</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>修改图片</source>
        <translation>Edit image</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Deselect all</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>图片数量</source>
        <translation>Number of images</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Multi-image analysis</translation>
    </message>
    <message>
        <source>多图分析文件最多分析%1张图片</source>
        <translation>A multi-image analysis can contain at most %1 images</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>尾张拍摄时间</source>
        <translation>Last capture time</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Add image</translation>
    </message>
    <message>
        <source>无分析文件!</source>
        <translation>No files to analyze!</translation>
    </message>
    <message>
        <source>无法修改，请选择图片后再进行操作</source>
        <translation>Cannot edit. Please select an image first</translation>
    </message>
    <message>
        <source>无法删除，请选择图片后再进行操作</source>
        <translation>Cannot remove. Please select an image first</translation>
    </message>
    <message>
        <source>无法打开Word文件</source>
        <translation>Cannot open the Word file</translation>
    </message>
    <message>
        <source>无法进行排序，请添加图片!</source>
        <translation>Cannot sort. Please add images!</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Statistics chart</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>请安装Microsoft Office Word/WPS后重试</source>
        <translation>Please install Microsoft Office Word/WPS and try again</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Select images to analyze</translation>
    </message>
    <message>
        <source>首张拍摄时间</source>
        <translation>First capture time</translation>
    </message>
</context>
<context>
    <name>MImgExportActions</name>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>MImgFileIntake</name>
    <message>
        <source>以下图片已在分析中，未再添加</source>
        <translation>These images are already in the analysis and were not added again</translation>
    </message>
    <message>
        <source>以下图片无法读取</source>
        <translation>These images could not be read</translation>
    </message>
    <message>
        <source>以下图片超出数量上限，未添加</source>
        <translation>These images were not added: the analysis holds no more images</translation>
    </message>
    <message>
        <source>以及另外%1个文件</source>
        <translation>and %1 more files</translation>
    </message>
    <message>
        <source>已在列表中</source>
        <translation>Already in the list</translation>
    </message>
    <message>
        <source>当前最多分析%1张图片，是否继续</source>
        <translation>Only %1 more images can be added. Continue?</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Add image</translation>
    </message>
</context>
<context>
    <name>MImgListMenu</name>
    <message>
        <source>修改图片</source>
        <translation>Edit image</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Add image</translation>
    </message>
</context>
<context>
    <name>MImgStatisticsTables</name>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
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
        <translation>Measurement target</translation>
    </message>
</context>
<context>
    <name>MenuImageBar</name>
    <message>
        <source>可见光</source>
        <translation>Visible image</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Thermal image</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Picture-in-picture</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusion image</translation>
    </message>
</context>
<context>
    <name>MenuMarkStrip</name>
    <message>
        <source>中心点</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperature values</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Hot spot</translation>
    </message>
</context>
<context>
    <name>MenuPalettePopup</name>
    <message>
        <source>彩虹</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>White hot</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Red hot</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Rainbow HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Black hot</translation>
    </message>
</context>
<context>
    <name>MenuPaletteScaleHost</name>
    <message>
        <source>色条工具</source>
        <translation>Color scale</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Change palette</translation>
    </message>
</context>
<context>
    <name>MenuScaleDropDown</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherm interval</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherm above</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherm below</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manual</translation>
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
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Area comparison</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Circle (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Spot (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Box (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Line (L)</translation>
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
        <translation>Cancel</translation>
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
        <translation>Add image</translation>
    </message>
</context>
<context>
    <name>MimgSortMenu</name>
    <message>
        <source>名称排序</source>
        <translation>Sort by name</translation>
    </message>
    <message>
        <source>日期排序</source>
        <translation>Sort by date</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Save</translation>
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
        <translation>Change</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Select folder</translation>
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
        <translation>The media component is missing; the video cannot be played</translation>
    </message>
    <message>
        <source>视频无法播放</source>
        <translation>The video cannot be played</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>中心点</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>图像数据</source>
        <translation>Image data</translation>
    </message>
    <message>
        <source>图像统计数据</source>
        <translation>Image statistics</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Image name</translation>
    </message>
    <message>
        <source>图片路径</source>
        <translation>Image path</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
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
        <translation>Measurement target</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Statistics chart</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Hot spot</translation>
    </message>
</context>
<context>
    <name>QrCodeDialog</name>
    <message>
        <source>导出二维码</source>
        <translation>Export QR code</translation>
    </message>
    <message>
        <source>导出二维码不能为空</source>
        <translation>The QR code text must not be empty</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Export failed, please try again</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>The file already exists. Replace it</translation>
    </message>
    <message>
        <source>请选择正确路径</source>
        <translation>Please select a valid path</translation>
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
        <translation>QR code</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Export QR code</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Export failed, please try again</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>The file already exists. Replace it</translation>
    </message>
    <message>
        <source>编辑二维码</source>
        <translation>Edit QR code</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Please enter</translation>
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
        <translation>Save file</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>文档已存在，导出失败</source>
        <translation>Document already exists, export failed</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>中心点</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>User</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>图像讯息</source>
        <translation>Image information</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>导出时间</source>
        <translation>Export time</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Capture time</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>File name</translation>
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
        <translation>Temperature comparison</translation>
    </message>
    <message>
        <source>测温讯息</source>
        <translation>Measurement information</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient temp.</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>IR resolution</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Device information</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Hot spot</translation>
    </message>
</context>
<context>
    <name>RtAnalysis</name>
    <message>
        <source>%1 正在关闭设备!</source>
        <translation>Closing device %1!</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Low-temp. alarm</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>反向控制</source>
        <translation>Reverse control</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Reflected temp.</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emissivity</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Circle tool</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Voice note recording</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Record video</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Recording failed</translation>
    </message>
    <message>
        <source>录制成功，保存到软件相册DCIM文件夹</source>
        <translation>Recording saved to the DCIM folder of the album</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Recording format not supported</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Shutter</translation>
    </message>
    <message>
        <source>找到%1台相机</source>
        <translation>Cameras found: %1</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>投屏模式</source>
        <translation>Projection mode</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>报警低温</source>
        <translation>Low alarm limit</translation>
    </message>
    <message>
        <source>报警高温</source>
        <translation>High alarm limit</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Take photo</translation>
    </message>
    <message>
        <source>拍照失败!</source>
        <translation>Photo capture failed!</translation>
    </message>
    <message>
        <source>拍照成功，保存到相册路径下DCIM文件夹</source>
        <translation>Photo saved to the DCIM folder of the album</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>File in use</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>No recording device</translation>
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
        <translation>No camera found</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>No camera connected</translation>
    </message>
    <message>
        <source>没有录到画面，未保存视频</source>
        <translation>No frame was recorded; no video was saved</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Measurement tools</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Spot tool</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Ambient temp.</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Object distance</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Box tool</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Not enough disk space</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Line tool</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Fusion level</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Connecting to the device. Do not unplug it in the meantime!</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Device connection</translation>
    </message>
    <message>
        <source>请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。</source>
        <translation>Connect the camera with a USB cable, switch it on and click “Refresh”. If the camera is still not listed, unplug the cable and plug it in again; if it is still missing, ask the computer's administrator to let this program use the camera's USB port (the user manual explains how).</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Maximum number of circle tools reached!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Maximum number of comparisons reached!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Maximum number of tools reached!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Maximum number of spot tools reached!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Maximum number of box tools reached!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Maximum number of line tools reached!</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>连接失败，请参考设置中帮助文档安装驱动</source>
        <translation>Connection failed. Please install the driver as described in the help document under Settings</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Connection error</translation>
    </message>
    <message>
        <source>连接错误，请重新连接后重试</source>
        <translation>Connection error. Please reconnect and try again</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Two tools are required!</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>High-temp. alarm</translation>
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
        <translation>Color scale</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Change palette</translation>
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
        <translation>Visible image</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Thermal image</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Picture-in-picture</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusion image</translation>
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
        <translation>Center spot</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperature values</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Hot spot</translation>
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
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>White hot</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Red hot</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Rainbow HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Black hot</translation>
    </message>
</context>
<context>
    <name>RtMenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherm interval</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherm above</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherm below</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manual</translation>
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
        <translation>Delete (Del)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Area comparison</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Circle (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Spot (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Box (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Line (L)</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>The file already exists. Replace it</translation>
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
        <translation>Download to</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>A name cannot contain spaces, “.” or the characters %1.</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Folder already exists</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Please enter</translation>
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
        <translation>Could not copy the logo; the previous logo is kept</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Upload logo</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>User</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Company name</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Document settings</translation>
    </message>
    <message>
        <source>本手册只有英文版</source>
        <translation>This manual is available in English only</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Temperature unit</translation>
    </message>
    <message>
        <source>用户协议与隐私条款</source>
        <translation>Terms and privacy</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>User manual</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Distance unit</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>默认PDF/WORD路径</source>
        <translation>Default PDF/WORD folder</translation>
    </message>
    <message>
        <source>默认多图分析路径</source>
        <translation>Default multi-image analysis folder</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Default album folder</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Default folders</translation>
    </message>
</context>
<context>
    <name>SidePanelFold</name>
    <message>
        <source>测温参数</source>
        <translation>Measurement parameters</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>本程序已在运行，请使用已打开的窗口。</source>
        <translation>The program is already running. Use the window that is open.</translation>
    </message>
</context>
<context>
    <name>SuperResolutionFlow</name>
    <message>
        <source>调用GPU运行超分失败，是否改用CPU继续运行</source>
        <translation>Super-resolution on the GPU failed. Continue on the CPU</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-resolution</translation>
    </message>
    <message>
        <source>运行超分失败</source>
        <translation>Super-resolution failed</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>超分辨率</source>
        <translation>Super-resolution</translation>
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
        <translation>The chart component is missing; the chart cannot be shown</translation>
    </message>
    <message>
        <source>在图像上画一条线，这里会显示线上的温度曲线。</source>
        <translation>Draw a line on the image to see the temperature along it here.</translation>
    </message>
    <message>
        <source>文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。</source>
        <translation>When the file holds a line, the temperature along it shows here. This window has no line tool.</translation>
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
        <translation>Circle tool</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Measurement tools</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Spot tool</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Box tool</translation>
    </message>
    <message>
        <source>等待绘制测温工具中</source>
        <translation>Waiting for a measurement tool to be drawn</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Line tool</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Maximum number of circle tools reached!</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Maximum number of comparisons reached!</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Maximum number of tools reached!</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Maximum number of spot tools reached!</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Maximum number of box tools reached!</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Maximum number of line tools reached!</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Two tools are required!</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Minimize</translation>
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
        <translation>Delete</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放语音备注</source>
        <translation>The media component is missing; the voice note cannot be played</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>is in use or access is denied; cannot delete</translation>
    </message>
    <message>
        <source>语音备注无法播放</source>
        <translation>The voice note cannot be played</translation>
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
        <translation>Voice note</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Voice note recording</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法录音</source>
        <translation>The media component is missing; nothing can be recorded</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Recording format not supported</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>File in use</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>No recording device</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Not enough disk space</translation>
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
        <translation>Multi-image statistics</translation>
    </message>
    <message>
        <source>实时分析/投屏</source>
        <translation>Live analysis/Projection</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>File browser</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Photo/video analysis</translation>
    </message>
</context>
</TS>
