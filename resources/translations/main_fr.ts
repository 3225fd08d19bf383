<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>测温参数</source>
        <translation>Paramètres de mesure</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Pivoter</translation>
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
        <translation>Ajouter un fichier à analyser</translation>
    </message>
</context>
<context>
    <name>AnalysisSidePanel</name>
    <message>
        <source>中心点</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>可见光</source>
        <translation>Image visible</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Profil de température</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Niveau de fusion</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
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
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>分析对象已存在，是否重新加载</source>
        <translation>Ce fichier est déjà ouvert pour analyse. Le recharger</translation>
    </message>
    <message>
        <source>分析对象已满，是否继续加载</source>
        <translation>La liste d'analyse est pleine. Continuer le chargement</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Retirer l'image</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>将关闭 %1</source>
        <translation>%1 sera fermé</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>文件大小</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>没有打开的文件。点击左上方的“+”选择照片或视频，或在“浏览档案”页双击一个文件。</source>
        <translation>Aucun fichier n'est ouvert. Cliquez sur « + » en haut à gauche pour choisir une photo ou une vidéo, ou double-cliquez sur un fichier dans la page « Navigateur de fichiers ».</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution IR</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Sélectionner les images à analyser</translation>
    </message>
</context>
<context>
    <name>AnalysisWindowBase</name>
    <message>
        <source>%1 有未保存的修改，是否保存</source>
        <translation>%1 contient des modifications non enregistrées. Les enregistrer</translation>
    </message>
    <message>
        <source>以下文件将被替换并移到回收站，是否继续</source>
        <translation>Les fichiers suivants seront remplacés et déplacés vers la corbeille. Continuer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>分析失败</source>
        <translation>Échec de l'analyse</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>它已在另一个窗口中打开（%1），不能替换。请先关闭那个窗口，或另选一个文件名。</source>
        <translation>Il est ouvert dans une autre fenêtre (%1) et ne peut pas être remplacé. Fermez d'abord cette fenêtre ou choisissez un autre nom de fichier.</translation>
    </message>
    <message>
        <source>文件不存在，保存失败</source>
        <translation>Le fichier n'existe pas, échec de l'enregistrement</translation>
    </message>
    <message>
        <source>文件在打开之后已在磁盘上被更改，是否覆盖</source>
        <translation>Le fichier a été modifié sur le disque depuis son ouverture. L'écraser</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Impossible de déplacer vers la corbeille. Supprimer définitivement les fichiers suivants ?</translation>
    </message>
    <message>
        <source>此文件不含可见光图像</source>
        <translation>Ce fichier ne contient pas d'image visible</translation>
    </message>
    <message>
        <source>此文件不含可见光图像。相机连同可见光图像一起拍下的照片会在这里显示它。</source>
        <translation>Ce fichier ne contient pas d'image visible. Une photo prise par la caméra avec une image visible l'affiche ici.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>视频不含温度数据，请打开照片查看温度</source>
        <translation>Une vidéo ne contient pas de températures ; ouvrez une photo pour les mesurer</translation>
    </message>
</context>
<context>
    <name>CameraFileError</name>
    <message>
        <source>不是普通文件</source>
        <translation>N'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>图像为空，文件未保存</source>
        <translation>L'image est vide ; le fichier n'a pas été enregistré</translation>
    </message>
    <message>
        <source>文件不完整或已损坏</source>
        <translation>Le fichier est incomplet ou endommagé</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>Le fichier est vide</translation>
    </message>
    <message>
        <source>无法保存 %1</source>
        <translation>Impossible d'enregistrer %1</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Impossible d'écrire le fichier</translation>
    </message>
    <message>
        <source>无法导出 %1</source>
        <translation>Impossible d'exporter %1</translation>
    </message>
    <message>
        <source>无法将 %1 移到回收站，未替换任何文件</source>
        <translation>Impossible de déplacer %1 vers la corbeille ; rien n'a été remplacé</translation>
    </message>
    <message>
        <source>无法打开文件</source>
        <translation>Impossible d'ouvrir le fichier</translation>
    </message>
    <message>
        <source>无法识别的设备型号</source>
        <translation>Modèle de caméra non reconnu</translation>
    </message>
    <message>
        <source>读取文件失败</source>
        <translation>Échec de la lecture du fichier</translation>
    </message>
    <message>
        <source>链接指向的文件不存在</source>
        <translation>La cible du lien n'existe pas</translation>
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
        <translation>Double-cliquer pour afficher</translation>
    </message>
