<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisObrano</name>
    <message>
        <source>imgAnalysisObrano</source>
        <translation>imgAnalysisObrano</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Nastavení fúze</translation>
    </message>
</context>
<context>
    <name>MenuImageObrano</name>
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
    <name>MenuMarkObrano</name>
    <message>
        <source>中心点</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Studený bod</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Horký bod</translation>
    </message>
</context>
<context>
    <name>MenuScaleObrano</name>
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
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
