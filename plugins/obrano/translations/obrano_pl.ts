<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisObrano</name>
    <message>
        <source>imgAnalysisObrano</source>
        <translation>imgAnalysisObrano</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Regulacja fuzji</translation>
    </message>
</context>
<context>
    <name>MenuImageObrano</name>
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
    <name>MenuMarkObrano</name>
    <message>
        <source>中心点</source>
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punkt zimny</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punkt gorący</translation>
    </message>
</context>
<context>
    <name>MenuScaleObrano</name>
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
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