</context>
<context>
    <name>DialogProvider</name>
    <message>
        <source>不保存</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>否</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Oui</translation>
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
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>正在下载</source>
        <translation>Téléchargement en cours</translation>
    </message>
</context>
<context>
    <name>ExportNotice</name>
    <message>
        <source>已导出：%1</source>
        <translation>Exporté : %1</translation>
    </message>
    <message>
        <source>无法用桌面程序打开该文件</source>
        <translation>Le bureau n'a aucun programme pour l'ouvrir</translation>
    </message>
</context>
<context>
    <name>FolderButton</name>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Ouvrir l'emplacement du dossier</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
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
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>下载到</source>
        <translation>Télécharger vers</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Le téléchargement n'a pas abouti</translation>
    </message>
    <message>
        <source>以下内容未能删除：%1</source>
        <translation>Impossible de supprimer : %1</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>分类文件夹无法粘贴！</source>
        <translation>Impossible de coller dans un dossier de catégorie !</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>刷新</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Un nom ne peut contenir ni espaces, ni « . », ni les caractères %1.</translation>
    </message>
    <message>
        <source>名称不能包含空格或字符 %1，“.”只能用在扩展名前。</source>
        <translation>Un nom ne peut contenir ni espaces ni les caractères %1, et « . » seulement avant l'extension.</translation>
    </message>
    <message>
        <source>命名已存在</source>
        <translation>Ce nom existe déjà</translation>
    </message>
    <message>
        <source>在文件夹中显示</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>存在重名文件</source>
        <translation>Des fichiers du même nom existent déjà</translation>
    </message>
    <message>
        <source>我的电脑</source>
        <translation>Mon ordinateur</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>打开文件夹所在位置</source>
        <translation>Ouvrir l'emplacement du dossier</translation>
    </message>
    <message>
        <source>找不到文件管理器，打开失败</source>
        <translation>Ouverture impossible : aucun gestionnaire de fichiers trouvé</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>无法创建私有的缩略图缓存文件夹，设备文件将不显示缩略图：%1</source>
        <translation>Impossible de créer un dossier de cache privé pour les miniatures ; les fichiers de l'appareil sont affichés sans miniatures : %1</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除以下文件吗？</source>
        <translation>Impossible de déplacer vers la corbeille. Supprimer définitivement les fichiers suivants ?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 及其中的全部内容吗？</source>
        <translation>Impossible de déplacer vers la corbeille. Supprimer définitivement le dossier %1 et tout son contenu ?</translation>
    </message>
    <message>
        <source>无法移到回收站。要永久删除文件夹 %1 吗？其中以下隐藏文件或特殊文件将保留：</source>
        <translation>Impossible de déplacer vers la corbeille. Supprimer définitivement le dossier %1 ? Ces fichiers cachés ou spéciaux qu'il contient seront conservés :</translation>
    </message>
    <message>
        <source>无法通过 adb 查找相机。请关闭其它使用 adb 的程序，或在终端中运行“adb kill-server”，再重新连接相机，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Le programme n'a pas pu rechercher de caméras via adb. Fermez les autres programmes qui utilisent adb ou exécutez « adb kill-server » dans un terminal, rebranchez la caméra, puis cliquez sur le bouton d'actualisation à côté de « Connexion des appareils ».</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Aucune caméra connectée</translation>
    </message>
    <message>
        <source>此文件夹中没有图片或视频</source>
        <translation>Ce dossier ne contient ni images ni vidéos</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Navigateur de fichiers</translation>
    </message>
    <message>
        <source>相册中还没有文件夹。请用工具栏的打开按钮选择文件夹。</source>
        <translation>L’album ne contient encore aucun dossier. Choisissez un dossier avec le bouton Ouvrir de la barre d’outils.</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>L'appareil n'a pas répondu</translation>
    </message>
    <message>
        <source>空间不足，复制这些文件需要 %1 MB</source>
        <translation>Espace disque insuffisant : il manque %1 Mo pour copier ces fichiers</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>粘贴提示</source>
        <translation>Confirmation du collage</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Miniatures</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>est en cours d'utilisation ou l'accès est refusé ; suppression impossible</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Connexion des appareils</translation>
    </message>
    <message>
        <source>请先下载</source>
        <translation>Veuillez d'abord le télécharger</translation>
    </message>
    <message>
        <source>请在左侧选择相机或电脑文件夹，查看其中的图片和视频</source>
        <translation>Choisissez à gauche une caméra ou un dossier du PC pour voir ses images et vidéos</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Veuillez saisir</translation>
    </message>
    <message>
        <source>请选择下载文件</source>
        <translation>Veuillez sélectionner les fichiers à télécharger</translation>
    </message>
    <message>
        <source>路径错误！</source>
        <translation>Chemin non valide !</translation>
    </message>
    <message>
        <source>跳过</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>连接失败</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>选择“覆盖”将把以下文件移到回收站：</source>
        <translation>« Remplacer » déplace ces fichiers vers la corbeille :</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>通过 adb 连接的相机需要 adb。请安装 adb（Android 平台工具）或将其放入本程序所在的文件夹，然后点击“设备连接”旁的刷新按钮。</source>
        <translation>Les caméras reliées par adb ont besoin d'adb. Installez adb (les outils de plateforme Android) ou placez-le dans le dossier de ce programme, puis cliquez sur le bouton d'actualisation à côté de « Connexion des appareils ».</translation>
    </message>
    <message>
        <source>部分文件未能粘贴：%1</source>
        <translation>Certains fichiers n'ont pas pu être collés : %1</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>重命名失败</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>Img3DView</name>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>Img3DWidget</name>
    <message>
        <source>3D视图组件缺失，无法显示3D视图</source>
        <translation>Le composant de la vue 3D est absent ; la vue 3D ne peut pas être affichée</translation>
    </message>
    <message>
        <source>当前系统无法使用OpenGL，无法显示3D视图</source>
        <translation>OpenGL n'est pas disponible sur ce système ; la vue 3D ne peut pas être affichée</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurer</translation>
    </message>
