<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisObrano</name>
    <message>
        <source>imgAnalysisObrano</source>
        <translation>imgAnalysisObrano</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Regolazione fusione</translation>
    </message>
</context>
<context>
    <name>MenuImageObrano</name>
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
    <name>MenuMarkObrano</name>
    <message>
        <source>中心点</source>
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto freddo</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caldo</translation>
    </message>
</context>
<context>
    <name>MenuScaleObrano</name>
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
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
