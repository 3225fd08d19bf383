<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Réglage de la fusion</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Super-résolution</translation>
    </message>
</context>
<context>
    <name>MenuAnalysisFiskel</name>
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
    <name>MenuCentreFiskel</name>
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
    <name>MenuImageFiskel</name>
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
    <name>MenuPaletteFiskel</name>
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
    <name>MenuScaleFiskel</name>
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
</context>
<context>
    <name>MenuToolFiskel</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
</context>
</TS>