</context>
<context>
    <name>ImgTempChartView</name>
    <message>
        <source>图表组件缺失，无法显示图表</source>
        <translation>Le composant des graphiques est absent ; le graphique ne peut pas être affiché</translation>
    </message>
    <message>
        <source>温度( %1 )</source>
        <translation>Température (%1)</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>KivPellamFileRequest</name>
    <message>
        <source>adb 没有响应</source>
        <translation>adb n'a pas répondu</translation>
    </message>
    <message>
        <source>adb 的输出无法识别</source>
        <translation>La réponse d'adb est illisible</translation>
    </message>
    <message>
        <source>adb 运行失败</source>
        <translation>Échec d'adb</translation>
    </message>
    <message>
        <source>下载未完成</source>
        <translation>Le téléchargement n'a pas abouti</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>无法创建下载文件</source>
        <translation>Impossible de créer le fichier téléchargé</translation>
    </message>
    <message>
        <source>未找到 adb</source>
        <translation>adb est introuvable</translation>
    </message>
    <message>
        <source>相机回复无效</source>
        <translation>L'appareil a envoyé une réponse non valide</translation>
    </message>
    <message>
        <source>相机回复过长</source>
        <translation>La réponse de l'appareil est trop longue</translation>
    </message>
    <message>
        <source>相机文件名无效</source>
        <translation>L'appareil a envoyé un nom de fichier non valide</translation>
    </message>
    <message>
        <source>相机没有响应</source>
        <translation>L'appareil n'a pas répondu</translation>
    </message>
    <message>
        <source>相机的回复与请求不符</source>
        <translation>La réponse de l'appareil ne correspond pas à la demande</translation>
    </message>
    <message>
        <source>相机的回复格式有误</source>
        <translation>La réponse de l'appareil est mal formée</translation>
    </message>
    <message>
        <source>缺少 adb 相机的连接组件，无法连接相机</source>
        <translation>Le composant de liaison des caméras adb est absent ; l'appareil est injoignable</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Connexion perdue</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisData</name>
    <message>
        <source>不是有效的多图分析文件</source>
        <translation>Ce n'est pas un fichier d'analyse multi-images valide</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisFileKeeper</name>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Analyse multi-images</translation>
    </message>
    <message>
        <source>多图分析有未保存的修改，是否保存</source>
        <translation>L'analyse multi-images contient des modifications non enregistrées. Les enregistrer</translation>
    </message>
    <message>
        <source>当前分析图片数量为0，无法保存!</source>
        <translation>Aucune image dans l'analyse, enregistrement impossible !</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>MImgAnalysisWidget</name>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>修改图片</source>
        <translation>Modifier l'image</translation>
    </message>
    <message>
        <source>全部选择</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Retirer l'image</translation>
    </message>
    <message>
        <source>取消全选</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>图片数量</source>
        <translation>Nombre d'images</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>多图分析</source>
        <translation>Analyse multi-images</translation>
    </message>
    <message>
        <source>多图分析文件最多分析%1张图片</source>
        <translation>Une analyse multi-images peut contenir au plus %1 images</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>尾张拍摄时间</source>
        <translation>Dernière prise de vue</translation>
    </message>
    <message>
        <source>排序</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>无分析文件!</source>
        <translation>Aucun fichier à analyser !</translation>
    </message>
    <message>
        <source>无法修改，请选择图片后再进行操作</source>
        <translation>Modification impossible. Veuillez d'abord sélectionner une image</translation>
    </message>
    <message>
        <source>无法删除，请选择图片后再进行操作</source>
        <translation>Retrait impossible. Veuillez d'abord sélectionner une image</translation>
    </message>
    <message>
        <source>无法打开Word文件</source>
        <translation>Impossible d'ouvrir le fichier Word</translation>
    </message>
    <message>
        <source>无法进行排序，请添加图片!</source>
        <translation>Tri impossible. Veuillez ajouter des images !</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Graphique statistique</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>请安装Microsoft Office Word/WPS后重试</source>
        <translation>Veuillez installer Microsoft Office Word/WPS et réessayer</translation>
    </message>
    <message>
        <source>读取</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>选择分析图片</source>
        <translation>Sélectionner les images à analyser</translation>
    </message>
    <message>
        <source>首张拍摄时间</source>
        <translation>Première prise de vue</translation>
    </message>
