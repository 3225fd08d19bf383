<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisObrano</name>
    <message>
        <source>imgAnalysisObrano</source>
        <translation>imgAnalysisObrano</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Ajuste de fusión</translation>
    </message>
</context>
<context>
    <name>MenuImageObrano</name>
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
    <name>MenuMarkObrano</name>
    <message>
        <source>中心点</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
    </message>
</context>
<context>
    <name>MenuScaleObrano</name>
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
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
