<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisObrano</name>
    <message>
        <source>imgAnalysisObrano</source>
        <translation>imgAnalysisObrano</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Réglage de la fusion</translation>
    </message>
</context>
<context>
    <name>MenuImageObrano</name>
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
    <name>MenuMarkObrano</name>
    <message>
        <source>中心点</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
    </message>
</context>
<context>
    <name>MenuScaleObrano</name>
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
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