</context>
<context>
    <name>MImgExportActions</name>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>MImgFileIntake</name>
    <message>
        <source>以下图片已在分析中，未再添加</source>
        <translation>Ces images sont déjà dans l'analyse et n'ont pas été ajoutées à nouveau</translation>
    </message>
    <message>
        <source>以下图片无法读取</source>
        <translation>Ces images n'ont pas pu être lues</translation>
    </message>
    <message>
        <source>以下图片超出数量上限，未添加</source>
        <translation>Ces images n'ont pas été ajoutées : l'analyse ne peut plus contenir d'images</translation>
    </message>
    <message>
        <source>以及另外%1个文件</source>
        <translation>et %1 autres fichiers</translation>
    </message>
    <message>
        <source>已在列表中</source>
        <translation>Déjà dans la liste</translation>
    </message>
    <message>
        <source>当前最多分析%1张图片，是否继续</source>
        <translation>Seules %1 images supplémentaires peuvent être ajoutées. Continuer ?</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Ajouter une image</translation>
    </message>
</context>
<context>
    <name>MImgListMenu</name>
    <message>
        <source>修改图片</source>
        <translation>Modifier l'image</translation>
    </message>
    <message>
        <source>删除图片</source>
        <translation>Retirer l'image</translation>
    </message>
    <message>
        <source>删除所有</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>新增图片</source>
        <translation>Ajouter une image</translation>
    </message>
</context>
<context>
    <name>MImgStatisticsTables</name>
    <message>
        <source>平均值</source>
        <translation>Moyenne</translation>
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
        <translation>Cible de mesure</translation>
    </message>
</context>
<context>
    <name>MenuImageBar</name>
    <message>
        <source>可见光</source>
        <translation>Image visible</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Image thermique</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Image dans l'image</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Image fusionnée</translation>
    </message>
</context>
<context>
    <name>MenuMarkStrip</name>
    <message>
        <source>中心点</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valeurs de température</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
    </message>
</context>
<context>
    <name>MenuPalettePopup</name>
    <message>
        <source>彩虹</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lave</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rouge chaud</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arc-en-ciel HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Noir chaud</translation>
    </message>
</context>
<context>
    <name>MenuPaletteScaleHost</name>
    <message>
        <source>色条工具</source>
        <translation>Échelle de couleurs</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Changer de palette</translation>
    </message>
</context>
<context>
    <name>MenuScaleDropDown</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherme intervalle</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme au-dessus</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme en dessous</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportionnel</translation>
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
        <translation>Supprimer (Suppr)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Comparaison de zones</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cercle (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Point (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rectangle (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Ligne (L)</translation>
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
        <translation>Annuler</translation>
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
        <translation>Ajouter une image</translation>
    </message>
</context>
<context>
    <name>MimgSortMenu</name>
    <message>
        <source>名称排序</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>日期排序</source>
        <translation>Trier par date</translation>
    </message>
</context>
<context>
    <name>MoveBtn</name>
    <message>
        <source>保存</source>
        <translation>Enregistrer</translation>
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
        <translation>Modifier</translation>
    </message>
    <message>
        <source>选择文件夹</source>
        <translation>Sélectionner un dossier</translation>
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
        <translation>Le composant multimédia est absent ; impossible de lire la vidéo</translation>
    </message>
    <message>
        <source>视频无法播放</source>
        <translation>Impossible de lire la vidéo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>中心点</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nom de l'entreprise</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>图像数据</source>
        <translation>Données d'image</translation>
    </message>
    <message>
        <source>图像统计数据</source>
        <translation>Statistiques d'image</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>图片名称</source>
        <translation>Nom de l'image</translation>
    </message>
    <message>
        <source>图片路径</source>
        <translation>Chemin de l'image</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Heure</translation>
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
        <translation>Cible de mesure</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>统计图</source>
        <translation>Graphique statistique</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
    </message>
</context>
<context>
    <name>QrCodeDialog</name>
    <message>
        <source>导出二维码</source>
        <translation>Exporter le code QR</translation>
    </message>
    <message>
        <source>导出二维码不能为空</source>
        <translation>Le texte du code QR ne peut pas être vide</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Échec de l'exportation, veuillez réessayer</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Le fichier existe déjà. Le remplacer</translation>
    </message>
    <message>
        <source>请选择正确路径</source>
        <translation>Veuillez sélectionner un chemin valide</translation>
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
        <translation>Code QR</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Exporter le code QR</translation>
    </message>
    <message>
        <source>导出失败，请重试</source>
        <translation>Échec de l'exportation, veuillez réessayer</translation>
    </message>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Le fichier existe déjà. Le remplacer</translation>
    </message>
    <message>
        <source>编辑二维码</source>
        <translation>Modifier le code QR</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Veuillez saisir</translation>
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
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>文档已存在，导出失败</source>
        <translation>Le document existe déjà, échec de l'exportation</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>中心点</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>图像讯息</source>
        <translation>Informations sur l'image</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>导出时间</source>
        <translation>Date d'exportation</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>报告</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>拍摄时间</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>文件名称</source>
        <translation>Nom du fichier</translation>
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
        <translation>Comparaison des températures</translation>
    </message>
    <message>
        <source>测温讯息</source>
        <translation>Informations de mesure</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiante</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>红外分辨率</source>
        <translation>Résolution IR</translation>
    </message>
    <message>
        <source>线</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>设备信息</source>
        <translation>Informations sur l'appareil</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
    </message>
</context>
<context>
    <name>RtAnalysis</name>
    <message>
        <source>%1 正在关闭设备!</source>
        <translation>Fermeture de l'appareil %1 !</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>低温报警</source>
        <translation>Alarme temp. basse</translation>
    </message>
    <message>
        <source>单位</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>反向控制</source>
        <translation>Contrôle inversé</translation>
    </message>
    <message>
        <source>反射温度</source>
        <translation>Temp. réfléchie</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Émissivité</translation>
    </message>
    <message>
        <source>圆形工具</source>
        <translation>Outil cercle</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Enregistrement de la note vocale</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>录像</source>
        <translation>Enregistrer une vidéo</translation>
    </message>
    <message>
        <source>录制失败</source>
        <translation>Échec de l'enregistrement</translation>
    </message>
    <message>
        <source>录制成功，保存到软件相册DCIM文件夹</source>
        <translation>Vidéo enregistrée dans le dossier DCIM de l'album</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Format d'enregistrement non pris en charge</translation>
    </message>
    <message>
        <source>快门</source>
        <translation>Obturateur</translation>
    </message>
    <message>
        <source>找到%1台相机</source>
        <translation>Caméras trouvées : %1</translation>
    </message>
    <message>
        <source>投屏</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>投屏模式</source>
        <translation>Mode projection</translation>
    </message>
    <message>
        <source>报警</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>报警低温</source>
        <translation>Seuil d'alarme bas</translation>
    </message>
    <message>
        <source>报警高温</source>
        <translation>Seuil d'alarme haut</translation>
    </message>
    <message>
        <source>拍照</source>
        <translation>Prendre une photo</translation>
    </message>
    <message>
        <source>拍照失败!</source>
        <translation>Échec de la prise de photo !</translation>
    </message>
    <message>
        <source>拍照成功，保存到相册路径下DCIM文件夹</source>
        <translation>Photo enregistrée dans le dossier DCIM de l'album</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Fichier en cours d'utilisation</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Aucun périphérique d'enregistrement</translation>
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
        <translation>Aucune caméra trouvée</translation>
    </message>
    <message>
        <source>未连接相机</source>
        <translation>Aucune caméra connectée</translation>
    </message>
    <message>
        <source>没有录到画面，未保存视频</source>
        <translation>Aucune image n'a été enregistrée ; aucune vidéo n'a été sauvegardée</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Outils de mesure</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>湿度</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Outil point</translation>
    </message>
    <message>
        <source>环境温度</source>
        <translation>Temp. ambiante</translation>
    </message>
    <message>
        <source>目标距离</source>
        <translation>Distance de l'objet</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Outil rectangle</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Outil ligne</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Niveau de fusion</translation>
    </message>
    <message>
        <source>设备正在连接中，在此期间请勿拔掉设备!</source>
        <translation>Connexion à l'appareil en cours. Ne le débranchez pas pendant ce temps !</translation>
    </message>
    <message>
        <source>设备连接</source>
        <translation>Connexion des appareils</translation>
    </message>
    <message>
        <source>请用USB线连接相机并开机，然后点击“刷新”。若相机仍未列出，请拔下USB线再重新连接；仍未列出时，请计算机管理员允许本程序使用相机的USB接口（用户手册中有说明）。</source>
        <translation>Branchez la caméra avec un câble USB, allumez-la et cliquez sur « Actualiser ». Si la caméra n'apparaît toujours pas, débranchez le câble puis rebranchez-le ; si elle manque encore, demandez à l'administrateur de l'ordinateur d'autoriser ce programme à utiliser le port USB de la caméra (le manuel d'utilisation explique comment).</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Nombre maximal d'outils cercle atteint !</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Nombre maximal de comparaisons atteint !</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Nombre maximal d'outils atteint !</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Nombre maximal d'outils point atteint !</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Nombre maximal d'outils rectangle atteint !</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Nombre maximal d'outils ligne atteint !</translation>
    </message>
    <message>
        <source>距离值</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>连接失败，请参考设置中帮助文档安装驱动</source>
        <translation>Échec de la connexion. Installez le pilote en suivant la documentation d'aide dans les paramètres</translation>
    </message>
    <message>
        <source>连接错误</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>连接错误，请重新连接后重试</source>
        <translation>Erreur de connexion. Reconnectez l'appareil et réessayez</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Deux outils sont nécessaires !</translation>
    </message>
    <message>
        <source>高温报警</source>
        <translation>Alarme temp. haute</translation>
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
        <translation>Échelle de couleurs</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Changer de palette</translation>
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
        <translation>Image visible</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Image thermique</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Image dans l'image</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Image fusionnée</translation>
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
        <translation>Point central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valeurs de température</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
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
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lave</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Blanc chaud</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rouge chaud</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arc-en-ciel HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Noir chaud</translation>
    </message>
</context>
<context>
    <name>RtMenuScale</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherme intervalle</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme au-dessus</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme en dessous</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportionnel</translation>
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
        <translation>Supprimer (Suppr)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Comparaison de zones</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cercle (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Point (P)</translation>
    </message>
    <message>
        <source>矩形 (R)</source>
        <translation>Rectangle (R)</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Ligne (L)</translation>
    </message>
</context>
<context>
    <name>SaveFileChooser</name>
    <message>
        <source>文件已存在，是否覆盖</source>
        <translation>Le fichier existe déjà. Le remplacer</translation>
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
        <translation>Télécharger vers</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>名称不能包含空格、“.”或字符 %1。</source>
        <translation>Un nom ne peut contenir ni espaces, ni « . », ni les caractères %1.</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>文件夹已存在</source>
        <translation>Le dossier existe déjà</translation>
    </message>
    <message>
        <source>新建文件夹</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>请输入</source>
        <translation>Veuillez saisir</translation>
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
        <translation>Impossible de copier le logo ; l'ancien logo est conservé</translation>
    </message>
    <message>
        <source>上传logo</source>
        <translation>Importer un logo</translation>
    </message>
    <message>
        <source>使用人</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>公司名称</source>
        <translation>Nom de l'entreprise</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>文档设置</source>
        <translation>Paramètres du document</translation>
    </message>
    <message>
        <source>本手册只有英文版</source>
        <translation>Ce manuel n'existe qu'en anglais</translation>
    </message>
    <message>
        <source>温度单位</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>用户协议与隐私条款</source>
        <translation>CGU et confidentialité</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>说明书</source>
        <translation>Manuel d'utilisation</translation>
    </message>
    <message>
        <source>距离单位</source>
        <translation>Unité de distance</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>默认PDF/WORD路径</source>
        <translation>Dossier PDF/WORD par défaut</translation>
    </message>
    <message>
        <source>默认多图分析路径</source>
        <translation>Dossier d'analyse multi-images par défaut</translation>
    </message>
    <message>
        <source>默认相册路径</source>
        <translation>Dossier d'album par défaut</translation>
    </message>
    <message>
        <source>默认路径</source>
        <translation>Dossiers par défaut</translation>
    </message>
</context>
<context>
    <name>SidePanelFold</name>
    <message>
        <source>测温参数</source>
        <translation>Paramètres de mesure</translation>
    </message>
</context>
<context>
    <name>SingleInstanceGuard</name>
    <message>
        <source>本程序已在运行，请使用已打开的窗口。</source>
        <translation>Le programme est déjà en cours d’exécution. Utilisez la fenêtre déjà ouverte.</translation>
    </message>
</context>
<context>
    <name>SuperResolutionFlow</name>
    <message>
        <source>调用GPU运行超分失败，是否改用CPU继续运行</source>
        <translation>La super-résolution sur le GPU a échoué. Continuer sur le CPU</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-résolution</translation>
    </message>
    <message>
        <source>运行超分失败</source>
        <translation>Échec de la super-résolution</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>超分辨率</source>
        <translation>Super-résolution</translation>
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
        <translation>Le composant des graphiques est absent ; le graphique ne peut pas être affiché</translation>
    </message>
    <message>
        <source>在图像上画一条线，这里会显示线上的温度曲线。</source>
        <translation>Tracez une ligne sur l'image pour voir ici la température le long de celle-ci.</translation>
    </message>
    <message>
        <source>文件中存有线时，这里会显示线上的温度曲线。此窗口没有画线工具。</source>
        <translation>Lorsque le fichier contient une ligne, la température le long de celle-ci s'affiche ici. Cette fenêtre n'a pas d'outil ligne.</translation>
    </message>
    <message>
        <source>最大值：</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>最小值：</source>
        <translation>Minimum :</translation>
    </message>
</context>
<context>
    <name>ToolPanelController</name>
    <message>
        <source>圆形工具</source>
        <translation>Outil cercle</translation>
    </message>
    <message>
        <source>对比</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>测温工具</source>
        <translation>Outils de mesure</translation>
    </message>
    <message>
        <source>点工具</source>
        <translation>Outil point</translation>
    </message>
    <message>
        <source>矩形工具</source>
        <translation>Outil rectangle</translation>
    </message>
    <message>
        <source>等待绘制测温工具中</source>
        <translation>En attente du tracé de l'outil de mesure</translation>
    </message>
    <message>
        <source>线工具</source>
        <translation>Outil ligne</translation>
    </message>
    <message>
        <source>超出圆形工具数目!</source>
        <translation>Nombre maximal d'outils cercle atteint !</translation>
    </message>
    <message>
        <source>超出对比数目!</source>
        <translation>Nombre maximal de comparaisons atteint !</translation>
    </message>
    <message>
        <source>超出工具数目!</source>
        <translation>Nombre maximal d'outils atteint !</translation>
    </message>
    <message>
        <source>超出点工具数目!</source>
        <translation>Nombre maximal d'outils point atteint !</translation>
    </message>
    <message>
        <source>超出矩形工具数目!</source>
        <translation>Nombre maximal d'outils rectangle atteint !</translation>
    </message>
    <message>
        <source>超出线工具数目!</source>
        <translation>Nombre maximal d'outils ligne atteint !</translation>
    </message>
    <message>
        <source>需要两个工具!</source>
        <translation>Deux outils sont nécessaires !</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法播放语音备注</source>
        <translation>Le composant multimédia est absent ; impossible de lire la note vocale</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>被占用或无权限，无法删除</source>
        <translation>est en cours d'utilisation ou l'accès est refusé ; suppression impossible</translation>
    </message>
    <message>
        <source>语音备注无法播放</source>
        <translation>Impossible de lire la note vocale</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Erreur</translation>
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
        <translation>Note vocale</translation>
    </message>
    <message>
        <source>备注音频录制</source>
        <translation>Enregistrement de la note vocale</translation>
    </message>
    <message>
        <source>媒体组件缺失，无法录音</source>
        <translation>Le composant multimédia est absent ; impossible d'enregistrer</translation>
    </message>
    <message>
        <source>录制格式不支持</source>
        <translation>Format d'enregistrement non pris en charge</translation>
    </message>
    <message>
        <source>文件占用</source>
        <translation>Fichier en cours d'utilisation</translation>
    </message>
    <message>
        <source>无录音设备</source>
        <translation>Aucun périphérique d'enregistrement</translation>
    </message>
    <message>
        <source>空间不足</source>
        <translation>Espace disque insuffisant</translation>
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
        <translation>Statistiques multi-images</translation>
    </message>
    <message>
        <source>实时分析/投屏</source>
        <translation>Temps réel/Projection</translation>
    </message>
    <message>
        <source>浏览档案</source>
        <translation>Navigateur de fichiers</translation>
    </message>
    <message>
        <source>照片/影片分析</source>
        <translation>Analyse photo/vidéo</translation>
    </message>
</context>
</TS>
